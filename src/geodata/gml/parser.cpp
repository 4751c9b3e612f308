#include "geodata/gml/parser.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "geodata/gml/geometry.hpp"

namespace qorv::gml {
namespace {

/// The layers of a feature export. It holds no boundary points, and an identifier may also be called "ID".
constexpr std::array<FeatureType, 4> MS_FEATURES = {{
    {"dzialki", "EGIB_DZIALKI", "ID_DZIALKI"},
    {"budynki", "EGIB_BUDYNKI", "ID_BUDYNKU"},
    {"uzytki", "EGIB_UZYTKI", "ID_UZYTKU"},
    {"kontury", "EGIB_KLASY", "ID_KONTURU"},
}};

constexpr xml::Name _e(std::string_view tag) { return {tag, EGB_NS}; }

std::optional<Geometry> unless_empty(Rings rings) {
    if (rings.empty()) return std::nullopt;
    return rings;
}

/// A feature without a usable geometry gives no entry, but may still name the record's system.
void add_feature(Record& record, const FeatureType& type, std::string_view id,
                 std::optional<Geometry> geometry, Epsg epsg) {
    if (!record.epsg) record.epsg = epsg;
    if (geometry)
        record.obiekty.push_back({type.typ_local, type.warstwa, std::string(id), std::move(*geometry), epsg});
}

/// A member gives at most one entry: the first type of the table that it holds with a geometry.
void read_member(Record& record, xml::Element member, Epsg default_epsg) {
    for (const FeatureType& type : FEATURES) {
        const auto feature = member.child(_e(type.typ_local));
        if (!feature) continue;
        record.count(type.typ_local);
        const auto geom = feature->child(_e("geometria"));
        if (!geom) continue;

        const Epsg epsg = epsg_in(*geom, default_epsg);
        const GeometryReader reader(*feature, epsg);
        const auto id = feature->child(_e(type.id_attr));
        return add_feature(record, type, id ? trim(id->text()) : "",
                           type.rodzaj == Kind::Point ? std::optional<Geometry>(reader._point_xy(*geom))
                                                      : unless_empty(reader._surface_rings(*geom)),
                           epsg);
    }
}

std::string_view export_id(xml::Element feature, const FeatureType& type) {
    const xml::Name names[] = {{type.id_attr}, {"ID"}};
    for (const xml::Element element : feature.find_all(names)) {
        if (const std::string_view id = trim(element.text()); !id.empty()) return id;
    }
    return {};
}

/// Goes by local names alone, since every service has namespaces and a GML version of its own.
Record _parse_mapserver(xml::Element root, Epsg default_epsg) {
    std::vector<xml::Name> names;
    for (const FeatureType& type : MS_FEATURES) names.push_back({type.typ_local});

    Record record;
    for (const xml::Element feature : root.find_all(names)) {
        const FeatureType& type =
            *std::ranges::find(MS_FEATURES, feature.local_name(), &FeatureType::typ_local);
        record.count(type.typ_local);
        const Epsg epsg = epsg_in(feature, default_epsg);
        add_feature(record, type, export_id(feature, type),
                    unless_empty(GeometryReader(feature, epsg)._ms_rings()), epsg);
    }
    return record;
}

}  // namespace

Record read_features(const xml::Document& document, Epsg default_epsg) {
    Record record;
    for (const xml::Element member : document.root().find_all(_g("featureMember")))
        read_member(record, member, default_epsg);
    if (!record.obiekty.empty()) return record;

    Record exported = _parse_mapserver(document.root(), default_epsg);
    return exported.obiekty.empty() ? std::move(record) : std::move(exported);
}

}  // namespace qorv::gml
