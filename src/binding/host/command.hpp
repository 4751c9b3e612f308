// Registering a command, and the envelope that every command runs in.
#pragma once

#include <functional>
#include <string>

#include "binding/runtime/guard.hpp"
#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::host {

/// Makes the line that a command prints when its flow raised.
using ErrorLine = std::function<std::string(const runtime::Failure&)>;

/// "\n[<tag> BLAD] <type>: <message>".
ErrorLine tagged_error(std::string tag);

/// The text of a key, filled with the error's type and message.
ErrorLine keyed_error(std::string key);

enum class Envelope {
    Full,      ///< the usage event; an error goes to the suite's error sink and is printed
    SelfTest,  ///< an error is only printed
    None,      ///< the flow does what it needs itself
};

struct Command {
    const char* function;  ///< its name in the module
    const char* local_name;
    const char* global_name = nullptr;  ///< the local name when not given
    std::function<void()> flow;
    ErrorLine error_line;  ///< tagged with the local name when not given
    Envelope envelope = Envelope::Full;
    const char* description = "";  ///< the function's documentation
};

/// The first step of a command module's body: it does not load without the host's binding.
void import_binding(runtime::Module& module);

/// Registers the command in the group "QORV".
void add_command(runtime::Module& module, Command command);

/// The report of a self-test command: "PODSUMOWANIE: 26/26 PASS" and a line for each failed check.
void print_summary(const runtime::SelfTest& test);

}  // namespace qorv::host
