// qorv_schody_core, the suite's evaluator of stair rules, applied to the data module of one market.
// Lengths are centimetres and slopes percent. Nothing is caught here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/runtime/python.hpp"
#include "common/check_row.hpp"

namespace qorv::suite {

/// What the commands read of a building category.
struct StairCategory {
    std::string label;
    double max_riser;
    double min_railing;
};

/// A stair as it is judged. What a view does not show is left out.
struct StairSizes {
    std::optional<double> h;  ///< riser
    double s;                 ///< tread
    std::optional<double> szer;
    std::optional<double> spocznik;
    std::optional<int> n_bieg;  ///< steps of the longest flight
    bool zewnetrzne = false;
    std::optional<double> balust_akt;
};

struct StepProposal {
    double n;  ///< a whole number, of any size
    double h;
    double s;
};

class StairNorms {
public:
    StairNorms(py::object evaluator, py::object data)
        : evaluator_(std::move(evaluator)), data_(std::move(data)) {}

    std::string market() const;
    std::string default_category() const;
    std::vector<std::string> category_labels() const;

    /// The least and the greatest value of 2h + s.
    std::pair<double, double> blondel_band() const;

    // An unknown key gives the first category, an unknown label the default one.
    StairCategory _wt(std::string_view kat_key) const;
    std::string _label_na_klucz(std::string_view label) const;

    StepProposal _auto_stopnie(double wys, double h_max, std::optional<double> s_pref = {}) const;
    Checks _ocena_normy(std::string_view kat_key, const StairSizes& stair) const;
    double _pochylnia_max_nach(double wys_cm, bool wewn) const;
    Checks _ocena_pochylni(double wys, double dlugosc, double szer, bool wewn) const;

    /// A number as the evaluator writes it in its own rows.
    std::string _fmt(double x) const;

private:
    py::object evaluator_;
    py::object data_;
};

}  // namespace qorv::suite
