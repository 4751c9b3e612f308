// The takeoff's options and results, and how its figures are written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/drawing_unit.hpp"
#include "common/point.hpp"

namespace qorv::areas {

inline constexpr const char* QORV_VER = "2026-08-15";

/// The kind under which labels and tables are linked to their sources.
inline constexpr const char* link_kind = "POLA";

/// Set in the link of a table that has a row without a handle, whose sum cannot be rebuilt from its sources.
inline constexpr const char* incomplete_link = "niepelna";

/// The height of the texts on paper.
inline constexpr double PLOT_MM = 2.5;

enum class Mode { Objects, Rooms };

/// What a label shows.
enum class Content { Both, Number, Area };

/// The word under which a content is stored in a link; any unknown word reads as both.
const char* word_of(Content content);
Content content_named(std::string_view word);

struct Options {
    Mode tryb = Mode::Objects;
    DrawingUnit jed = centimetre;
    int skala = 100;
    bool opis = true;
    Content tresc = Content::Both;
    bool tabela = true;
    bool csv = false;

    /// In drawing units.
    double text_height() const { return PLOT_MM * skala / jed.millimetres; }
};

/// An area and a perimeter, in drawing units or in metres. Sums are taken before any rounding.
struct Size {
    double pole = 0.0;
    double obwod = 0.0;

    constexpr Size in_metres(double unit_m) const { return {pole * (unit_m * unit_m), obwod * unit_m}; }

    constexpr Size& operator+=(Size more) {
        pole += more.pole;
        obwod += more.obwod;
        return *this;
    }
};

/// One measured object, in drawing units.
struct Record {
    Size size;
    Point centre;  ///< of its extents
    std::string layer;
    std::string class_name;
    std::string handle;  ///< empty when it could not be read
};

/// Two decimals behind a comma.
std::string figure(double value);

std::string _etykieta_opisu(std::int64_t idx, double pole_m2, Content tresc);

}  // namespace qorv::areas
