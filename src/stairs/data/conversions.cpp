// The face that the three data modules share. The functions read the module's tables as they are at the
// call, since the evaluator and other callers see, and may change, those same objects.
#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "binding/runtime/program.hpp"
#include "binding/runtime/selftest.hpp"
#include "common/text.hpp"
#include "stairs/data/norms.hpp"

namespace qorv::stair_data {
namespace {

using runtime::item;
using runtime::Module;

// The number of entries that `rows_of` puts into a row. A field added there needs a change here,
// or the self-test fails for each category.
constexpr std::size_t row_size = 8;
// Positions within a row, so they must follow the order in `rows_of`.
enum Column { Key, Label };

py::list rows_of(const std::vector<Category>& categories) {
    py::list rows;
    for (const Category& c : categories) {
        // An optional field without a value arrives in Python as None, which keeps "no limit"
        // apart from a limit of 0.
        rows.append(py::make_tuple(c.key, c.label, c.max_riser, c.min_width, c.min_landing, c.max_steps,
                                   c.min_railing, c.extra));
    }
    return rows;
}

py::dict table_of(const Blondel& b) { return py::dict("min"_a = b.min, "max"_a = b.max, "cel"_a = b.cel); }

// The names of the keys are what Python callers look up, and `check_tables` repeats most of them
// as text, so renaming one means changing both places.
py::dict table_of(const Thresholds& t) {
    return py::dict("s_min"_a = t.s_min, "s_min_zewn_wielorodz"_a = t.s_min_zewn_wielorodz,
                    "max_stopni_zewn"_a = t.max_stopni_zewn, "h_min_auto"_a = t.h_min_auto,
                    "s_auto_min"_a = t.s_auto_min, "s_auto_max"_a = t.s_auto_max,
                    "prakt_limit_bieg"_a = t.prakt_limit_bieg,
                    "s_zewn_kategorie"_a = runtime::as_tuple(t.s_zewn_kategorie));
}

// The self-test asks for the first eight keys only; a missing key of the ramp group, `poch_`, goes
// unreported.
py::dict table_of(const Citations& c) {
    return py::dict("h"_a = c.h, "s_prakt"_a = c.s_prakt, "s_zewn"_a = c.s_zewn, "blondel"_a = c.blondel,
                    "szer"_a = c.szer, "spocznik"_a = c.spocznik, "stopni"_a = c.stopni,
                    "balustrada"_a = c.balustrada, "poch_nach"_a = c.poch_nach, "poch_szer"_a = c.poch_szer,
                    "poch_konce"_a = c.poch_konce, "poch_spocznik"_a = c.poch_spocznik,
                    "poch_podzial"_a = c.poch_podzial, "poch_porecze"_a = c.poch_porecze);
}

// No check of the self-test covers this table.
py::dict table_of(const RampLimits& r) {
    return py::dict("prog1_wys"_a = r.prog1_wys, "prog1_nach"_a = r.prog1_nach, "prog2_wys"_a = r.prog2_wys,
                    "prog2_nach_wewn"_a = r.prog2_nach_wewn, "prog2_nach_zewn"_a = r.prog2_nach_zewn,
                    "prog3_nach_wewn"_a = r.prog3_nach_wewn, "prog3_nach_zewn"_a = r.prog3_nach_zewn,
                    "szer_min"_a = r.szer_min, "podzial_dl"_a = r.podzial_dl);
}

py::list column_of(const Module& module, Column column) {
    py::list values;
    for (const py::handle row : module.get("WT_KAT")) values.append(item(row, column));
    return values;
}

// Goes through the rows in order with Python's own equality, so the first of two equal keys or
// labels wins.
std::optional<py::object> find_row(const Module& module, Column column, py::handle value) {
    for (const py::handle row : module.get("WT_KAT")) {
        // The loop holds only a handle; borrowing adds a reference, so the row stays alive for the
        // caller.
        if (item(row, column).equal(value)) return py::reinterpret_borrow<py::object>(row);
    }
    return std::nullopt;
}

/// Checks the shape of the tables, not their values. Each check is named by its message of failure.
runtime::SelfTest check_tables(const Module& module, bool needs_outdoor_categories) {
    runtime::SelfTest test;
    for (const py::handle row : module.get("WT_KAT")) {
        test.chk(fmt::format("WT_KAT {} != 8 pol", runtime::to_text(item(row, Key))),
                 py::len(row) == row_size);
    }
    test.chk("WT_DOMYSLNA spoza WT_KAT", find_row(module, Key, module.get("WT_DOMYSLNA")).has_value());
    const py::object band = module.get("BLONDEL");
    // Both comparisons are strict, so a target equal to either end of the band fails. The German
    // band passes with 59 < 63 < 65.
    test.chk("BLONDEL niespojny", band["min"] < band["cel"] && band["cel"] < band["max"]);

    // Each key is a check of its own, so a missing one is reported by name, as in "brak
    // PROGI[s_min]", and the others are still tested.
    const auto require = [&](const char* table, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            test.chk(fmt::format("brak {}[{}]", table, key), module.get(table).contains(key));
        }
    };
    require("PROGI", {"s_min", "s_min_zewn_wielorodz", "max_stopni_zewn", "h_min_auto", "s_auto_min",
                      "s_auto_max", "prakt_limit_bieg"});
    // Only the presence of the key is tested. A market without such categories passes with an
    // empty list, because the key is still there.
    if (needs_outdoor_categories) require("PROGI", {"s_zewn_kategorie"});
    require("PARAGRAFY", {"h", "s_prakt", "s_zewn", "blondel", "szer", "spocznik", "stopni", "balustrada"});
    return test;
}

// Gives the passed count, the failed count and the messages of the failed checks, in that order;
// the text is empty when nothing failed.
std::tuple<int, int, std::string> result_of(const runtime::SelfTest& test) {
    std::vector<std::string> messages;
    for (const auto& check : test.checks()) {
        if (!check.passed) messages.push_back(check.name);
    }
    return {test.passed(), test.failed(), join(messages, "; ")};
}

}  // namespace

