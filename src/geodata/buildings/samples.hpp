// The documents of the self-test.
#pragma once

#include <string>

namespace qorv::buildings {

/// CityGML 2.0: three buildings, the last without a measured height. Only the solids name their dimension.
std::string syntet();

/// CityGML 1.0, with prefixes throughout: one building of a single face.
std::string syntet_v1();

}  // namespace qorv::buildings
