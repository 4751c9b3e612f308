// The check of the readers on small files made for the purpose. It needs no drawing.
#pragma once

namespace qorv::raster {

/// Prints its count on standard output. The first check that fails raises AssertionError.
bool _selftest();

}  // namespace qorv::raster
