#include "common/xml_reader.hpp"

#include <expat.h>
#include <fmt/format.h>

#include <exception>
#include <new>

#include "common/code_page.hpp"
#include "common/xml_tree.hpp"

namespace qorv::xml {
namespace {

/// Stands between the namespace and the local name in what expat reports.
constexpr char separator = '}';

/// Expat copies what it is given, so a large text goes in by slices.
constexpr std::size_t slice_size = 1 << 16;

/// Bytes of a file for each of its elements; GML seldom has fewer.
constexpr std::size_t usual_element_size = 40;

// The allowance for reading a tree. A sound file is gone through once or twice.
constexpr std::size_t allowance_of_any_file = 8'000'000;
constexpr std::size_t allowance_per_byte = 4;

int describe_encoding(void*, const XML_Char* name, XML_Encoding* encoding) {
    const auto page = code_page_named(name);
    if (!page) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) {
        const auto character = character_of(static_cast<unsigned char>(byte), *page);
        encoding->map[byte] = character ? static_cast<int>(*character) : -1;
    }
    return XML_STATUS_OK;
}

class Reader {
public:
    /// Without an encoding, the document's own declaration holds.
    Reader(const char* encoding, std::size_t size)
        : parser_(XML_ParserCreateNS(encoding, separator), XML_ParserFree) {
        XML_Parser parser = parser_.get();
        if (parser == nullptr) throw std::bad_alloc();
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, handler<&Reader::open>, handler<&Reader::close>);
        XML_SetCharacterDataHandler(parser, handler<&Reader::add_text>);
        XML_SetSkippedEntityHandler(parser, handler<&Reader::refuse_entity>);
        XML_SetExternalEntityRefHandler(parser, [](auto...) -> int { return XML_STATUS_ERROR; });
        XML_SetUnknownEncodingHandler(parser, describe_encoding, nullptr);

        // Room that stays unused costs less than copying arrays as they grow.
        tree_->text.reserve(size);
        tree_->nodes.reserve(size / usual_element_size);
        tree_->allowance = allowance_of_any_file;
    }

    void feed(std::string_view bytes) {
        tree_->allowance += allowance_per_byte * bytes.size();
        for (std::size_t at = 0; at < bytes.size(); at += slice_size)
            parse(bytes.substr(at, slice_size), false);
    }

    Document finish() {
        parse({}, true);
        add_node(nullptr);
        return Document(std::move(tree_));
    }

private:
    /// No exception may pass through expat's C frames: it is kept until the parser has returned.
    template <auto step, class... Arguments>
    static void handler(void* self, Arguments... arguments) {
        Reader& reader = *static_cast<Reader*>(self);
        if (reader.failure_) return;
        try {
            (reader.*step)(arguments...);
        } catch (...) {
            reader.failure_ = std::current_exception();
            XML_StopParser(reader.parser_.get(), XML_FALSE);
        }
    }

    void parse(std::string_view slice, bool last) {
        const auto status = XML_Parse(parser_.get(), slice.data(), static_cast<int>(slice.size()), last);
        if (failure_) std::rethrow_exception(failure_);
        if (status != XML_STATUS_OK) fail(XML_GetErrorCode(parser_.get()));
    }

    [[noreturn]] void fail(XML_Error code) const {
        if (code == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
        const std::uint64_t line = XML_GetCurrentLineNumber(parser_.get());
        const std::uint64_t column = XML_GetCurrentColumnNumber(parser_.get());
        throw ParseError(fmt::format("{}: line {}, column {}", XML_ErrorString(code), line, column), code,
                         line, column);
    }

    const Tree::Tag& tag_named(std::string_view name) {
        if (const auto known = tree_->tags.find(name); known != tree_->tags.end()) return known->second;
        const std::size_t cut = name.rfind(separator);
        Tree::Tag& tag = tree_->tags[std::string(name)];
        if (cut != name.npos) tag.space = name.substr(0, cut);
        tag.local = cut != name.npos ? name.substr(cut + 1) : name;
        return tag;
    }

    void add_node(const Tree::Tag* tag) {
        tree_->nodes.push_back({tag, current_, 0, tree_->text.size(), tree_->attributes.size()});
        current_ = tree_->nodes.size() - 1;
    }

    void open(const XML_Char* name, const XML_Char** attributes) {
        const Tree::Tag& tag = tag_named(name);
        add_node(&tag);
        tree_->occurrences[tag.local].push_back(current_);
        for (; *attributes != nullptr; attributes += 2) {
            const std::string_view key = attributes[0];
            if (key.find(separator) == key.npos)
                tree_->attributes.push_back({std::string(key), attributes[1]});
        }
    }

    void close(const XML_Char*) {
        Tree::Node& node = tree_->nodes[current_];
        node.end = tree_->nodes.size();
        current_ = node.parent;
    }

    void add_text(const XML_Char* text, int size) {
        const bool before_first_child = current_ + 1 == tree_->nodes.size();
        if (before_first_child) tree_->text.append(text, static_cast<std::size_t>(size));
    }

    void refuse_entity(const XML_Char*, int) { fail(XML_ERROR_UNDEFINED_ENTITY); }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    std::shared_ptr<Tree> tree_ = std::make_shared<Tree>();
    std::size_t current_ = 0;
    std::exception_ptr failure_;
};

/// The first "<?xml ... ?>" of a text, wherever it stands; empty when there is none.
std::string_view first_declaration(std::string_view text) {
    for (std::size_t start; (start = text.find("<?xml")) != text.npos;) {
        const std::size_t last = text.find('>', start);
        if (last == text.npos) break;
        if (text[last - 1] == '?') return text.substr(start, last + 1 - start);
        text.remove_prefix(last);
    }
    return {};
}

}  // namespace

Document read(const std::function<std::string()>& next_block, std::size_t size) {
    Reader reader(nullptr, size);
    for (std::string block; !(block = next_block()).empty();) reader.feed(block);
    return reader.finish();
}

Document read_decoded(std::string_view text) {
    Reader reader("UTF-8", text.size());
    if (const std::string_view declaration = first_declaration(text); !declaration.empty()) {
        const auto start = static_cast<std::size_t>(declaration.data() - text.data());
        reader.feed(text.substr(0, start));
        reader.feed(R"(<?xml version="1.0"?>)");
        text.remove_prefix(start + declaration.size());
    }
    reader.feed(text);
    return reader.finish();
}

}  // namespace qorv::xml
