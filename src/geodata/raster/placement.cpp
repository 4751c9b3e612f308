/*
 * Places an image in three steps, each needing the result of the one before: load the definition,
 * file it in the database, then place an entity that refers to the filed id. Everything that can
 * be refused without touching the file is tested first. Expected refusals come back as a Placement
 * with a message.
 */
#include "geodata/raster/placement.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>
#include <variant>

#include "binding/host/images.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/downcast.hpp"
#include "binding/suite/texts.hpp"
#include "common/errors.hpp"

namespace qorv::raster {
namespace {

using suite::T;

/// By class names only: on an older build neither a cast nor a look into the image dictionary is safe.
bool _ma_raster(const host::Database& database) {
    const auto space = database.model_space(host::Mode::Read);
    auto entities = space ? space->walk() : std::nullopt;
    // Raises rather than answering false, since "no image found" would let osadz_raster skip the
    // test of the build.
    if (!entities) throw RuntimeError("nie otwarto obszaru modelu");
    for (; !entities->done(); entities->step()) {
        const auto entity = entities->open(host::Mode::Read);
        if (entity && host::is_image(*entity)) return true;
    }
    return false;
}

// A build number that cannot be found out compares as less than any number, and so counts as too
// old.
bool _multi_raster_ok() { return runtime::or_nothing(suite::build_num) >= CAST_SAFE_BUILD; }

/// Rows run downwards, so the left edge goes against them.
host::ImageFrame frame_of(const Affine& aff, const Footprint& footprint) {
    // For 100 × 50 pixels of 0.5 without rotation, u is (50, 0), and v is -(0, -0.5) × 50 = (0,
    // 25), pointing up from the lower-left corner.
    return {.origin = footprint.rog_ll,
            .u = aff.column_step() * footprint.dims.width,
            .v = -aff.row_step() * footprint.dims.height};
}

// A corner at (1000.25, 1976.0) gives QORV_GEO_1000_1976.
std::string entry_name(Point corner) {
    const auto whole = [](double value) { return std::trunc(value) + 0.0; };  // the sum turns -0 into 0
    return fmt::format("QORV_GEO_{:.0f}_{:.0f}", whole(corner.x), whole(corner.y));
}

}  // namespace

Placement osadz_raster(std::string_view path, const Georeference& geo) {
    if (!geo.footprint || geo.footprint->dims.is_empty()) return {false, T("georaster.msg_brak_wymiarow")};
    const Footprint& footprint = *geo.footprint;

    const auto database = host::Database::working();
    // The build matters only when the drawing already holds an image; the first one is placed on
    // any build.
    if (_ma_raster(database) && !_multi_raster_ok()) return {false, T("georaster.msg_multiraster")};

    auto definition = host::ImageDefinition::load(path);
    if (!definition) return {false, T("georaster.msg_blad_ladowania", path)};

    // The definition is moved from here and must not be used afterwards.
    const auto filed = std::move(*definition).file_in(database, entry_name(footprint.rog_ll));
    if (const auto* refusal = std::get_if<host::Refusal>(&filed))
        return {false, T("georaster.msg_slownik_niedostepny", refusal->status)};

    if (!host::place_image(database, std::get<host::ObjectId>(filed), frame_of(geo.aff, footprint)))
        return {false, "Nie udalo sie dodac obrazu do rysunku."};

    return {true, T("georaster.msg_osadzono", footprint.rog_ll.x, footprint.rog_ll.y, footprint.szer_swiat,
                    footprint.wys_swiat, geo.obrot_deg)};
}

}  // namespace qorv::raster
