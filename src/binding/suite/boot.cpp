/*
 * Forwards each call to a function of `qorv_boot` that is looked up by name at that moment. Usage
 * notes and error reports swallow failures, so commands can send them unguarded; the other calls
 * let errors through.
 */
#include "binding/suite/boot.hpp"

#include "binding/runtime/files.hpp"

namespace qorv::suite {
namespace {

py::object boot(const char* function) { return runtime::import("qorv_boot").attr(function); }

}  // namespace

void zdarzenie(std::string_view command) {
    // The import runs inside the guarded lambda, so a missing module is ignored just like a
    // failing call.
    runtime::ignore_errors([&] { boot("zdarzenie")(command); });
}

void blad(std::string_view command, const runtime::Failure& failure) {
    runtime::ignore_errors([&] { boot("blad")(command, failure.native()); });
}

void wbanner(std::string_view banner) { boot("wbanner")(banner); }

bool debug_wlaczony() { return runtime::truth(boot("debug_wlaczony")()); }
bool debug_ustaw(bool on) { return runtime::truth(boot("debug_ustaw")(on)); }

std::string install_dir() { return runtime::to_path(boot("install_dir")()); }

}  // namespace qorv::suite
