/*
 * Opens a GML file, turns away saved web pages and passes the rest to the repairing reader in
 * blocks.
 */
#include "geodata/gml/loading.hpp"

#include "binding/runtime/files.hpp"
#include "common/errors.hpp"
#include "geodata/gml/parser.hpp"
#include "geodata/gml/repair.hpp"

namespace qorv::gml {
namespace {

constexpr std::size_t sniffed_bytes = 512;
constexpr std::size_t block_bytes = 1 << 16;

}  // namespace

xml::Document _wczytaj_root(std::string_view path) {
    if (is_web_page(runtime::File(path, "rb").read(sniffed_bytes))) {
        throw ValueError(
            "To nie jest plik GML — wyglada na strone HTML (zapisany widok GitHub, nie surowy plik). "
            "Pobierz przez przycisk 'Download raw file' i sprawdz, ze plik zaczyna sie od '<?xml'.");
    }
    // A fresh handle starts at the first byte again, so the parser also gets the bytes already
    // sniffed. The whole-file read is passed as a callable and costs nothing unless it is called.
    runtime::File file(path, "rb");
    return read_repairing([&] { return file.read(block_bytes); },
                          static_cast<std::size_t>(runtime::file_size(path)),
                          [&] { return runtime::read_bytes(path); });
}

Record parse_gml(std::string_view path, Epsg default_epsg) {
    return read_features(_wczytaj_root(path), default_epsg);
}

}  // namespace qorv::gml
