/*
 * Shows the room window and reads it back into a Room. Three builders lay out the general fields,
 * the surfaces and the objects, and return the widgets that Form keeps until the user asks for the
 * calculation. Only then are all values read, in one go, and left in a variable that outlives the
 * window. A number that cannot be read brings no message here: it becomes zero or drops its row,
 * and the command judges the room afterwards.
 */
#include <string>
#include <vector>

#include "analysis/acoustics/input.hpp"
#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::acoustics {
namespace {

// A room can name at most eight surfaces, which is one more reason to enter the sum for a
// material, as the hint asks.
constexpr int LICZBA_WIERSZY = 8;
// Both the first choice in each list and the mark by which read() knows an unused row, so no
// material may bear this name.
constexpr std::string_view no_material = "—";
constexpr std::string_view hint =
    "Podaj pola powierzchni tego samego materialu łącznie (np. 4 ściany = suma).\n"
    "Po policzeniu wskażesz punkt wstawienia tabeli wyników na rysunku.";

// These are the widgets, not their values, so what the user types after the layout is made is
// still seen.
struct RoomFields {
    dialog::Combo typ;
    dialog::Entry V;
    dialog::Combo metoda;
    dialog::Entry S_podlogi;
    dialog::Flag powietrze;
};

struct SurfaceRow {
    dialog::Combo material;
    dialog::Entry area;
};

// The name is kept beside its entry because it appears in a label, while a surface's material is
// read from its list.
struct ObjectRow {
    std::string name;
    dialog::Entry count;
};

// The first type is preselected, and at() throws on an empty list, so there must be at least one.
RoomFields add_room(const dialog::Window& window, const std::vector<std::string>& types) {
    const auto form = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});

    // The grid has four columns. The list of types spans columns 1 to 3, because the next row puts
    // a second label and field into columns 2 and 3.
    const auto cell = [](int row, int column, int span = 1) {
        return dialog::Grid{
            .row = row, .column = column, .column_span = span, .sticky = "w", .padx = 6, .pady = 2};
    };

    form.label("Typ pomieszczenia:").grid({.sticky = "w", .pady = 2});
    const auto typ = form.combo(types, types.at(0), {.width = 34}).grid(cell(0, 1, 3));

    const auto V = dialog::add_entry_row(form, 1, "Kubatura V [m3]:", _fmt(default_volume), 12);
    form.label("Metoda:").grid({.row = 1, .column = 2, .sticky = "w", .padx = {12, 0}, .pady = 2});
    const auto metoda = form.combo({"Auto", "Sabine", "Eyring"}, "Auto", {.width = 10}).grid(cell(1, 3));

    const auto S_podlogi = dialog::add_entry_row(form, 2, "Pow. podłogi [m2]:", "0", 12);
    form.label("(dla open-space/A/S)", {.foreground = "#777"})
        .grid({.row = 2, .column = 2, .column_span = 2, .sticky = "w"});

    const auto powietrze = form.flag(true);
    form.check("chłonność powietrza 4mV (duże kubatury)", powietrze)
        .grid({.row = 3, .column_span = 4, .sticky = "w", .pady = 2});
    return {typ, V, metoda, S_podlogi, powietrze};
}

// The materials come by value, since the empty choice is put in front of them and the caller's
// list must stay as it is.
std::vector<SurfaceRow> add_surfaces(const dialog::Window& window, std::vector<std::string> materials) {
    const auto group = window.group("Powierzchnie (materiał + pole)", {.padx = 12, .pady = 6})
                           .pack({.fill = "x", .padx = 14});
    materials.emplace(materials.begin(), no_material);
    std::vector<SurfaceRow> rows;
    for (int row = 0; row < LICZBA_WIERSZY; ++row) {
        rows.push_back(
            {group.combo(materials, no_material, {.width = 30}).grid({.row = row, .sticky = "w", .pady = 1}),
             group.entry("", {.width = 10})
                 .grid({.row = row, .column = 1, .sticky = "w", .padx = 8, .pady = 1})});
        group.label("m2").grid({.row = row, .column = 2, .sticky = "w"});
    }
    return rows;
}

std::vector<ObjectRow> add_objects(const dialog::Window& window, const std::vector<std::string>& objects) {
    const auto group = window.group("Osoby / wyposażenie (opcjonalnie)", {.padx = 12, .pady = 6})
                           .pack({.fill = "x", .padx = 14, .pady = {6, 0}});
    std::vector<ObjectRow> rows;
    for (const std::string& name : objects) {
        // The row is the number of entries so far, taken before the new one is added, so it starts
        // at 0 and the label and its field share it.
        const int row = static_cast<int>(rows.size());
        group.label(name + ":").grid({.row = row, .sticky = "w", .pady = 1});
        const auto count = group.entry("0", {.width = 8})
                               .grid({.row = row, .column = 1, .sticky = "w", .padx = 8, .pady = 1});
        rows.push_back({name, count});
    }
    return rows;
}

struct Form {
    RoomFields fields;
    std::vector<SurfaceRow> surfaces;
    std::vector<ObjectRow> objects;

    Room read() const {
        // An unreadable volume or floor area becomes 0.0. The method is shown as "Sabine" but
        // handed on as "sabine".
        Room room{.typ = fields.typ.text(),
                  .V = parse_positive(fields.V.text()).value_or(0.0),
                  .metoda = to_lower(fields.metoda.text()),
                  .powietrze = fields.powietrze.get(),
                  .S_podlogi = parse_positive(fields.S_podlogi.text()).value_or(0.0)};
        for (const SurfaceRow& row : surfaces) {
            const std::string material = row.material.text();
            const auto area = parse_positive(row.area.text());
            // A row counts only when it has both parts: "Beton surowy" with an empty field is
            // skipped, and so is an area of 12 beside the dash.
            if (material == no_material || !area) continue;
            room.powierzchnie.push_back({*area, material});
        }
        for (const ObjectRow& row : objects) {
            const auto count = parse_positive(row.count.text());
            // Objects without a usable count are left out, so the room lists only those that are
            // present.
            if (count) room.obiekty.push_back({*count, row.name});
        }
        return room;
    }
};

}  // namespace

// Gives nullopt when the window ends by any way other than the calculate button.
std::optional<Room> _panel(const suite::AcousticLibraries& libraries) {
    const dialog::Window window("QORV Akustyka — RT60 wg PN-B-02151-4");
    // Braces evaluate their initialisers from left to right, so the three parts are packed from
    // top to bottom in this order. Parentheses around function arguments would not promise that.
    const Form form{add_room(window, libraries.typy_pomieszczen()),
                    add_surfaces(window, libraries.names(suite::AbsorberTable::Materials)),
                    add_objects(window, libraries.names(suite::AbsorberTable::Objects))};
    dialog::add_hint(window, hint, 4);

    std::optional<Room> wynik;
    // The form is read while the window is still open. The references stay valid because form and
    // wynik live until after run() has returned.
    const auto _policz = [&] {
        wynik = form.read();
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {"Policz >", _policz}, {"Anuluj", window.closer()});

    window.run();
    return wynik;
}

}  // namespace qorv::acoustics
