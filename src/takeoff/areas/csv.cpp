/*
 * Writes the measured records as semicolon-separated text: a heading, one numbered line per
 * object, a total, and subtotals by room class. The whole text is built in memory by csv_text and
 * then written in one go by _eksport_csv, to the path that the caller got from _sciezka_csv.
 */
#include "takeoff/areas/csv.hpp"

#include <fmt/format.h>

#include <array>
#include <map>

#include "binding/dialog/file_dialogs.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "takeoff/areas/classes.hpp"

namespace qorv::areas {
namespace {

using suite::T;

constexpr const char* default_file = "przedmiar_pola.csv";
// Lets a spreadsheet recognise the text as UTF-8, without which Polish letters may come out
// garbled.
constexpr const char* byte_order_mark = "\xEF\xBB\xBF";

std::string free_default_path() {
    std::string path = runtime::join_path(runtime::desktop_folder(), default_file);
    // The stem is split off before the loop, so the numbers do not pile up: _2 is followed by _3,
    // not by _2_3.
    const auto [stem, extension] = runtime::split_extension(path);
    for (int copy = 2; runtime::path_exists(path); ++copy)
        path = fmt::format("{}_{}{}", stem, copy, extension);
    return path;
}

std::string csv_field(const std::string& text) {
    // A text with none of the special characters goes out bare; a;"b" becomes "a;""b""" with its
    // quotes doubled.
    if (text.find_first_of(";\"\r\n") == text.npos) return text;
    return '"' + replace_all(text, "\"", "\"\"") + '"';
}

std::string csv_row(std::array<std::string, 4> texts, Size metres) {
    for (std::string& text : texts) text = csv_field(text);
    return fmt::format("{};{};{}", join(texts, ";"), figure(metres.pole), figure(metres.obwod));
}

std::string _typ_out(std::string_view class_name) {
    const char* const key = type_key(class_name);
    return key ? T(key) : bare_type_name(class_name);
}

std::string csv_text(std::span<const Record> rekordy, double unit_m) {
    std::vector<std::string> lines = {T("pola.csv_naglowek")};
    Size total;
    // The map keeps the order of the enum, and a class with no record gets no entry and so no
    // subtotal line.
    std::map<RoomClass, Size> subtotals;
    int number = 0;
    for (const Record& record : rekordy) {
        const Size metres = record.size.in_metres(unit_m);
        const RoomClass room_class = _klasa_iso(record.layer);
        total += metres;
        subtotals[room_class] += metres;
        lines.push_back(csv_row(
            {std::to_string(++number), record.layer, T(text_key(room_class)), _typ_out(record.class_name)},
            metres));
    }
    lines.push_back(csv_row({T("pola.tab_suma"), "", "", ""}, total));

    if (!subtotals.empty()) lines.insert(lines.end(), {"", T("pola.csv_podsum_naglowek")});
    for (const auto& [room_class, metres] : subtotals)
        lines.push_back(csv_row({"", T(text_key(room_class)), "", ""}, metres));
    return byte_order_mark + join(lines, "\r\n");
}

}  // namespace

std::string _sciezka_csv() {
    const auto chosen = runtime::or_nothing([] {
        return dialog::ask_file_to_save(
            {.title = T("pola.csv_dialog_tytul"),
             .types = {{T("pola.csv_filetyp_csv"), "*.csv"}, {T("pola.csv_filetyp_wszystkie"), "*.*"}},
             .name = default_file,
             .default_extension = ".csv",
             .parent_argument = dialog::ParentArgument::Omitted});
    });
    return chosen ? *chosen : free_default_path();
}

bool _eksport_csv(std::span<const Record> rekordy, double unit_m, const std::string& sciezka) {
    // Built outside the attempt, so an error in the figures goes up to the caller and is not
    // reported as a failed write.
    const std::string text = csv_text(rekordy, unit_m);
    const auto failure = runtime::attempt([&] { runtime::write_bytes(sciezka, text); });
    if (failure) host::print(T("pola.msg_csv_nie_zapisano", sciezka, failure->message()));
    return !failure;
}

}  // namespace qorv::areas
