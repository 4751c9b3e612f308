/*
 * Measures a label's source again, then writes the result into the label. The label is opened for
 * write only once a measurement exists, so a source that is gone, or has no length to show, leaves
 * it untouched. Each half runs under a guard, and a failure there gives false.
 */
#include "takeoff/measure/recompute.hpp"

#include "binding/host/texts.hpp"
#include "binding/runtime/guard.hpp"
#include "takeoff/measure/readers.hpp"
#include "takeoff/sources.hpp"

namespace qorv::measure {
namespace {

std::optional<Measurement> measure_again(std::string_view handle) {
    const auto source = takeoff::open_source(handle);
    if (!source) return std::nullopt;
    const std::string kind = source->class_name();
    if (kind == "QxDbLine") return _op_linia(*source);
    if (kind == "QxDbPolyline" || kind == "QxDb2dPolyline" || kind == "QxDb3dPolyline")
        return _op_polilinia(*source);
    return _op_curve_cast(*source, handle);
}

bool rewrite_label(const host::ObjectId& id, const Measurement& measurement, bool horizontal) {
    auto label = host::open_object(id, host::Mode::Write);
    if (!label) return false;
    host::set_label_text(*label, measurement.text);
    // attempt gives back the failure, so the plain position is set only where realigning failed.
    if (runtime::attempt([&] { host::realign_label(*label, measurement.at); }))
        runtime::ignore_errors([&] { host::set_label_position(*label, measurement.at); });
    // A label that cannot be turned still counts as rewritten, since its text is already new.
    runtime::ignore_errors([&] { label->set_rotation(label_rotation(measurement, horizontal)); });
    return true;
}

}  // namespace

bool _recompute(const host::ObjectId& label, const suite::Handles& handles,
                const suite::LinkParameters& params) {
    if (handles.empty()) return false;
    const auto measurement = runtime::or_nothing([&] { return measure_again(handles.front()); });
    if (!measurement) return false;
    const bool horizontal = params.flag("poziomo");
    return runtime::or_else([&] { return rewrite_label(label, *measurement, horizontal); }, false);
}

}  // namespace qorv::measure
