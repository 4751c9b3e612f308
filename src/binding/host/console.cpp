/*
 * Talks to the user at the host's command line in two layers. The lower prompts call the host,
 * look at the status first and take the answer only when it is normal; the keyword and point
 * prompts also record Enter. The numeric prompts on top go through ask_entry, which shows the
 * default and trims what was typed, and then parse the entry. An empty optional from them means
 * that the prompt did not end normally, while Enter or an unusable entry becomes the fallback.
 */
#include "binding/host/console.hpp"

#include <fmt/format.h>

#include "binding/host/api.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::host {
namespace {

bool is_enter(py::handle status) { return status.equal(api("RTNONE")); }

// None has to be caught before the conversion, so that an answer without text becomes an empty
// string.
std::string text_of(const py::object& answer) {
    return answer.is_none() ? std::string() : runtime::to_text(answer);
}

}  // namespace

void print(std::string_view text) { api("qxutPrintf")(text); }

std::optional<std::string> get_string(std::string_view prompt, Blanks blanks) {
    const py::object result = api("qxedGetString")(blanks == Blanks::Allowed ? 1 : 0, prompt);
    if (!is_normal(runtime::item(result, 0))) return std::nullopt;
    return text_of(runtime::item(result, 1));
}

std::string get_line(std::string_view prompt) { return get_string(prompt, Blanks::Allowed).value_or(""); }

Reply<std::string> get_keyword(std::string_view prompt, std::string_view keywords) {
    // The keywords have to be set before the prompt, since qxedGetKword receives nothing but the
    // prompt text.
    api("qxedInitGet")(0, keywords);
    const py::object result = api("qxedGetKword")(prompt);
    const py::object status = runtime::item(result, 0);
    // Any status other than normal or Enter leaves both fields of the reply unset, which is what
    // `cancelled()` tests.
    if (!is_normal(status)) return {.enter = is_enter(status)};
    return {.value = text_of(runtime::item(result, 1))};
}

Reply<Point3> get_point(std::string_view prompt, std::optional<Point3> base) {
    const py::object point = api("QxGePoint3d")();
    // The host writes the picked point into `point` and returns the status alone, so `point` is
    // read only after a normal status.
    const py::object status = api("qxedGetPoint")(base ? point3d(*base) : py::none(), prompt, point);
    if (!is_normal(status)) return {.enter = is_enter(status)};
    return {.value = read_point(point)};
}

std::optional<std::string> ask_entry(std::string_view prompt, std::string_view shown_default, Blanks blanks) {
    const auto entry = get_string(fmt::format("\n{} <{}>: ", prompt, shown_default), blanks);
    if (!entry) return std::nullopt;
    // An entry of blanks alone ends up empty here, so callers that test `empty()` treat it like
    // Enter.
    return std::string(trim(*entry));
}

std::optional<double> ask_positive(std::string_view prompt, double fallback) {
    const auto entry = ask_entry(prompt, _fmt(fallback));
    if (!entry) return std::nullopt;
    return parse_positive(*entry).value_or(fallback);
}

std::optional<double> ask_number(std::string_view prompt, double fallback, std::string_view notice) {
    return ask_number(prompt, _fmt(fallback), fallback, notice);
}

std::optional<double> ask_number(std::string_view prompt, std::string_view shown_default, double fallback,
                                 std::string_view notice) {
    const auto entry = ask_entry(prompt, shown_default);
    if (!entry) return std::nullopt;
    const auto number = parse_entry(*entry);
    // An empty entry is a deliberate choice of the default and stays silent; the notice is for
    // text that was typed but could not be read.
    if (!number && !entry->empty() && !notice.empty()) print(notice);
    return number.value_or(fallback);
}

std::string unreadable_notice(std::string_view shown_default) {
    return fmt::format("\n  (niepoprawna liczba — uzyto {})", shown_default);
}

std::optional<std::int64_t> _pytaj_int(std::string_view prompt, std::int64_t fallback) {
    const std::string shown = fmt::to_string(fallback);
    const auto entry = ask_entry(prompt, shown);
    if (!entry) return std::nullopt;
    const auto number = parse_truncated(*entry);
    if (!number && !entry->empty()) print(unreadable_notice(shown));
    // An empty optional compares as less than any number, so `*number` is reached only when there
    // is one. With a fallback of 5, an entry of 12 gives 12, while 0, -3 and Enter give 5.
    return number > 0 ? *number : fallback;
}

std::optional<Point3> _pytaj_punkt(std::string_view prompt, std::optional<Point3> base) {
    return get_point(fmt::format("\n{}", prompt), base).value;
}

}  // namespace qorv::host
