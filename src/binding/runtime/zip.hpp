// ZIP archives, through the runtime's own reader and writer, whose errors pass unchanged.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// Whether the file ends as an archive does; its members are not looked at.
bool is_zip_file(std::string_view path);

/// An archive open for reading, closed when it goes out of scope.
class ZipReader {
public:
    explicit ZipReader(std::string_view path);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    /// In the order of the archive's directory.
    std::vector<std::string> names() const;

    /// The bytes of a member.
    std::string read(std::string_view name) const;

    /// Unpacks every member a piece at a time and compares its length and checksum. False for a member that
    /// is damaged, encrypted, patched or packed in a way that the runtime cannot undo, whose local header
    /// disagrees with the directory (its name too, as the flags of each decode it) or whose bytes overlap
    /// another's, and as soon as more than `most_unpacked` bytes have come out of the archive.
    bool is_intact(std::uint64_t most_unpacked) const;

private:
    std::string path_;
    py::object archive_;
};

struct ZipMember {
    std::string name;
    std::string bytes;
};

/// Creates or replaces an archive, without compression.
void write_stored_zip(std::string_view path, std::span<const ZipMember> members);

}  // namespace qorv::runtime
