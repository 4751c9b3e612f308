// qorv_schody_dane_RO: stairs and ramps by the Romanian design norms NP 063 and NP 068.
#include "stairs/data/norms.hpp"

namespace {

// clang-format off
const qorv::stair_data::Norms norms = {
    .RYNEK = "RO",
    .WT_KAT = {
        // key, label,
        // riser, width, landing, steps, railing, extra
        {"mieszkalny", "Clădiri de locuit (3-5 niveluri)",
         22.5, 105.0, 105.0, 18, 90.0, 10.0},
        {"mieszkalny_wysoki", "Clădiri de locuit înalte / peste 6 niveluri",
         22.5, 125.0, 125.0, 18, 90.0, 10.0},
        {"publiczny", "Clădiri publice / administrative (≤200 pers.)",
         22.5, 115.0, 115.0, 18, 90.0, 10.0},
        {"oswiata", "Învățământ (≤500 locuri)",
         22.5, 115.0, 115.0, 18, 90.0, 10.0},
        {"prescolar", "Creșe și grădinițe",
         15.0, 115.0, 115.0, 18, 90.0, 10.0},
        {"accesibilitate", "Circulație accesibilă (persoane cu dizabilități)",
         16.0, 120.0, 120.0, 16, 90.0, 10.0},
    },
    .WT_DOMYSLNA = "mieszkalny",
    .BLONDEL = {.min = 62.0, .max = 64.0, .cel = 63.0},
    .PROGI = {
        .s_min = 28.0,
        .s_min_zewn_wielorodz = 28.0,
        .max_stopni_zewn = 18,
        .h_min_auto = 12.0,
        .s_auto_min = 28.0,
        .s_auto_max = 36.0,
        .prakt_limit_bieg = 18,
        .s_zewn_kategorie = {},
    },
    .PARAGRAFY = {
        .h = "NP 063 2.2.1.1.1 (RECOMANDARE — brak twardego capu h)",
        .s_prakt = "NP 063 2.2.1.1.1.a",
        .s_zewn = "n/d (RO)",
        .blondel = "NP 063 2.2.1.1.1.a",
        .szer = "NP 063 Tab.1 (2.2.1.3.a)",
        .spocznik = "NP 063 2.2.1.3.c",
        .stopni = "NP 063 2.2.1.1.2.a / NP 068 2.(A).2.7.a.3",
        .balustrada = "NP 068 2.(A).2.4.c.1",
        .poch_nach = "NP 068 2.(A).2.7.a.4",
        .poch_szer = "NP 063 2.2.1.3.b",
        .poch_konce = "NP 068 2.(A).2.7.a.5",
        .poch_spocznik = "NP 063 2.2.1.3.c",
        .poch_podzial = "NP 068 2.(A).2.7.a.5",
        .poch_porecze = "NP 068 2.(A).2.7.b.3/2.7.b.6",
    },
    .POCHYLNIA = {
        .prog1_wys = 0.0,
        .prog1_nach = 8.0,
        .prog2_wys = 9999.0,
        .prog2_nach_wewn = 8.0,
        .prog2_nach_zewn = 8.0,
        .prog3_nach_wewn = 8.0,
        .prog3_nach_zewn = 8.0,
        .szer_min = 120.0,
        .podzial_dl = 600.0,
    },
};
// clang-format on

}  // namespace

QORV_MODULE(qorv_schody_dane_RO, module) { qorv::stair_data::publish(module, norms); }
