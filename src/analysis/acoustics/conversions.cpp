// Rooms on their way to the libraries, and results on their way back.
#include <algorithm>

#include "analysis/acoustics/libraries.hpp"
#include "analysis/band_values.hpp"
#include "binding/runtime/sequences.hpp"

namespace qorv::acoustics {
namespace {

using runtime::real;
using runtime::to_text;

// The result is a pair: the times, and a dictionary that tells the method, the total area and the
// absorption in each band.
Response response_from(const py::object& result) {
    const auto [rt, meta] = runtime::unpack<2>(result);
    return {rt.cast<Times>(), to_text(meta["metoda"]), real(meta["S_total"]), meta["A"].cast<Bands>()};
}

// None, which prog_dla gives for an unknown room type, becomes nullopt, so such a room still gets
// its times but no limit. The unit is not copied, because it follows from the criterion.
std::optional<Threshold> threshold_from(const py::object& prog) {
    if (prog.is_none()) return std::nullopt;
    const auto [first, last] = prog["pasma"].cast<std::pair<std::size_t, std::size_t>>();
    return Threshold{.rodzaj = criterion_named(to_text(prog["rodzaj"])),
                     .pasma = {first, last},
                     .zrodlo = to_text(prog["zrodlo"]),
                     .STI = prog["STI"].cast<std::optional<double>>(),
                     .cel = real(prog["cel"]),
                     .cel_opis = to_text(prog["cel_opis"])};
}

}  // namespace

// Both libraries are stored in the module under short names, and the methods below fetch them by
// the same names at each use, so a name changed here has to change there.
Libraries::Libraries(runtime::Module module) : module_(std::move(module)) {
    module_.set("ak", runtime::import("qorv_akustyka_core"));
    module_.set("dane", runtime::import("qorv_akustyka_dane"));
}

py::object Libraries::data(const char* name) const { return module_.get("dane").attr(name); }

py::object Libraries::data(Table table) const {
    return data(table == Table::Materials ? "MATERIALY" : "OBIEKTY");
}

std::vector<std::string> Libraries::typy_pomieszczen() const {
    return runtime::read_each(data("typy_pomieszczen")(), to_text);
}

// Iterating over a Python dictionary gives its keys, and the keys of these tables are the names.
std::vector<std::string> Libraries::names(Table table) const {
    return runtime::read_each(data(table), to_text);
}

py::list Libraries::pairs_of(const Portions& portions, Table table) const {
    const py::object values = data(table);
    return runtime::list_of(portions, [&](const Portion& portion) {
        return py::make_tuple(portion.amount, runtime::item(values, portion.name));
    });
}

std::optional<Bands> Libraries::extra_absorption(const Portions& obiekty) const {
    const py::object values = data(Table::Objects);
    Absorbers absorbers;
    for (const Portion& object : obiekty)
        absorbers.push_back({object.amount, bands_from(runtime::item(values, object.name))});
    const Bands dod = chlonnosc_pasma(absorbers);
    // Where no band gains anything, rt60 receives None instead of a row of zeros.
    if (std::ranges::max(dod) > 0.0) return dod;
    return std::nullopt;
}

// The arguments reach rt60 by position, so their order is part of the contract with that library.
// Materials go in as pairs of area and coefficients, objects as one sum per band. The room type
// has no part in the times; it serves only to find the limit.
Calculation Libraries::_oblicz(const Room& room) const {
    const py::object rt60 = module_.get("ak").attr("rt60");
    return {response_from(rt60(room.V, pairs_of(room.powierzchnie, Table::Materials), room.metoda,
                               extra_absorption(room.obiekty), room.powietrze)),
            threshold_from(data("prog_dla")(room.typ, room.V))};
}

// The log is dropped, and the caller gets the numbers of passed and failed checks.
std::pair<int, int> Libraries::check_data() const {
    const auto [passed, failed, log] = runtime::unpack<3>(data("selftest")());
    return {passed.cast<int>(), failed.cast<int>()};
}

}  // namespace qorv::acoustics
