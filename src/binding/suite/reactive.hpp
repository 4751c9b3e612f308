// qorv_reaktywne_core, which links a result in the drawing to the entities that it was computed from. A call
// raises when the module is missing, unless it says otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "binding/host/entity.hpp"
#include "binding/runtime/module.hpp"

namespace qorv::suite {

using Handles = std::vector<std::string>;

/// What a link remembers besides its sources. A getter raises when the stored value does not convert.
class LinkParameters {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    LinkParameters(std::initializer_list<std::pair<const char*, Value>> entries);
    explicit LinkParameters(const py::object& stored);

    void set_flag(const char* key) { entries_[key] = true; }

    bool flag(const char* key) const;
    std::int64_t integer(const char* key, std::int64_t fallback) const;
    double number(const char* key, double fallback) const;
    std::string text(const char* key, std::string_view fallback) const;

    const py::object& native() const { return entries_; }

private:
    py::object entries_;
};

/// Links a result, which must be closed, to its sources as they are now. Raises when it cannot.
void zapisz_reakt(const host::ObjectId& result, std::string_view kind, const Handles& sources);
void zapisz_reakt(const host::ObjectId& result, std::string_view kind, const Handles& sources,
                  const LinkParameters& parameters);

/// Rewrites a stale result from its sources; false when it could not. It runs inside the refresh command,
/// where a call through COM would re-enter the host and bring it down.
using Recompute = std::function<bool(const host::ObjectId&, const Handles&, const LinkParameters&)>;

/// Exports the function as `_recompute` and registers it for a kind. Never fails: without the reactive
/// module, results are simply not refreshed.
void zarejestruj_recompute(runtime::Module& module, const char* kind, Recompute recompute);

/// For the body of a module that does not load without the reactive module.
void require_reactive_module();

/// The kind of the entity's link, if it has one.
std::optional<std::string> ma_nasza_xdata(const host::Entity& entity);

enum class Freshness {
    Fresh,
    Stale,
    Legacy,  ///< an old link without sources, which cannot be judged
};

Freshness stan_z_otwartej(const host::Entity& result);

/// True when the result was recomputed and is fresh again. Neither it nor its sources may be open.
[[nodiscard]] bool recompute_i_rebaseline(const host::ObjectId& result);

}  // namespace qorv::suite
