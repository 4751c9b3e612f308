/*
 * Finds linetypes by name and adds new ones from a list of dash lengths. Both ways end in an
 * object id, which set_linetype gives to an entity.
 */
#include "binding/host/linetypes.hpp"

#include <cmath>

#include "binding/host/api.hpp"

namespace qorv::host {

std::optional<LinetypeTable> LinetypeTable::open(const Database& database, Mode mode) {
    return take_opened_as<LinetypeTable>(database.native().attr("getLinetypeTable")(open_mode(mode)));
}

std::optional<ObjectId> LinetypeTable::find(std::string_view name) const {
    const auto id = value_of(call("getObjIdAt", name));
    return id ? std::optional(ObjectId(*id)) : std::nullopt;
}

std::optional<ObjectId> LinetypeTable::add(std::string_view name, std::span<const double> pattern) {
    double period = 0.0;
    // Gaps are negative but still take up length, so absolute values are summed: 0.5, -0.25 gives
    // a period of 0.75.
    for (const double dash : pattern) period += std::abs(dash);

    Object record(api("QxDbLinetypeTableRecord")());
    record.call("setName", name);
    // The number of dashes comes first, because setDashLengthAt fills them by index.
    record.call("setNumDashes", pattern.size());
    record.call("setPatternLength", period);
    for (std::size_t i = 0; i < pattern.size(); ++i) record.call("setDashLengthAt", i, pattern[i]);
    if (!is_ok(call("add", record.native()))) return std::nullopt;
    // The record is closed before find asks the table for the new id.
    record.close();
    return find(name);
}

void set_linetype(Entity& entity, const ObjectId& linetype) { entity.call("setLinetype", linetype.native()); }

}  // namespace qorv::host
