/*
 * Sorts layers into renames, collisions and skipped ones. Both planners supply only the rule for
 * the new name; plan_by applies it and decides where each layer goes.
 */
#include "layers/rename/plan.hpp"

#include <unordered_set>

#include "common/text.hpp"

namespace qorv::layer_rename {
namespace {

/// `new_name` gives a layer's own name back to leave it out of the plan.
template <class NewName>
Plan plan_by(const Layers& layers, NewName new_name) {
    // Views into `layers`, which outlives the set. It holds the names before any rename: replacing
    // "a" by "aa" in the layers "a" and "aa" makes "a" collide, although "aa" is to change as
    // well.
    std::unordered_set<std::string_view> existing;
    for (const Layer& layer : layers) existing.insert(layer.name);

    Plan plan;
    for (const Layer& layer : layers) {
        const std::string wanted = new_name(layer.name);
        // Must come first, or protected layers that do not match would be reported as skipped.
        if (wanted == layer.name) continue;
        if (!layer.mozna()) {
            plan.pominiete.push_back(layer.name);
        } else if (existing.contains(wanted)) {
            plan.kolizje.emplace_back(layer.name, wanted);
        } else {
            plan.rename.emplace_back(layer.name, wanted);
        }
    }
    return plan;
}

}  // namespace

bool Layer::mozna() const { return !xref && name != "0" && to_upper(name) != "DEFPOINTS"; }

Plan _plan(const Layers& warstwy, std::string_view szukaj, std::string_view zamien) {
    return plan_by(warstwy, [&](const std::string& name) { return replace_all(name, szukaj, zamien); });
}

Plan _plan_prefiks(const Layers& warstwy, std::string_view prefiks, std::string_view filtr) {
    return plan_by(warstwy, [&](const std::string& name) {
        return contains(name, filtr) && !name.starts_with(prefiks) ? std::string(prefiks) + name : name;
    });
}

}  // namespace qorv::layer_rename
