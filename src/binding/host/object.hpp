// Objects of the drawing's database. An object left open or used after its close crashes the host, so each
// has exactly one owner, which closes it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "binding/runtime/python.hpp"

namespace qorv::host {

enum class Mode { Read, Write };

/// QxDb.kForRead or QxDb.kForWrite.
py::object open_mode(Mode mode);

/// Names an object whether it is open or not.
class ObjectId {
public:
    explicit ObjectId(py::object id) : id_(std::move(id)) {}

    bool is_null() const { return runtime::truth(id_.attr("isNull")()); }
    bool operator==(const ObjectId& other) const { return id_.equal(other.id_); }

    const py::object& native() const { return id_; }

private:
    py::object id_;
};

/// An object that is open, or new and not yet in the database.
class Object {
public:
    explicit Object(py::object object) : object_(std::move(object)) {}
    Object(Object&&) noexcept = default;
    Object& operator=(Object&& other) noexcept;
    ~Object() { close(); }

    ObjectId id() const { return ObjectId(call("objectId")); }
    std::string class_name() const { return runtime::type_name(object_); }

    /// Needs write access.
    [[nodiscard]] bool erase();

    /// Closes before the end of the scope; the owner is empty afterwards.
    void close() noexcept;

    /// Hands the object, still open, to a Python caller who will close it.
    [[nodiscard]] py::object release() { return std::move(object_); }

    const py::object& native() const { return object_; }

    /// A method of the host's object, for the binding's own files.
    template <class... Arguments>
    py::object call(const char* method, Arguments&&... arguments) const {
        return object_.attr(method)(std::forward<Arguments>(arguments)...);
    }

private:
    py::object object_;
};

/// Takes over the object of an opening call's (status, object) pair. One that came back beside a bad status
/// is closed again.
std::optional<Object> take_opened(const py::object& result);

/// The same, as an owner of the given kind.
template <class Owner>
std::optional<Owner> take_opened_as(const py::object& result) {
    auto object = take_opened(result);
    if (!object) return std::nullopt;
    return Owner(std::move(*object));
}

}  // namespace qorv::host
