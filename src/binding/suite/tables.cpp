/*
 * Draws and rewrites tables through the Python module qorv_tabela_core. Positions, text heights
 * and column widths must be finite before the renderer is called, so a bad number raises
 * ValueError with nothing drawn by that call. The renderer's answer is reduced to a truth value,
 * plus an object id for an anchored table.
 */
#include "binding/suite/tables.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::suite {
namespace {

py::object renderer(const char* function) { return runtime::import("qorv_tabela_core").attr(function); }

py::object host_colour(const std::optional<Rgb>& rgb) {
    // None holds the place of a missing colour, so the colours after it keep their rows.
    if (!rgb) return py::none();
    py::object colour = host::api("QxCmColor")();
    colour.attr("setRGB")(rgb->red, rgb->green, rgb->blue);
    return colour;
}

/// Nothing that is not finite may reach the drawing.
void check_sizes(double text_height, const std::vector<double>& widths) {
    require_finite(text_height);
    for (const double width : widths) require_finite(width);
}

}  // namespace

void require_tables() { runtime::import("qorv_tabela_core"); }

bool rysuj_tabele(Point corner, std::string_view title, const Columns& columns, double text_height,
                  const std::vector<std::optional<int>>& max_znaki,
                  const std::vector<std::optional<Rgb>>& kolory) {
    // Fetched first, so a missing module is reported before any host colour is made.
    const py::object draw = renderer("rysuj_tabele");
    py::list colours;
    for (const auto& rgb : kolory) colours.append(host_colour(rgb));
    return runtime::truth(draw(require_finite(corner.x), require_finite(corner.y), title, columns,
                               require_finite(text_height), "max_znaki"_a = max_znaki, "kolory"_a = colours));
}

DrawnTable rysuj_tabele_anchor(Point corner, std::string_view title, const Columns& columns,
                               double text_height, const std::vector<double>& szer_kol) {
    check_sizes(text_height, szer_kol);
    const py::object result =
        renderer("rysuj_tabele_anchor")(require_finite(corner.x), require_finite(corner.y), title, columns,
                                        text_height, "szer_kol"_a = szer_kol);
    // The result is read by position: whether it was drawn, then the id. The id may be None even
    // so, which leaves `table.id` empty, and a caller has to test it apart from `drawn`.
    DrawnTable table{runtime::truth(runtime::item(result, 0))};
    if (py::object id = runtime::item(result, 1); !id.is_none()) table.id = host::ObjectId(std::move(id));
    return table;
}

bool aktualizuj_tabele(const host::ObjectId& table, const Columns& columns, double text_height,
                       const std::vector<double>& szer_kol) {
    check_sizes(text_height, szer_kol);
    return runtime::truth(
        renderer("aktualizuj_tabele")(table.native(), columns, text_height, "szer_kol"_a = szer_kol));
}

}  // namespace qorv::suite
