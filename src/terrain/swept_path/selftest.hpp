// The library's checks of itself, against closed forms and known answers.
#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::swept_path {

runtime::SelfTest selftest(const runtime::Module& module);

}  // namespace qorv::swept_path
