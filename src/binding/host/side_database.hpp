// Another drawing, read from its file without being opened in the editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "binding/host/database.hpp"

namespace qorv::host {

/// Nothing when the file is no drawing that the host can read.
std::optional<Database> read_side_database(std::string_view path);

/// INSUNITS of any database, the working one or not. Never raises.
std::optional<std::int64_t> unit_code(const Database& database);

}  // namespace qorv::host
