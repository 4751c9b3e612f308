/*
 * Builds the two CityGML texts that the self-test parses and the Python module exposes as
 * attributes. Both wrap coordinate lists in the same solid markup and differ in version, prefixes
 * and the place where the dimension is declared. The coordinates are chosen so that each building
 * has a known area and height, and the self-test repeats those figures, so a change here needs the
 * same change there.
 */
#include "geodata/buildings/samples.hpp"

#include <fmt/format.h>

#include <initializer_list>
#include <string_view>

namespace qorv::buildings {
namespace {

// The list attributes follow the tag name directly, so a text that is not empty must begin with a
// space.
std::string lod1_solid(std::string_view attributes, std::initializer_list<std::string_view> faces,
                       std::string_view list_attributes = "") {
    std::string members;
    for (const std::string_view positions : faces) {
        members += fmt::format(R"(
      <gml:surfaceMember><gml:Polygon><gml:exterior><gml:LinearRing>
        <gml:posList{}>{}</gml:posList>
      </gml:LinearRing></gml:exterior></gml:Polygon></gml:surfaceMember>)",
                               list_attributes, positions);
    }
    return fmt::format(R"(<bldg:lod1Solid><gml:Solid {}><gml:exterior><gml:CompositeSurface>{}
    </gml:CompositeSurface></gml:exterior></gml:Solid></bldg:lod1Solid>)",
                       attributes, members);
}

}  // namespace

std::string syntet() {
    // Base and roof are 10 by 10, so the plan area is 100, and the levels 100 and 112 agree with
    // the measured 12.0. The third face is a wall whose plan has no area, so it must not be taken
    // for the footprint. Each list has fifteen numbers, which can only be triples, so the
    // dimension is found without reading the solid's srsDimension.
    const std::string b1 = lod1_solid(
        R"(srsName="urn:ogc:def:crs,crs:EPSG::2180,crs:EPSG::9651" srsDimension="3")",
        {"700000 500000 100 700010 500000 100 700010 500010 100 700000 500010 100 700000 500000 100",
         "700000 500000 112 700010 500000 112 700010 500010 112 700000 500010 112 700000 500000 112",
         "700000 500000 100 700010 500000 100 700010 500000 112 700000 500000 112 700000 500000 100"});
    const std::string b2 = lod1_solid(
        R"(srsName="urn:ogc:def:crs,EPSG::2180" srsDimension="3")",
        {"700100 500100 205 700120 500100 205 700120 500108 205 700100 500108 205 700100 500100 205",
         "700100 500100 211 700120 500100 211 700120 500108 211 700100 500108 211 700100 500100 211"});
    // This building has no measuredHeight in the document below, so its height must come from the
    // levels: 110 - 100 = 10. Its plan is 6 by 6, or 36.
    const std::string b3 = lod1_solid(
        R"(srsName="EPSG::2180" srsDimension="3")",
        {"700200 500200 100 700206 500200 100 700206 500206 100 700200 500206 100 700200 500200 100",
         "700200 500200 110 700206 500200 110 700206 500206 110 700200 500206 110 700200 500200 110"});
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<CityModel xmlns="http://www.opengis.net/citygml/2.0" xmlns:bldg="http://www.opengis.net/citygml/building/2.0"
    xmlns:gml="http://www.opengis.net/gml" xmlns:gen="http://www.opengis.net/citygml/generics/2.0">
  <cityObjectMember><bldg:Building gml:id="B1">
    <bldg:measuredHeight uom="meter">12.0</bldg:measuredHeight>
    {}
  </bldg:Building></cityObjectMember>
  <cityObjectMember><bldg:Building gml:id="B2">
    <bldg:measuredHeight uom="meter">6.0</bldg:measuredHeight>
    {}
  </bldg:Building></cityObjectMember>
  <cityObjectMember><bldg:Building gml:id="B3">
    {}
  </bldg:Building></cityObjectMember>
</CityModel>)",
                       b1, b2, b3);
}

std::string syntet_v1() {
    // The single face lies flat at level 150, so the levels span 0 and only the measured 9.0 can
    // give the height. Here srsDimension stands on the list itself, which exercises the declared
    // dimension and not the guessed one.
    const std::string v1 = lod1_solid(
        R"(srsName="EPSG:2180")",
        {"640000 486000 150 640012 486000 150 640012 486005 150 640000 486005 150 640000 486000 150"},
        R"( srsDimension="3")");
    return fmt::format(R"(<?xml version="1.0"?>
<core:CityModel xmlns:core="http://www.opengis.net/citygml/1.0"
    xmlns:bldg="http://www.opengis.net/citygml/building/1.0" xmlns:gml="http://www.opengis.net/gml">
  <core:cityObjectMember><bldg:Building gml:id="V1">
    <bldg:measuredHeight uom="urn:ogc:def:uom:UCUM::m">9.0</bldg:measuredHeight>
    {}
  </bldg:Building></core:cityObjectMember>
</core:CityModel>)",
                       v1);
}

}  // namespace qorv::buildings
