// qorv_akustyka_dane: room types with their limits, materials and objects.
#include "binding/runtime/module.hpp"

#include <algorithm>

#include "analysis/acoustic_data/absorption.hpp"
#include "analysis/acoustic_data/room_types.hpp"
#include "analysis/acoustic_data/selftest.hpp"
#include "binding/runtime/sequences.hpp"

using namespace qorv;
using namespace qorv::acoustics;

namespace {

py::tuple pair_of(BandRange range) { return py::make_tuple(range.first, range.last); }

// Takes the ranges from judged_bands, as the thresholds do, so this table and prog_dla cannot name
// different bands for one criterion.
py::dict judged_bands_table() {
    py::dict table;
    for (const Criterion criterion : {Criterion::Time, Criterion::TimeAndSpeech, Criterion::Absorption}) {
        table[py::cast(name_of(criterion))] = pair_of(judged_bands(criterion));
    }
    return table;
}

py::list typy_pomieszczen() {
    return runtime::list_of(PROGI, [](const RoomType& type) { return type.name; });
}

// Gives None for a type that PROGI does not list, so a caller has to test the result before
// reading a key. The names are compared by Python's own equality.
py::object prog_dla(py::handle typ, py::handle V) {
    const auto type =
        std::ranges::find_if(PROGI, [&](const RoomType& t) { return typ.equal(py::cast(t.name)); });
    if (type == PROGI.end()) return py::none();

    // The volume need be a number only where the limit depends on it.
    const Threshold prog = type->threshold(type->large ? runtime::real(V) : 0.0);
    return py::dict("rodzaj"_a = name_of(prog.rodzaj), "pasma"_a = pair_of(prog.pasma),
                    "zrodlo"_a = prog.zrodlo, "STI"_a = prog.STI, "cel"_a = prog.cel,
                    "cel_opis"_a = prog.cel_opis, "jednostka"_a = prog.limits_time() ? "s" : "-");
}

}  // namespace

QORV_MODULE(qorv_akustyka_dane, module) {
    module.set("PASMA_HZ", PASMA_HZ);
    module.set("MATERIALY", runtime::as_dict(MATERIALY));
    module.set("OBIEKTY", runtime::as_dict(OBIEKTY));
    module.set("PASMA_OCENA", judged_bands_table());

    module.def("typy_pomieszczen", typy_pomieszczen);
    module.def("prog_dla", prog_dla, "typ"_a, "V"_a);
    // The module is captured by value, since the function is called long after this block has
    // ended.
    module.def("selftest", [module] { return check_tables(module).result(); });
}
