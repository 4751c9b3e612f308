#include "market/market.hpp"

#include <algorithm>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/text.hpp"

namespace qorv::market {

std::string_view znormalizuj(std::string_view code) {
    const auto found = std::ranges::find(RYNKI, to_upper(trim(code)));
    return found != RYNKI.end() ? *found : DOMYSLNY;
}

runtime::JsonObject _current(std::string_view folder) {
    std::optional<runtime::JsonObject> state;
    const auto failure = runtime::attempt([&] {
        state = runtime::JsonObject::parse(
            runtime::read_text(runtime::join_path(folder, CURRENT_FILE), "utf-8-sig"));
    });
    // A missing file and content that is no JSON text hold no keys to keep. Any other failure (no access, no
    // memory) may hide keys, so the writer must not replace the file.
    if (failure && !failure->is("FileNotFoundError") && !failure->is("ValueError")) failure->rethrow();
    return state.value_or(runtime::JsonObject());
}

std::string_view rynek(std::string_view folder) {
    return runtime::or_else([&] { return znormalizuj(_current(folder).text(POLE).value_or("")); }, DOMYSLNY);
}

std::string_view ustaw_rynek(std::string_view code, std::string_view folder) {
    const std::string_view market = znormalizuj(code);
    runtime::JsonObject state = _current(folder);
    state.set(POLE, market);

    const std::string draft = runtime::make_temporary_file(folder, ".cur.tmp");
    runtime::write_text(draft, state.serialise());
    runtime::replace_file(draft, runtime::join_path(folder, CURRENT_FILE));
    return market;
}

}  // namespace qorv::market
