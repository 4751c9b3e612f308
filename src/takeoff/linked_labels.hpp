// Labels that stay linked to what they measure, so that the refresh can find them again.
#pragma once

#include <span>
#include <string>

#include "binding/host/blocks.hpp"
#include "binding/suite/reactive.hpp"

namespace qorv::takeoff {

struct LinkedLabel {
    Point3 centre;
    std::string text;
    double height;
    double rotation = 0.0;
    const char* layer = nullptr;  ///< the current one when not given
    std::string source;           ///< a handle; without one the label gets no link
    suite::LinkParameters parameters;
};

/// Writes the labels, closes the space and only then stores their links, which needs everything closed.
/// Gives the number of labels in the drawing, linked or not. One that raises is reported to `skipped`.
int write_labels(host::BlockRecord space, std::span<const LinkedLabel> labels, const char* kind,
                 const host::OnSkipped& skipped = {});

}  // namespace qorv::takeoff
