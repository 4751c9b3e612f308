// qorv_rynek: the active market of the installation.
#include "binding/runtime/module.hpp"

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/boot.hpp"
#include "market/market.hpp"
#include "market/selftest.hpp"

using namespace qorv;
using namespace qorv::market;

namespace {

/// Callers may pass any value as a code.
std::string code_from(const py::object& value) {
    // None, 0 and values that raise when converted give an empty code, which znormalizuj turns
    // into the default market.
    return runtime::or_else([&] { return runtime::truth(value) ? runtime::to_text(value) : std::string(); },
                            "");
}

// Falls back to the module's own folder when the installation folder cannot be had.
std::string _install_dir(const runtime::Module& module) {
    const auto folder = runtime::or_nothing(suite::install_dir);
    return folder ? *folder : module.folder();
}

std::string folder_from(const py::object& base, const runtime::Module& module) {
    // An empty path counts as no path, just like None.
    return runtime::truth(base) ? runtime::to_path(base) : _install_dir(module);
}

}  // namespace

QORV_MODULE(qorv_rynek, module) {
    module.set("RYNKI", runtime::as_tuple(RYNKI));
    module.set("DOMYSLNY", DOMYSLNY);
    module.set("CURRENT_FILE", CURRENT_FILE);
    module.set("POLE", POLE);
    module.set("ENDONIM", runtime::as_dict(ENDONIM));
    module.set("FLAGA", runtime::as_dict(FLAGA));

    // " de " gives "DE" and 7 gives "PL". The result views a constant, so it outlives the
    // temporary code.
    module.def(
        "znormalizuj", [](const py::object& v) { return znormalizuj(code_from(v)); }, "v"_a);
    module.def(
        "rynek",
        [module](const py::object& base) {
            // rynek does not fail, but working out the folder from an odd `base` can, so that is
            // covered here.
            return runtime::or_else([&] { return rynek(folder_from(base, module)); }, DOMYSLNY);
        },
        "base"_a = py::none());
    module.def(
        "ustaw_rynek",
        [module](const py::object& kod, const py::object& base) {
            // Unguarded, unlike the reader above: a caller must learn that the market was not
            // stored.
            return ustaw_rynek(code_from(kod), folder_from(base, module));
        },
        "kod"_a, "base"_a = py::none());
    // The module is captured by value because the function is called after this block has ended.
    module.def("selftest", [module] { return selftest(module).result(); });

    if (module.is_program()) selftest(module).finish_program("qorv_rynek self-test");
}
