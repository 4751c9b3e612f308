// qorv_wsf_impl: the full standard set of layers, by discipline.
#include "binding/host/command.hpp"
#include "binding/suite/standard_layers.hpp"
#include "binding/suite/texts.hpp"

using namespace qorv;

namespace {

// Fixed text, so it has to be kept in step by hand when the set of layers changes.
constexpr const char* description =
    "Warstwy Standard Full - pelny branzowy zestaw warstw (nazwy wg normy, kolory kolejne\n"
    "    ACI 1-255 do dostrojenia przez klienta). Wybor branz w oknie.";

// The message takes its values by position: the tag of the set, the type of the error, then its
// text.
std::string error_line(const runtime::Failure& failure) {
    return suite::T("warstwy.wsf_blad_ogolny", suite::full_set_tag(), failure.type_name(), failure.message());
}

}  // namespace

QORV_MODULE(qorv_wsf_impl, module) {
    module.search_own_folder_first();
    host::import_binding(module);
    // The set and the texts are required before the command is added, because its flow and its
    // error line draw on them.
    suite::require_full_set(module);
    suite::require_texts(module);

    host::add_command(module, {.function = "wsf",
                               .local_name = "QORV_WSF",
                               .global_name = "QORV_LAYERSTD_FULL",
                               .flow = suite::generate_full_set,
                               .error_line = error_line,
                               .description = description});
}
