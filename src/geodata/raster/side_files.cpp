/*
 * Finds an affine pixel model and a coordinate system in text by searching for marks instead of
 * parsing XML or WKT. The small scanners shorten the view they are given, so the order of their
 * calls is the grammar, and a function that needs the text again works on its own copy of the
 * view. The two model parsers share first_six_numbers but differ in the order of the numbers, the
 * meaning of a comma and the point of the pixel they start from. Failure is an empty optional or
 * an empty text.
 */
#include "geodata/raster/side_files.hpp"

#include <array>
#include <vector>

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::raster {
namespace {

constexpr std::string_view decimal_digits = "0123456789";

// Scanning: each of these takes something off the front of `text`.

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Everything up to the end of the next `mark`; false when there is none.
bool take_through(std::string_view& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == text.npos) return false;
    // Each success drops at least the mark, so the loops that call this come to an end.
    text.remove_prefix(at + mark.size());
    return true;
}

// substr stops at the end of the text, so npos from a search takes all that is left. The removal
// uses front.size() because remove_prefix must not go past the end.
std::string_view take_front(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

std::string_view take_run(std::string_view& text, std::string_view characters) {
    return take_front(text, text.find_first_not_of(characters));
}

// Leaves `end` itself in the text, where the caller can test for it.
std::string_view take_until(std::string_view& text, char end) { return take_front(text, text.find(end)); }

// The model

std::optional<std::array<double, 6>> first_six_numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view word : split_words(text)) {
        const auto number = parse_float(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 6) return std::nullopt;
    return std::array{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

std::string_view geotransform_text(std::string_view xml) {
    while (take_through(xml, "<GeoTransform>")) {
        const std::string_view content = take_until(xml, '<');
        // Content that runs into another tag is passed over and the search goes on. With no match
        // the result is empty, which first_six_numbers refuses for want of words.
        if (xml.starts_with("</GeoTransform>")) return content;
    }
    return {};
}

// The coordinate system

std::string epsg(std::string_view code) { return "EPSG:" + std::string(code); }

/// The code in AUTHORITY["EPSG","2180"]] at the very end: that of the whole system, not of a component.
std::optional<std::string> closing_authority(std::string_view wkt) {
    constexpr std::string_view opening = R"(AUTHORITY["EPSG",)";
    const std::size_t at = wkt.rfind(opening);
    if (at == wkt.npos) return std::nullopt;
    wkt.remove_prefix(at + opening.size());

    take(wkt, "\"");
    const std::string_view code = take_run(wkt, decimal_digits);
    take(wkt, "\"");
    // Exactly two brackets may follow, one closing AUTHORITY and one the system. After "2180"]]]
    // the rest would be "]]", so a deeper component gives nothing.
    if (code.empty() || !take(wkt, "]") || trim(wkt) != "]") return std::nullopt;
    return epsg(code);
}

/// Every code of four to six digits, whether written EPSG:2180 or "EPSG","2180".
std::vector<std::string> mentioned_codes(std::string_view text) {
    std::vector<std::string> codes;
    while (take_through(text, "EPSG")) {
        // A separator has to stand between the word and the digits: from EPSG","2180 this run
        // takes "," and leaves 2180.
        if (take_run(text, R"(":,)").empty()) continue;
        const std::string_view code = take_run(text, decimal_digits);
        if (code.size() >= 4) codes.push_back(epsg(code.substr(0, 6)));
    }
    return codes;
}

std::string srs_text(std::string_view xml) {
    while (take_through(xml, "<SRS")) {
        const bool has_attributes = !take_run(xml, " \t\r\n").empty();
        if (has_attributes) take_until(xml, '>');
        // A longer name such as <SRSX> has neither a space nor > at this point and is passed over.
        // Quotes are decoded because closing_authority looks for them literally.
        if (take(xml, ">")) return replace_all(take_until(xml, '<'), "&quot;", "\"");
    }
    return {};
}

// The surest source comes first: an authority that closes the text, then one that closes the SRS
// element, then the first code mentioned anywhere.
std::optional<std::string> aux_xml_crs(std::string_view xml) {
    if (auto code = closing_authority(xml)) return code;
    if (auto code = closing_authority(srs_text(xml))) return code;
    const auto codes = mentioned_codes(xml);
    if (codes.empty()) return std::nullopt;
    return codes.front();
}

std::optional<std::string> system_name(std::string_view wkt) {
    for (; !wkt.empty(); wkt.remove_prefix(1)) {
        std::string_view rest = wkt;
        if (!take(rest, R"(PROJCS[")") && !take(rest, R"(GEOGCS[")")) continue;
        const std::string_view name = take_until(rest, '"');
        // A name without its closing quote leaves `rest` empty and is passed over. PROJCS encloses
        // its GEOGCS, so the outer name is met first.
        if (!name.empty() && !rest.empty()) return std::string(name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Affine> parse_world_file(std::string_view text) {
    // A comma is a decimal sign here: 0,5 reads as 0.5.
    const auto numbers = first_six_numbers(replace_all(text, ",", "."));
    if (!numbers) return std::nullopt;
    // The file lists the model by columns, while Affine takes it by rows.
    const auto [A, D, B, E, C, F] = *numbers;
    const Affine aff{A, B, C, D, E, F};
    if (!aff.is_usable()) return std::nullopt;
    return aff;
}

std::optional<Source> parse_aux_xml(std::string_view text) {
    // Here commas separate the numbers, so they become spaces.
    const auto numbers = first_six_numbers(replace_all(geotransform_text(text), ",", " "));
    if (!numbers) return std::nullopt;

    // A geotransform counts from the outer corner of the first pixel.
    const auto [corner_x, A, B, corner_y, D, E] = *numbers;
    // Half a step along both pixel axes leads to the centre: corner_x 100 with A 2 and B 0 gives
    // 101.
    const Affine aff{A, B, (corner_x + 0.5 * A) + 0.5 * B, D, E, (corner_y + 0.5 * D) + 0.5 * E};
    if (!aff.is_usable()) return std::nullopt;
    return Source{aff, "ESRI .aux.xml", aux_xml_crs(text)};
}

std::optional<std::string> parse_prj(std::string_view text) {
    const auto codes = mentioned_codes(text);
    if (codes.empty()) return system_name(text);
    return codes.back();
}

}  // namespace qorv::raster
