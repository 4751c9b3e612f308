/*
 * Tests the tables and the limit lookup through the module's attributes, as Python objects, so
 * that the conversion from the C++ arrays is covered too. One SelfTest passes through both groups
 * of checks, gathers their results and goes back to the caller. The functions looked up here must
 * already be defined on the module when the test runs.
 */
#include "analysis/acoustic_data/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "binding/runtime/sequences.hpp"
#include "common/acoustic_bands.hpp"

namespace qorv::acoustics {
namespace {

using runtime::real;
using runtime::to_text;

void check_absorption(runtime::SelfTest& test, const runtime::Module& module) {
    const auto is_coefficient = [](double alfa) { return 0.0 <= alfa && alfa <= 1.0; };
    for (const auto& [name, bands] : py::dict(module.get("MATERIALY"))) {
        const auto alfa = runtime::read_each(bands, real);
        // The count is checked beside the range because all_of holds for an empty list as well.
        test.chk(fmt::format("α '{}' ma 6 pasm", to_text(name)),
                 alfa.size() == band_count && std::ranges::all_of(alfa, is_coefficient), bands);
    }
    // These are areas in m2 per person or seat, not coefficients, so no upper bound of 1 applies
    // and the count alone is checked.
    for (const auto& [name, bands] : py::dict(module.get("OBIEKTY"))) {
        test.chk(fmt::format("obiekt '{}' ma 6 pasm", to_text(name)), py::len(bands) == band_count, bands);
    }
}

void check_thresholds(runtime::SelfTest& test, const runtime::Module& module) {
    const py::object prog_dla = module.get("prog_dla");
    for (const py::handle typ : module.get("typy_pomieszczen")()) {
        const py::object prog = prog_dla(typ, 3000.0);
        // The None test comes first, so a missing limit is recorded as a failed check and is not
        // indexed.
        test.chk(fmt::format("prog '{}' -> cel liczbowy", to_text(typ)),
                 !prog.is_none() && py::isinstance<py::float_>(prog["cel"]), prog);
    }

    // The two volumes for the sports hall lie on either side of its 5000 m3, so both of its limits
    // are exercised.
    const auto cel = [&](const char* typ, double V) { return real(prog_dla(typ, V)["cel"]); };
    test.chk("sala sport. 3000 m3 -> 1,5 s", cel("Sala / hala sportowa", 3000.0) == 1.5);
    test.chk("sala sport. 8000 m3 -> 1,8 s", cel("Sala / hala sportowa", 8000.0) == 1.8);
    test.chk("basen 3000 m3 -> 1,8 s", cel("Hala basenowa", 3000.0) == 1.8);

    const py::object office = prog_dla("Biuro open-space", 1000.0);
    test.chk("open-space -> AS 1,1 pasma(2,4)",
             to_text(office["rodzaj"]) == "AS" && real(office["cel"]) == 1.1 &&
                 py::make_tuple(2, 4).equal(py::object(office["pasma"])),
             office);
    test.chk("nieznany typ -> None", prog_dla("XYZ", 1.0).is_none());
}

}  // namespace

runtime::SelfTest check_tables(const runtime::Module& module) {
    runtime::SelfTest test;
    check_absorption(test, module);
    check_thresholds(test, module);
    return test;
}

}  // namespace qorv::acoustics
