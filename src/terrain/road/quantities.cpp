/*
 * Turns a stretch of road into bill items in a fixed order: layers, earthworks, culvert. Volumes
 * are an area of the cross-section times the length, while a culvert is billed by its own length
 * and as one piece.
 */
#include "terrain/road/quantities.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qorv::road {

std::vector<BillItem> pozycje_przedmiaru(const Stretch& stretch) {
    std::vector<BillItem> bill;
    const auto add_volume = [&](std::string description, double area) {
        // A negative length makes only the total zero; the amount per metre remains.
        bill.push_back({std::move(description), "m3", area, area * std::max(stretch.length, 0.0)});
    };
    for (const auto& [name, thickness] : stretch.layers) {
        // A layer of 0.04 under a width of 7 is labelled 4 cm and gives 0.28 m3 per metre.
        add_volume(fmt::format("Nawierzchnia: {} (gr. {:.0f} cm)", name, thickness * 100.0),
                   stretch.carriageway_width * thickness);
    }
    if (const auto& earth = stretch.earthworks) add_volume("Roboty ziemne — " + earth->kind, earth->area);
    if (stretch.culvert) {
        const auto& [kind, opening_area, length] = *stretch.culvert;
        if (length) bill.push_back({fmt::format("Przepust {} — dlugosc", kind), "m", std::nullopt, *length});
        bill.push_back(
            {fmt::format("Przepust {} (swiatlo {:.2f} m2)", kind, opening_area), "szt", std::nullopt, 1.0});
    }
    return bill;
}

}  // namespace qorv::road
