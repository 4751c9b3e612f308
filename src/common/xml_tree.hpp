// The storage behind an XML document: written by the reader, read by xml::Element.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorv::xml {

/// A map that is searched without a copy of the key.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

struct Tree {
    struct Tag {
        std::string space;
        std::string local;
    };

    struct Attribute {
        std::string name;
        std::string value;
    };

    /// A node's text and attributes end where those of the next node begin.
    struct Node {
        const Tag* tag;
        std::size_t parent;
        std::size_t end;  ///< the first node that is not below this one
        std::size_t text;
        std::size_t attributes;
    };

    std::vector<Node> nodes;  ///< in document order, followed by one that only marks the ends
    std::string text;
    std::vector<Attribute> attributes;
    TextMap<Tag> tags;

    /// The nodes of each local name, ascending: a search costs the same in a subtree of any size.
    TextMap<std::vector<std::size_t>> occurrences;

    /// How many more nodes, attributes and characters may be looked at.
    mutable std::size_t allowance = 0;
};

}  // namespace qorv::xml
