<?xml version="1.0" encoding="windows-1250"?>
<wfs:FeatureCollection xmlns:wfs="http://www.opengis.net/wfs" xmlns:gml="http://www.opengis.net/gml" xmlns:ms="http://mapserver.gis.umn.edu/mapserver">
<gml:featureMember><ms:dzialki><ms:ID_DZIALKI>1465.12/3</ms:ID_DZIALKI><ms:msGeometry><gml:Polygon srsName="EPSG:2180"><gml:outerBoundaryIs><gml:LinearRing><gml:coordinates>500000,700000 500010,700000 500010,700010 500000,700000</gml:coordinates></gml:LinearRing></gml:outerBoundaryIs></gml:Polygon></ms:msGeometry></ms:dzialki></gml:featureMember>
<gml:featureMember><ms:budynki><ms:ID>B1</ms:ID><ms:msGeometry><gml:MultiPolygon><gml:polygonMember><gml:Polygon><gml:exterior><gml:LinearRing><gml:posList srsDimension="2">0 0 1 0 1 1 0 0</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></gml:polygonMember></gml:MultiPolygon></ms:msGeometry></ms:budynki></gml:featureMember>
</wfs:FeatureCollection>
