// Files as the header readers of common/ want them.
#pragma once

#include <optional>
#include <string_view>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/byte_source.hpp"
#include "common/image_header.hpp"

namespace qorv::runtime {

/// Raises OSError when the file cannot be opened or read.
class FileBytes final : public ByteSource {
public:
    explicit FileBytes(std::string_view path);

    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t count) override;

private:
    File file_;
    std::uint64_t size_;
};

/// The optional that `read` makes of a file's bytes; nothing, too, when that raises or there is no such file.
template <class Read>
auto read_header(std::string_view path, Read read) {
    return or_nothing([&] {
        FileBytes file(path);
        return read(file);
    });
}

ImageFormat format_of_name(std::string_view path);

/// The dots per inch that an image states, its format taken from its name. Never raises.
std::optional<double> _dpi_obrazu(std::string_view path);

}  // namespace qorv::runtime
