// The national geoportal's building models, which come as one archive for each county and model year.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "binding/runtime/module.hpp"

namespace qorv::buildings {

// The defaults of the module's two settings.
inline constexpr const char* WMS_BUD3D =
    "https://mapy.geoportal.gov.pl/wss/service/PZGIK/FOTO/WMS/ModeleBudynkow3D";
inline constexpr const char* OPENDATA_TPL =
    "https://opendata.geoportal.gov.pl/InneDane/Budynki3D/LOD1/%d/%s/%s.zip";

/// In seconds; without one there is no limit.
using Timeout = std::optional<double>;

struct County {
    std::string teryt;
    std::string link;
};

/// Asks the map service which archive covers a point of EPSG:2180. The addresses are those that `module`
/// holds now.
std::optional<County> _link_powiatu(const runtime::Module& module, Point centre, std::int64_t rok,
                                    Timeout timeout);

/// The path of the archive in the temporary folder; downloads it unless it lies there already.
std::string _pobierz_zip_powiatu(const County& county, std::int64_t rok, Timeout timeout);

}  // namespace qorv::buildings
