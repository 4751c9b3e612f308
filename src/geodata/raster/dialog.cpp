/*
 * Builds one window from top to bottom, runs it, and hands back what the user settled on. The
 * Request st is the only state the handlers share: the arguments seed it, a choice of file
 * replaces its path and georeference, and the execute button adds the options. After each such
 * change of the georeference, show_georeference redraws the panel and the button from st. The add_
 * functions only lay out widgets, and return the handles that the handlers later read or change.
 */
#include "geodata/raster/dialog.hpp"

#include <utility>

#include "binding/dialog/file_dialogs.hpp"
#include "binding/dialog/fonts.hpp"
#include "binding/dialog/text_panel.hpp"
#include "binding/dialog/window.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/interpreter.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "geodata/raster/reading.hpp"
#include "geodata/raster/report.hpp"

namespace qorv::raster {
namespace {

using dialog::bold_font;
using dialog::plain_font;
using suite::T;

constexpr const char* navy = "#0B1F44";
constexpr const char* paper = "#F6F8FC";
constexpr const char* accent = "#1F5FA5";
constexpr const char* grey = "#9AA3AF";
constexpr const char* ink = "#1B2430";
constexpr const char* white = "#FFFFFF";

// A 9-point font comes to 9 × 1.333, about 12 pixels.
constexpr double pixels_per_point = 1.333;

// Both families give every character the same width, so text aligned with spaces keeps its
// columns.
dialog::Font fixed_font(int size) {
    return {.family = runtime::is_windows() ? "Consolas" : "Courier", .size = size};
}

void add_header(const dialog::Window& window) {
    window.frame({.background = navy})
        .pack({.fill = "x"})
        .label(T("georaster.naglowek_panel"),
               {.font = bold_font(13), .foreground = white, .background = navy, .padx = 16, .pady = 12})
        .pack({.anchor = "w"});
}

dialog::Frame add_row(const dialog::Frame& body, dialog::Padding pady = {}) {
    return body.frame({.background = paper}).pack({.fill = "x", .pady = pady});
}

/// Gives the label that shows the name.
dialog::Caption add_file_row(const dialog::Frame& body, std::string_view name) {
    const auto row = add_row(body);
    row.label(T("georaster.label_plik"), {.font = bold_font(10), .foreground = ink, .background = paper})
        .pack({.side = "left"});
    // This label is returned, not the caption before it, because a later choice of file has to
    // replace its text.
    return row.label(name, {.font = plain_font(10), .foreground = accent, .background = paper})
        .pack({.side = "left", .padx = {6, 0}});
}

dialog::TextPanel add_info_panel(const dialog::Frame& body) {
    const dialog::Look look{.width = 64,
                            .height = 14,
                            .font = fixed_font(9),
                            .foreground = ink,
                            .background = white,
                            .relief = "solid",
                            .border_width = 1};
    return dialog::TextPanel(body, look).pack({.fill = "both", .expand = true, .pady = 10});
}

dialog::Flag add_option(const dialog::Frame& options, std::string_view key) {
    const dialog::Look look{.font = plain_font(9),
                            .foreground = ink,
                            .background = paper,
                            .anchor = "w",
                            .pressed_background = paper,
                            .indicator = white};
    // The box starts ticked. The flag is returned because it is read only when the user executes.
    const auto ticked = options.flag(true);
    options.check(T(key), ticked, {}, look).pack({.anchor = "w"});
    return ticked;
}

// The two buttons are labels, which keep their colours under every theme of the platform.

dialog::Caption add_execute_button(const dialog::Frame& row) {
    // No background is given here: show_georeference sets it, and must do so before the window is
    // first seen.
    const dialog::Look look{
        .font = bold_font(10), .foreground = white, .padx = 18, .pady = 6, .cursor = "hand2"};
    return row.label(T("georaster.btn_wykonaj"), look).pack({.side = "right"});
}

dialog::Caption add_choose_button(const dialog::Frame& row) {
    const dialog::Look look{.font = plain_font(10),
                            .foreground = ink,
                            .background = white,
                            .padx = 14,
                            .pady = 6,
                            .relief = "solid",
                            .border_width = 1,
                            .cursor = "hand2"};
    return row.label(T("georaster.btn_wybierz_plik"), look).pack({.side = "left"});
}

// Gives nothing when no file is chosen. The filter also offers formats whose size _image_dims does
// not read, such as GIF: a world file can still georeference these, but the result then has no
// footprint.
std::optional<std::string> ask_for_image(const dialog::Window& window) {
    return dialog::ask_file_to_open(
        {.title = T("georaster.dialog_wybor_tytul"),
         .types = {{T("georaster.filetyp_rastry"), "*.tif *.tiff *.jpg *.jpeg *.png *.gif *.bmp *.ecw *.sid"},
                   {T("georaster.filetyp_wszystkie"), "*.*"}},
         .parent = &window,
         .parent_argument = dialog::ParentArgument::Omitted});
}

std::string info_text(const Request& request) {
    if (!request.geo) return T("georaster.info_brak_geo");
    return std::string(trim(_raport(request.path.value_or(""), *request.geo)));
}

}  // namespace

// The returned path and georeference are those last chosen, even when the window was closed
// without executing; only wynik tells the two endings apart.
Request _okno(std::optional<std::string> path0, std::optional<Georeference> geo0) {
    Request st{std::move(path0), std::move(geo0)};

    const dialog::Window window(T("georaster.tytul_okno"), dialog::Stacking::Normal);
    window.restyle({.background = paper});
    window.set_scaling(pixels_per_point);
    add_header(window);

    const auto body =
        window.frame({.background = paper}).pack({.fill = "both", .expand = true, .padx = 16, .pady = 12});
    const auto plik =
        add_file_row(body, st.path ? runtime::file_name(*st.path) : T("georaster.placeholder_plik"));
    const auto info = add_info_panel(body);
    const auto options = add_row(body);
    const auto v_osadz = add_option(options, "georaster.chk_osadz");
    const auto v_raport = add_option(options, "georaster.chk_raport");
    const auto v_odczyt = add_option(options, "georaster.chk_odczyt");
    const auto buttons = add_row(body, {10, 0});
    const auto b_ok = add_execute_button(buttons);
    const auto b_plik = add_choose_button(buttons);

    // Derives both the panel and the button colour from st, so that they cannot disagree about
    // whether there is a georeference.
    const auto show_georeference = [&] {
        info.set_text(info_text(st));
        b_ok.restyle({.background = st.geo ? accent : grey});
    };
    const auto _wybierz = [&] {
        const auto path = ask_for_image(window);
        // A cancelled dialog leaves the earlier choice, its georeference and the panel as they
        // were.
        if (!path) return;
        st.path = path;
        plik.set_text(runtime::file_name(*path));
        // Assigned even when nothing was found or the reading failed, so that the georeference of
        // the previous file never stays paired with the new path.
        st.geo = runtime::or_nothing([&] { return czytaj_georef(*path); });
        show_georeference();
    };
    const auto _wykonaj = [&] {
        // The grey button is only a colour and the label still takes clicks, so the condition has
        // to be tested here. The hint takes the place of the file name, and the window stays open.
        if (!st.geo) return plik.set_text(T("georaster.komunikat_wybierz_plik"));
        // The flags are read before the window that holds them is closed. The order is that of the
        // fields of Options.
        st.wynik = Options{v_osadz.get(), v_raport.get(), v_odczyt.get()};
        window.close();
    };
    b_plik.on("<Button-1>", _wybierz);
    b_ok.on("<Button-1>", _wykonaj);

    // The first drawing shows the georeference passed in, or the text for none, and gives the
    // execute button its background.
    show_georeference();
    window.run(dialog::Input::Shared, dialog::Centring::ByToolkit);
    return st;
}

}  // namespace qorv::raster
