#include "takeoff/areas/recompute.hpp"

#include "binding/host/group_data.hpp"
#include "binding/host/texts.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/downcast.hpp"
#include "binding/suite/entity_geometry.hpp"
#include "takeoff/areas/objects.hpp"
#include "takeoff/areas/table.hpp"
#include "takeoff/sources.hpp"

namespace qorv::areas {
namespace {

/// COM is out of bounds here, so an untyped source is read through a curve view or from its group data.
std::optional<Size> source_size(const host::Entity& source, std::string_view handle) {
    if (source.is_typed()) return typed_size(source);
    if (const auto curve = suite::as_curve(source)) {
        const auto area = curve->area();
        if (!area) return std::nullopt;
        return Size{*area, curve->length().value_or(0.0)};
    }
    const auto record = suite::geom_z_handle(handle);
    if (!record || !record->area) return std::nullopt;
    return Size{*record->area, record->len.value_or(0.0)};
}

std::optional<Size> _pole_obw_z_handle(std::string_view handle) {
    return runtime::or_nothing([&] {
        const auto source = takeoff::open_source(handle);
        return source ? source_size(*source, handle) : std::nullopt;
    });
}

/// The host may still know the handle of an erased entity, but has no data for it. An error proves nothing.
bool was_deleted(std::string_view handle) {
    return runtime::or_else(
        [&] {
            const auto name = host::EntityName::from_handle(handle);
            return !name || host::group_data(*name).empty();
        },
        false);
}

bool _recompute_tabela(const host::ObjectId& table, const suite::Handles& handles,
                       const suite::LinkParameters& params) {
    suite::require_tables();  // its absence is an error, not a table that cannot be recomputed
    if (params.flag(incomplete_link)) return false;
    const double unit = params.number("unit", 1.0);
    const double h = params.number("h", 2.5);

    // A row keeps the number on its label, so a deleted source leaves a gap. One that is still there but
    // cannot be measured must not vanish from the sum: the table stays as it is, and stale.
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (const auto size = _pole_obw_z_handle(handles[i])) {
            rows.push_back({i + 1, size->in_metres(unit)});
        } else if (!was_deleted(handles[i])) {
            return false;
        }
    }
    return !rows.empty() && rewrite_table(table, rows, h);
}

std::optional<Record> measure_again(std::string_view handle) {
    const auto source = takeoff::open_source(handle);
    if (!source) return std::nullopt;
    const auto size = source_size(*source, handle);
    const auto extents = source->extents();
    if (!size || !extents) return std::nullopt;
    return Record{.size = *size, .centre = extents->centre()};
}

bool rewrite_label(const host::ObjectId& id, std::string_view text, Point centre) {
    auto label = host::open_object(id, host::Mode::Write);
    if (!label) return false;
    host::set_label_text(*label, text);
    runtime::ignore_errors([&] { host::realign_label(*label, at_height(centre)); });
    return true;
}

bool recompute_label(const host::ObjectId& label, std::string_view handle,
                     const suite::LinkParameters& params) {
    const auto record = runtime::or_nothing([&] { return measure_again(handle); });
    if (!record) return false;

    const double pole_m2 = record->size.in_metres(params.number("unit", 1.0)).pole;
    const std::string text =
        _etykieta_opisu(params.integer("idx", 1), pole_m2, content_named(params.text("tresc", "oba")));
    return runtime::or_else([&] { return rewrite_label(label, text, record->centre); }, false);
}

}  // namespace

bool _recompute(const host::ObjectId& result, const suite::Handles& handles,
                const suite::LinkParameters& params) {
    const std::string co = params.text("co", "");
    if (co == "tabela") return _recompute_tabela(result, handles, params);
    return co == "opis" && !handles.empty() && recompute_label(result, handles.front(), params);
}

}  // namespace qorv::areas
