"""The stand-in must catch what would crash the real host, or the other tests prove little."""

import ezdxf
import pytest
from PIL import Image

from pyvomt.pyqxrx import *
from support.program import EXAMPLES
from tolvaris.drawing import Drawing
from tolvaris.monitor import HostError, monitor


def id_of(host, entity):
    return QxDbObjectId(host.session.drawing, entity.dxf.handle)


def test_misuse_is_recorded(host):
    line_id = id_of(host, host.model.add_line((0, 0), (1, 1)))
    _, line = qxdbOpenObject(line_id, QxDb.kForRead)
    with pytest.raises(HostError):
        line.setColorIndex(1)
    assert qxdbOpenObject(line_id, QxDb.kForWrite) == (Vomt.eWasOpen, None)
    line.close()
    with pytest.raises(HostError):
        line.layer()
    QxDbText(QxGePoint3d(float("nan"), 0, 0), "left open")
    monitor.settle()

    expected = ["open for read", "a second time", "is closed", "not finite", "left open"]
    assert all(part in violation for part, violation in zip(expected, monitor.violations, strict=True))
    monitor.violations.clear()


def test_a_loaded_entity_can_be_untyped_or_locked(host):
    host.document.layers.add("zamknięta").lock()
    host.model.add_circle((0, 0), 1, dxfattribs={"layer": "zamknięta"})
    host.reopen(untyped=True)
    circle_id = id_of(host, host.model[0])
    assert qxdbOpenQxDbEntity(circle_id, QxDb.kForWrite, False) == (Vomt.eOnLockedLayer, None)
    _, circle = qxdbOpenQxDbEntity(circle_id, QxDb.kForRead, False)
    assert type(circle).__name__ == "QxDbEntity" and not hasattr(circle, "radius")
    circle.close()


def test_a_script_is_drawn_into_a_file_and_a_picture(program, tmp_path):
    result = program("--save", "out.dxf", "--save", "out.png", EXAMPLES / "north_arrows.txt")
    assert result.returncode == 0, result.stderr
    assert len(ezdxf.readfile(tmp_path / "out.dxf").modelspace()) == 40
    darkest, lightest = Image.open(tmp_path / "out.png").convert("L").getextrema()
    assert (darkest, lightest) == (0, 255)


def test_an_old_drawing_is_saved_with_everything_drawn_and_keeps_its_name(host, tmp_path):
    ezdxf.new("R12").saveas(tmp_path / "old.dxf")
    drawing = host.session.drawing = Drawing.read(tmp_path / "old.dxf")
    host.run("QORV_STRZALKA_GALERIA", "0,0", "100")
    host.reopen()
    assert len(host.model) == 40
    assert drawing.document.filename.endswith("old.dxf")  # which a picture shows in the sheet's file-name field


def test_an_unknown_command_does_not_stop_the_script(program, tmp_path):
    result = program("--no-dialogs", "--save", "out.dxf", script="LINIA\n\nqorv_pn\nr\n5\n1,2\nQORV_PN\n")
    assert result.returncode == 1 and "Anulowano." in result.stdout
    assert len(ezdxf.readfile(tmp_path / "out.dxf").modelspace()) == 1


@pytest.mark.parametrize(
    "arguments",
    ["--fast", "missing.txt", "--open missing.dxf", "--save a.pdf", "--save no/a.dxf", "--main no", "--main json"],
)
def test_a_bad_option_or_file_gets_one_line(program, arguments):
    result = program(*arguments.split())
    assert result.returncode == 2 and len(result.stderr.splitlines()) == 1


def test_a_module_that_fails_to_load_is_reported(program, tmp_path):
    (tmp_path / "qorv_broken_impl.py").write_text("import nothing_of_the_kind")
    result = program()
    assert result.returncode == 3 and "qorv_broken_impl" in result.stderr
