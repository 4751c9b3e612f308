#include "diagnostics/report/report.hpp"

#include <fmt/format.h>

#include <ranges>

#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/interpreter.hpp"
#include "binding/runtime/program.hpp"
#include "binding/suite/boot.hpp"
#include "common/text.hpp"

namespace qorv::diagnostics {
namespace {

void _p(const std::string& line) { host::print('\n' + line); }

void print_interpreter() {
    if (const auto failure = runtime::attempt([] { _p("python.exe : " + runtime::executable_path()); }))
        _p(fmt::format("python.exe : (blad: {})", failure->message()));
    runtime::ignore_errors([] {
        const std::string version = runtime::version_text();
        _p(fmt::format("wersja     : {}", split_words(version).at(0)));
    });
    _p("PYTHONHOME : " + runtime::environment_variable("PYTHONHOME").value_or("(brak)"));
}

void print_com_client() {
    const auto failure = runtime::attempt([] {
        runtime::import("win32com.client");
        _p("win32com.client: OK");
    });
    if (failure) _p(fmt::format("win32com.client: BLAD ({})", failure->summary()));
}

void print_com() {
    const auto failure =
        runtime::attempt([] { _p("win32com   : OK -> " + runtime::module_file("win32com")); });
    if (failure) return _p(fmt::format("win32com   : BRAK ({})  <- COM NIEDOSTEPNY", failure->summary()));
    print_com_client();
}

void print_search_path() {
    _p("sys.path[:4]:");
    const auto entries = runtime::module_search_path();
    for (const std::string& entry : entries | std::views::take(4)) _p("   " + entry);
}

/// One line for a program to read. It judges the package alone, not its client.
void print_verdict() {
    const bool has_com = !runtime::attempt([] { runtime::import("win32com"); });
    _p(fmt::format("QORV-DIAG-VERDICT: python={} pywin32={}", runtime::executable_path(),
                   has_com ? "OK" : "BRAK"));
}

}  // namespace

void diag() {
    suite::zdarzenie("QORV_DIAG");
    _p("===== QORV_DIAG — srodowisko Pythona Tolvaris =====");
    print_interpreter();
    print_com();
    print_search_path();
    print_verdict();
}

}  // namespace qorv::diagnostics
