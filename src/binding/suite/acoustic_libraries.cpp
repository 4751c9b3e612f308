// Rooms on their way to the libraries, and results on their way back.
#include "binding/suite/acoustic_libraries.hpp"

#include <algorithm>

#include "binding/runtime/band_values.hpp"
#include "binding/runtime/sequences.hpp"

namespace qorv::suite {
namespace {

using runtime::real;
using runtime::to_text;

// The library must return exactly two values: the times, then a mapping. A key missing from the
// mapping raises, so the caller gets a complete Response or none.
acoustics::Response response_from(const py::object& result) {
    const auto [rt, meta] = runtime::unpack<2>(result);
    return {rt.cast<acoustics::Times>(), to_text(meta["metoda"]), real(meta["S_total"]),
            meta["A"].cast<acoustics::Bands>()};
}

// None becomes an empty optional before any key is read. In a real record `STI` may be None, which
// leaves that field empty, but its key must still be present.
std::optional<acoustics::Threshold> threshold_from(const py::object& prog) {
    if (prog.is_none()) return std::nullopt;
    // Both ends of the range are read as unsigned, so a negative number fails the cast instead of
    // wrapping round to a huge index.
    const auto [first, last] = prog["pasma"].cast<std::pair<std::size_t, std::size_t>>();
    return acoustics::Threshold{.rodzaj = acoustics::criterion_named(to_text(prog["rodzaj"])),
                                .pasma = {first, last},
                                .zrodlo = to_text(prog["zrodlo"]),
                                .STI = prog["STI"].cast<std::optional<double>>(),
                                .cel = real(prog["cel"]),
                                .cel_opis = to_text(prog["cel_opis"])};
}

}  // namespace

// No direct reference to either library is kept. Later calls fetch `ak` or `dane` from the module
// by name, so these two names must stay set on it. A failed import leaves the constructor as an
// exception.
AcousticLibraries::AcousticLibraries(runtime::Module module) : module_(std::move(module)) {
    module_.set("ak", runtime::import("qorv_akustyka_core"));
    module_.set("dane", runtime::import("qorv_akustyka_dane"));
}

py::object AcousticLibraries::data(const char* name) const { return module_.get("dane").attr(name); }

py::object AcousticLibraries::data(AbsorberTable table) const {
    return data(table == AbsorberTable::Materials ? "MATERIALY" : "OBIEKTY");
}

std::vector<std::string> AcousticLibraries::typy_pomieszczen() const {
    return runtime::read_each(data("typy_pomieszczen")(), to_text);
}

// Iterating over the table yields its keys, the same names that `pairs_of` and `extra_absorption`
// later look up.
std::vector<std::string> AcousticLibraries::names(AbsorberTable table) const {
    return runtime::read_each(data(table), to_text);
}

// Each tuple holds the amount first and the table's value second, the order in which `_oblicz`
// hands them to `rt60`.
py::list AcousticLibraries::pairs_of(const acoustics::Portions& portions, AbsorberTable table) const {
    const py::object values = data(table);
    return runtime::list_of(portions, [&](const acoustics::Portion& portion) {
        return py::make_tuple(portion.amount, runtime::item(values, portion.name));
    });
}

std::optional<acoustics::Bands> AcousticLibraries::extra_absorption(
    const acoustics::Portions& obiekty) const {
    const py::object values = data(AbsorberTable::Objects);
    acoustics::Absorbers absorbers;
    for (const acoustics::Portion& object : obiekty)
        absorbers.push_back({object.amount, runtime::bands_from(runtime::item(values, object.name))});
    const acoustics::Bands dod = acoustics::chlonnosc_pasma(absorbers);
    // One band above zero is enough: if the highest sum is 0.4, all bands are returned, zeros
    // included. With a highest sum of 0.0 the result is empty, and `rt60` receives None.
    if (std::ranges::max(dod) > 0.0) return dod;
    return std::nullopt;
}

// Braced initialisers run from left to right, so the response is computed before the threshold is
// asked for. The arguments of `rt60` have no such order: with both a material and an object
// unknown, either may raise the KeyError.
acoustics::Calculation AcousticLibraries::_oblicz(const acoustics::Room& room) const {
    const py::object rt60 = module_.get("ak").attr("rt60");
    return {response_from(rt60(room.V, pairs_of(room.powierzchnie, AbsorberTable::Materials), room.metoda,
                               extra_absorption(room.obiekty), room.powietrze)),
            threshold_from(data("prog_dla")(room.typ, room.V))};
}

// The log is dropped, yet it has to be unpacked because the self-test returns three values.
std::pair<int, int> AcousticLibraries::check_data() const {
    const auto [passed, failed, log] = runtime::unpack<3>(data("selftest")());
    return {passed.cast<int>(), failed.cast<int>()};
}

}  // namespace qorv::suite
