// The features of a land-register file: the register's own application schema, or a feature export of its
// web services.
#pragma once

#include <array>
#include <string_view>

#include "common/xml.hpp"
#include "geodata/gml/record.hpp"

namespace qorv::gml {

inline constexpr std::string_view EGB_NS = "ewidencjaGruntowIBudynkow:1.0";

/// Assumed for a geometry that names no system.
inline constexpr int DEFAULT_EPSG = 2180;

enum class Kind { Area, Point };

struct FeatureType {
    std::string_view typ_local;
    std::string_view warstwa;
    std::string_view id_attr;
    Kind rodzaj = Kind::Area;
};

/// In the order in which a feature member is searched.
inline constexpr std::array<FeatureType, 5> FEATURES = {{
    {"EGB_DzialkaEwidencyjna", "EGIB_DZIALKI", "idDzialki"},
    {"EGB_Budynek", "EGIB_BUDYNKI", "idBudynku"},
    {"EGB_KonturUzytkuGruntowego", "EGIB_UZYTKI", "idUzytku"},
    {"EGB_KonturKlasyfikacyjny", "EGIB_KLASY", "idKonturu"},
    {"EGB_PunktGraniczny", "EGIB_PUNKTY", "idPunktu", Kind::Point},
}};

/// The features of the register's schema, or failing those of a feature export. Raises ValueError for
/// features nested out of all proportion.
Record read_features(const xml::Document& document, Epsg default_epsg = DEFAULT_EPSG);

/// Loads the file and reads its features; raises what loading raises too.
Record parse_gml(std::string_view path, Epsg default_epsg = DEFAULT_EPSG);

}  // namespace qorv::gml
