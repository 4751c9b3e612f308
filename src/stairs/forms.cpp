/*
 * Declares the input fields of the four variants and converts the texts entered in them into typed
 * options. `make_forms` and `EntryReader` are joined by the field keys: a key read for a variant
 * must be in that variant's form, since a missing one makes `at` throw. Choices are recognised by
 * how their lowercased label begins, so rewording a label can change what is read. `_normalizuj`
 * picks the reading that fits the variant.
 */
#include "stairs/forms.hpp"

#include <utility>

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::stairs {
namespace {

/// A drop-down list that starts on its first choice.
Field choice_field(std::string_view key, std::string label, const std::vector<std::string>& choices) {
    // The order of the choices decides the default, and an empty list throws here.
    return {key, std::move(label), choices.at(0), choices};
}

Field yes_no_field(std::string_view key, std::string label) {
    return choice_field(key, std::move(label), {"Tak", "Nie"});
}

// Reads one set of entries, field by field. It holds references only, so the entries and the norms
// must outlive it; `_normalizuj` keeps it for a single call.
class EntryReader {
public:
    EntryReader(const Entries& entries, const suite::StairNorms& norms) : v_(entries), norms_(norms) {}

    // The fallbacks apply to texts that cannot be read and need not equal what the form shows at
    // first. For `zabiegi` the fallback is taken from a default `PlanOptions`, so it is stated in
    // one place.
    PlanOptions plan() const {
        return {.kat_bud = category(),
                .typ = _typ_token(v_.at("typ")),
                .szer = _to_f("szer", DEF_SZER_BIEGU),
                .n = _to_i("n", DEF_LICZBA_STOPNI),
                .tread = _to_f("tread", DEF_TREAD_RUN),
                .zabiegi = _to_i("zabiegi", PlanOptions().zabiegi),
                .wys = _to_f("wys", 0.0),
                .kat = _to_f("kat", 0.0),
                .numeracja = yes("numeracja"),
                .tabela = yes("tabela"),
                .arrow_down = begins("strzalka", "d"),
                .zewnetrzne = begins("usytuowanie", "z")};
    }

    ArcOptions arc() const {
        return {.kat_bud = category(),
                .ri = _to_f("ri", DEF_PROMIEN_WEWN),
                .szer = _to_f("szer", DEF_SZER_BIEGU),
                .a0 = _to_f("a0", 0.0),
                .sweep = _to_f("sweep", DEF_KAT_LUKU),
                .n = _to_i("n", DEF_LICZBA_STOPNI),
                .clockwise = begins("kierunek", "zg"),
                .tabela = yes("tabela")};
    }

    // Zero has a meaning of its own in two fields. A step count that is empty, "0" or "auto" sets
    // `.n_auto`, and `.n` then still gets its default because 0 is not positive. A railing that is
    // zero, negative or unreadable takes the least height for the chosen building category.
    SectionOptions section() const {
        const std::string n = cleaned("n");
        const double railing = _to_f("balustrada", 0.0);
        return {.kat_bud = category(),
                .leftwards = begins("zwrot", "l"),
                .typ = _typ_token(v_.at("typ")),
                .n_auto = n.empty() || n == "0" || n == "auto",
                .n = _to_i("n", DEF_LICZBA_STOPNI_SEC),
                .tread = _to_f("tread", DEF_TREAD_RUN),
                .wys = _to_f("wys", DEF_WYS_KONDYGNACJI),
                .grubosc = _to_f("grubosc", DEF_GRUBOSC_PLYTY),
                .balustrada = railing > 0.0 ? railing : norms_._wt(category()).min_railing,
                .zewnetrzne = begins("usytuowanie", "z"),
                .tabela = yes("tabela")};
    }

    // The side is tested the other way round than for stairs: "Wewnatrz" sets `.wewn`, and every
    // other text means outdoors. The numbers fall back to the members of a default `RampOptions`.
    RampOptions ramp() const {
        const RampOptions defaults;
        return {.wewn = begins("usytuowanie", "w"),
                .wys = _to_f("wys", defaults.wys),
                .dlugosc = _to_f("dlugosc", defaults.dlugosc),
                .szer = _to_f("szer", defaults.szer),
                .in_section = begins("widok", "p"),
                .porecze = yes("porecze"),
                .tabela = yes("tabela")};
    }

private:
    // Only a text that fails to parse gives `dom`. A readable zero or negative number is passed on
    // as it is, and no range is checked here.
    double _to_f(std::string_view key, double dom) const { return parse_entry(v_.at(key)).value_or(dom); }

    int _to_i(std::string_view key, int dom) const {
        const auto count = parse_truncated(v_.at(key));
        // An empty optional compares as less than any number, so unreadable text, zero and
        // negative counts all end in `dom`. The rest pass the limit in `checked_steps` before they
        // become an int.
        return count > 0 ? checked_steps(static_cast<double>(*count)) : dom;
    }

    std::string cleaned(std::string_view key) const { return to_lower(trim(v_.at(key))); }
    // `start` has to be in lower case, since the entry is lowered and trimmed first: " Dol "
    // becomes "dol" and begins with "d".
    bool begins(std::string_view key, std::string_view start) const {
        return cleaned(key).starts_with(start);
    }
    // Everything but a text beginning with "n" is a yes, an empty one included.
    bool yes(std::string_view key) const { return !begins(key, "n"); }
    std::string category() const { return norms_._label_na_klucz(v_.at("kat_bud")); }

    const Entries& v_;
    const suite::StairNorms& norms_;
};

}  // namespace

// Fields that several forms share are built once and copied into each, so their key, label and
// default stay the same throughout. The norms must name at least one category, or `choice_field`
// throws.
std::vector<Form> make_forms(const suite::StairNorms& norms) {
    const Field category = choice_field("kat_bud", "Kategoria budynku (WT)", norms.category_labels());
    const Field width{"szer", "Szerokość biegu [cm]", norms._fmt(DEF_SZER_BIEGU)};
    const Field tread{"tread", "Głębokość stopnia [cm]", norms._fmt(DEF_TREAD_RUN)};
    const Field table = yes_no_field("tabela", "Tabela zgodnosci WT");
    // The two choices differ in their first letter, which is all that the readers look at.
    const Field location =
        choice_field("usytuowanie", "Usytuowanie (zewn.=§69: max 10 st.)", {"Wewnetrzne", "Zewnetrzne"});

    // The beginnings of these type labels are what `_typ_token` matches; one that it does not know
    // would be read as a single flight.
    const std::vector<Field> plan = {
        choice_field(
            "typ", "Typ biegu",
            {"Pojedynczy", "Dwubiegowy (U 180°)", "L-ksztaltne (90°)", "Zabiegowe (winder)", "Nozycowy"}),
        category,
        width,
        {"n", "Liczba stopni", std::to_string(DEF_LICZBA_STOPNI)},
        tread,
        {"zabiegi", "Liczba zabiegów (winder)", "3"},
        {"wys", "Wys. kondygnacji [cm] (0=pomin)", "0"},
        {"kat", "Kąt biegu [stopnie]", "0"},
        yes_no_field("numeracja", "Numeracja stopni"),
        table,
        choice_field("strzalka", "Strzałka kierunku", {"Gora", "Dol"}),
        location,
    };
    const std::vector<Field> arc = {
        {"ri", "Promień wewnętrzny [cm]", norms._fmt(DEF_PROMIEN_WEWN)},
        width,
        {"a0", "Kąt początkowy [st]", "0"},
        {"sweep", "Kąt całkowity biegu [st]", norms._fmt(DEF_KAT_LUKU)},
        {"n", "Liczba stopni", std::to_string(DEF_LICZBA_STOPNI_LUK)},
        choice_field("kierunek", "Kierunek", {"Przeciwnie do zegara", "Zgodnie z zegarem"}),
        category,
        table,
    };
    // Left untouched, the "0" of the step count and of the railing select the automatic values in
    // `EntryReader::section`.
    const std::vector<Field> section = {
        choice_field("zwrot", "Bieg w kierunku", {"Prawo", "Lewo"}),
        choice_field("typ", "Typ biegu", {"Pojedynczy", "Dwubiegowy", "Nozycowy"}),
        category,
        {"n", "Liczba stopni (0=auto)", "0"},
        tread,
        {"wys", "Wysokość kondygnacji [cm]", norms._fmt(DEF_WYS_KONDYGNACJI)},
        {"grubosc", "Grubość plyty [cm]", norms._fmt(DEF_GRUBOSC_PLYTY)},
        {"balustrada", "Wys. balustrady (0=auto §298)", "0"},
        location,
        table,
    };
    // The initial rise of 50 over a length of 625 is a slope of 8 percent.
    const std::vector<Field> ramp = {
        choice_field("usytuowanie", "Usytuowanie", {"Zewnatrz", "Wewnatrz"}),
        {"wys", "Wysokość do pokonania [cm]", "50"},
        {"dlugosc", "Długość pochylni [cm]", "625"},
        {"szer", "Szerokość płaszczyzny [cm]", "120"},
        choice_field("widok", "Widok", {"Rzut", "Przekroj"}),
        yes_no_field("porecze", "Poręcze + krawężniki"),
        table,
    };
    // The dialog finds a form by the number of its variant, so an entry out of place here would
    // show the wrong fields.
    return {{Variant::Plan, "Rzut (prosty bieg)", plan},
            {Variant::Arc, "Łuk (bieg łukowy)", arc},
            {Variant::Section, "Przekrój (profil z boku)", section},
            {Variant::Ramp, "Pochylnia (dla niepełnosprawnych)", ramp}};
}

Options _normalizuj(Variant war, const Entries& v, const suite::StairNorms& norms) {
    const EntryReader read(v, norms);
    // Without a `default`, a compiler that warns about unhandled enumerators can point to a
    // variant missing here; such a variant would be read as a section.
    switch (war) {
        case Variant::Plan: return read.plan();
        case Variant::Arc: return read.arc();
        case Variant::Ramp: return read.ramp();
        case Variant::Section: break;
    }
    return read.section();
}

}  // namespace qorv::stairs
