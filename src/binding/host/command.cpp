#include "binding/host/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/suite/boot.hpp"
#include "binding/suite/texts.hpp"

namespace qorv::host {
namespace {

void run(const Command& command) {
    if (command.envelope == Envelope::None) return command.flow();

    const bool reported = command.envelope == Envelope::Full;
    if (reported) suite::zdarzenie(command.local_name);
    if (const auto failure = runtime::attempt(command.flow)) {
        if (reported) suite::blad(command.local_name, *failure);
        print(command.error_line(*failure));
    }
}

}  // namespace

ErrorLine tagged_error(std::string tag) {
    return [tag = std::move(tag)](const runtime::Failure& failure) {
        return fmt::format("\n[{} BLAD] {}: {}", tag, failure.type_name(), failure.message());
    };
}

ErrorLine keyed_error(std::string key) {
    return [key = std::move(key)](const runtime::Failure& failure) {
        return suite::T(key, failure.type_name(), failure.message());
    };
}

void import_binding(runtime::Module& module) {
    module.import_all("pyvomt.core.runtime");
    module.import_all("pyvomt.pyqxrx");
}

void add_command(runtime::Module& module, Command command) {
    if (command.global_name == nullptr) command.global_name = command.local_name;
    if (!command.error_line) command.error_line = tagged_error(command.local_name);

    py::options options;
    options.disable_function_signatures();  // the host shows the documentation as it is
    module.def(
        command.function, [command] { run(command); }, command.description);
    const py::object decorate = module.get("command")(
        "local_name"_a = command.local_name, "global_name"_a = command.global_name, "group_name"_a = "QORV");
    module.set(command.function, decorate(module.get(command.function)));
}

void print_summary(const runtime::SelfTest& test) {
    print(fmt::format("\nPODSUMOWANIE: {}/{} PASS", test.passed(), test.total()));
    for (const auto& check : test.checks()) {
        if (!check.passed) print(fmt::format("\n  [FAIL] {}", check.name));
    }
}

}  // namespace qorv::host
