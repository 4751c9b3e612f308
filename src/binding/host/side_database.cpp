/*
 * Loads a drawing file into a new database of its own, and reads the unit code of a database that
 * is already there.
 */
#include "binding/host/side_database.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

std::optional<Database> read_side_database(std::string_view path) {
    const py::object database = api("QxDbDatabase")(false, false);
    if (!is_ok(database.attr("readDwgFile")(path))) return std::nullopt;
    return Database(database);
}

std::optional<std::int64_t> unit_code(const Database& database) {
    // The guard turns a failed call and a failed conversion alike into nothing.
    return runtime::or_nothing([&] { return runtime::to_int(database.native().attr("insunits")()); });
}

}  // namespace qorv::host
