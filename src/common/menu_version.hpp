// What the menu backups hand to the menu repair.
#pragma once

#include <cstdint>
#include <string>

namespace qorv {

/// A copy of the host's main menu file that can be put back.
struct MenuVersion {
    std::string sciezka;
    std::string typ;  ///< begins with "baseline", or is "auto" for a snapshot
    double mtime;     ///< of the menu file when it was copied, in seconds since 1970
    std::int64_t rozmiar;
    bool zdrowy;
};

struct RestoreResult {
    bool ok;
    std::string komunikat;
};

}  // namespace qorv
