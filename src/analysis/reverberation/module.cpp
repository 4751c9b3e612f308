// qorv_akustyka_core: absorption and reverberation time in octave bands.
#include "binding/runtime/module.hpp"

#include "analysis/reverberation/reverberation.hpp"
#include "analysis/reverberation/selftest.hpp"
#include "binding/runtime/band_values.hpp"
#include "binding/runtime/sequences.hpp"

using namespace qorv;
using namespace qorv::acoustics;

namespace {

using runtime::bands_from;
using runtime::real;
using runtime::truth;

// Connects Python callers to the reverberation formulas. The readers turn loosely typed arguments
// into bands, surfaces and a method, thin wrappers call one formula each, and the module body
// registers them with their names and defaults. Extra absorption that is None or empty counts as
// zero in every band.
Bands extra_from(py::handle values) { return truth(values) ? bands_from(values) : Bands{}; }

/// A coefficient may be a numeric text.
Absorbers surfaces_from(py::handle pairs) {
    return runtime::read_each(pairs, [](py::handle pair) {
        const auto [area, coefficients] = runtime::unpack<2>(pair);
        return Absorber{real(area), bands_from(coefficients, runtime::to_float)};
    });
}

/// Whatever names no method means Sabine.
Method method_from(py::handle name) {
    // Python equality decides, so a value that is not text simply matches nothing. Sabine needs no
    // entry in the list, because it is the fallback.
    for (const Method method : {Method::Auto, Method::Eyring}) {
        if (name.equal(py::str(name_of(method)))) return method;
    }
    return Method::Sabine;
}

Bands absorption(py::handle powierzchnie) { return chlonnosc_pasma(surfaces_from(powierzchnie)); }

py::tuple mean_absorption(py::handle powierzchnie) {
    // The caller receives a plain pair, first the coefficients and then the total area.
    const auto [alfa, S_total] = alfa_srednie(surfaces_from(powierzchnie));
    return py::make_tuple(alfa, S_total);
}

Bands air_absorption(double V, py::handle m) {
    // Only None selects the built-in attenuation; anything else, even an empty sequence, is read
    // as bands.
    return chlonnosc_powietrza(V, m.is_none() ? M_POWIETRZE_20C_50RH : bands_from(m));
}

Times sabine_times(double V, py::handle A, py::handle extra) {
    return rt60_sabine(V, bands_from(A), extra_from(extra));
}

Times eyring_times(double V, double S_total, py::handle alfa, py::handle air) {
    // The coefficients may have any length, and the result has the same one. Air that is None or
    // empty becomes an empty vector, which the formula takes as no air; a shorter sequence than
    // the coefficients raises IndexError.
    return rt60_eyring(V, S_total, runtime::read_each(alfa, real),
                       truth(air) ? runtime::read_each(air, real) : std::vector<double>());
}

/// The volume, and a method that was named, come back as they were passed.
py::tuple room_times(py::handle V, py::handle powierzchnie, const py::object& metoda, py::handle extra,
                     py::handle with_air) {
    const Method asked = method_from(metoda);
    const Absorbers surfaces = surfaces_from(powierzchnie);
    // The method is settled before the extra absorption is read, so under Eyring that argument is
    // not looked at and cannot raise an error. rt60 repeats the choice from the same surfaces and
    // the same request, and so reaches the same method.
    const bool extra_counts = method_for(surfaces, asked) == Method::Sabine;
    const Reverberation room =
        rt60(real(V), surfaces, asked, extra_counts ? extra_from(extra) : Bands{}, truth(with_air));
    // Only a request for auto is replaced by the name of the method that was chosen.
    const py::object used = asked == Method::Auto ? py::cast(name_of(room.method)) : metoda;
    return py::make_tuple(
        room.rt, py::dict("metoda"_a = used, "V"_a = V, "S_total"_a = room.mean.S_total, "A"_a = room.A,
                          "alfa_sred"_a = room.mean.alfa, "powietrze"_a = room.air));
}

}  // namespace

QORV_MODULE(qorv_akustyka_core, module) {
    module.set("PASMA_HZ", PASMA_HZ);
    module.set("M_POWIETRZE_20C_50RH", M_POWIETRZE_20C_50RH);

    // The argument names here and below are part of the interface, since Python callers may pass
    // them as keywords; renaming one breaks such calls.
    module.def("chlonnosc_pasma", absorption, "powierzchnie"_a);
    module.def("alfa_srednie", mean_absorption, "powierzchnie"_a);
    module.def("chlonnosc_powietrza", air_absorption, "V"_a, "m_pasma"_a = py::none());
    module.def("rt60_sabine", sabine_times, "V"_a, "A_pasma"_a, "chlonnosc_dodatkowa"_a = py::none());
    module.def("rt60_eyring", eyring_times, "V"_a, "S_total"_a, "alfa_sred_pasma"_a,
               "powietrze"_a = py::none());
    // Called with a volume and surfaces alone, this chooses the method itself, adds no extra
    // absorption and counts the air.
    module.def("rt60", room_times, "V"_a, "powierzchnie"_a, "metoda"_a = name_of(Method::Auto),
               "chlonnosc_dodatkowa"_a = py::none(), "uwzglednij_powietrze"_a = true);
    module.def("selftest", [] { return check_formulas().result(); });
}
