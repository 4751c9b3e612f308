// The recompute reads and deletes through COM, which alone sees the markers of a reopened drawing, and
// inserts natively. The two must not interleave, so it goes in phases: read, compute, delete, insert.
#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "symbols/elevation/command.hpp"
#include "symbols/elevation/drawing.hpp"

namespace qorv::elevation {
namespace {

struct Replacement {
    host::PlacedBlock old;
    Marking marking;
    Ops ops;
};

std::optional<host::ComDocument> attach() {
    std::optional<host::ComDocument> doc;
    if (const auto failure = runtime::attempt([&] { doc = host::_polacz_com(); })) {
        host::print(
            fmt::format("\n[Aktualizuj] BLAD COM: {}\n  Sprawdz instalacje Pythona i jego klienta COM.",
                        failure->message()));
    }
    return doc;
}

std::vector<Replacement> recomputed(const std::vector<Level>& poziomy, std::optional<double> datum_y) {
    std::vector<Replacement> nowe;
    for (const Level& level : poziomy) {
        const Marking marking = with_height(level.marking);
        const auto v = datum_y ? std::optional(marking.level(level.block.at.y, *datum_y)) : std::nullopt;
        nowe.push_back({level.block, marking, figure(marking, v)});
    }
    return nowe;
}

/// Those whose old marker is gone. One that cannot be deleted must not get a second marker on top of it.
std::vector<Replacement> delete_old(const host::ComDocument& doc, const std::vector<Replacement>& nowe) {
    std::vector<Replacement> deleted;
    for (const Replacement& replacement : nowe) {
        if (host::_skasuj_com(doc, replacement.old.handle)) deleted.push_back(replacement);
    }
    return deleted;
}

/// Counts the new markers; where one fails, the old one returns. An error is raised only at the end, when
/// no deleted marker is waiting any more.
int insert_new(NameMaker& names, const std::vector<Replacement>& nowe) {
    int wstawione = 0;
    std::optional<runtime::Failure> first_failure;
    for (const Replacement& next : nowe) {
        bool inserted = false;
        const auto failure = runtime::attempt([&] {
            inserted = insert_level(names, next.marking, next.ops, next.old.at.plan(), next.old.rotation,
                                    next.old.layer);
        });
        if (!first_failure) first_failure = failure;
        if (inserted) {
            ++wstawione;
        } else if (!runtime::or_else([&] { return put_back(next.old); }, false)) {
            host::print(
                fmt::format("\n[Aktualizuj] UWAGA: nie udalo sie przywrocic znacznika w ({:.4f}, {:.4f}) — "
                            "cofnij polecenie.",
                            next.old.at.x, next.old.at.y));
        }
    }
    if (first_failure) first_failure->rethrow();
    return wstawione;
}

}  // namespace

void _przelicz(NameMaker& names) {
    const auto doc = attach();
    if (!doc) return;
    const auto [baze, poziomy] = _enum_markery_com(*doc);
    if (poziomy.empty()) {
        return host::print("\n[Aktualizuj] nie znalazlem zadnych znacznikow QORV_RZEDNE do przeliczenia.");
    }
    if (baze.size() > 1) {
        return host::print(
            fmt::format("\n[Aktualizuj] UWAGA: markerow bazy jest {} — nie wiem ktory jest wlasciwy."
                        "\n              Zostaw jeden marker '{}' i uruchom ponownie.",
                        baze.size(), BASE_NAME));
    }
    if (baze.empty()) {
        host::print(
            fmt::format("\n[Aktualizuj] brak markera bazy ({}) — wstawiam '#' zamiast wartosci."
                        "\n              Postaw baze przez QORV_RZEDNE i uruchom ponownie.",
                        BASE_NAME));
    }

    const auto datum_y = baze.empty() ? std::nullopt : std::optional(baze.front().at.y);
    const auto skasowane = delete_old(*doc, recomputed(poziomy, datum_y));
    const int wstawione = insert_new(names, skasowane);
    host::print(
        fmt::format("\n[Aktualizuj v{}] przeliczono: skasowano {}, wstawiono {} z {} (baza Y={:.4f}).",
                    QORV_VER, skasowane.size(), wstawione, poziomy.size(), datum_y.value_or(0.0)));
}

}  // namespace qorv::elevation
