// An XML document as a read-only tree of elements. The elements lie in one array in document order, so
// nothing here recurses, however deep a file nests.
//
// Features nested in one another each hold everything below them, so reading them all would take time and
// memory by the square of the file's size. A document therefore lets itself be read only a few times over;
// after that its elements raise ValueError.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace qorv::xml {

struct Tree;

/// What to look for: a local name in one namespace, or in any.
struct Name {
    std::string_view local;
    std::optional<std::string_view> space;
};

/// Valid as long as its document. Elements compare by their place in it.
class Element {
public:
    Element(const Tree& tree, std::size_t index) : tree_(&tree), index_(index) {}

    std::string_view local_name() const;
    bool is(const Name& name) const;

    /// The character data up to the first child.
    std::string_view text() const;

    /// An attribute without a prefix; empty when there is none.
    std::string_view attribute(std::string_view name) const;

    /// The first value of that attribute that is not empty, on this element or below it.
    std::string_view first_attribute(std::string_view name) const;

    std::optional<Element> parent() const;
    bool encloses(Element other) const;

    std::optional<Element> child(const Name& name) const;
    std::vector<Element> children(const Name& name) const;

    // These search the element itself and everything below it, in document order.
    std::optional<Element> find(const Name& name) const;
    std::vector<Element> find_all(const Name& name) const;
    std::vector<Element> find_all(std::span<const Name> names) const;

    friend auto operator<=>(Element, Element) = default;

private:
    const Tree* tree_;
    std::size_t index_;
};

class Document {
public:
    explicit Document(std::shared_ptr<const Tree> tree) : tree_(std::move(tree)) {}

    Element root() const& { return {*tree_, 0}; }
    Element root() const&& = delete;

private:
    std::shared_ptr<const Tree> tree_;
};

}  // namespace qorv::xml
