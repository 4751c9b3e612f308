#include "common/xml.hpp"

#include <algorithm>

#include "common/errors.hpp"
#include "common/xml_tree.hpp"

namespace qorv::xml {
namespace {

void spend(const Tree& tree, std::size_t steps) {
    if (steps > tree.allowance)
        throw ValueError("Obiekty w pliku sa zbyt gleboko zagniezdzone jeden w drugim.");
    tree.allowance -= steps;
}

std::string_view handed_out(const Tree& tree, std::string_view text) {
    spend(tree, text.size());
    return text;
}

/// The nodes of a local name in the subtree of `top`.
std::span<const std::size_t> occurrences(const Tree& tree, std::size_t top, std::string_view local) {
    const auto found = tree.occurrences.find(local);
    if (found == tree.occurrences.end()) return {};
    const std::vector<std::size_t>& nodes = found->second;
    return {std::ranges::lower_bound(nodes, top), std::ranges::lower_bound(nodes, tree.nodes[top].end)};
}

std::string_view attribute_of_nodes(const Tree& tree, std::size_t first, std::size_t end,
                                    std::string_view name) {
    for (std::size_t i = tree.nodes[first].attributes; i < tree.nodes[end].attributes; ++i) {
        spend(tree, 1);
        const Tree::Attribute& attribute = tree.attributes[i];
        if (attribute.name == name && !attribute.value.empty()) return handed_out(tree, attribute.value);
    }
    return {};
}

}  // namespace

std::string_view Element::local_name() const { return tree_->nodes[index_].tag->local; }

bool Element::is(const Name& name) const {
    spend(*tree_, 1);
    const Tree::Tag& tag = *tree_->nodes[index_].tag;
    return tag.local == name.local && (!name.space || tag.space == *name.space);
}

std::string_view Element::text() const {
    const std::size_t start = tree_->nodes[index_].text;
    const std::size_t end = tree_->nodes[index_ + 1].text;
    return handed_out(*tree_, std::string_view(tree_->text).substr(start, end - start));
}

std::string_view Element::attribute(std::string_view name) const {
    return attribute_of_nodes(*tree_, index_, index_ + 1, name);
}

std::string_view Element::first_attribute(std::string_view name) const {
    return attribute_of_nodes(*tree_, index_, tree_->nodes[index_].end, name);
}

std::optional<Element> Element::parent() const {
    if (index_ == 0) return std::nullopt;
    spend(*tree_, 1);
    return Element(*tree_, tree_->nodes[index_].parent);
}

bool Element::encloses(Element other) const {
    return index_ < other.index_ && other.index_ < tree_->nodes[index_].end;
}

std::optional<Element> Element::child(const Name& name) const {
    for (std::size_t i = index_ + 1; i < tree_->nodes[index_].end; i = tree_->nodes[i].end) {
        if (const Element element(*tree_, i); element.is(name)) return element;
    }
    return std::nullopt;
}

std::vector<Element> Element::children(const Name& name) const {
    std::vector<Element> found;
    for (std::size_t i = index_ + 1; i < tree_->nodes[index_].end; i = tree_->nodes[i].end) {
        if (const Element element(*tree_, i); element.is(name)) found.push_back(element);
    }
    return found;
}

std::optional<Element> Element::find(const Name& name) const {
    for (const std::size_t i : occurrences(*tree_, index_, name.local)) {
        if (const Element element(*tree_, i); element.is(name)) return element;
    }
    return std::nullopt;
}

std::vector<Element> Element::find_all(const Name& name) const { return find_all(std::span(&name, 1)); }

std::vector<Element> Element::find_all(std::span<const Name> names) const {
    std::vector<Element> found;
    for (const Name& name : names) {
        for (const std::size_t i : occurrences(*tree_, index_, name.local)) {
            if (const Element element(*tree_, i); element.is(name)) found.push_back(element);
        }
    }
    if (names.size() > 1) std::ranges::sort(found);
    return found;
}

}  // namespace qorv::xml
