#include "binding/runtime/json.hpp"

namespace qorv::runtime {

std::optional<JsonObject> JsonObject::parse(std::string_view text) {
    const py::object value = import("json").attr("loads")(text);
    if (!py::isinstance<py::dict>(value)) return std::nullopt;
    return JsonObject(value);
}

std::optional<std::string> JsonObject::text(const char* key) const {
    const py::object member = lookup(members_, key);
    if (!py::isinstance<py::str>(member)) return std::nullopt;
    return to_text(member);
}

void JsonObject::set(const char* key, std::string_view text) { members_[key] = text; }

std::string JsonObject::serialise(std::optional<int> indent) const {
    return to_text(import("json").attr("dumps")(members_, "indent"_a = indent, "sort_keys"_a = true,
                                                "ensure_ascii"_a = false));
}

}  // namespace qorv::runtime
