// Where the host keeps its main menu file and its profiles, and where the suite keeps its copies. The file
// lies at ...\Ardvenix\Tolvaris\R27\pl-PL\support\vomt.cuix; either slash separates the parts of a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorv::menu {

inline constexpr std::string_view VENDOR = "Ardvenix";
inline constexpr std::string_view PRODUCT = "Tolvaris";
inline constexpr std::string_view SUPPORT_FOLDER = "support";
inline constexpr std::string_view MAIN_MENU_FILE = "vomt.cuix";
inline constexpr std::string_view BACKUP_DIRNAME = "qorv-cui-backup";
inline constexpr std::string_view BASELINE_FILE = "baseline.cuix";

/// One release of the host in one language, spelt as a path has them. Each has its own profiles.
struct Edition {
    std::string release;
    std::string locale;

    /// Below HKEY_CURRENT_USER; each subkey is a profile.
    std::string profiles_key() const;
};

/// For reading, where a guess does no harm: the release folder right below the product's, or else the first
/// of the path, and whatever follows it.
std::optional<Edition> _rver_locale(std::string_view active_cuix);

/// For writing: only a path that ends exactly as the host lays it out.
std::optional<Edition> edition_of_profile_file(std::string_view path);

bool names_main_menu_file(std::string_view path);

}  // namespace qorv::menu
