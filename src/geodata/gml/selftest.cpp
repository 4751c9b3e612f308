/*
 * Runs the parser on a reference sample and on a small feature export, and prints what it finds
 * along the way. The sample's record goes through the count and axis checks, while the export is
 * written to a temporary file and parsed on its own, so its result does not depend on the sample.
 * A single PrintedChecks object gathers the outcomes, and its total is the value returned.
 */
#include "geodata/gml/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "binding/runtime/files.hpp"
#include "binding/runtime/printed_checks.hpp"
#include "binding/runtime/program.hpp"
#include "geodata/gml/parser.hpp"

namespace qorv::gml {
namespace {

using runtime::print_line;
using Counts = std::map<std::string_view, int>;

constexpr std::string_view parcel_type = "EGB_DzialkaEwidencyjna";

// Numbers of features found, with or without a geometry, since they are compared with `liczniki`
// and not with the entries.
constexpr std::pair<std::string_view, int> expected_counts[] = {
    {parcel_type, 14},
    {"EGB_Budynek", 7},
    {"EGB_PunktGraniczny", 92},
    {"EGB_KonturUzytkuGruntowego", 89},
    {"EGB_KonturKlasyfikacyjny", 63},
};

// The member element is not a gml:featureMember, so the search by the register's schema finds
// nothing and the export reader takes over. Positions are written northing first: 245000 565000
// must come out as x = 565000, y = 245000.
constexpr std::string_view MS = R"(<wfs:FeatureCollection xmlns:wfs="http://www.opengis.net/wfs/2.0"
    xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:ms="urn:qorv:ms">
  <wfs:member><ms:dzialki>
    <ms:ID_DZIALKI>126102_9.0004.1/2</ms:ID_DZIALKI>
    <ms:geom><gml:Polygon srsName="urn:ogc:def:crs:EPSG::2180"><gml:exterior><gml:LinearRing>
      <gml:posList srsDimension="2">
        245000 565000 245100 565000 245100 565100 245000 565100 245000 565000
      </gml:posList>
    </gml:LinearRing></gml:exterior></gml:Polygon></ms:geom>
  </ms:dzialki></wfs:member>
</wfs:FeatureCollection>)";

void print_counts(std::string_view title, const Counts& counts) {
    print_line(title);
    for (const auto& [typ, count] : counts) print_line(fmt::format("   {:<30} {}", typ, count));
}

// Only for an area: std::get throws for a boundary point. Both front() calls rely on the parser,
// which makes no entry of empty rings and keeps at least three points in a ring.
Point first_point(const Feature& area) { return std::get<Rings>(area.geometry).front().pts.front(); }

void check_counts(runtime::PrintedChecks& test, const Record& record) {
    // The record lists each type once, so the map loses no count.
    Counts found(record.liczniki.begin(), record.liczniki.end());
    Counts drawable;
    for (const Feature& feature : record.obiekty) ++drawable[feature.typ];
    print_counts("FEATURE (wszystkie znalezione):", found);
    print_counts("NARYSOWALNE (z geometria):", drawable);
    // Indexing the map gives 0 for a type that was not found, which then fails its check instead
    // of throwing. The zeros it inserts come after the printing and do not show there.
    for (const auto& [typ, expected] : expected_counts)
        test.chk(fmt::format("{}: oczek {}, jest {}", typ, expected, found[typ]), found[typ] == expected);
}

void check_axes(runtime::PrintedChecks& test, const Record& record) {
    test.chk("EPSG 2178", record.epsg == 2178);
    const auto parcel = std::ranges::find(record.obiekty, parcel_type, &Feature::typ);
    // With no parcel among the entries there is nothing to dereference, and the axis check is left
    // out.
    if (parcel == record.obiekty.end()) return;
    const auto [x, y] = first_point(*parcel);
    print_line(fmt::format("   dzialka {}: {} ring(ow), pierwszy pkt CAD (x=E,y=N)=({:.2f}, {:.2f})",
                           parcel->id, std::get<Rings>(parcel->geometry).size(), x, y));
    // The two ranges do not overlap, so exchanged axes cannot pass: x would be about 5.8 million,
    // below the 7 million required.
    test.chk("swap osi (X=E~7.4mln, Y=N~5.8mln)", 7e6 < x && x < 8e6 && 5e6 < y && y < 6e6);
}

std::ptrdiff_t count_holes(const Record& record) {
    std::ptrdiff_t holes = 0;
    for (const Feature& feature : record.obiekty) {
        // A boundary point holds no rings; get_if gives null for it and it adds nothing.
        if (const auto* rings = std::get_if<Rings>(&feature.geometry))
            holes += std::ranges::count_if(*rings, &Ring::is_hole);
    }
    return holes;
}

bool reads_feature_export() {
    const std::string path = runtime::join_path(runtime::system_temporary_folder(), "_qorv_ms_test.gml");
    // The parser takes a path and not a text, so the sample has to pass through a file.
    runtime::write_text(path, MS);
    const Record record = parse_gml(path);
    // Must come before front(), which is undefined on an empty list.
    if (record.obiekty.size() != 1) return false;
    const Feature& parcel = record.obiekty.front();
    // Exchanged axes would be off by 320000 in each direction, far beyond the tolerance of one
    // unit.
    const Point off = first_point(parcel) - Point{565000.0, 245000.0};
    return parcel.warstwa == "EGIB_DZIALKI" && parcel.id == "126102_9.0004.1/2" && record.epsg == 2180 &&
           std::abs(off.x) < 1.0 && std::abs(off.y) < 1.0;
}

}  // namespace

std::string default_sample(std::string_view module_folder) {
    std::string path(module_folder);
    // Three folders up from the module, then down to the sample.
    for (const char* step :
         {"..", "..", "..", "qorv-dane", "produkt-i-badania", "simplegml-probki", "zsk_2025.gml"})
        path = runtime::join_path(path, step);
    return path;
}

// Whatever parsing the given file raises goes to the caller, before any check has run.
bool _selftest(std::string_view path) {
    const Record record = parse_gml(path);
    print_line(fmt::format("PLIK: {}", path));
    print_line(fmt::format("EPSG: {}", record.epsg ? std::to_string(*record.epsg) : "None"));

    runtime::PrintedChecks test({.passed = "   [OK ] ", .failed = "   [!! ] "});
    check_counts(test, record);
    check_axes(test, record);
    print_line(fmt::format("   otwory (interior rings): {}", count_holes(record)));
    test.chk("FALLBACK MapServer (WFS): 1 dzialka EGIB_DZIALKI, EPSG 2180, swap N/E", reads_feature_export());
    print_line(fmt::format("\n=== SELF-TEST qorv_gml_core: {} ===", test.all_passed() ? "PASS" : "FAIL"));
    return test.all_passed();
}

}  // namespace qorv::gml
