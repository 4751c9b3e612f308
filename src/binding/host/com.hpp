// The host's COM automation: the way to entities that its binding cannot type. Reading through COM and
// writing natively must never be interleaved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::host {

/// The vertices of a polyline of any kind, in plan.
struct ComVertices {
    Points points;
    bool whole;  ///< false when the host's numbers end part of the way through a vertex
};

/// An entity as COM shows it. A property that it lacks, or that cannot be read, gives nothing.
class ComEntity {
public:
    explicit ComEntity(py::object entity) : entity_(std::move(entity)) {}

    std::optional<double> number(const char* property) const;
    std::optional<bool> flag(const char* property) const;
    std::optional<std::string> text(const char* property) const;
    std::optional<Point3> point(const char* property) const;
    std::optional<std::vector<double>> numbers(const char* property) const;
    std::optional<Box> bounding_box() const;
    ComVertices vertices() const;

    const py::object& native() const { return entity_; }

private:
    py::object entity_;
};

class ComDocument {
public:
    explicit ComDocument(py::object document) : document_(std::move(document)) {}

    /// Raises when no entity has the handle.
    ComEntity entity(std::string_view handle) const {
        return ComEntity(document_.attr("HandleToObject")(handle));
    }

    /// Queues text for the command line.
    void send_command(std::string_view text) const { document_.attr("SendCommand")(text); }

    const py::object& native() const { return document_; }

private:
    py::object document_;
};

/// The active document. Raises when the runtime has no COM client or the host does not answer.
ComDocument _polacz_com();

/// The same, but it never starts a host, and gives nothing when none answers under either of its names.
std::optional<ComDocument> _com_doc();

/// True when the entity was deleted; never raises.
bool _skasuj_com(const ComDocument& document, std::string_view handle);

}  // namespace qorv::host
