/*
 * Asks the user for entities through host calls and turns the answers into entity names. A
 * multiple selection sits in a host selection set, which is read member by member and freed when
 * the function ends.
 */
#include "binding/host/selection.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

/// The host has only so many selection sets, so each is freed.
struct SelectionSet {
    py::object name = api("qds_name")();

    ~SelectionSet() {
        runtime::clean_up([&] { api("qxedSSFree")(name); });
    }
};

}  // namespace

std::optional<EntityName> pick_entity(std::string_view prompt) {
    EntityName name;
    if (!is_normal(api("qxedEntSel")(prompt, name.native(), api("QxGePoint3d")()))) return std::nullopt;
    return name;
}

std::vector<std::optional<EntityName>> select_entities() {
    const SelectionSet set;
    api("qxedSSGet")(py::none(), py::none(), py::none(), py::none(), set.name);
    const py::object length = api("qxedSSLength")(set.name);
    // The length call answers with a status and a number. Without a normal status the count is 0,
    // so the loop does not run and the result is empty.
    const auto count = is_normal(runtime::item(length, 0)) ? runtime::to_int(runtime::item(length, 1)) : 0;

    std::vector<std::optional<EntityName>> members;
    for (std::int64_t index = 0; index < count; ++index) {
        const EntityName name;
        const bool named = is_normal(api("qxedSSName")(set.name, index, name.native()));
        members.push_back(named ? std::optional(name) : std::nullopt);
    }
    return members;
}

}  // namespace qorv::host
