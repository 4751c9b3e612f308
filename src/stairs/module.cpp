// qorv_schody_impl: stairs and ramps, checked against the rules of the installation's market.
#include "binding/runtime/module.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "binding/host/command.hpp"
#include "binding/host/layers.hpp"
#include "binding/suite/texts.hpp"
#include "stairs/command.hpp"
#include "stairs/drawing.hpp"

using namespace qorv;
using namespace qorv::stairs;

namespace {

/// Whatever keeps the market or its data from being read leaves the Polish rules in force.
py::object data_of_market(const py::object& polish) {
    // Asking for the market and importing its data are one guarded step, so a failure in either
    // gives `polish`. The market "RO" leads to `qorv_schody_dane_RO`.
    return runtime::or_else(
        [] {
            const std::string market = runtime::to_text(runtime::import("qorv_rynek").attr("rynek")());
            return py::object(runtime::import(("qorv_schody_dane_" + market).c_str()));
        },
        polish);
}

// Scripts get copies of these numbers. Assigning to an attribute changes nothing for the C++ code,
// which uses the constants themselves.
void export_defaults(runtime::Module& module) {
    module.set("DEF_SZER_BIEGU", DEF_SZER_BIEGU);
    module.set("DEF_LICZBA_STOPNI", DEF_LICZBA_STOPNI);
    module.set("DEF_LICZBA_STOPNI_LUK", DEF_LICZBA_STOPNI_LUK);
    module.set("DEF_TREAD_RUN", DEF_TREAD_RUN);
    module.set("DEF_SZER_SZYBU", DEF_SZER_SZYBU);
    module.set("DEF_SPOCZNIK", DEF_SPOCZNIK);
    module.set("DEF_PROMIEN_WEWN", DEF_PROMIEN_WEWN);
    module.set("DEF_KAT_LUKU", DEF_KAT_LUKU);
    module.set("DEF_WYS_KONDYGNACJI", DEF_WYS_KONDYGNACJI);
    module.set("DEF_LICZBA_STOPNI_SEC", DEF_LICZBA_STOPNI_SEC);
    module.set("DEF_WYS_BALUSTRADY", DEF_WYS_BALUSTRADY);
    module.set("DEF_GRUBOSC_PLYTY", DEF_GRUBOSC_PLYTY);
}

/// A data module that lacks one of these stops the load.
void export_market_values(runtime::Module& module, const py::object& dane) {
    module.set("_dane", dane);
    module.set("_WT_KAT", dane.attr("WT_KAT"));
    module.set("_WT_LABELE", dane.attr("WT_LABELE"));
    module.set("_WT_DOMYSLNA", dane.attr("WT_DOMYSLNA"));
    module.set("_BLONDEL_MIN", dane.attr("BLONDEL")["min"]);
    module.set("_BLONDEL_MAX", dane.attr("BLONDEL")["max"]);
    module.set("_BLONDEL_CEL", dane.attr("BLONDEL")["cel"]);
    module.set("_PRAKT_LIMIT_BIEG", dane.attr("PROGI")["prakt_limit_bieg"]);
}

/// A drawing operation as a script writes it: a tuple of its kind, that kind's members, and extras.
struct OpKind {
    std::string_view name;
    std::size_t base_length;
    Element by_default;
};

constexpr std::array<OpKind, 6> OP_BAZA = {{
    {"line", 3, element::bieg},
    {"poly", 2, element::bieg},
    {"arc", 5, element::bieg},
    {"circle", 3, element::wejscie},
    {"text", 4, element::opis},
    {"textc", 4, element::opis},
}};

/// The last text among the extras is the key of the element.
std::string_view _warstwa_op(const py::sequence& op) {
    const auto kind = std::ranges::find(OP_BAZA, runtime::to_text(op[0]), &OpKind::name);
    if (kind == OP_BAZA.end()) return element::bieg.layer;
    std::string key(kind->by_default.key);
    // The search starts after the kind's own members, so a string among those is not taken for a
    // key. A later text replaces an earlier one.
    for (std::size_t i = kind->base_length; i < op.size(); ++i) {
        if (py::isinstance<py::str>(op[i])) key = runtime::to_text(op[i]);
    }
    const auto found = std::ranges::find(WARSTWY_SCHODY, key, &Element::key);
    return found != WARSTWY_SCHODY.end() ? found->layer : element::bieg.layer;
}

/// For scripts that keep the elements of a stair on layers; no command uses these.
void export_layer_helpers(runtime::Module& module) {
    module.def("_warstwa_op", _warstwa_op, "op"_a);
    module.def(
        "_zapewnij_warstwe",
        [](const py::object& database, std::string_view nazwa, int kolor_idx) {
            return host::_zapewnij_warstwe(host::Database(database), nazwa, {.colour = kolor_idx});
        },
        "database"_a, "nazwa"_a, "kolor_idx"_a);
    module.def(
        "_zapewnij_warstwy_schody",
        [](const py::object& db) { _zapewnij_warstwy_schody(host::Database(db)); }, "db"_a);
    module.def("_otworz_model_space", []() -> py::object {
        auto space = host::_otworz_model_space();
        // `release` gives the opened space over to the script before `space` goes out of scope;
        // None tells the script that there is no space to use.
        return space ? space->release() : py::none();
    });
}

}  // namespace

