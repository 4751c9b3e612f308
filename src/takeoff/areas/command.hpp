// The area takeoff's command.
#pragma once

namespace qorv::areas {

void pola();

}  // namespace qorv::areas
