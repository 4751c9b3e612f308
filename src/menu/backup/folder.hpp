// The backup folder beside the active menu file, and what its two rings of files have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorv::menu {

inline constexpr int RING_MAX = 5;

/// Creates the folder when it is missing.
std::string katalog_backup(std::string_view active_cuix);

/// The files of a ring are named by a prefix, the caller's time stamp and an extension.
struct RingNames {
    std::string_view prefix;
    std::string_view extension;

    std::string path_for(std::string_view folder, std::string_view stamp) const;

    /// The paths of the folder's entries that are named so, from the latest stamp to the earliest.
    std::vector<std::string> paths_in(std::string_view folder) const;
};

/// Keeps the file just added, wherever it ranks, and the first of the others. One that cannot be deleted
/// stays.
void _przytnij_ring(std::vector<std::string> ring, const std::string& added);

/// A copy with the times of its source, which appears whole or not at all.
void copy_whole(std::string_view source, std::string_view target);

}  // namespace qorv::menu
