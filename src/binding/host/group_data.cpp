/*
 * Walks the host's linked list of result buffers for an entity and copies it into plain groups of
 * a code and a value. The code decides how each value is read. A value that cannot be read does
 * not stop the walk, and first_unreadable goes through the same data again to tell what stood in
 * its place.
 */
#include "binding/host/group_data.hpp"

#include "binding/host/api.hpp"
#include "binding/host/result_chain.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

Point3 point_of(const py::object& value) {
    // Some builds of the host's binding give the point as the value itself.
    const py::object point = py::getattr(value, "rpoint", value);
    const auto coordinate = [&](int index) { return runtime::to_float(runtime::item(point, index)); };
    // The first two coordinates are required and raise when absent, but a missing third one counts
    // as 0: (10, 20) gives {10, 20, 0}.
    return {coordinate(0), coordinate(1), runtime::or_else([&] { return coordinate(2); }, 0.0)};
}

/// The value is a union: only the code tells which view may be read.
decltype(Group::value) read_value(int code, const py::object& value) {
    // Code 8 is read as text, 10 as a point, 40 as a real and 62 as a whole number. A code outside
    // the ranges, such as 330, gets an empty value and its `resval` view is not touched.
    const auto within = [&](int first, int last) { return code >= first && code <= last; };
    if (within(0, 9) || code == 100) return value.attr("rstring").cast<std::string>();
    if (within(10, 18) || code == 210) return point_of(value);
    if (within(38, 59)) return runtime::to_float(value.attr("rreal"));
    if (within(60, 79) || within(90, 99)) return static_cast<int>(runtime::to_int(value.attr("rint")));
    return {};
}

Groups groups_in(const Chain& chain) {
    Groups groups;
    for (py::object buffer = chain.first; !buffer.is_none(); buffer = buffer.attr("rbnext")) {
        // The guard covers one buffer at a time. The group is added before its value is read, so
        // an unreadable value leaves the code with an empty value; an unreadable code adds no
        // group. Moving to `rbnext` is outside the guard, so a broken chain raises.
        runtime::ignore_errors([&] {
            Group& group = groups.emplace_back(Group{buffer.attr("restype").cast<int>()});
            group.value = read_value(group.code, buffer.attr("resval"));
        });
    }
    return groups;
}

py::object first_buffer(const EntityName& name) { return api("qxdbEntGet")(name.native()); }

}  // namespace

Groups group_data(const EntityName& name) { return groups_in(Chain{first_buffer(name)}); }

Groups group_data_if_any(const EntityName& name) {
    // Only the request is guarded: a failure there becomes None, which the walk takes as an empty
    // chain.
    return groups_in(Chain{runtime::or_else([&] { return first_buffer(name); }, py::none())});
}

std::optional<UnreadableValue> first_unreadable(const EntityName& name, int code) {
    const Chain chain{first_buffer(name)};
    for (py::object buffer = chain.first; !buffer.is_none(); buffer = buffer.attr("rbnext")) {
        // A buffer whose code cannot be read gives nothing, which differs from every code, so it
        // is skipped.
        if (runtime::or_nothing([&] { return buffer.attr("restype").cast<int>(); }) != code) continue;
        // `attempt` returns the failure, so no failure means that the value is readable and the
        // search goes on.
        if (!runtime::attempt([&] { read_value(code, buffer.attr("resval")); })) continue;
        const auto describe = [&] {
            const py::object value = buffer.attr("resval");
            return UnreadableValue{runtime::type_name(value), runtime::repr(value)};
        };
        return runtime::or_else(describe, {});
    }
    return std::nullopt;
}

}  // namespace qorv::host
