// Reads XML, with namespaces, into a document. Nothing outside the text is ever opened: a reference to an
// external entity is an error, and so are entities that inflate the text beyond expat's limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/xml.hpp"

namespace qorv::xml {

/// Becomes xml.etree.ElementTree.ParseError at a module's edge.
struct ParseError : std::runtime_error {
    ParseError(const std::string& message, int code, std::uint64_t line, std::uint64_t column)
        : std::runtime_error(message), code(code), line(line), column(column) {}

    int code;
    std::uint64_t line;
    std::uint64_t column;
};

/// Bytes in the encoding that they declare: Unicode, Latin-1, ISO-8859-2 or Windows-1250. `next_block` gives
/// them piece by piece, and an empty piece at the end; `size` is about how many there will be.
Document read(const std::function<std::string()>& next_block, std::size_t size);

/// A text that is UTF-8 already, whatever its declaration says.
Document read_decoded(std::string_view text);

}  // namespace qorv::xml
