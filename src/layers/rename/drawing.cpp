#include "layers/rename/drawing.hpp"

#include <fmt/format.h>

#include <unordered_set>

#include "binding/host/layers.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "layers/rename/checkpoint.hpp"

namespace qorv::layer_rename {
namespace {

using host::LayerTable;
using host::Mode;

/// A layer that will not tell counts as the drawing's own; the host has the last word on its rename.
bool is_from_xref(const LayerTable& table, std::string_view name) {
    const auto layer = table.layer(name, Mode::Read);
    return layer && runtime::or_else([&] { return layer->is_dependent(); }, false);
}

/// Gives the entry for the report when the rename fails.
std::optional<std::string> rename_one(const LayerTable& table, const std::string& from,
                                      const std::string& to) {
    _ck(fmt::format("setName: '{}' -> '{}'", from, to));
    auto layer = table.layer(from, Mode::Write);
    if (!layer) return suite::T("znw.blad_nie_otwarto", from);

    std::optional<std::string> refusal;
    if (const auto failure = runtime::attempt([&] { refusal = layer->rename(to); }))
        return fmt::format("{}: {}", from, failure->message());
    if (refusal) return fmt::format("{}: setName status={}", from, *refusal);
    return std::nullopt;
}

}  // namespace

std::optional<Layers> _nazwy_warstw(const host::Database& db) {
    _ck("nazwy: getLayerTable");
    auto listed = LayerTable::open(db, Mode::Read);
    if (!listed) return std::nullopt;
    const std::vector<std::string> names = listed->names();
    listed->close();

    // Opened anew, so that no layer is opened by name in a table that an iterator has walked.
    const auto table = LayerTable::open(db, Mode::Read);
    if (!table) return std::nullopt;
    Layers layers;
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : names) {
        if (seen.insert(name).second) layers.push_back({name, is_from_xref(*table, name)});
    }
    _ck(fmt::format("nazwy: {} warstw", layers.size()));
    return layers;
}

std::optional<Outcome> carry_out(const host::Database& db, const std::vector<Rename>& renames) {
    auto table = LayerTable::open(db, Mode::Write);
    if (!table) return std::nullopt;

    Outcome outcome;
    for (const auto& [from, to] : renames) {
        if (const auto entry = rename_one(*table, from, to)) {
            outcome.bledy.push_back(*entry);
        } else {
            ++outcome.zrobione;
        }
    }
    table->close();
    _ck(fmt::format("koniec: zrobione={}", outcome.zrobione));
    return outcome;
}

}  // namespace qorv::layer_rename
