// qorv_schody_dane_DE: stairs and ramps by DIN 18065, DIN 18040-1 and the German building codes.
#include "stairs/data/norms.hpp"

namespace {

// clang-format off
const qorv::stair_data::Norms norms = {
    .RYNEK = "DE",
    .WT_KAT = {
        // key, label,
        // riser, width, landing, steps, railing, extra
        {"notwendige", "Notwendige Treppe (Gebäude allg.)",
         19.0, 100.0, 100.0, 18, 90.0, 12.0},
        {"wohngeb_gk12", "Wohngebäude GK 1+2 (≤2 Wohnungen)",
         20.0, 80.0, 80.0, 18, 90.0, std::nullopt},
        {"nicht_notwendige", "Nicht notwendige Treppe (Nebentreppe)",
         21.0, 50.0, 50.0, 18, 90.0, 12.0},
    },
    .WT_DOMYSLNA = "notwendige",
    .BLONDEL = {.min = 59.0, .max = 65.0, .cel = 63.0},
    .PROGI = {
        .s_min = 26.0,
        .s_min_zewn_wielorodz = 26.0,
        .max_stopni_zewn = 18,
        .h_min_auto = 14.0,
        .s_auto_min = 26.0,
        .s_auto_max = 37.0,
        .prakt_limit_bieg = 18,
        .s_zewn_kategorie = {},
    },
    .PARAGRAFY = {
        .h = "DIN 18065:2020 §6/Tab.1",
        .s_prakt = "DIN 18065:2020 §6/Tab.1",
        .s_zewn = "n/d (DE)",
        .blondel = "DIN 18065:2020 §4.4",
        .szer = "LBOAVO §10(4)/MBO §34(5)",
        .spocznik = "DIN 18065 (Podest=Laufbreite)",
        .stopni = "DIN 18065:2020 §6/Tab.1 (Podest po 18)",
        .balustrada = "MBO §38(4) / § LBO landu",
        .poch_nach = "DIN 18040-1 §4.3.7",
        .poch_szer = "DIN 18040-1 §4.3.7",
        .poch_konce = "DIN 18040-1 §4.3.7",
        .poch_spocznik = "DIN 18040-1 §4.3.7",
        .poch_podzial = "DIN 18040-1 §4.3.7",
        .poch_porecze = "DIN 18040-1 §4.3.7 (85-90 cm, obustronne)",
    },
    .POCHYLNIA = {
        .prog1_wys = 0.0,
        .prog1_nach = 6.0,
        .prog2_wys = 9999.0,
        .prog2_nach_wewn = 6.0,
        .prog2_nach_zewn = 6.0,
        .prog3_nach_wewn = 6.0,
        .prog3_nach_zewn = 6.0,
        .szer_min = 120.0,
        .podzial_dl = 600.0,
    },
};
// clang-format on

}  // namespace

// All three ramp bands carry the same 6 percent, so the slope allowed is the same for every rise,
// indoors and outdoors; a change to one slope must be made to all five. The list of outdoor
// categories is empty, so the outdoor tread applies to none of them, yet its key is still
// published and tested. The self-test makes 21 checks on these tables: 3 rows, the default key,
// the step rule, 7 thresholds, the outdoor list and 8 citations. A riser of 18 with a tread of 27
// gives 2 * 18 + 27 = 63, right on the target.
QORV_MODULE(qorv_schody_dane_DE, module) { qorv::stair_data::publish(module, norms); }
