// ZIP archives, through the runtime's own reader and writer, whose errors pass unchanged.
#pragma once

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

    /// Unpacks every member and compares its checksum.
    bool is_intact() const;

private:
    py::object archive_;
};

struct ZipMember {
    std::string name;
    std::string bytes;
};

/// Creates or replaces an archive, without compression.
void write_stored_zip(std::string_view path, std::span<const ZipMember> members);

}  // namespace qorv::runtime
