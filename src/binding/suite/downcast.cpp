/*
 * Wraps the functions of `qorv_downcast_core`, which is imported anew for each call. `as_curve`
 * turns an entity into a view, and the view's methods hand that same object back to the module for
 * measuring. None from Python becomes an empty optional.
 */
#include "binding/suite/downcast.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::suite {
namespace {

py::object downcast(const char* function) { return runtime::import("qorv_downcast_core").attr(function); }

}  // namespace

std::optional<double> CurveView::area() const {
    return downcast("curve_area")(view_).cast<std::optional<double>>();
}

std::optional<double> CurveView::length() const {
    return downcast("curve_len")(view_).cast<std::optional<double>>();
}

// The answer is always a pair; a None in its first place means no middle, and the angle is then
// left unread.
std::optional<CurveView::Middle> CurveView::middle() const {
    const py::object result = downcast("curve_mid")(view_);
    const py::object point = runtime::item(result, 0);
    if (point.is_none()) return std::nullopt;
    return Middle{host::read_point(point), runtime::real(runtime::item(result, 1))};
}

bool CurveView::is_closed() const { return runtime::truth(downcast("curve_closed")(view_)); }

// Looks the function up without calling it. `attempt` tests true on failure, hence the negation.
bool has_downcast_module() {
    return !runtime::attempt([] { downcast("as_curve"); });
}

std::optional<CurveView> as_curve(const host::Entity& entity) {
    py::object view = downcast("as_curve")(entity.native());
    if (view.is_none()) return std::nullopt;
    return CurveView(std::move(view));
}

std::optional<std::int64_t> build_num() {
    return downcast("build_num")().cast<std::optional<std::int64_t>>();
}

}  // namespace qorv::suite
