/*
 * Collects the values of a title block, by a window where dialogs are available and by prompts at
 * the command line elsewhere. In the window each field hands back a function that reads its
 * widget, and these functions are called together when the user confirms. The number wizard then
 * overrides the typed drawing number, and the logo chooser supplies a path. The result stays empty
 * unless the confirming button has run, which is how a cancelled window is told from a form left
 * blank.
 */
#include "sheet/title_block/dialog.hpp"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"
#include "sheet/title_block/drawing_number.hpp"
#include "sheet/title_block/logo_chooser.hpp"

namespace qorv::sheet::title_block {
namespace {

void label_row(const dialog::Frame& frame, int row, std::string_view caption) {
    frame.label(fmt::format("{}:", caption)).grid({.row = row, .sticky = "w", .pady = 1});
}

std::string_view initial_text(const Field& field) {
    if (field.tag == "SKALA") return "1:100";
    if (field.tag == "ARKUSZ") return "1/1";
    return "";
}

using Input = std::function<std::string()>;

Input field_row(const dialog::Frame& frame, int row, const Field& field) {
    label_row(frame, row, field.prompt);
    const dialog::Grid cell{.row = row, .column = 1, .sticky = "w", .pady = 1};
    if (field.tag == "FORMAT") {
        const auto size = frame.choice("A4");
        frame.menu({"A4", "A3", "A2", "A1", "A0"}, size).grid(cell).restyle({.width = 30, .anchor = "w"});
        // The widget's handle is captured, not its text, so the function gives what stands there
        // when it is called.
        return [size] { return size.get(); };
    }
    const auto entry = frame.entry(initial_text(field), {.width = 34}).grid(cell);
    return [entry] { return entry.text(); };
}

/// Composes the drawing number, and offers the running number after the last one used.
class NumberWizard {
public:
    explicit NumberWizard(const dialog::Frame& group)
        : prefix_(entry_row(group, 0, "Przedrostek (np. P-23-ARCH)", "")),
          sep_(entry_row(group, 1, "Separator", "-")),
          nr_(entry_row(group, 2, "Numer kolejny (puste = nie składaj)", next_number())),
          pad_(entry_row(group, 3, "Zer wiodących", std::to_string(usual_digits))) {}

    std::optional<std::int64_t> running_number() const { return parse_integer(nr_.text()); }

    std::string compose(std::int64_t number) const {
        const auto pad = parse_integer(pad_.text());
        // An empty, unreadable or too large count falls back to 3: "300" gives three digits, not
        // 300. A negative one passes here and is raised to 1 by _zloz_numer.
        const auto digits = pad && *pad <= most_digits ? *pad : usual_digits;
        return _zloz_numer(trim(prefix_.text()), sep_.text(), number, digits);
    }

private:
    static constexpr std::int64_t usual_digits = 3;
    static constexpr std::int64_t most_digits = 255;  // more is a slip, and could exhaust the host's memory

    static dialog::Entry entry_row(const dialog::Frame& group, int row, std::string_view caption,
                                   std::string_view text) {
        label_row(group, row, caption);
        return group.entry(text, {.width = 22})
            .grid({.row = row, .column = 1, .sticky = "w", .padx = 6, .pady = 1});
    }

    static std::string next_number() {
        const std::int64_t last = _ostatni_numer();
        // The sum is unsigned because adding 1 to the largest signed value would overflow. A
        // stored 7 offers "8"; 0 or less offers an empty entry, and then no number is composed
        // unless the user types one.
        return last > 0 ? std::to_string(static_cast<std::uint64_t>(last) + 1) : "";
    }

    dialog::Entry prefix_;
    dialog::Entry sep_;
    dialog::Entry nr_;
    dialog::Entry pad_;
};

std::optional<Form> ask_in_window() {
    const dialog::Window window("QORV Tabelka - tabliczka rysunkowa ISO 7200");

    const auto fields = window.frame({.padx = 12, .pady = 10}).pack({.fill = "x"});
    std::map<std::string_view, Input> entries;
    // The tags are views into the constant table POLA, so they stay valid as keys here and in the
    // form that is returned.
    for (int row = 0; const Field& field : POLA) entries[field.tag] = field_row(fields, row++, field);

    const NumberWizard wizard(
        window.group("Kreator numeru (opcjonalny) - nadpisuje 'Numer rysunku'", {.padx = 12, .pady = 6})
            .pack({.fill = "x", .padx = 12}));
    // Declared after the window, to which it keeps a reference, and so destroyed before it.
    LogoChooser logo(window);

    std::optional<Form> wynik;
    const auto _ok = [&] {
        Form form{.logo = std::string(trim(logo.path()))};
        // The wizard's number must come after this loop, which would otherwise put the typed text
        // back over it.
        for (const auto& [tag, text] : entries) form.values[tag] = text();
        // With the running number empty or not an integer, the drawing number stays as typed and
        // the registry is left alone.
        if (const auto number = wizard.running_number()) {
            form.values["NR_RYS"] = wizard.compose(*number);
            _zapisz_numer(*number);
        }
        // Set before the window closes, since run() is followed at once by the return of this
        // variable.
        wynik = std::move(form);
        window.close();
    };
    const auto buttons = window.frame({.padx = 12, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {"Dalej -> wskaż punkt", _ok, 18}, {"Anuluj", window.closer()});

    window.run();
    return wynik;
}

/// Escape only leaves a field empty.
Form _panel_cli() {
    // No logo and no running number are asked for, so the path stays empty and the drawing number
    // is taken as typed. The initial texts of the window, such as 1:100, are not filled in either.
    Form form;
    for (const Field& field : POLA)
        form.values[field.tag] = host::get_line(fmt::format("\n{}: ", field.prompt));
    return form;
}

}  // namespace

std::optional<Form> _panel() { return dialog::is_available() ? ask_in_window() : _panel_cli(); }

}  // namespace qorv::sheet::title_block
