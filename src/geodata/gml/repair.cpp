/*
 * Parses a GML document as it stands and, only if that raises a parse error, fetches all its
 * bytes, brings them to UTF-8, escapes the ampersands that begin no reference and parses once
 * more. The web page test stands apart from this path and looks at nothing but the head of a file.
 */
#include "geodata/gml/repair.hpp"

#include <algorithm>
#include <utility>

#include "common/code_page.hpp"
#include "common/text.hpp"
#include "common/xml_reader.hpp"

namespace qorv::gml {
namespace {

/// By the first encoding that fits; ISO-8859-2 takes any bytes.
std::string decoded(std::string bytes) {
    // UTF-8 has to be tried first: its multi-byte letters would mostly pass as Windows-1250 too,
    // each turned into two wrong characters.
    if (is_utf8(bytes)) return bytes;
    if (auto text = decode(bytes, CodePage::Windows1250)) return std::move(*text);
    return decode(bytes, CodePage::Latin2).value();
}

/// Whether the text behind an ampersand makes it a character reference or one of XML's own five entities.
bool continues_reference(std::string_view rest) {
    const auto is_code = [&](std::string_view prefix, std::string_view digits) {
        if (!rest.starts_with(prefix)) return false;
        // A reference needs at least one digit and a closing semicolon. For "#x41;" the decimal
        // test stops at the "x" with no digit found, and the hexadecimal one accepts it.
        const std::size_t end = rest.find_first_not_of(digits, prefix.size());
        return end != rest.npos && end > prefix.size() && rest[end] == ';';
    };
    constexpr std::string_view entities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
    return std::ranges::any_of(entities, [&](std::string_view name) { return rest.starts_with(name); }) ||
           is_code("#", "0123456789") || is_code("#x", "0123456789ABCDEFabcdef");
}

std::string escape_bare_ampersands(std::string_view text) {
    std::string escaped;
    for (std::size_t at; (at = text.find('&')) != text.npos;) {
        // Copies up to and including the ampersand, then judges what follows it: "a&b &lt;"
        // becomes "a&amp;b &lt;".
        escaped.append(text.substr(0, at + 1));
        text.remove_prefix(at + 1);
        if (!continues_reference(text)) escaped.append("amp;");
    }
    escaped.append(text);
    return escaped;
}

}  // namespace

bool is_web_page(std::string_view head) {
    // A head of nothing but blanks gives npos, which the minimum turns into its full length, so
    // the cut stays in range.
    head.remove_prefix(std::min(head.find_first_not_of(" \t\n\r\f\v"), head.size()));
    const std::string start = to_lower(head);
    return start.starts_with("<!doctype html") || start.starts_with("<html");
}

std::string repaired(std::string bytes) { return escape_bare_ampersands(decoded(std::move(bytes))); }

xml::Document read_repairing(const std::function<std::string()>& next_block, std::size_t size,
                             const std::function<std::string()>& all_bytes) {
    try {
        return xml::read(next_block, size);
    } catch (const xml::ParseError&) {
        // A parse error raised here is not caught again and reaches the caller.
        return xml::read_decoded(repaired(all_bytes()));
    }
}

}  // namespace qorv::gml
