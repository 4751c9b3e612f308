/*
 * Runs the prefix planner on four layers that between them lead to a rename, a collision, a
 * skipped layer and an untouched one.
 */
#include "layers/rename/selftest.hpp"

#include <algorithm>

#include "layers/rename/plan.hpp"

namespace qorv::layer_rename {

runtime::SelfTest _selftest() {
    using std::ranges::count;
    const Layers layers = {{"sciana"}, {"A - sciana"}, {"okno"}, {"0"}};
    runtime::SelfTest test;

    // "okno" is free to become "A - okno", "sciana" meets an existing name, "0" is protected, and
    // "A - sciana" keeps its name.
    const auto [rename, kolizje, pominiete] = _plan_prefiks(layers, "A - ");
    test.chk("prefiks: okno->'A - okno' w rename", count(rename, Rename{"okno", "A - okno"}) > 0, rename);
    test.chk("prefiks: kolizja 'sciana'->'A - sciana' (juz istnieje)",
             count(kolizje, Rename{"sciana", "A - sciana"}) > 0, kolizje);
    test.chk("prefiks: '0' pominieta (nieprzemianowalna)", count(pominiete, "0") > 0, pominiete);
    test.chk("prefiks: 'A - sciana' juz ma przedrostek -> nietkniete",
             count(rename, "A - sciana", &Rename::first) == 0 && count(pominiete, "A - sciana") == 0,
             std::pair(rename, pominiete));

    // Compares the whole list, so an extra rename fails too.
    const auto filtered = _plan_prefiks(layers, "E - ", "okno").rename;
    test.chk("filtr 'okno': tylko okno", filtered == std::vector{Rename{"okno", "E - okno"}}, filtered);

    // Any name starts with an empty prefix, so no layer changes.
    const auto unprefixed = _plan_prefiks(layers, "").rename;
    test.chk("pusty prefiks -> zero zmian", unprefixed.empty(), unprefixed);
    return test;
}

}  // namespace qorv::layer_rename
