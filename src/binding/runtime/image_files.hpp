// Files as the header readers of common/ want them.
#pragma once

#include <optional>
#include <string_view>

#include "binding/runtime/files.hpp"
#include "common/byte_source.hpp"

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

/// The dots per inch that an image states, its format taken from its name. Never raises.
std::optional<double> _dpi_obrazu(std::string_view path);

}  // namespace qorv::runtime
