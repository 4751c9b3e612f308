#include "binding/runtime/image_files.hpp"

#include "binding/runtime/guard.hpp"
#include "common/image_header.hpp"

namespace qorv::runtime {

FileBytes::FileBytes(std::string_view path)
    : file_(path, "rb"), size_(static_cast<std::uint64_t>(file_size(path))) {}

std::string FileBytes::read(std::uint64_t offset, std::size_t count) {
    if (offset >= size_) return {};
    file_.seek(offset);
    return file_.read(count);
}

std::optional<double> _dpi_obrazu(std::string_view path) {
    return or_nothing([&] {
        FileBytes file(path);
        return image_dpi(file, format_of_extension(split_extension(path).extension));
    });
}

}  // namespace qorv::runtime
