// What the figures of all variants are made of. A figure is laid out about the picked point, which is the
// origin of its block.
#pragma once

#include <array>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::stairs {

/// The elements of a figure differ by colour alone: a stair is drawn on the current layer.
struct Element {
    std::string_view key;
    std::string_view layer;  ///< for those who keep the elements on layers of their own
    int colour;

    Pen pen() const { return {.colour = colour}; }
};

namespace element {
inline constexpr Element bieg{"bieg", "SCHODY-BIEG", 3};
inline constexpr Element opis{"opis", "SCHODY-OPIS", 2};
inline constexpr Element wejscie{"wejscie", "SCHODY-WEJSCIE", 1};
inline constexpr Element balustrada{"balustrada", "SCHODY-BALUSTRADA", 4};
inline constexpr Element przekroj{"przekroj", "SCHODY-PROFIL", 5};
inline constexpr Element przerwanie{"przerwanie", "SCHODY-PRZERWANIE", 8};
inline constexpr Element blad{"blad", "SCHODY-BLAD", 1};
}  // namespace element

inline constexpr std::array WARSTWY_SCHODY = {element::bieg,       element::opis,     element::wejscie,
                                              element::balustrada, element::przekroj, element::przerwanie,
                                              element::blad};

/// The colour of its pen; without one a text is a description, a circle an entry mark, the rest a flight.
int _kolor_op(const Op& op);

struct Figure {
    Ops ops;
    Point table_corner;  ///< where the compliance table hangs below the figure
    double table_text_height;
};

struct ArrowHead {
    double length;
    double half_width;
};

/// The head for a flight or ramp of the given width.
ArrowHead head_for(double length, double szer);

/// The two strokes of an open arrow head; none when `heading` gives no direction.
void _grot(Ops& ops, Point tip, Point heading, ArrowHead head);

void _strzalka(Ops& ops, Point tip, Point tail, ArrowHead head);

/// The circle at the tail of the first arrow.
Op znak_wejscia(Point tail, double szer);

/// The angle along the same line at which a text does not stand upside down, from -pi/2 to pi/2.
double readable_angle(double ang);

/// Turns the texts that have no rotation yet along the direction `ang`.
void _obroc_opisy(Ops& ops, double ang);

// Text heights follow the tread, down to what is still legible.
double description_height(double tread);
double table_text_height(double tread);

enum class Texts { Ignored, Included };

/// An arc counts with its full circle, a text with a square that holds it however it is aligned and turned.
Box _bbox_ops(const Ops& ops, Texts texts);

/// Raises ValueError unless the figure at that point, the room of its texts included, and the place and text
/// height of its table are finite. A command asks before it draws anything, so that a failure leaves nothing.
void require_drawable(const Figure& figure, Point insert_pt);

}  // namespace qorv::stairs
