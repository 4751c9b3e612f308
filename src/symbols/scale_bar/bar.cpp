/*
 * Works out how long a scale bar is on paper, which of its ticks get a label, and the shapes that
 * draw it. A Ruler derives the sizes of one bar from its length and divisions, and the label step
 * is found from it. The drawing and the legibility hint both take this path, so the hint announces
 * the same step that is later drawn.
 */
#include "symbols/scale_bar/bar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::scale_bar {
namespace {

struct LabelUnit {
    std::string_view name;
    double millimetres;
};

constexpr LabelUnit MM_NA_JEDN[] = {{"m", 1000.0}, {"cm", 10.0}, {"mm", 1.0}, {"km", 1'000'000.0}};

constexpr std::size_t most_divisions = 10'000;
constexpr double label_spacing = 1.35;  // of the widest label

/// An estimate: the font is the host's.
double label_width(std::string_view label, double height) {
    return static_cast<double>(text_length(label)) * height * 0.7;
}

/// The divisions of a bar. Its ticks are numbered from 0 to `podzialy`.
struct Ruler {
    // Members are initialised in the order of their declaration, and `seg` divides by `podzialy`,
    // so `podzialy` must stay declared first. The height is a fortieth of the length but at least
    // 2: a bar of 100 gets 2.5, one of 40 gets 2.
    Ruler(double dlugosc, std::int64_t divisions, double whole_value)
        : podzialy(static_cast<int>(checked_count(static_cast<double>(divisions), most_divisions))),
          wartosc(whole_value),
          seg(divide(dlugosc, podzialy)),
          wys(std::max(dlugosc / 40.0, 2.0)) {}

    std::string label(int tick) const { return _fmt(require_finite(wartosc * tick / podzialy)); }

    int podzialy;
    double wartosc;
    double seg;  ///< the length of a division
    double wys;  ///< the height of the bar and of its labels
};

/// The least step that keeps the labels apart and, where the bar is long enough, ends on its last tick.
std::int64_t _krok_podpisow(const Ruler& ruler) {
    // A bar without length has no spacing to measure, and the division below would be by zero.
    if (ruler.seg <= 0.0) return 1;
    // Every label is measured because the last need not be the widest: 2.5 is longer than 10.
    double widest = 0.0;
    for (int i = 0; i <= ruler.podzialy; ++i)
        widest = std::max(widest, label_width(ruler.label(i), ruler.wys));
    // Take length 100, value 10 and 50 divisions: labels like 9.8 are 5.25 wide, times 1.35 is
    // 7.09, over 2 per division gives 4. Since 4 does not divide 50, the step grows to 5. A step
    // that already exceeds the number of divisions stays, and only tick 0 is labelled.
    auto krok = std::max<std::int64_t>(to_integer(std::ceil(widest * label_spacing / ruler.seg)), 1);
    while (krok < ruler.podzialy && ruler.podzialy % krok != 0) ++krok;
    return krok;
}

}  // namespace

double Options::dlugosc() const {
    const auto unit = std::ranges::find(MM_NA_JEDN, to_lower(trim(jednostka)), &LabelUnit::name);
    const double mm_jedn = unit != std::end(MM_NA_JEDN) ? unit->millimetres : 1000.0;
    // 10 m at 1:100 is 10 * 1000 / 100 = 100 mm. The floor keeps a scale of zero or less out of
    // the division.
    return require_finite(wartosc * mm_jedn / std::max(skala, 1e-9));
}

Bar _buduj(double dlugosc, std::int64_t podzialy, double wartosc, const std::string& jednostka) {
    const Ruler ruler(dlugosc, podzialy, wartosc);
    const std::int64_t krok = _krok_podpisow(ruler);
    const double h = ruler.wys;
    const double tooth = 0.6 * h;
    // The tops of the labels then lie 0.15 h below the ends of the ticks.
    const double baseline = -tooth - 1.15 * h;
    const double lead = 0.3 * h;  // by which a label starts before its tick

    Ops ops;
    for (int i = 0; i < ruler.podzialy; i += 2) {
        const double x0 = i * ruler.seg;
        const double x1 = (i + 1) * ruler.seg;
        // A solid takes its corners in zigzag order, both lower ones and then both upper ones from
        // the left; going round the rectangle would give a bow tie.
        ops.push_back(Solid{{x0, 0.0}, {x1, 0.0}, {x0, h}, Point{x1, h}});
    }
    ops.push_back(Polyline{{{0.0, 0.0}, {dlugosc, 0.0}, {dlugosc, h}, {0.0, h}}, true});
    for (int i = 0; i <= ruler.podzialy; ++i) {
        const double x = i * ruler.seg;
        // The two end lines are already part of the outline.
        if (i > 0 && i < ruler.podzialy) ops.push_back(Polyline{{{x, 0.0}, {x, h}}});
        ops.push_back(Polyline{{{x, 0.0}, {x, -tooth}}});
        if (i % krok == 0) ops.push_back(Text{{x - lead, baseline}, ruler.label(i), h});
    }
    ops.push_back(Text{{dlugosc - lead + label_width(_fmt(wartosc), h) + 0.5 * h, baseline}, jednostka, h});
    return {std::move(ops), krok};
}

Legibility _podglad_czytelnosci(const Options& options) {
    const double dlugosc = options.dlugosc();
    const std::int64_t krok = _krok_podpisow({dlugosc, options.podzialy, options.wartosc});
    // Tick 0 adds the one: 50 divisions at step 5 give 11 labels.
    const std::int64_t labels = options.podzialy / krok + 1;
    if (krok == 1) return {fmt::format("{} podpisów · na papierze {} mm", labels, _fmt(dlugosc)), false};
    return {fmt::format("Za gęsto — podpiszę co {}. kreskę ({} z {}).", krok, labels, options.podzialy + 1),
            true};
}

}  // namespace qorv::scale_bar
