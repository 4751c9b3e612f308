import json
import sys
from pathlib import Path

import pytest

import qorv_boot
import qorv_rynek


@pytest.fixture
def state():
    return Path(qorv_boot.install_dir()) / "current.json"


class Hostile:
    def __bool__(self):
        raise ValueError


def test_any_value_normalises_to_a_market():
    codes = [" De ", "ro\u00a0", "xx", None, 123, Hostile()]
    assert [qorv_rynek.znormalizuj(v=code) for code in codes] == ["DE", "RO", "PL", "PL", "PL", "PL"]


@pytest.mark.parametrize(
    "content, market",
    [
        (b'\xef\xbb\xbf{"rynek": " ro"}', "RO"),
        (b'{"schema": 3}', "PL"),
        (b'["DE"]', "PL"),
        (b"{ to nie json", "PL"),
        (b"\xff\xfe", "PL"),
    ],
)
def test_any_state_file_can_be_read_and_replaced(state, content, market):
    state.write_bytes(content)
    assert qorv_rynek.rynek("") == market
    assert qorv_rynek.ustaw_rynek(kod="de") == "DE"
    assert qorv_rynek.rynek() == "DE"


def test_writing_keeps_the_keys_of_other_writers(tmp_path):
    (tmp_path / "żółw").mkdir()
    file = tmp_path / "żółw" / "current.json"
    file.write_text(json.dumps({"schema": 3, "autor": "Łucja"}))
    qorv_rynek.ustaw_rynek("ro", base=file.parent)
    assert file.read_text("utf-8") == '{\n  "autor": "Łucja",\n  "rynek": "RO",\n  "schema": 3\n}'
    assert list(file.parent.iterdir()) == [file]


def test_a_state_file_that_cannot_be_read_is_not_replaced(state, monkeypatch):
    state.symlink_to(state)  # unreadable even for root, yet replaceable
    assert qorv_rynek.rynek() == "PL"
    with pytest.raises(OSError):
        qorv_rynek.ustaw_rynek("DE")
    assert state.is_symlink() and list(state.parent.iterdir()) == [state]

    state.unlink()
    state.write_text('{"schema": 3}')

    def exhausted(*arguments, **options):
        raise MemoryError

    monkeypatch.setattr(json, "loads", exhausted)
    assert qorv_rynek.rynek() == "PL"
    with pytest.raises(MemoryError):
        qorv_rynek.ustaw_rynek("DE")
    assert state.read_text() == '{"schema": 3}' and list(state.parent.iterdir()) == [state]


@pytest.mark.parametrize("base, error", [("missing", FileNotFoundError), (7, TypeError)])
def test_a_bad_folder_fails_only_the_writer(base, error):
    assert qorv_rynek.rynek(base) == "PL"
    with pytest.raises(error):
        qorv_rynek.ustaw_rynek("DE", base)


def test_without_the_service_module_the_state_lies_beside_the_module(tmp_path, monkeypatch):
    monkeypatch.setitem(sys.modules, "qorv_boot", None)
    monkeypatch.setattr(qorv_rynek, "__file__", str(tmp_path / "qorv_rynek.pyd"))
    qorv_rynek.ustaw_rynek("DE")
    assert qorv_rynek.rynek(tmp_path) == qorv_rynek.rynek() == "DE"


def test_self_test_as_a_program(program, tmp_path):
    result = program("--main", "qorv_rynek")
    assert result.returncode == 0
    assert result.stdout.endswith("  OK  FLAGA pokrywa 3 rynki\nqorv_rynek self-test: 15 OK, 0 FAIL\n")
    assert list((tmp_path / "tmp").iterdir()) == []
