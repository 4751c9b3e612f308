/*
 * Appends labels to an open space in a first pass and links them to their sources in a second,
 * after the space is closed. The ids collected in the first pass carry the work over to the
 * second. A label that raises does not stop the rest, and a link that fails does not lower the
 * count.
 */
#include "takeoff/linked_labels.hpp"

#include <utility>
#include <vector>

#include "binding/host/texts.hpp"

namespace qorv::takeoff {
namespace {

/// A figure is worth showing even where the host will not turn or centre it.
host::Entity text_entity(const LinkedLabel& label) {
    host::Entity text = host::new_label(label.centre, label.text, label.height);
    // Rotation, layer and centring each have their own guard, so that one refusal does not cost
    // the label the other two.
    if (label.rotation != 0.0) runtime::ignore_errors([&] { text.set_rotation(label.rotation); });
    if (label.layer) runtime::ignore_errors([&] { text.set_layer(label.layer); });
    runtime::ignore_errors([&] { host::centre_label(text, label.centre); });
    return text;
}

}  // namespace

int write_labels(host::BlockRecord space, std::span<const LinkedLabel> labels, const char* kind,
                 const host::OnSkipped& skipped) {
    // The pointers lead into `labels`, whose elements must stay in place until the second loop is
    // done.
    std::vector<std::pair<host::ObjectId, const LinkedLabel*>> written;
    for (const LinkedLabel& label : labels) {
        const auto failure = runtime::attempt([&] {
            // An append that gives no id without raising is neither counted nor reported to
            // `skipped`.
            if (const auto id = space.append(text_entity(label))) written.emplace_back(*id, &label);
        });
        if (failure && skipped) skipped(*failure);
    }
    space.close();

    for (const auto& entry : written) {
        const LinkedLabel& label = *entry.second;
        if (label.source.empty()) continue;
        runtime::ignore_errors(
            [&] { suite::zapisz_reakt(entry.first, kind, {label.source}, label.parameters); });
    }
    return static_cast<int>(written.size());
}

}  // namespace qorv::takeoff
