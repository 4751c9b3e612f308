/*
 * Writes the takeoff's values as text: figures, labels, and the words for label contents, which
 * content_named also reads back.
 */
#include "takeoff/areas/figures.hpp"

#include <fmt/format.h>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"

namespace qorv::areas {

const char* word_of(Content content) {
    if (content == Content::Both) return "oba";
    return content == Content::Number ? "nr" : "pole";
}

Content content_named(std::string_view word) {
    for (const Content content : {Content::Number, Content::Area}) {
        if (word == word_of(content)) return content;
    }
    return Content::Both;
}

std::string figure(double value) { return with_comma(require_finite(value), 2); }

// Number 3 with 12.5 m² reads "3: 12,50 m²"; with Content::Number the area is not formatted at
// all.
std::string _etykieta_opisu(std::int64_t idx, double pole_m2, Content tresc) {
    if (tresc == Content::Number) return fmt::to_string(idx);
    const std::string area = figure(pole_m2) + " m²";
    return tresc == Content::Area ? area : fmt::format("{}: {}", idx, area);
}

}  // namespace qorv::areas
