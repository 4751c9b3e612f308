/*
 * Carries road data between Python objects and the C++ road types. The design tables are published
 * once as module attributes, and the readers look them up again at each call, so a table that a
 * caller has changed takes effect at the next calculation. Arguments left as None, or empty for
 * the layers, fall back to those tables. The to_python overloads are chosen by the type of the
 * result and give plain tuples and dicts.
 */
#include "terrain/road/conversions.hpp"

#include "binding/runtime/sequences.hpp"
#include "common/arithmetic.hpp"

namespace qorv::road {

void publish_tables(runtime::Module& module) {
    py::dict classes;
    for (const auto& [code, road] : KLASY) {
        classes[py::cast(code)] =
            py::dict("pas"_a = road.pas, "pas_tr"_a = road.pas_tr, "spadek"_a = road.spadek,
                     "pobocze"_a = road.pobocze, "awaryjny"_a = road.awaryjny, "Vp"_a = road.Vp);
    }
    module.set("KLASY", classes);
    module.set("POCHYLENIE_MAX", runtime::as_dict(POCHYLENIE_MAX));
    module.set("POBOCZE_SPADEK", POBOCZE_SPADEK);
    module.set("ROW_GLEBOKOSC", ROW_GLEBOKOSC);
    module.set("ROW_DNO", ROW_DNO);
    module.set("WARSTWY_NAWIERZCHNI", WARSTWY_NAWIERZCHNI);
    module.set("PRZEPUST_SCIANKA", runtime::as_dict(PRZEPUST_SCIANKA));
}

// Vp stays 0 in the result, so it must not be read from there.
RoadClass read_class(const runtime::Module& module, py::handle klasa) {
    const py::object record = module.get("KLASY")[klasa];
    const auto field = [&](const char* key) { return runtime::real(record[key]); };
    // No calculation uses the design speed.
    return {field("pas"), field("pas_tr"), field("spadek"), field("pobocze"), field("awaryjny")};
}

// The map sorts the rows by speed whatever the order of the Python dict, and pochylenie_ok relies
// on that order.
std::map<double, GradeLimits> read_grade_limits(const runtime::Module& module) {
    return module.get("POCHYLENIE_MAX").cast<std::map<double, GradeLimits>>();
}

std::vector<Layer> read_layers(const runtime::Module& module, py::handle warstwy) {
    const py::object defaults = module.get("WARSTWY_NAWIERZCHNI");
    // The handle does not own the default list; the local object keeps it alive until the layers
    // are read.
    return runtime::read_each(runtime::truth(warstwy) ? warstwy : py::handle(defaults), [](py::handle layer) {
        const auto [name, thickness] = runtime::unpack<2>(layer);
        return Layer{runtime::to_text(name), runtime::real(thickness)};
    });
}

double read_wall(const runtime::Module& module, const char* kind, py::handle scianka) {
    // Only None selects the table, so a wall given as 0 stays 0.
    if (scianka.is_none()) return runtime::real(module.get("PRZEPUST_SCIANKA")[kind]);
    return runtime::real(scianka);
}

Stretch::Crossing read_culvert(py::handle przepust) {
    // A length of None or 0 becomes no length, and the bill then has no item for it. NaN counts as
    // true in Python, so it reaches the finite check and is refused.
    const py::object length = runtime::lookup(przepust, "dlugosc_przep");
    const auto finite = [](double value) { return require_finite(value, culvert_not_finite); };
    return {
        .kind = runtime::to_text(runtime::lookup(przepust, "typ", "przepust")),
        .opening_area = finite(runtime::real(runtime::lookup(przepust, "pole_swiatla", 0.0))),
        .length = runtime::truth(length) ? std::optional(finite(runtime::to_float(length))) : std::nullopt};
}

py::tuple to_python(const Section& section) {
    const auto triple = [](const Label& label) {
        return py::make_tuple(label.anchor.x, label.anchor.y, label.text);
    };
    return py::make_tuple(section.points, runtime::list_of(section.labels, triple));
}

py::tuple to_python(const Band& band) {
    return py::make_tuple(band.layer.name, band.ring, band.layer.thickness, band.y_srodek);
}

py::dict to_python(const BillItem& item) {
    return py::dict("opis"_a = item.opis, "jm"_a = item.jm, "na_mb"_a = item.na_mb, "ilosc"_a = item.ilosc);
}

py::dict to_python(const Culvert& culvert) {
    // The radii of a pipe are not included; przepust_rura in the module adds them as circles.
    return py::dict("swiatlo_ring"_a = culvert.swiatlo_ring, "obrys_ring"_a = culvert.obrys_ring,
                    "pole_swiatla"_a = culvert.pole_swiatla, "dno_y"_a = culvert.dno_y,
                    "gora_y"_a = culvert.gora_y);
}

}  // namespace qorv::road
