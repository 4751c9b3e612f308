/*
 * Builds the report line by line from translated texts and joins it without a final line break.
 * Four lines on the file and its source come first; the rest depends on whether there is a
 * footprint.
 */
#include "geodata/raster/report.hpp"

#include <cstddef>
#include <vector>

#include "binding/runtime/files.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"

namespace qorv::raster {

std::string _raport(std::string_view path, const Georeference& geo) {
    using suite::T;

    std::vector<std::string> lines{
        T("georaster.rap_naglowek"),
        T("georaster.rap_plik", runtime::file_name(path)),
        T("georaster.rap_zrodlo", geo.src),
        T("georaster.rap_uklad", geo.crs ? *geo.crs : T("georaster.rap_uklad_brak")),
    };
    if (const auto& footprint = geo.footprint) {
        lines.push_back(T("georaster.rap_rozmiar", footprint->dims.width, footprint->dims.height));
        lines.push_back(T("georaster.rap_piksel", geo.px_x, geo.px_y));
        lines.push_back(T("georaster.rap_obrot", geo.obrot_deg));
        lines.push_back(T("georaster.rap_rogi_naglowek"));
        for (std::size_t i = 0; i < ROG_KEY.size(); ++i) {
            // The same index picks corner and caption, so rogi and ROG_KEY must keep one order,
            // starting at the upper left.
            const Point corner = footprint->rogi[i];
            lines.push_back(T("georaster.rap_rog_wiersz", T(ROG_KEY[i].text_key), corner.x, corner.y));
        }
        lines.push_back(T("georaster.rap_footprint", footprint->szer_swiat, footprint->wys_swiat));
    } else {
        // Without a size there are no corners to list, so the six coefficients are shown instead,
        // bound in the order Affine declares them.
        const auto [A, B, C, D, E, F] = geo.aff;
        lines.push_back(T("georaster.rap_model_afiniczny", A, B, C, D, E, F));
        lines.push_back(T("georaster.rap_brak_rogow"));
    }
    return join(lines, "\n");
}

}  // namespace qorv::raster
