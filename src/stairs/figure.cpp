/*
 * Supplies the parts from which figures are put together and the measures taken of them
 * afterwards. Arrow strokes are appended to the caller's list of operations, and descriptions are
 * turned in place once the direction is known. The bounding box reduces operations to points, and
 * `require_drawable` takes that box with the texts included to refuse a figure whose numbers have
 * run out of range.
 */
#include "stairs/figure.hpp"

#include <algorithm>
#include <cmath>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::stairs {

int _kolor_op(const Op& op) {
    const Element& by_kind = op.as<Text>()     ? element::opis
                             : op.as<Circle>() ? element::wejscie
                                               : element::bieg;
    return op.pen.colour.value_or(by_kind.colour);
}

// For a length of 80 and a width of 120 the head is 80 long and reaches 14.4 to either side; from
// a length of 250 on it grows no longer.
ArrowHead head_for(double length, double szer) { return {std::min(length, 250.0), 0.12 * szer}; }

void _grot(Ops& ops, Point tip, Point heading, ArrowHead head) {
    // Dividing by a length near zero would give a meaningless direction or no finite one.
    if (length(heading) < 1e-6) return;
    const Point ahead = heading / length(heading);
    const Point neck = tip - ahead * head.length;
    // `ahead` has length 1, so the head's measures are true distances. With the tip at (100, 0),
    // heading (1, 0) and a head of 25 by 10, the strokes end at (75, 10) and (75, -10).
    const Point barb = left_normal(ahead) * head.half_width;
    ops.emplace_back(Line{tip, neck + barb}, element::wejscie.pen());
    ops.emplace_back(Line{tip, neck - barb}, element::wejscie.pen());
}

void _strzalka(Ops& ops, Point tip, Point tail, ArrowHead head) {
    ops.emplace_back(Line{tail, tip}, element::wejscie.pen());
    _grot(ops, tip, tip - tail, head);
}

Op znak_wejscia(Point tail, double szer) { return Circle{tail, std::max(3.0, 0.06 * szer)}; }

double readable_angle(double ang) {
    // The remainder lies between -pi and pi, so one half turn towards zero is enough: 200 degrees
    // becomes -160 and then 20.
    const double reduced = std::remainder(ang, 2.0 * pi);
    return is_upside_down(reduced) ? reduced - std::copysign(pi, reduced) : reduced;
}

void _obroc_opisy(Ops& ops, double ang) {
    if (std::abs(ang) < 1e-9) return;
    for (Op& op : ops) {
        Text* const text = std::get_if<Text>(&op.shape);
        // A rotation of exactly 0 stands for "not set"; texts with an angle of their own keep it,
        // and no text is moved.
        if (text != nullptr && text->rotation == 0.0) text->rotation = readable_angle(ang);
    }
}

double description_height(double tread) { return std::max(15.0, 0.6 * tread); }
double table_text_height(double tread) { return std::max(12.0, 0.45 * tread); }

Box _bbox_ops(const Ops& ops, Texts texts) {
    constexpr double letter_width = 0.7;  // of the text height
    Ops counted;
    for (const Op& op : ops) {
        const Text* const text = op.as<Text>();
        if (text == nullptr) {
            counted.push_back(op);
        } else if (texts == Texts::Included) {
            // Ten letters of height 15 are taken as 105 wide, which gives a square of side 210
            // around the text's point.
            const double width = static_cast<double>(text_length(text->text)) * letter_width * text->height;
            counted.push_back(Circle{text->at, std::max(width, text->height)});
        }
    }
    return bounds(points_of(counted)).value_or(Box{});
}

void require_drawable(const Figure& figure, Point insert_pt) {
    const Box box = _bbox_ops(figure.ops, Texts::Included);
    // Each operation is tested by itself because a NaN can get lost in the comparisons that make a
    // box. The box moved to the picked point catches sums that overflow.
    const bool finite = std::ranges::all_of(figure.ops, [](const Op& op) { return is_finite(op); }) &&
                        Box{insert_pt + box.min, insert_pt + box.max}.is_finite() &&
                        is_finite(insert_pt + figure.table_corner) && std::isfinite(figure.table_text_height);
    if (!finite) throw ValueError("rysunek poza zakresem liczb");
}

}  // namespace qorv::stairs