void publish(Module& module, const Norms& norms) {
    module.set("RYNEK", norms.RYNEK);
    module.set("WT_KAT", rows_of(norms.WT_KAT));
    // The labels are read back from the module, so WT_KAT must be set before this line. They form
    // a list of their own: a later change to WT_KAT shows in `kategorie` but not in `labele`.
    module.set("WT_LABELE", column_of(module, Label));
    module.set("WT_DOMYSLNA", norms.WT_DOMYSLNA);
    module.set("BLONDEL", table_of(norms.BLONDEL));
    module.set("PROGI", table_of(norms.PROGI));
    module.set("PARAGRAFY", table_of(norms.PARAGRAFY));
    module.set("POCHYLNIA", table_of(norms.POCHYLNIA));

    // The functions outlive this call, so they capture the module by value and take nothing from
    // `norms` but a copied flag.
    const auto wt = [module](py::handle kat_key) {
        const auto row = find_row(module, Key, kat_key);
        // An unknown key gives the first row, not the default category, while an unknown label
        // below gives the key of the default. The two agree only as long as the default category
        // stands first.
        return row ? *row : item(module.get("WT_KAT"), 0);
    };
    const auto label_na_klucz = [module](py::handle label) {
        const auto row = find_row(module, Label, label);
        return row ? item(*row, Key) : module.get("WT_DOMYSLNA");
    };
    const auto selftest = [module, strict = norms.selftest_needs_outdoor_categories] {
        return result_of(check_tables(module, strict));
    };
    module.def("wt", wt, "kat_key"_a);
    module.def("label_na_klucz", label_na_klucz, "label"_a);
    module.def("kategorie", [module] { return column_of(module, Key); });
    // A copy, so that a caller may sort or extend what it gets without touching the module's list.
    module.def("labele", [module] { return runtime::list_copy(module.get("WT_LABELE")); });
    module.def("selftest", selftest);

    // Run as a program, the module tests itself and prints one line, with the failures in brackets
    // when there are some.
    if (module.is_program()) {
        const auto [passed, failed, log] = selftest();
        runtime::print_line(fmt::format("qorv_schody_dane_{} self-test: {}/{} OK{}", norms.RYNEK, passed,
                                        passed + failed, log.empty() ? "" : "  [" + log + "]"));
    }
}

}  // namespace qorv::stair_data
