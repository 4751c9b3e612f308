#include "terrain/model/xyz_text.hpp"

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::terrain {
namespace {

/// Unicode's line boundaries in UTF-8; the last three are NEL and the line and paragraph separators.
constexpr std::string_view LINE_BREAKS[] = {"\r\n", "\n",   "\r",       "\v",           "\f",          "\x1C",
                                            "\x1D", "\x1E", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

/// Removes the first line and its break from the text.
std::string_view take_line(std::string_view& text) {
    const std::string_view whole = text;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        if (whole[at] >= ' ' && whole[at] <= '~') continue;
        for (const std::string_view line_break : LINE_BREAKS) {
            if (!whole.substr(at).starts_with(line_break)) continue;
            text.remove_prefix(at + line_break.size());
            return whole.substr(0, at);
        }
    }
    text = {};
    return whole;
}

/// A comma separates only where nothing else does; elsewhere it is a decimal comma, or trails a word.
std::vector<std::string_view> fields_of(std::string_view line) {
    if (contains(line, ";")) return split(line, ';');
    if (contains(line, "\t")) return split(line, '\t');
    std::vector<std::string_view> words = split_words(line);
    if (words.size() == 1) return split(line, ',');
    for (std::string_view& word : words) {
        while (word.starts_with(',')) word.remove_prefix(1);
        while (word.ends_with(',')) word.remove_suffix(1);
    }
    return words;
}

std::vector<double> numbers_of(std::string_view line) {
    std::vector<double> numbers;
    if (line.starts_with('#') || line.starts_with("//")) return numbers;
    for (const std::string_view field : fields_of(line)) {
        // "nan" stays a number: dropped, it would shift the other columns into its place.
        if (const auto number = parse_float(replace_all(field, ",", "."))) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

PointFile parse_xyz_text(std::string_view text) {
    PointFile file;
    while (!text.empty()) {
        ++file.lines;
        const std::vector<double> numbers = numbers_of(trim(take_line(text)));
        if (numbers.size() < 3) continue;
        const bool numbered = numbers.size() > 3;
        const std::size_t x = numbered ? 1 : 0;
        file.points.push_back({numbers[x], numbers[x + 1], numbers[x + 2]});
        file.numbered |= numbered;
    }
    return file;
}

}  // namespace qorv::terrain
