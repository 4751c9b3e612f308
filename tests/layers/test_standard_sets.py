import pytest

import qorv_warstwy_std_core
from qorv_teksty import T


def test_the_short_set_is_created_once(host):
    for created, present in (42, 0), (0, 42):
        assert host.run("QORV_WSS") == T("warstwy.wss_utworzono") % (created, present, 42) + T("warstwy.wss_gotowy")
        assert len(host.document.layers) == 2 + 42


@pytest.mark.parametrize("result, error", [((1, 2, 3), "ValueError"), ([1], "ValueError"), (7, "TypeError")])
def test_a_result_that_is_no_pair_gives_no_summary(host, monkeypatch, result, error):
    monkeypatch.setattr(qorv_warstwy_std_core, "_utworz_short", lambda database: result)
    assert host.run("QORV_LAYERSTD_SHORT").startswith(T("warstwy.wss_blad") % (error, ""))


def test_the_full_set_is_left_to_the_outside_module(host):
    host.fail("_generuj", times=1)
    assert host.run("QORV_WSF") == T("warstwy.wsf_blad_ogolny") % (qorv_warstwy_std_core._W, "HostError", "awaria")
    host.run("QORV_LAYERSTD_FULL")
    assert len(host.document.layers) > 2 + 42
    assert host.session.events == ["QORV_WSF"] * 2 and len(host.session.errors) == 1


@pytest.mark.parametrize("module", ["qorv_wss_impl", "qorv_wsf_impl"])
def test_neither_loads_without_the_outside_module(host, module):
    host.remove("qorv_warstwy_std_core")
    with pytest.raises(ImportError):
        host.reload(module)
