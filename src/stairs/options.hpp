// What the user decides about a stair, with the defaults of the command line. Lengths are centimetres,
// drawn one to one; angles are degrees.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace qorv::stairs {

inline constexpr double DEF_SZER_BIEGU = 120.0;
inline constexpr int DEF_LICZBA_STOPNI = 12;
inline constexpr int DEF_LICZBA_STOPNI_LUK = 8;
inline constexpr double DEF_TREAD_RUN = 28.0;
inline constexpr double DEF_SZER_SZYBU = 10.0;
inline constexpr double DEF_SPOCZNIK = 120.0;
inline constexpr double DEF_PROMIEN_WEWN = 100.0;
inline constexpr double DEF_KAT_LUKU = 90.0;
inline constexpr double DEF_WYS_KONDYGNACJI = 300.0;
inline constexpr int DEF_LICZBA_STOPNI_SEC = 16;
inline constexpr double DEF_WYS_BALUSTRADY = 90.0;
inline constexpr double DEF_GRUBOSC_PLYTY = 12.0;

/// A number of steps, or of a ramp's break lines. Raises above 10,000, which can only be a slip of the hand
/// and would stall the host.
int checked_steps(double count);

enum class Variant { Plan, Arc, Section, Ramp };

enum class FlightType {
    Single,
    TwoFlights,
    QuarterTurn,  ///< in plan only
    Winder,       ///< in plan only
    Scissor,
};

/// The word by which the compliance table names a type.
std::string_view token_of(FlightType type);

/// The type that a label of the dialog stands for; a single flight for any other text.
FlightType _typ_token(std::string_view label);

struct PlanOptions {
    std::string kat_bud;
    FlightType typ = FlightType::Single;
    double szer = DEF_SZER_BIEGU;
    int n = DEF_LICZBA_STOPNI;
    double tread = DEF_TREAD_RUN;
    int zabiegi = 3;   ///< winder treads
    double wys = 0.0;  ///< of the storey; 0 when it is not known
    double kat = 0.0;  ///< the direction, unless one is picked
    bool numeracja = true;
    bool tabela = true;
    bool arrow_down = false;
    bool zewnetrzne = false;
};

struct ArcOptions {
    std::string kat_bud;
    double ri = DEF_PROMIEN_WEWN;
    double szer = DEF_SZER_BIEGU;
    double a0 = 0.0;
    double sweep = DEF_KAT_LUKU;  ///< its sign plays no part
    int n = DEF_LICZBA_STOPNI;
    bool clockwise = false;
    bool tabela = true;
};

struct SectionOptions {
    std::string kat_bud;
    bool leftwards = false;
    FlightType typ = FlightType::Single;
    bool n_auto = false;            ///< the evaluator chooses `n`, and may change `tread`
    int n = DEF_LICZBA_STOPNI_SEC;  ///< risers
    double tread = DEF_TREAD_RUN;
    double wys = DEF_WYS_KONDYGNACJI;
    double grubosc = DEF_GRUBOSC_PLYTY;  ///< of the slab, measured vertically
    double balustrada = DEF_WYS_BALUSTRADY;
    bool zewnetrzne = false;
    bool tabela = true;
};

struct RampOptions {
    bool wewn = false;
    double wys = 50.0;
    double dlugosc = 625.0;
    double szer = 120.0;
    bool in_section = false;
    bool porecze = true;
    bool tabela = true;
};

using Options = std::variant<PlanOptions, ArcOptions, SectionOptions, RampOptions>;

}  // namespace qorv::stairs
