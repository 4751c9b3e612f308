// The XML reader, fed in pieces of a size that the length of the input chooses, and then as one decoded text.
#include "common/xml_reader.hpp"

#include <algorithm>

#include "common/errors.hpp"
#include "input.hpp"

using namespace qorv;

namespace {

/// The elements of a few names, with their text, attributes and parents, so that a broken link is followed.
void visit(xml::Element root) {
    static_cast<void>(root.first_attribute("id"));
    for (const std::string_view local : {root.local_name(), std::string_view("a"), std::string_view("b")}) {
        for (const xml::Element element : root.find_all(xml::Name{local})) {
            static_cast<void>(element.text());
            static_cast<void>(element.attribute("a"));
            fuzz::require(!element.parent() || element.parent()->encloses(element));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t piece = 1 + size % 64 * 97;
    const std::string_view text = fuzz::as_text(data, size);
    try {
        std::size_t at = 0;
        const xml::Document document = xml::read(
            [&] {
                const std::string_view next = text.substr(std::min(at, text.size()), piece);
                at += piece;
                return std::string(next);
            },
            text.size());
        visit(document.root());
    } catch (const xml::ParseError&) {
    } catch (const ValueError&) {  // a tree that would cost too much to walk
    }
    try {
        const xml::Document document = xml::read_decoded(text);
        visit(document.root());
    } catch (const xml::ParseError&) {
    } catch (const ValueError&) {
    }
    return 0;
}
