// The font of the styled windows: Segoe UI on Windows, and elsewhere the toolkit's own.
#pragma once

#include "binding/dialog/layout.hpp"
#include "binding/runtime/interpreter.hpp"

namespace qorv::dialog {

inline Font plain_font(int size) { return {runtime::is_windows() ? "Segoe UI" : "", size}; }
inline Font bold_font(int size) { return {plain_font(size).family, size, true}; }

}  // namespace qorv::dialog
