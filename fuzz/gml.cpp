// The land-register parser on a file as loading meets it: read as it stands, and repaired when that fails.
#include <utility>

#include "common/errors.hpp"
#include "common/xml_reader.hpp"
#include "geodata/gml/parser.hpp"
#include "geodata/gml/repair.hpp"
#include "input.hpp"

using namespace qorv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::as_text(data, size);
    // The test sees the first 512 bytes at most; substr shortens the count for a smaller input.
    if (gml::is_web_page(bytes.substr(0, 512))) return 0;
    try {
        // The first source gives the whole input once and an empty string from then on, because
        // std::exchange empties its copy. The second copies the bytes afresh at each call, so
        // another reading can start from the beginning.
        const gml::Record record = gml::read_features(
            gml::read_repairing([whole = std::string(bytes)]() mutable { return std::exchange(whole, {}); },
                                bytes.size(), [&] { return std::string(bytes); }));
        for (const gml::Feature& feature : record.obiekty) {
            if (const auto* rings = std::get_if<gml::Rings>(&feature.geometry)) {
                fuzz::require(!rings->empty());
                for (const gml::Ring& ring : *rings) fuzz::require(ring.pts.size() >= 3);
            }
        }
    } catch (const xml::ParseError&) {
    } catch (const ValueError&) {
    }
    return 0;
}
