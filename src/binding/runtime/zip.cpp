#include "binding/runtime/zip.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::runtime {
namespace {

py::object zipfile(const char* name) { return import("zipfile").attr(name); }

}  // namespace

bool is_zip_file(std::string_view path) { return truth(zipfile("is_zipfile")(path)); }

ZipReader::ZipReader(std::string_view path) : archive_(zipfile("ZipFile")(path)) {}

ZipReader::~ZipReader() {
    clean_up([&] { archive_.attr("close")(); });
}

std::vector<std::string> ZipReader::names() const {
    return archive_.attr("namelist")().cast<std::vector<std::string>>();
}

std::string ZipReader::read(std::string_view name) const {
    return archive_.attr("read")(name).cast<std::string>();
}

bool ZipReader::is_intact() const { return archive_.attr("testzip")().is_none(); }

void write_stored_zip(std::string_view path, std::span<const ZipMember> members) {
    const py::object archive = zipfile("ZipFile")(path, "w", zipfile("ZIP_STORED"));
    for (const auto& [name, bytes] : members) archive.attr("writestr")(name, py::bytes(bytes));
    archive.attr("close")();
}

}  // namespace qorv::runtime
