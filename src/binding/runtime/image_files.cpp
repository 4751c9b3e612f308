#include "binding/runtime/image_files.hpp"

namespace qorv::runtime {

FileBytes::FileBytes(std::string_view path)
    : file_(path, "rb"), size_(static_cast<std::uint64_t>(file_size(path))) {}

std::string FileBytes::read(std::uint64_t offset, std::size_t count) {
    if (offset >= size_) return {};
    file_.seek(offset);
    return file_.read(count);
}

ImageFormat format_of_name(std::string_view path) {
    return format_of_extension(split_extension(path).extension);
}

std::optional<double> _dpi_obrazu(std::string_view path) {
    return read_header(path, [&](ByteSource& file) { return image_dpi(file, format_of_name(path)); });
}

}  // namespace qorv::runtime
