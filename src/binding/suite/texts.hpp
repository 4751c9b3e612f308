// qorv_teksty, the suite's table of localised texts.
#pragma once

#include <string>
#include <string_view>

#include "binding/runtime/module.hpp"

namespace qorv::suite {

/// For the body of a module that uses text keys: it does not load without the table.
void require_texts(runtime::Module& module);

namespace detail {
std::string text(const py::tuple& lookup, const py::tuple& values);
}

/// The text of a key in the active market. Values fill its template as Python's `%` does.
template <class... Values>
std::string T(std::string_view key, const Values&... values) {
    return detail::text(py::make_tuple(key), py::make_tuple(values...));
}

/// The same for a given market.
template <class... Values>
std::string market_text(std::string_view market, std::string_view key, const Values&... values) {
    return detail::text(py::make_tuple(key, market), py::make_tuple(values...));
}

}  // namespace qorv::suite
