// The result of checking one parameter of a design against a building rule.
#pragma once

#include <string>
#include <vector>

namespace qorv {

enum class Verdict {
    Compliant,
    Violation,
    Warning,
    Information,
    Unrecognised,  ///< an evaluator's answer that is none of the four; shown like information
};

struct CheckRow {
    std::string label;
    Verdict status;
    std::string value;
    std::string citation;
    std::string suggestion;  ///< what to change; may be empty

    bool violated() const { return status == Verdict::Violation; }

    /// A suggestion is shown only under a violation.
    bool advises() const { return violated() && !suggestion.empty(); }
};

using Checks = std::vector<CheckRow>;

}  // namespace qorv
