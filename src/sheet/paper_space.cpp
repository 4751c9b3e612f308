/*
 * Gets a command into paper space and opens that space for it. A command started elsewhere shows a
 * question and, if the user agrees, is queued to start again on the layout, while the present run
 * simply ends. The wording comes from the caller, in a SpaceQuestion or as message arguments.
 */
#include "sheet/paper_space.hpp"

#include <fmt/format.h>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/host/queue.hpp"
#include "binding/runtime/guard.hpp"
#include "common/text.hpp"

namespace qorv::sheet {
namespace {

enum class Answer { Przelacz, Zamknij };

Answer _pytanie_przestrzen(const SpaceQuestion& question) {
    // The command line gets a copy, for a host that can show no window.
    for (const std::string_view line : split(question.text, '\n')) {
        if (!trim(line).empty()) host::print(fmt::format("\n[{}] {}", question.command, line));
    }
    // With no window there is no way to agree, so the printed text is the whole answer and nothing
    // is queued.
    if (!dialog::is_available()) return Answer::Zamknij;

    // Declining is the starting value: closing the window in any way other than through accept
    // leaves it so.
    Answer wynik = Answer::Zamknij;
    const dialog::Window window(question.title);
    const auto accept = [&] {
        wynik = Answer::Przelacz;
        window.close();
    };
    window.label(question.text, {.justify = "left", .padx = 18, .pady = 14}).pack({.fill = "x"});
    const auto buttons = window.frame({.padx = 14, .pady = 12}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {question.switch_caption, accept, 20},
                                 {question.close_caption, window.closer()});
    window.run();
    return wynik;
}

/// The space cannot change under a running command, so both steps are queued.
void _przelacz_i_uruchom(const SpaceQuestion& question) {
    const auto failure = runtime::attempt([&] {
        // A space acts as Enter on the command line. TILEMODE 0 leaves model space, and the last
        // space starts the command. A false result and a throw are reported with different
        // messages.
        if (!host::try_queue_command(fmt::format("TILEMODE 0 {} ", question.command)))
            host::print(question.no_document);
    });
    if (failure) host::print(question.switch_failed(failure->message()));
}

}  // namespace

void offer_paper_space(const SpaceQuestion& question) {
    if (_pytanie_przestrzen(question) == Answer::Przelacz) _przelacz_i_uruchom(question);
}

// Enter is tested first because it brings no point of its own.
std::optional<Point3> ask_anchor(std::string_view prompt) {
    const auto reply = host::get_point(prompt);
    return reply.enter ? Point3{} : reply.value;
}

std::optional<host::BlockRecord> open_paper_space(const host::Database& db, std::string_view no_block_table,
                                                  std::string_view no_paper_space) {
    const auto table = db.block_table(host::Mode::Read);
    auto space = table ? table->paper_space(host::Mode::Write) : std::nullopt;
    // Which message is printed depends on how far the opening got: the block table comes first,
    // and the space is looked up in it.
    if (!space) host::print(table ? no_paper_space : no_block_table);
    return space;
}

}  // namespace qorv::sheet
