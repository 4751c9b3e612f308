/*
 * Turns single-byte text into UTF-8 by looking each byte up in a table of its page's upper end,
 * lower bytes passing through unchanged.
 */
#include "common/code_page.hpp"

#include "common/text.hpp"

namespace qorv {
namespace {

// Marks a hole in a table; neither page assigns this character to a byte, so it cannot hide a real
// one.
constexpr char32_t undefined = U'\uFFFD';

// The upper end of each page, sixteen bytes a row. The bytes below stand for their own code points.
constexpr std::u32string_view windows_1250 =
    U"€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ"
    U"\uFFFD‘’“”•–—\uFFFD™š›śťžź"
    U"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż"
    U"°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    U"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
    U"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    U"ŕáâăäĺćçčéęëěíîď"
    U"đńňóôőö÷řůúűüýţ˙";

constexpr std::u32string_view latin_2 =
    U"\u00A0Ą˘Ł¤ĽŚ§¨ŠŞŤŹ\u00ADŽŻ"
    U"°ą˛ł´ľśˇ¸šşťź˝žż"
    U"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
    U"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    U"ŕáâăäĺćçčéęëěíîď"
    U"đńňóôőö÷řůúűüýţ˙";

}  // namespace

std::optional<CodePage> code_page_named(std::string_view name) {
    // "ISO-8859-2" becomes "iso88592"; spaces stay, so "latin 2" is not recognised.
    const std::string key = replace_all(replace_all(to_lower(name), "-", ""), "_", "");
    if (key == "windows1250" || key == "cp1250") return CodePage::Windows1250;
    if (key == "iso88592" || key == "latin2") return CodePage::Latin2;
    return std::nullopt;
}

std::optional<char32_t> character_of(unsigned char byte, CodePage page) {
    const std::u32string_view table = page == CodePage::Windows1250 ? windows_1250 : latin_2;
    // The table's length sets where it starts: 128 for Windows-1250, 160 for Latin-2. Byte 177 is
    // thus entry 49, "±", in the former and entry 17, "ą", in the latter.
    const std::size_t first = 256 - table.size();
    const char32_t character = byte < first ? byte : table[byte - first];
    if (character == undefined) return std::nullopt;
    return character;
}

std::optional<std::string> decode(std::string_view bytes, CodePage page) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto character = character_of(static_cast<unsigned char>(byte), page);
        // One undefined byte discards the text decoded so far.
        if (!character) return std::nullopt;
        text += encode_utf8({&*character, 1});
    }
    return text;
}

}  // namespace qorv
