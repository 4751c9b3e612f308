// The title block in the drawing: one definition, and references that carry the values.
#pragma once

#include <optional>

#include "binding/host/texts.hpp"
#include "sheet/title_block/layout.hpp"

namespace qorv::sheet::title_block {

/// A style on a TrueType font: the drawing's own may have no Polish letters.
host::TextStyle _styl_pl(const host::Database& db);

/// The definition that the drawing has, or else a new one.
std::optional<host::ObjectId> _zbuduj_definicje(const host::Database& db, const host::TextStyle& style);

/// Into paper space; false after printing why not.
bool _wstaw_referencje(const host::Database& db, const host::ObjectId& definition, const Values& wartosci,
                       const host::TextStyle& style, Point3 anchor);

/// Erases it from the definition, and so from every title block. True when there was one; never raises.
bool _usun_placeholder_logo(const host::Database& db);

}  // namespace qorv::sheet::title_block
