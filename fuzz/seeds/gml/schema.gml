<?xml version="1.0" encoding="UTF-8"?>
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0">
<gml:featureMember><egb:EGB_DzialkaEwidencyjna gml:id="d1"><egb:idDzialki>146501_8.0001.12/3</egb:idDzialki>
<egb:geometria><gml:Polygon srsName="urn:ogc:def:crs:EPSG::2178"><gml:exterior><gml:LinearRing>
<gml:posList>5800000 7500000 5800000 7500010 5800010 7500010 5800000 7500000</gml:posList>
</gml:LinearRing></gml:exterior><gml:interior><gml:LinearRing><gml:pos>5800001 7500001</gml:pos><gml:pos>5800001 7500002</gml:pos><gml:pos>5800002 7500002</gml:pos><gml:pos>5800001 7500001</gml:pos></gml:LinearRing></gml:interior></gml:Polygon></egb:geometria></egb:EGB_DzialkaEwidencyjna></gml:featureMember>
<gml:featureMember><egb:EGB_PunktGraniczny gml:id="p1"><egb:idPunktu>P.1</egb:idPunktu><egb:geometria><gml:Point srsName="EPSG:2178"><gml:pos>5800000 7500000</gml:pos></gml:Point></egb:geometria></egb:EGB_PunktGraniczny></gml:featureMember>
<gml:featureMember><egb:EGB_Budynek gml:id="b1"><egb:idBudynku>B&1</egb:idBudynku><egb:geometria><gml:MultiSurface><gml:surfaceMember><gml:Polygon><gml:exterior><gml:LinearRing><gml:coordinates>0,0 0,5 5,5 0,0</gml:coordinates></gml:LinearRing></gml:exterior></gml:Polygon></gml:surfaceMember></gml:MultiSurface></egb:geometria></egb:EGB_Budynek></gml:featureMember>
</gml:FeatureCollection>
