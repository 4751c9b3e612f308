#include "market/selftest.hpp"

#include <set>

#include "binding/runtime/files.hpp"
#include "market/market.hpp"

namespace qorv::market {
namespace {

/// Through the exported function, since it is the one that takes values other than texts.
void check_codes(runtime::SelfTest& test, const runtime::Module& module) {
    const auto code_of = [&](const auto& value) {
        return runtime::to_text(module.get("znormalizuj")(value));
    };
    test.chk("'pl' -> PL", code_of("pl") == "PL");
    test.chk("' De ' -> DE", code_of(" De ") == "DE");
    test.chk("'ro' -> RO", code_of("ro") == "RO");
    test.chk("None -> PL", code_of(std::nullopt) == "PL");
    test.chk("'xx' -> PL (nieznany)", code_of("xx") == "PL");
    test.chk("123 -> PL (nie-str)", code_of(123) == "PL");
}

void check_state_file(runtime::SelfTest& test) {
    const runtime::TemporaryFolder work("rynek_");
    const std::string inst = runtime::join_path(work.path(), "inst");
    const std::string file = runtime::join_path(inst, CURRENT_FILE);
    runtime::make_folders(inst);
    test.chk("brak current.json -> PL", rynek(inst) == "PL");

    runtime::write_text(file, R"({"schema": 3, "narzedzia": "n001", "release": "x"})");
    test.chk("current bez 'rynek' -> PL (legacy)", rynek(inst) == "PL");

    ustaw_rynek("de", inst);
    test.chk("po ustaw DE -> rynek()==DE", rynek(inst) == "DE");
    const runtime::JsonObject state = _current(inst);
    test.chk("ustaw_rynek zachowal 'narzedzia'", state.text("narzedzia") == "n001", state);
    test.chk("ustaw_rynek zachowal 'release'", state.text("release") == "x", state);
    test.chk("ustaw_rynek('zzz') -> PL", ustaw_rynek("zzz", inst) == "PL" && rynek(inst) == "PL");

    runtime::write_text(file, "{ to nie json");
    test.chk("uszkodzony current -> PL", rynek(inst) == "PL");
}

void check_labels(runtime::SelfTest& test, const char* name, const Labels& labels) {
    std::set<std::string_view> codes;
    for (const auto& [code, label] : labels) codes.insert(code);
    test.chk(name, codes == std::set(RYNKI.begin(), RYNKI.end()), codes);
}

}  // namespace

runtime::SelfTest selftest(const runtime::Module& module) {
    runtime::SelfTest test;
    check_codes(test, module);
    check_state_file(test);
    check_labels(test, "ENDONIM pokrywa 3 rynki", ENDONIM);
    check_labels(test, "FLAGA pokrywa 3 rynki", FLAGA);
    return test;
}

}  // namespace qorv::market
