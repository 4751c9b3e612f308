/*
 * Hashes a file with the runtime's hashlib, block by block, so that a large file is not held in
 * memory whole.
 */
#include "binding/runtime/digest.hpp"

#include "binding/runtime/files.hpp"

namespace qorv::runtime {

std::string sha256_of_file(std::string_view path) {
    constexpr std::size_t block_size = 65536;
    const py::object digest = import("hashlib").attr("sha256")();
    File file(path, "rb");
    // An empty block marks the end: 70000 bytes come as 65536, 4464 and then none.
    for (std::string block = file.read(block_size); !block.empty(); block = file.read(block_size))
        digest.attr("update")(py::bytes(block));
    return to_text(digest.attr("hexdigest")());
}

}  // namespace qorv::runtime
