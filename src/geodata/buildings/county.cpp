#include "geodata/buildings/county.hpp"

#include <fmt/format.h>

#include "binding/runtime/files.hpp"
#include "binding/runtime/https.hpp"
#include "binding/runtime/regex.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::buildings {
namespace {

constexpr double query_half_side = 50.0;

/// A cached file up to this size is an error page or a stub.
constexpr std::int64_t largest_unusable_cache = 1024;

std::string _http_bytes(std::string_view url, Timeout timeout) {
    return runtime::https_get(url, "QORV-budynki3d/1.0", timeout);
}

/// Asks for the middle pixel of a square around the point. WMS 1.3.0 wants the northing first.
std::string feature_query(std::string_view service, Point centre, std::int64_t rok) {
    const Box square = Box{centre, centre}.widened(query_half_side);
    return fmt::format(
        "{0}?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetFeatureInfo&LAYERS={1}&QUERY_LAYERS={1}&CRS=EPSG:2180"
        "&BBOX={2:.2f},{3:.2f},{4:.2f},{5:.2f}&WIDTH=101&HEIGHT=101&I=50&J=50"
        "&INFO_FORMAT=text/plain&FEATURE_COUNT=1",
        service, fmt::format("Modele_3D_budynkow_LoD1_{}", rok), square.min.y, square.min.x, square.max.y,
        square.max.x);
}

/// The scheme and the host of an address.
std::string_view origin_of(std::string_view url) { return url.substr(0, url.find('/', url.find("//") + 2)); }

/// The answer's entry for the year, or else a bare link into the open-data store.
std::optional<std::string> link_in(std::string_view answer, std::string_view store, std::int64_t rok) {
    if (auto entry = runtime::first_group(fmt::format(R"(LOD1_{}_LINK\s*=\s*'([^']+\.zip)')", rok), answer))
        return entry;
    return runtime::first_group(fmt::format(R"(({}/InneDane/Budynki3D/LOD1/{}/\d+/\d+\.zip))",
                                            runtime::escape_pattern(origin_of(store)), rok),
                                answer);
}

std::string stem_of(std::string_view link) {
    return std::string(split(split(link, '/').back(), '.').front());
}

/// The code comes from the network and must not lead out of the folder.
std::string safe_in_file_name(std::string_view code) {
    std::string safe;
    for (const char32_t c : decode_utf8(code)) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        safe += plain ? static_cast<char>(c) : '_';
    }
    return safe;
}

}  // namespace

std::optional<County> _link_powiatu(const runtime::Module& module, Point centre, std::int64_t rok,
                                    Timeout timeout) {
    const std::string query = feature_query(runtime::to_text(module.get("WMS_BUD3D")), centre, rok);
    const std::string answer = repair_utf8(_http_bytes(query, timeout));
    const auto link = link_in(answer, runtime::to_text(module.get("OPENDATA_TPL")), rok);
    if (!link) return std::nullopt;
    return County{runtime::first_group(R"(TERYT\s*=\s*'?(\d{4})'?)", answer).value_or(stem_of(*link)), *link};
}

std::string _pobierz_zip_powiatu(const County& county, std::int64_t rok, Timeout timeout) {
    const std::string path =
        runtime::join_path(runtime::system_temporary_folder(),
                           fmt::format("qorv_bud3d_{}_{}.zip", safe_in_file_name(county.teryt), rok));
    if (runtime::is_file(path) && runtime::file_size(path) > largest_unusable_cache) return path;

    const std::string archive = _http_bytes(county.link, timeout);
    if (!archive.starts_with("PK"))
        throw RuntimeError("Pobrany plik nie jest archiwum ZIP (usluga zwrocila blad?): " + county.link);
    const std::string draft = path + ".part";
    runtime::write_bytes(draft, archive);
    runtime::replace_file(draft, path);
    return path;
}

}  // namespace qorv::buildings
