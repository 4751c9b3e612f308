#include "symbols/projection/symbol.hpp"

#include <fmt/format.h>

namespace qorv::projection {
namespace {

/// The side view. Its small end is on the left in both methods; they differ in where the end view stands.
Ops _trapez_b(double x_maly, double h, double H) {
    const double x_duzy = x_maly + H;
    return {Line{{x_maly, -h / 2.0}, {x_maly, h / 2.0}}, Line{{x_duzy, -H / 2.0}, {x_duzy, H / 2.0}},
            Line{{x_maly, h / 2.0}, {x_duzy, H / 2.0}}, Line{{x_maly, -h / 2.0}, {x_duzy, -H / 2.0}}};
}

/// The end view.
Ops _okregi_b(double left, double h, double H) {
    const Point centre{left + H / 2.0, 0.0};
    return {Circle{centre, H / 2.0}, Circle{centre, h / 2.0}};
}

}  // namespace

Ops Symbol::draw() const {
    const double odstep = 3.0 * (h / 10.0);
    const auto left_view = kat == Method::FirstAngle ? _trapez_b : _okregi_b;
    const auto right_view = kat == Method::FirstAngle ? _okregi_b : _trapez_b;
    Ops ops = left_view(0.0, h, H());
    append(ops, right_view(H() + odstep, h, H()));
    return ops;
}

std::string Symbol::block_name() const { return fmt::format("QORV_RZUT_{}_{:.4f}", keyword(), h); }

}  // namespace qorv::projection
