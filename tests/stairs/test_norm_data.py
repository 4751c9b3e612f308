import importlib
import sys

import pytest


@pytest.fixture
def load(monkeypatch):
    """A copy of a market's data module that a test may damage."""

    def fresh(market):
        name = f"qorv_schody_dane_{market}"
        importlib.import_module(name)
        monkeypatch.delitem(sys.modules, name)
        return importlib.import_module(name)

    return fresh


@pytest.mark.parametrize(
    "market, cases, row, outdoors",
    [
        ("PL", 23, ("zdrowie", "Opieki zdrowotnej", 15.0, 140.0, 150.0, 14, 110.0, 12.0), ("wielorodzinny",)),
        ("RO", 24, ("prescolar", "Creșe și grădinițe", 15.0, 115.0, 115.0, 18, 90.0, 10.0), ()),
        ("DE", 21, ("wohngeb_gk12", "Wohngebäude GK 1+2 (≤2 Wohnungen)", 20.0, 80.0, 80.0, 18, 90.0, None), ()),
    ],
)
def test_every_market_has_the_same_face(load, market, cases, row, outdoors):
    data = load(market)
    assert (data.RYNEK, data.selftest()) == (market, (cases, 0, ""))
    assert repr(data.wt(kat_key=row[0])) == repr(row)
    assert data.label_na_klucz(label=row[1]) == row[0]
    assert data.PROGI["s_zewn_kategorie"] == outdoors and type(data.PROGI["max_stopni_zewn"]) is int
    assert [len(table) for table in (data.BLONDEL, data.PROGI, data.PARAGRAFY, data.POCHYLNIA)] == [3, 8, 14, 9]
    assert list(zip(data.kategorie(), data.labele())) == [row[:2] for row in data.WT_KAT]
    assert data.labele() is not data.WT_LABELE


def test_unknown_keys_and_labels_have_different_fallbacks(load):
    data = load("PL")
    data.WT_DOMYSLNA = "garaz"
    assert data.wt(None) is data.WT_KAT[0]
    assert data.label_na_klucz("Creșe și grădinițe") == "garaz"


def test_the_self_test_names_what_is_damaged(load):
    polish, romanian = load("PL"), load("RO")
    del polish.PROGI["s_zewn_kategorie"], romanian.PROGI["s_zewn_kategorie"]
    assert romanian.selftest() == (23, 1, "brak PROGI[s_zewn_kategorie]")

    polish.WT_KAT[0] = ("x", *polish.WT_KAT[0][1:7])
    polish.BLONDEL["cel"] = polish.BLONDEL["min"]
    del polish.PARAGRAFY["szer"]
    log = "WT_KAT x != 8 pol; WT_DOMYSLNA spoza WT_KAT; BLONDEL niespojny; brak PARAGRAFY[szer]"
    assert polish.selftest() == (19, 4, log)


def test_as_a_program(program):
    run = program("--main", "qorv_schody_dane_DE")
    assert (run.returncode, run.stdout) == (0, "qorv_schody_dane_DE self-test: 21/21 OK\n")
