// qorv_schody_dane_PL: stairs and ramps by the Polish technical conditions for buildings.
#include "stairs/data/norms.hpp"

namespace {

// clang-format off
const qorv::stair_data::Norms norms = {
    .RYNEK = "PL",
    .WT_KAT = {
        // key, label,
        // riser, width, landing, steps, railing, extra
        {"jednorodzinny", "Jednorodzinny / zagrodowy / rekreacja",
         19.0, 80.0, 80.0, std::nullopt, 90.0, std::nullopt},
        {"wielorodzinny", "Wielorodzinny / zam. zbior. / użyt. publ.",
         17.5, 120.0, 150.0, 17, 110.0, 12.0},
        {"przedszkole", "Przedszkola i żłobki",
         15.0, 120.0, 130.0, 17, 110.0, 12.0},
        {"zdrowie", "Opieki zdrowotnej",
         15.0, 140.0, 150.0, 14, 110.0, 12.0},
        {"garaz", "Garaże / usług. do 10 osób",
         19.0, 90.0, 90.0, 17, 110.0, 20.0},
        {"techniczny", "Podziemne / poddasza / wyjścia na dach",
         20.0, 80.0, 80.0, 17, 110.0, 20.0},
    },
    .WT_DOMYSLNA = "jednorodzinny",
    .BLONDEL = {.min = 60.0, .max = 65.0, .cel = 62.5},
    .PROGI = {
        .s_min = 25.0,
        .s_min_zewn_wielorodz = 35.0,
        .max_stopni_zewn = 10,
        .h_min_auto = 12.0,
        .s_auto_min = 22.0,
        .s_auto_max = 40.0,
        .prakt_limit_bieg = 17,
        .s_zewn_kategorie = {"wielorodzinny"},
    },
    .PARAGRAFY = {
        .h = "§68",
        .s_prakt = "praktyka",
        .s_zewn = "§69.5",
        .blondel = "§69.4",
        .szer = "§68",
        .spocznik = "§68",
        .stopni = "§69",
        .balustrada = "§298",
        .poch_nach = "§70",
        .poch_szer = "§71.1",
        .poch_konce = "§71.2",
        .poch_spocznik = "§71.3",
        .poch_podzial = "§70*",
        .poch_porecze = "§71.1/§298.4",
    },
    .POCHYLNIA = {
        .prog1_wys = 15.0,
        .prog1_nach = 15.0,
        .prog2_wys = 50.0,
        .prog2_nach_wewn = 10.0,
        .prog2_nach_zewn = 8.0,
        .prog3_nach_wewn = 8.0,
        .prog3_nach_zewn = 6.0,
        .szer_min = 120.0,
        .podzial_dl = 900.0,
    },
    .selftest_needs_outdoor_categories = false,
};
// clang-format on

}  // namespace

// The ramp slopes fall as the rise grows: a rise of 30 cm lies in the second band, between 15 and
// 50, and allows 10 percent indoors and 8 outdoors. The first category has no step limit of its
// own, so the practical limit of 17 gives a warning there instead. With the flag for outdoor
// categories off, the self-test makes 22 checks besides the default key: 6 rows, the step rule, 7
// thresholds and 8 citations. A riser of 17 with a tread of 28 gives 2 * 17 + 28 = 62, within 60
// to 65.
QORV_MODULE(qorv_schody_dane_PL, module) { qorv::stair_data::publish(module, norms); }