// Sets the module up in order of dependence: the host binding, the evaluator, the market's data,
// and then the commands built on them. The imports of the evaluator and of the Polish data are not
// guarded, so a failure there ends the load, whereas the market's own data may be absent.
QORV_MODULE(qorv_schody_impl, module) {
    host::import_binding(module);
    const py::object evaluator = runtime::import("qorv_schody_core");
    module.set("_sc", evaluator);
    suite::require_texts(module);
    // Needed in every market: it is the fallback for `dane` and the rule set of the self-test.
    const py::object polish = runtime::import("qorv_schody_dane_PL");
    const py::object dane = data_of_market(polish);
    const host::JigClass jig("_SchodyBiegJig", flight_preview, "baza"_a, "run_len"_a, "szer"_a);
    module.set("_SchodyBiegJig", jig.native());
    module.search_own_folder_first();

    export_defaults(module);
    export_market_values(module, dane);
    export_layer_helpers(module);

    const suite::StairNorms norms(evaluator, dane);
    // Norms, forms and the jig class are put together once, at load. The five drawing commands
    // share this one constant object, which lives as long as one of them holds it.
    const auto setup = std::make_shared<const Setup>(Setup{norms, make_forms(norms), jig});
    // Makes the flow of one command. The inner lambda copies the shared pointer and the variant,
    // so nothing in it refers to locals of the load, which are gone when the command runs.
    const auto draw = [setup](std::optional<Variant> force) { return [=] { draw_stairs(*setup, force); }; };
    // Bound to the Polish rules whatever the market is, so its outcome does not depend on the
    // installation. The lambda owns its rules by value.
    const auto selftest = [rules = suite::StairNorms(evaluator, polish)] { return _selftest(rules); };
    module.def("_selftest", selftest);

    host::add_command(module, {"schody_rzut", "QORV_SCHODY_RZUT", "QORV_STAIRS_PLAN", draw(Variant::Plan)});
    host::add_command(module, {"schody_luk", "QORV_SCHODY_LUK", "QORV_STAIRS_ARC", draw(Variant::Arc)});
    host::add_command(
        module, {"schody_przekroj", "QORV_SCHODY_PRZEKROJ", "QORV_STAIRS_SECTION", draw(Variant::Section)});
    host::add_command(module,
                      {"schody_pochylnia", "QORV_SCHODY_POCHYLNIA", "QORV_RAMP", draw(Variant::Ramp)});
    // The same test as `_selftest`, offered as a command and run in an envelope of its own kind.
    host::add_command(module, {.function = "schody_test",
                               .local_name = "QORV_SCHODY_TEST",
                               .global_name = "QORV_STAIRS_TEST",
                               .flow = selftest,
                               .envelope = host::Envelope::SelfTest});
    // With no variant forced, `_panel` lets the user choose among all forms.
    host::add_command(module, {"schody", "QORV_SCHODY", "QORV_STAIRS", draw(std::nullopt)});
}
