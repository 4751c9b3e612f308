#include "menu/places.hpp"

#include <fmt/format.h>

#include <span>
#include <vector>

#include "common/text.hpp"

namespace qorv::menu {
namespace {

using Parts = std::vector<std::string>;

Parts parts_of(std::string_view path) {
    const std::string uniform = replace_all(path, "\\", "/");
    const auto parts = split(uniform, '/');
    return {parts.begin(), parts.end()};
}

/// Without doubled separators, "." and "..".
Parts normalised(const Parts& parts) {
    Parts kept;
    for (const std::string& part : parts) {
        if (part == "..") {
            if (!kept.empty()) kept.pop_back();
        } else if (!part.empty() && part != ".") {
            kept.push_back(part);
        }
    }
    return kept;
}

bool is_named(std::string_view part, std::string_view name) { return to_lower(part) == to_lower(name); }

/// An R and a number.
bool is_release(std::string_view part) {
    return part.size() > 1 && is_named(part.substr(0, 1), "R") &&
           part.find_first_not_of("0123456789", 1) == part.npos;
}

}  // namespace

std::string Edition::profiles_key() const {
    return fmt::format(R"(Software\{}\{}\{}\{}\Profiles)", VENDOR, PRODUCT, release, locale);
}

std::optional<Edition> _rver_locale(std::string_view active_cuix) {
    const Parts parts = normalised(parts_of(active_cuix));
    std::optional<Edition> first;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!is_release(parts[i])) continue;
        const Edition edition{parts[i], parts[i + 1]};
        if (i > 0 && is_named(parts[i - 1], PRODUCT)) return edition;
        if (!first) first = edition;  // may be no more than a user named "r2"
    }
    return first;
}

std::optional<Edition> edition_of_profile_file(std::string_view path) {
    constexpr std::size_t tail_length = 5;  // product, release, locale, support folder, file
    const Parts parts = parts_of(path);
    if (parts.size() <= tail_length) return std::nullopt;
    const auto tail = std::span(parts).last(tail_length);
    const bool fits = is_named(tail[0], PRODUCT) && is_release(tail[1]) && !tail[2].empty() &&
                      is_named(tail[3], SUPPORT_FOLDER) && is_named(tail[4], MAIN_MENU_FILE);
    if (!fits) return std::nullopt;
    return Edition{tail[1], tail[2]};
}

bool names_main_menu_file(std::string_view path) { return is_named(parts_of(path).back(), MAIN_MENU_FILE); }

}  // namespace qorv::menu
