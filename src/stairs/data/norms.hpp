// The stair rules of one market. Lengths are centimetres and slopes percent.
#pragma once

#include <optional>
#include <vector>

#include "binding/runtime/module.hpp"

namespace qorv::stair_data {

struct Category {
    const char* key;
    const char* label;
    double max_riser;
    double min_width;
    double min_landing;
    std::optional<int> max_steps;  ///< in one flight
    double min_railing;
    std::optional<double> extra;  ///< only the evaluator knows its meaning
};

/// The step rule: twice the riser plus the tread.
struct Blondel {
    double min;
    double max;
    double cel;
};

struct Thresholds {
    double s_min;
    double s_min_zewn_wielorodz;  ///< outdoors, in the categories of `s_zewn_kategorie`
    int max_stopni_zewn;
    double h_min_auto;  ///< this and the next two bound the automatic choice of steps
    double s_auto_min;
    double s_auto_max;
    int prakt_limit_bieg;  ///< more steps give a warning where the category has no limit
    std::vector<const char*> s_zewn_kategorie;
};

/// The rule behind each kind of check.
struct Citations {
    const char* h;
    const char* s_prakt;
    const char* s_zewn;
    const char* blondel;
    const char* szer;
    const char* spocznik;
    const char* stopni;
    const char* balustrada;
    const char* poch_nach;
    const char* poch_szer;
    const char* poch_konce;
    const char* poch_spocznik;
    const char* poch_podzial;
    const char* poch_porecze;
};

/// The steepest slope in three bands of rise, indoors and outdoors.
struct RampLimits {
    double prog1_wys;
    double prog1_nach;
    double prog2_wys;
    double prog2_nach_wewn;
    double prog2_nach_zewn;
    double prog3_nach_wewn;
    double prog3_nach_zewn;
    double szer_min;
    double podzial_dl;  ///< the longest run without a landing
};

struct Norms {
    const char* RYNEK;
    std::vector<Category> WT_KAT;  ///< in the order of the dialog; the first answers for an unknown key
    const char* WT_DOMYSLNA;
    Blondel BLONDEL;
    Thresholds PROGI;
    Citations PARAGRAFY;
    RampLimits POCHYLNIA;
    bool selftest_needs_outdoor_categories = true;
};

/// The body of a data module: the tables as Python objects, and the functions that read them.
void publish(runtime::Module& module, const Norms& norms);

}  // namespace qorv::stair_data
