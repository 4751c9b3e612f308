/*
 * Reads the vertices of a picked entity through the host's binding and, when that yields none,
 * through COM. Each way that fails leaves a short reason in `tryb` in place of an error, and the
 * COM result carries the reason why the first way failed. Callers tell success by `pts` not being
 * empty.
 */
#include "roof/reading.hpp"

#include <fmt/format.h>

#include <utility>

#include "binding/host/com.hpp"
#include "binding/host/curves.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::roof {
namespace {

Reading unread(std::string reason) { return {.tryb = std::move(reason)}; }

Reading _wierzcholki_native(const host::EntityName& en) {
    const Reading failed = unread("wyjatek-native");
    const auto read = [&]() -> Reading {
        const auto id = en.id();
        if (!id) return unread("brak-id");
        const auto entity = host::open_entity(*id, host::Mode::Read);
        if (!entity) return unread("brak-encji");
        // For an entity of no known type, its class name serves as the reason.
        if (!entity->is_typed()) return unread(entity->class_name());
        const auto vertices = host::polyline_vertices(*entity);
        if (!vertices) return failed;
        if (vertices->size() < 3) return unread("malo-wierzch");
        // When the closed flag cannot be read, the polyline counts as closed; the COM way does the
        // same.
        return {*vertices, runtime::or_else([&] { return host::is_closed(*entity); }, true), "native"};
    };
    return runtime::or_else(read, failed);
}

Points _wierzcholki_com(const host::ComEntity& obj) {
    auto [vertices, whole] = obj.vertices();
    // A list that was read only in part is dropped whole, since it would give a wrong outline.
    if (!whole || vertices.size() < 3) return {};
    // A last vertex that repeats the first is taken off, so a square stored as five points gives
    // four.
    if (distance(vertices.front(), vertices.back()) < 1e-7) vertices.pop_back();
    return vertices;
}

bool _czy_zamkniety(const host::ComEntity& obj) { return obj.flag("Closed").value_or(true); }

std::optional<host::ComEntity> _com_obj(const host::ComDocument& doc,
                                        const std::optional<std::string>& handle) {
    if (!handle || handle->empty()) return std::nullopt;
    return runtime::or_nothing([&] { return doc.entity(*handle); });
}

}  // namespace

Reading _czytaj_obrys(const host::EntityName& en) {
    const Reading native = _wierzcholki_native(en);
    if (!native.pts.empty()) return native;

    const auto handle = host::_handle_z_en(en);
    std::optional<host::ComDocument> doc;
    if (const auto failure = runtime::attempt([&] { doc = host::_polacz_com(); })) {
        return unread("com-brak:" + failure->message());
    }
    const auto obj = _com_obj(*doc, handle);
    if (!obj) return unread("com-brak-encji");
    // The points may still be empty here, but `closed` is set, which shows that the entity was
    // reached.
    return {_wierzcholki_com(*obj), _czy_zamkniety(*obj), fmt::format("COM(fallback:{})", native.tryb)};
}

}  // namespace qorv::roof
