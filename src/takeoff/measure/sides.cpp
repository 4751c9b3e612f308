/*
 * Surveys the selected objects, has labels made for those that gave a length, and prints a
 * summary. Typed entities go to the reader for their class and untyped ones through COM, while
 * failures are only counted. One Survey gathers labels, sums and counters; without a label in it,
 * the user is told what was passed over instead.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "binding/host/console.hpp"
#include "binding/host/selection.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "takeoff/measure/drawing.hpp"
#include "takeoff/measure/modes.hpp"
#include "takeoff/measure/readers.hpp"
#include "takeoff/sources.hpp"

namespace qorv::measure {
namespace {

using host::print;
using suite::T;

// A class, matched by its exact name, with its reader and the text key under which its objects are
// counted.
struct Handler {
    std::string_view class_name;
    std::optional<Measurement> (*read)(const host::Entity&);
    const char* type_key;
};

constexpr Handler HANDLERY[] = {
    {"QxDbLine", _op_linia, "pomiar.typ_linia"},     {"QxDbPolyline", _op_polilinia, "pomiar.typ_polilinia"},
    {"QxDbArc", _op_luk, "pomiar.typ_luk"},          {"QxDbCircle", _op_okrag, "pomiar.typ_okrag"},
    {"QxDbSpline", _op_splajn, "pomiar.typ_splajn"},
};

/// What a selection gave.
struct Survey {
    std::vector<Measurement> etykiety;
    double total = 0.0;
    std::map<std::string, int> per_typ;  ///< by the type's text
    int com_liczone = 0;
    int niewspierane = 0;  ///< of a class without a reader
    int downcast = 0;      ///< untyped, and COM was no help
    int bledy = 0;

    // Takes the measurement by value, since the source handle is written into it before it is
    // stored; where no handle is found, the source is empty. Types are tallied by their text, so
    // two keys with the same text would share one count.
    void add(Measurement measurement, const host::EntityName& name, const char* type_key) {
        ++per_typ[T(type_key)];
        total += measurement.length;
        measurement.source = host::_handle_z_en(name).value_or("");
        etykiety.push_back(std::move(measurement));
    }
};

// A class missing from HANDLERY counts as unsupported. A known class whose reader gives nothing
// adds to no counter.
void survey_typed(const host::Entity& entity, const host::EntityName& name, Survey& survey) {
    const auto handler = std::ranges::find(HANDLERY, entity.class_name(), &Handler::class_name);
    if (handler == std::end(HANDLERY)) {
        ++survey.niewspierane;
    } else if (const auto measurement = handler->read(entity)) {
        survey.add(*measurement, name, handler->type_key);
    }
}

void survey_untyped(takeoff::LazyCom& com, const host::EntityName& name, Survey& survey) {
    const auto entity = com.find(name);
    if (const auto measurement = entity ? _op_com(*entity) : std::nullopt) {
        survey.add(*measurement, name, "pomiar.typ_z_pliku_com");
        ++survey.com_liczone;
    } else {
        ++survey.downcast;
    }
}

Survey survey_of(const std::vector<std::optional<host::EntityName>>& selection) {
    Survey survey;
    // Shared by the whole loop, so a selection without untyped entities makes no connection, and
    // one with many tries once.
    takeoff::LazyCom com("pomiar.msg_com_niedostepny");
    for (const auto& name : selection) {
        const auto id = name ? name->id() : std::nullopt;
        const auto entity = id ? host::open_entity(*id, host::Mode::Read) : std::nullopt;
        const auto read = [&] {
            entity->is_typed() ? survey_typed(*entity, *name, survey) : survey_untyped(com, *name, survey);
        };
        // attempt is true on failure, so a missing id, an entity that will not open and a reading
        // that throws each add one to bledy, and the loop goes on. The entity test must come
        // first, as read dereferences it.
        if (!entity || runtime::attempt(read)) ++survey.bledy;
    }
    return survey;
}

void report_nothing(const Survey& survey) {
    print(T("pomiar.msg_brak_mierzalnych"));
    if (survey.downcast > 0) print(T("pomiar.msg_zdegradowane", survey.downcast));
    if (survey.niewspierane > 0) print(T("pomiar.msg_nieobslugiwane", survey.niewspierane));
}

void report(const Survey& survey, int wstawione, double height) {
    std::vector<std::string> breakdown;
    for (const auto& [type, count] : survey.per_typ) breakdown.push_back(fmt::format("{}: {}", type, count));

    print(fmt::format("\n=== POMIAR v{} (tryb Boki) ===", QORV_VER));
    print(T("pomiar.msg_opisano_obiektow", wstawione, join(breakdown, ", ")));
    if (survey.com_liczone > 0) print(T("pomiar.msg_com_liczone", survey.com_liczone));
    print(T("pomiar.msg_suma_dlugosci", length_text(survey.total), length_text(height), LAYER_OPISY));
    if (survey.niewspierane + survey.downcast + survey.bledy > 0)
        print(T("pomiar.msg_pominieto_podsum", survey.niewspierane, survey.downcast, survey.bledy));
}

}  // namespace

void _tryb_boki(LabelStyle style) {
    print(T("pomiar.msg_wskaz_obiekty"));
    const auto selection = host::select_entities();
    if (selection.empty()) return print(T("pomiar.msg_nic_nie_wskazano"));

    const Survey survey = survey_of(selection);
    if (survey.etykiety.empty()) return report_nothing(survey);
    // _wstaw_etykiety runs as an argument, so its count is known before report prints its first
    // line.
    report(survey, _wstaw_etykiety(survey.etykiety, style), style.height);
}

}  // namespace qorv::measure
