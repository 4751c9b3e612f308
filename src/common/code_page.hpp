// The two single-byte encodings in which Polish files still arrive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorv {

enum class CodePage { Windows1250, Latin2 };

/// By a name such as "windows-1250" or "ISO-8859-2", in either case.
std::optional<CodePage> code_page_named(std::string_view name);

/// Nothing for the five bytes that Windows-1250 leaves undefined.
std::optional<char32_t> character_of(unsigned char byte, CodePage page);

/// The bytes as UTF-8; nothing when one of them is undefined.
std::optional<std::string> decode(std::string_view bytes, CodePage page);

}  // namespace qorv
