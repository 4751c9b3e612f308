// A ramp for wheelchair users. It rises along +x from the picked point.
#pragma once

#include <string>

#include "stairs/figure.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

/// In plan or in section, with the label below it.
Figure ramp_figure(const RampOptions& p, std::string label);

}  // namespace qorv::stairs
