// What a bulk rename would do, worked out without touching the drawing. Names compare exactly.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorv::layer_rename {

struct Layer {
    std::string name;
    bool xref = false;  ///< it came with an external reference

    /// Whether it may be renamed: neither such a layer nor one of the host's own two.
    bool mozna() const;
};

/// In the order of the layer table, which every list of a plan keeps.
using Layers = std::vector<Layer>;

/// The old name and the new one.
using Rename = std::pair<std::string, std::string>;

/// Whether the host accepts a new name is not examined, nor whether two renames lead to the same one: the
/// host refuses those when the plan is carried out.
struct Plan {
    std::vector<Rename> rename;
    std::vector<Rename> kolizje;         ///< the new name is taken already; never carried out
    std::vector<std::string> pominiete;  ///< layers that match but may not be renamed
};

/// Replaces every occurrence of `szukaj`, which must not be empty.
Plan _plan(const Layers& warstwy, std::string_view szukaj, std::string_view zamien);

/// Puts the prefix before each name that contains `filtr` and does not begin with the prefix yet.
Plan _plan_prefiks(const Layers& warstwy, std::string_view prefiks, std::string_view filtr = {});

}  // namespace qorv::layer_rename
