/*
 * Looks for a georeference in the image's own tags, then in files beside it, and takes the first
 * that yields finite numbers. Each reader turns a path into an optional Source, so czytaj_georef
 * can run through them in one loop. The text files all pass through side_file_text, which turns a
 * failed read into empty text for the parsers.
 */
#include "geodata/raster/reading.hpp"

#include <initializer_list>
#include <string>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/image_files.hpp"
#include "common/text.hpp"
#include "geodata/raster/geotiff.hpp"
#include "geodata/raster/side_files.hpp"

namespace qorv::raster {
namespace {

bool is_placeable(ImageFormat format) {
    return format == ImageFormat::Tiff || format == ImageFormat::Png || format == ImageFormat::Jpeg;
}

/// Without the bytes that are no UTF-8; empty when the file cannot be read.
std::string side_file_text(std::string_view path) {
    const auto read = [&] { return runtime::is_file(path) ? runtime::read_bytes(path) : std::string(); };
    std::u32string text = decode_utf8(runtime::or_else(read, ""));
    std::erase(text, U'\uFFFD');
    return encode_utf8(text);
}

Extensions world_extensions(std::string_view image_extension) {
    for (const auto& [known, extensions] : WORLD_EXT) {
        // Only the image's extension is lowered, so the keys of WORLD_EXT must be in lower case.
        if (known == to_lower(image_extension)) return extensions;
    }
    // An unlisted extension, or none at all, leaves just the general one.
    return {".wld"};
}

std::optional<Source> read_own_tags(std::string_view path) {
    // Goes by the name alone: a TIFF under another extension is not searched for tags.
    if (runtime::format_of_name(path) != ImageFormat::Tiff) return std::nullopt;
    return runtime::read_header(path, _read_geotiff);
}

std::optional<Source> _read_world_file(std::string_view raster_path) {
    const auto [base, image_extension] = runtime::split_extension(raster_path);
    for (const std::string_view extension : world_extensions(image_extension)) {
        // Both spellings matter where file names are case-sensitive. For mapa.png the order is
        // mapa.pgw, mapa.PGW, mapa.pngw, mapa.PNGW, mapa.wld, mapa.WLD.
        for (const std::string& path : {base + std::string(extension), base + to_upper(extension)}) {
            if (const auto aff = parse_world_file(side_file_text(path)))
                return Source{*aff, "world-file " + runtime::file_name(path)};
        }
    }
    return std::nullopt;
}

std::optional<Source> _read_aux_xml(std::string_view path) {
    // Added to the full name, giving foto.jpg.aux.xml, whereas the projection file replaces the
    // extension, giving foto.prj.
    return parse_aux_xml(side_file_text(std::string(path) + ".aux.xml"));
}

std::optional<std::string> _read_prj(std::string_view path) {
    return parse_prj(side_file_text(runtime::split_extension(path).stem + ".prj"));
}

}  // namespace

std::optional<PixelSize> _image_dims(std::string_view path) {
    return runtime::read_header(path, [&](ByteSource& file) {
        ImageFormat format = runtime::format_of_name(path);
        if (!is_placeable(format)) format = format_of_content(file);
        return is_placeable(format) ? image_size(file, format) : std::nullopt;
    });
}

std::optional<double> _dpi_tiff(std::string_view path) {
    return runtime::read_header(path, [&](ByteSource& file) { return image_dpi(file, ImageFormat::Tiff); });
}

std::optional<Georeference> czytaj_georef(std::string_view path) {
    // A source whose model is unusable gives way to the next, and so does one whose footprint is beyond the
    // range of numbers, which only the size of the image shows.
    std::optional<std::optional<PixelSize>> dims;
    for (const auto read : {read_own_tags, _read_world_file, _read_aux_xml}) {
        auto source = read(path);
        if (!source) continue;
        if (!source->crs) source->crs = _read_prj(path);
        // The outer optional tells whether the size was asked for, the inner one whether it is
        // known. The image is thus read for its size at most once, and not at all without a
        // source.
        if (!dims) dims = _image_dims(path);
        Georeference geo = _wzbogac(std::move(*source), *dims);
        if (geo.is_finite()) return geo;
    }
    return std::nullopt;
}

}  // namespace qorv::raster
