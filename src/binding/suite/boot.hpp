// qorv_boot, the suite's service module. It is imported at each call and may be missing.
#pragma once

#include <string>
#include <string_view>

#include "binding/runtime/guard.hpp"

namespace qorv::suite {

/// Notes that a command was used. Never fails.
void zdarzenie(std::string_view command);

/// Hands an error to the suite's error sink. Never fails.
void blad(std::string_view command, const runtime::Failure& failure);

/// Raises when the service module is missing.
void wbanner(std::string_view banner);

/// The suite-wide debug output. Both raise when the service module is missing; the second gives the state in
/// force afterwards.
bool debug_wlaczony();
bool debug_ustaw(bool on);

/// The installation folder; raises when the service module is missing.
std::string install_dir();

}  // namespace qorv::suite
