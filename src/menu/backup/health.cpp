#include "menu/backup/health.hpp"

#include <algorithm>

#include "binding/runtime/digest.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/zip.hpp"
#include "common/text.hpp"

namespace qorv::menu {
namespace {

bool is_menu_definition(const std::string& member) { return to_lower(member).ends_with(".cui"); }

/// An archive that unpacks to more than this many times its own size is taken for a bomb, as office
/// documents are by their readers; and so is one that unpacks to more than a real menu file ever holds, which
/// would cost seconds of unpacking at each check.
constexpr std::int64_t MOST_UNPACKED_PER_BYTE = 100;
constexpr std::int64_t MOST_UNPACKED = std::int64_t{512} * 1024 * 1024;

/// The cheap tests come first: the last one unpacks the whole archive.
bool passes_health_tests(std::string_view path) {
    if (!runtime::is_file(path)) return false;
    const std::int64_t size = runtime::file_size(path);
    if (size < MIN_SIZE || size > MAX_SIZE || !runtime::is_zip_file(path)) return false;
    const runtime::ZipReader archive(path);
    return archive.is_intact(
               static_cast<std::uint64_t>(std::min(size * MOST_UNPACKED_PER_BYTE, MOST_UNPACKED))) &&
           std::ranges::any_of(archive.names(), is_menu_definition);
}

}  // namespace

bool zdrowy(std::string_view cuix_path) {
    return runtime::or_else([&] { return passes_health_tests(cuix_path); }, false);
}

std::optional<std::string> _sha(std::string_view path) {
    return runtime::or_nothing([&] { return runtime::sha256_of_file(path); });
}

}  // namespace qorv::menu
