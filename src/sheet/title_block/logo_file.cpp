/*
 * Turns a logo file into a command for the host and queues it. The extension chooses the route: an
 * image is sized from its header, a drawing is opened aside and its model space measured, and
 * logo_fit then writes the command text that fits the cell. Failing to measure is no reason to
 * stop, as both routes have a rougher placement to fall back on. A zero size or a refused queue
 * ends the attempt with a message, and the placeholder is erased only after the command was
 * queued.
 */
#include "sheet/title_block/logo_file.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/queue.hpp"
#include "binding/host/side_database.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/image_files.hpp"
#include "common/text.hpp"
#include "sheet/title_block/block.hpp"
#include "sheet/title_block/logo_fit.hpp"

namespace qorv::sheet::title_block {
namespace {

using host::print;

void notice(std::string_view text) { print(fmt::format("\n[QORV_TABELKA_LOGO] {}", text)); }

// Gives false so that a caller can report and fail in one return statement.
bool give_up(std::string_view reason) {
    notice(reason);
    return false;
}

// True says that the host accepted the command, not that the logo is in the drawing: the command
// has yet to run.
bool _defer(std::string_view cmd) {
    const auto failure = runtime::attempt([&] { host::queue_command(cmd); });
    if (failure) return give_up("Nie moge zakolejkowac wstawienia logo: " + failure->message());
    return true;
}

struct DrawingContent {
    Box extents;  ///< of model space, in the drawing's own unit
    std::int64_t unit;
};

std::optional<DrawingContent> _extents_dwg(std::string_view path) {
    const auto drawing = host::read_side_database(path);
    const auto space = drawing ? drawing->model_space(host::Mode::Read) : std::nullopt;
    Points corners;
    const auto measure = [&](const host::Entity& entity) {
        if (const auto box = entity.extents()) corners.insert(corners.end(), {box->min, box->max});
    };
    // The tests depend on their order. The space is checked before it is used, and the walk itself
    // fills `corners`, so asking whether they are empty makes sense only after it. That last test
    // also makes it possible to dereference the bounds below.
    if (!space || !space->for_each_entity(host::Mode::Read, measure) || corners.empty()) return std::nullopt;
    // A drawing that states no unit gets no_unit, for which the conversion factor is 1.
    return DrawingContent{*bounds(corners), host::unit_code(*drawing).value_or(no_unit)};
}

bool _wstaw_dwg_plik(const Cell& cell, std::string_view path) {
    const auto content = runtime::or_nothing([&] { return _extents_dwg(path); });
    if (!content) {
        notice("Nie zmierzylem zawartosci DWG — wstawiam w skali 1 (dobierz recznie).");
        // Scale 1 with the insertion point on the centre of the cell; the user adjusts the rest by
        // hand.
        return _defer(unmeasured_drawing_command(path, cell));
    }
    const auto iu_rys = runtime::or_nothing([] { return host::unit_code(host::Database::working()); });
    // The host converts units on insertion, so the factor is divided out of the typed scale. A
    // file in metres in a millimetre drawing gives 1000; contents of 10 x 5 need 1.7 to fit, and
    // 0.0017 is typed.
    const double konw = _wsp_konwersji(content->unit, iu_rys.value_or(unit_millimetre));
    const auto cmd = drawing_command(path, cell, content->extents, konw);
    return cmd ? _defer(*cmd) : give_up("DWG ma zerowy rozmiar.");
}

/// A TIFF file is taken as a logo, and the host attaches it, but neither of its sides nor its resolution is
/// read here: it is placed in the cell's own proportions.
bool is_read(ImageFormat format) { return format != ImageFormat::Tiff; }

/// The first bytes of the file, read at once; the file is closed before they are looked at.
std::string header_buffer(std::string_view path) {
    runtime::File file(path, "rb");
    return file.read(image_header_buffer);
}

std::optional<double> _dpi_obrazu(std::string_view path) {
    const ImageFormat format = runtime::format_of_name(path);
    // Leaves before the file is opened. The format comes from the name here, while the size is
    // found from the content.
    if (!is_read(format)) return std::nullopt;
    return runtime::or_nothing([&] {
        MemoryBytes header(header_buffer(path));
        return image_dpi(header, format);
    });
}

bool _wstaw_raster_plik(const Cell& cell, std::string_view path) {
    const auto size = _dims_obrazu(path);
    if (!size) notice("Nie odczytalem wymiarow obrazu — skala przyblizona.");
    // The scale is the fitted width over the image's real one. At 960 x 240 px and 96 dpi the
    // image is 254 mm wide and is fitted to 34 mm, so 0.133858 is typed. Without a resolution 96
    // dpi is assumed; without a size the width counts as 1 and the cell's proportions are used.
    const auto cmd = image_command(path, cell, size, _dpi_obrazu(path));
    return cmd ? _defer(*cmd) : give_up("logo ma zerowy rozmiar.");
}

}  // namespace

std::string extension_of(std::string_view path) { return to_lower(runtime::split_extension(path).extension); }

std::optional<PixelSize> _dims_obrazu(std::string_view path) {
    return runtime::or_nothing([&] { return image_size_in_header(header_buffer(path)); });
}

bool _wstaw_logo_z_pliku(Point anchor, std::string_view path) {
    // The path becomes one line of a command text in which a line break ends an answer, so a break
    // within it would shift the answers that follow. The test comes before the path is printed or
    // looked up.
    if (has_control_character(path)) return give_up("Niedozwolony znak w sciezce logo.");
    if (!runtime::is_file(path)) return give_up(fmt::format("Plik logo nie istnieje: {}", path));

    const std::string name = runtime::file_name(path);
    const std::string ext = extension_of(path);
    const bool jest_raster = format_of_extension(ext) != ImageFormat::Unknown;
    print(fmt::format("\n[DIAG] przed wstawieniem logo ({}), typ={}", name, ext));
    if (!jest_raster && ext != ".dwg")
        return give_up(fmt::format("Nieobslugiwany format logo: {} (uzyj PNG/JPG/BMP/TIFF/DWG).", ext));

    const Cell cell = _kratka_logo_swiat(anchor);
    const bool queued = jest_raster ? _wstaw_raster_plik(cell, path) : _wstaw_dwg_plik(cell, path);
    // The placeholder stays when nothing was queued, so the cell does not end up empty.
    if (!queued) return false;

    // Erased at once, ahead of the queued command. The guard covers fetching the working database;
    // a failure there only drops the remark from the message, and the logo stays queued.
    const bool usun =
        runtime::or_else([] { return _usun_placeholder_logo(host::Database::working()); }, false);
    print(fmt::format("\n  {}Logo pojawi sie po zamknieciu okna (odroczone).",
                      usun ? "Placeholder '[ logo ]' usuniety. " : ""));
    if (jest_raster) {
        print("\n  ⚠ WAZNE: logo to obraz LINKOWANY do pliku. Aby wyswietlalo sie u kontrahenta,");
        print(fmt::format("\n     wyslij plik obrazu '{}' RAZEM z rysunkiem .dwg.", name));
    }
    return true;
}

}  // namespace qorv::sheet::title_block
