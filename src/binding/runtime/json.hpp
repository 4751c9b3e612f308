// A JSON object that keeps, untouched, the members that its user knows nothing about.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

class JsonObject {
public:
    JsonObject() = default;

    /// Nothing when the text holds another kind of value; raises ValueError when it is no JSON.
    static std::optional<JsonObject> parse(std::string_view text);

    /// From a map with texts for keys.
    template <class Map>
    static JsonObject of(const Map& members) {
        return JsonObject(py::cast(members));
    }

    /// The member, if it is there and is a text.
    std::optional<std::string> text(const char* key) const;
    void set(const char* key, std::string_view text);

    /// Sorted keys, letters unescaped; `indent` blanks a level, or without it all on one line.
    std::string serialise(std::optional<int> indent = 2) const;

    const py::dict& native() const { return members_; }

private:
    explicit JsonObject(py::dict members) : members_(std::move(members)) {}

    py::dict members_;
};

}  // namespace qorv::runtime

template <>
struct pybind11::detail::type_caster<qorv::runtime::JsonObject> {
    static constexpr auto name = const_name("dict");

    static handle cast(const qorv::runtime::JsonObject& object, return_value_policy, handle) {
        return object.native().inc_ref();
    }
};
