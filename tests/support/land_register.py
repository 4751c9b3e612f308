"""Small land-register files, as text."""

from qorv_gml_core import EGB_NS, GML_NS

TRIANGLE = "200 100 200 110 205 110 200 100"


def boundary(*lists, role="exterior", attributes=""):
    segments = "".join(f"<g:segment><g:posList {attributes}>{numbers}</g:posList></g:segment>" for numbers in lists)
    return f"<g:{role}><g:Ring>{segments}</g:Ring></g:{role}>"


def polygon(*boundaries, attributes="", kind="Polygon"):
    return f"<g:{kind} {attributes}>{''.join(boundaries or [boundary(TRIANGLE)])}</g:{kind}>"


def parcel(geometry=polygon(), number="1"):
    content = f"<idDzialki>{number}</idDzialki><geometria>{geometry}</geometria>"
    return f"<EGB_DzialkaEwidencyjna>{content}</EGB_DzialkaEwidencyjna>"


def point(position, attributes=""):
    geometry = f"<geometria><g:Point {attributes}><g:pos>{position}</g:pos></g:Point></geometria>"
    return f"<EGB_PunktGraniczny>{geometry}</EGB_PunktGraniczny>"


def collection(*members):
    body = "".join(f"<g:featureMember>{member}</g:featureMember>" for member in members)
    return f'<g:FeatureCollection srsDimension="3" xmlns="{EGB_NS}" xmlns:g="{GML_NS}">{body}</g:FeatureCollection>'
