/*
 * Lets the user choose a logo file and shows beside the button its name, how it will fit the cell,
 * and a small preview. A choice passes from the file dialog to the stored path, and from there to
 * the two descriptions, which both read the file through that path. Nothing is inserted here: the
 * window's owner takes the path when the form is confirmed. A file that cannot be measured or
 * previewed stays chosen, and only the captions change.
 */
#include "sheet/title_block/logo_chooser.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "binding/dialog/file_dialogs.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/arithmetic.hpp"
#include "sheet/title_block/logo_file.hpp"
#include "sheet/title_block/logo_fit.hpp"

namespace qorv::sheet::title_block {
namespace {

constexpr const char* black = "#000";
constexpr const char* grey = "#666";
constexpr const char* light_grey = "#999";
constexpr const char* green = "#2a6";
constexpr const char* amber = "#b70";

constexpr int thumbnail_width = 110;
constexpr int thumbnail_height = 34;

void show(const dialog::Caption& label, std::string_view text, const char* colour) {
    label.set_text(text);
    label.restyle({.foreground = colour});
}

dialog::Picture thumbnail_of(const dialog::Picture& picture) {
    // The larger quotient decides, so the tighter side sets the step: 1100 x 340 gives 10 and a
    // picture of 110 x 34. Whole division rounds down, so the result may stay larger than the
    // target: 300 x 40 gives step 2 and 150 x 20.
    const int step = std::max(picture.width() / thumbnail_width, picture.height() / thumbnail_height);
    return step > 1 ? picture.subsampled(step) : picture;
}

}  // namespace

LogoChooser::LogoChooser(const dialog::Window& window)
    : window_(window),
      group_(
          window.group("Logo biura (opcjonalne) - Przeglądaj plik do kratki LOGO", {.padx = 12, .pady = 6})),
      name_(group_.label("(nie wybrano - można też później: QORV_TABELKA_LOGO)", {.foreground = grey})),
      fit_(group_.label("",
                        {.font = dialog::Font{.family = "TkDefaultFont", .size = 8}, .foreground = green})),
      preview_(group_.label("")) {
    group_.pack({.fill = "x", .padx = 12, .pady = {0, 4}});
    // The callback holds this object's address, so the chooser has to stay where it is while the
    // button can be pressed; its copying is deleted in the header.
    group_.button("Przeglądaj...", [this] { _wybierz_logo(); }, {.width = 16}).grid({.sticky = "w"});
    name_.grid({.column = 1, .sticky = "w", .padx = 8});
    fit_.grid({.row = 1, .column_span = 2, .sticky = "w", .pady = {2, 0}});
    preview_.grid({.column = 2, .row_span = 2, .sticky = "e", .padx = 6});
}

void LogoChooser::_wybierz_logo() {
    const dialog::FileRequest request{
        .title = "Przeglądaj - wskaż logo biura",
        .types = {{"Logo (raster/DWG)", "*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif *.dwg"},
                  {"Wszystkie pliki", "*.*"}},
        .parent = &window_};
    const auto chosen = runtime::or_nothing([&] { return dialog::ask_file_to_open(request); });
    // A cancelled or failed file dialog keeps the earlier choice, with its captions and preview.
    if (!chosen) return;

    // Stored first, because the fit and the preview read the path from the member and get only the
    // extension passed in.
    path_ = *chosen;
    const std::string ext = extension_of(path_);
    show(name_, runtime::file_name(path_), black);
    describe_fit(ext);
    _pokaz_miniature(ext);
}

void LogoChooser::describe_fit(const std::string& ext) const {
    // A drawing is recognised by its extension alone and is not opened here; its contents are
    // measured at insertion.
    if (ext == ".dwg") {
        const auto text = fmt::format("Format wektorowy (DWG) - wpasuje się w kratkę {:g} x {:g} mm.",
                                      LOGO_CELL.width, LOGO_CELL.height);
        return show(fit_, text, green);
    }
    const auto size = _dims_obrazu(path_);
    if (!size)
        return show(fit_, fmt::format("Nie odczytałem wymiarów ({}) - wstawi się zachowawczo.", ext), amber);

    // The same calculation serves the insertion, so the text agrees with the result. An image of
    // 1000 x 100 px would be 85 mm wide at the usable height of 8.5 mm; the usable width of 35.7
    // mm limits it, and the text says ~36 x 4 mm.
    const Cell footprint = image_footprint(LOGO_CELL, size);
    const auto text = fmt::format("Obraz {} x {} px  ->  w kratce ~{} x {} mm.", size->width, size->height,
                                  round_to_integer(footprint.width), round_to_integer(footprint.height));
    show(fit_, text, green);
}

void LogoChooser::_pokaz_miniature(const std::string& ext) {
    // The label has to let go of the old picture before the next line destroys it. The member then
    // keeps the new one alive for as long as the label shows it.
    dialog::Picture::remove_from(preview_);
    thumbnail_.reset();
    if (ext != ".png" && ext != ".gif") {
        return show(preview_,
                    "(podgląd w oknie tylko dla PNG/GIF; wstawienie działa też dla JPG/TIFF/BMP/DWG)",
                    light_grey);
    }
    thumbnail_ = runtime::or_nothing([&] { return thumbnail_of(dialog::Picture::load(window_, path_)); });
    if (!thumbnail_) return show(preview_, "(nie mogę wczytać podglądu)", light_grey);
    thumbnail_->show_on(preview_);
}

}  // namespace qorv::sheet::title_block
