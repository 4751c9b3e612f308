// qorv_akustyka_impl: a room's reverberation, judged by PN-B-02151-4.
#include "analysis/acoustics/command.hpp"
#include "analysis/acoustics/selftest.hpp"
#include "binding/host/command.hpp"

using namespace qorv;
using namespace qorv::acoustics;

// Registers the host's room acoustics command, its self-test command and a plain selftest
// function. The folder search is set up before the libraries object is built, and the three
// registered closures then share that one object's contents by copy.
QORV_MODULE(qorv_akustyka_impl, module) {
    module.search_own_folder_first();
    const suite::AcousticLibraries libraries(module);
    host::import_binding(module);

    // Captured by value here and below, because the closures are called long after this
    // initialiser's local object is gone.
    module.def("selftest", [libraries] { return selftest(libraries).result(); });

    host::add_command(module, {.function = "akustyka",
                               .local_name = "QORV_AKUSTYKA",
                               .global_name = "QORV_ACOUSTICS",
                               .flow = [libraries] { akustyka(libraries); },
                               .error_line = host::tagged_error("Akustyka")});
    host::add_command(module, {.function = "akustyka_test",
                               .local_name = "QORV_AKUSTYKA_TEST",
                               .global_name = "QORV_ACOUSTICS_TEST",
                               .flow = [libraries] { akustyka_test(libraries); },
                               .error_line = host::tagged_error("AKUSTYKA TEST"),
                               .envelope = host::Envelope::SelfTest});
}
