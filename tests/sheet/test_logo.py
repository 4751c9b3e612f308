import tkinter

import ezdxf
import pytest
from ezdxf import bbox
from PIL import Image

from support.host import ENTER, ESC, pick
from support.program import EXAMPLES


def has_placeholder(host):
    return any(text.dxf.text == "[ logo ]" for text in host.document.blocks["QORV_TABELKA"].query("TEXT"))


# From entities


@pytest.fixture
def title_block(layout):
    layout.run("QORV_TABELKA", *[ENTER] * 18, "400,10")
    return layout.paper.query("INSERT").first


@pytest.mark.parametrize("size, scale, fitted", [((100, 20), "0.357", (35.7, 7.14)), ((4, 1), "8.500", (34, 8.5))])
def test_entities_are_fitted_into_the_cell(layout, title_block, size, scale, fitted):
    layout.document.blocks.new("ZNAK").add_line((0, 0), (1, 1))
    logo = [layout.paper.add_blockref("ZNAK", (0, 0)), layout.paper.add_line((1, 0), size)]

    assert layout.run("QORV_TABELKA_LOGO", pick(title_block), pick(title_block, *logo)).endswith(
        f"\n[QORV_TABELKA_LOGO] Wstawiono logo: 2 elementow przeskalowanych do kratki (x{scale})."
        "\n  Placeholder '[ logo ]' usuniety z tabliczki. Jesli widoczny — wpisz REGEN."
    )
    box = bbox.extents(logo)
    assert box.center.isclose((242.5, 67)) and box.size.isclose(fitted)
    assert title_block.dxf.insert == (400, 10, 0) and len(title_block.block()) == 46 and not has_placeholder(layout)
    assert layout.run("QORV_TABELKA_LOGO", pick(title_block), pick(*logo)).endswith("(x1.000).")


def test_what_cannot_be_a_logo_changes_nothing(layout, title_block):
    layout.document.layers.add("ZABLOKOWANA").lock()
    layout.document.blocks.new("PUSTY")
    flat = layout.paper.add_line((0, 0), (9, 0))
    empty = layout.paper.add_blockref("PUSTY", (0, 0))
    locked = layout.paper.add_circle((0, 0), 5, {"layer": "ZABLOKOWANA"})

    assert layout.run("QORV_TABELKA_LOGO", ESC).endswith("\nAnulowano.")
    assert "[BLAD] wskazana encja to nie tabliczka (blok)." in layout.run("QORV_TABELKA_LOGO", pick(flat))
    for selection, ending in [
        (ESC, "\nNic nie wskazano. Anulowano."),
        (pick(title_block), "wstawiony blok graficzny — nie tabliczkę."),
        (pick(empty), "\n[BLAD] nie moge zmierzyc logo (brak geometrii)."),
        (pick(flat), "\n[BLAD] logo ma zerowy rozmiar."),
        (pick(locked), "\n[BLAD] nie moge przeskalowac logo (elementy tylko do odczytu)."),
    ]:
        assert layout.run("QORV_TABELKA_LOGO", pick(title_block), selection).endswith(ending)
    assert has_placeholder(layout) and flat.dxf.end == (9, 0, 0)
    assert "logo: 1 elementow" in layout.run("QORV_TABELKA_LOGO", pick(title_block), pick(locked, flat))


# From a file


@pytest.fixture
def choose(layout, windows):
    """Inserts a title block at (420, 0) with the logo file, and gives what the command line showed."""

    def run(path):
        windows.choose_file(path)
        windows.submit("Dalej", press=["Przeglądaj"])
        return layout.run("QORV_TABELKA", "420,0")

    return run


def save_drawing(path, start, end, unit):
    drawing = ezdxf.new(units=unit)
    drawing.modelspace().add_line(start, end)
    drawing.saveas(path)
    return path


@pytest.mark.parametrize(
    "name, size, options, placement",
    [
        ("logo.jpg", (600, 200), {"dpi": (300, 300), "icc_profile": bytes(9999)}, "249.750000,52.750000\n0.501969"),
        # The frame header lies beyond the first 64 KiB, which is all that the title block reads.
        ("duze.jpg", (600, 200), {"dpi": (300, 300), "icc_profile": bytes(99999)}, "244.650000,52.750000\n35.700000"),
        ("logo.jpeg", (1000, 100), {"dpi": (72, 72)}, "244.650000,55.215000\n0.101197"),
        ("żółte LOGO.PNG", (600, 200), {"dpi": (254, 254)}, "249.750000,52.750000\n0.425000"),
        ("biuro\\logo.bmp", (200, 200), {"dpi": (300, 300)}, "258.250000,52.750000\n0.160630"),
        ("logo.gif", (200, 200), {}, "258.250000,52.750000\n0.160630"),
    ],
)
def test_an_image_is_queued_at_the_scale_that_fits(layout, choose, tmp_path, name, size, options, placement):
    Image.new("RGB", size).save(tmp_path / name, **options)
    shown = choose(tmp_path / name)
    path = str(tmp_path / name).replace("\\", "/")
    assert layout.session.queued == [f"FILEDIA\n0\n_.IMAGEATTACH\n{path}\n{placement}\n0\nFILEDIA\n1\n"]
    assert shown.endswith(f"wyslij plik obrazu '{name}' RAZEM z rysunkiem .dwg.") and not has_placeholder(layout)


@pytest.mark.parametrize(
    "end, unit, own_unit, scale",
    [
        ((100, 50), 4, 4, "0.170000"),
        ((4, 2), 1, 4, "0.167323"),
        ((4, 2), 1, 0, "4.250000"),
        ((0.04, 0.02), 10, 4, "0.464786"),
        ((100000, 50000), 6, 4, "0.000000170000000"),
    ],
)
def test_a_drawing_is_queued_with_its_unit_undone(layout, choose, tmp_path, end, unit, own_unit, scale):
    layout.document.units = own_unit
    path = save_drawing(tmp_path / "logo.dwg", (0, 0), end, unit)
    assert choose(path).endswith("(odroczone).")
    (queued,) = layout.session.queued
    assert queued == f"FILEDIA\n0\n_.-INSERT\n{path}\n_S\n{scale}\n254.000000,52.750000\n0\nFILEDIA\n1\n"


def test_content_far_from_its_origin_still_lands_in_the_cell(layout, choose, tmp_path):
    layout.document.units = 4
    choose(save_drawing(tmp_path / "mapa.dwg", (7500000, 5800000), (7500070, 5800030), unit=6))
    scale, at = layout.session.queued[0].split("\n")[5:7]
    centre = [float(a) + 1000 * float(scale) * c for a, c in zip(at.split(","), (7500035, 5800015))]
    assert centre == pytest.approx([262.5, 57], abs=1e-4)


def tiff_header(width, height, dots, per):
    """Little-endian, with the horizontal resolution `dots` / `per` dots per inch."""
    entries = [(256, 3, width), (257, 3, height), (282, 5, 62), (296, 3, 2)]
    directory = b"".join(
        tag.to_bytes(2, "little") + kind.to_bytes(2, "little") + (1).to_bytes(4, "little") + value.to_bytes(4, "little")
        for tag, kind, value in entries
    )
    return b"II*\0\x08\0\0\0\x04\0" + directory + bytes(4) + dots.to_bytes(4, "little") + per.to_bytes(4, "little")


# A TIFF is attached as it is, but neither its size nor its resolution is read: it fills the cell's proportions.
@pytest.mark.parametrize(
    "name, content, warning, placement",
    [
        ("logo.gif", b"GIF89a\0\0\5\0", "Nie odczytalem wymiarow obrazu", "\n244.650000,52.750000\n35.700000\n"),
        ("logo.tif", tiff_header(60, 20, 300, 1), "Nie odczytalem wymiarow obrazu", "\n244.650000,52.750000\n35.700000\n"),
        ("logo.dwg", b"AC1032", "Nie zmierzylem zawartosci DWG", "\n_S\n1.000000\n262.500000,57.000000\n"),
    ],
    ids=["gif", "tif", "dwg"],
)
def test_an_unreadable_file_is_queued_with_a_warning(layout, choose, tmp_path, name, content, warning, placement):
    (tmp_path / name).write_bytes(content)
    assert f"\n[QORV_TABELKA_LOGO] {warning}" in choose(tmp_path / name)
    assert placement in layout.session.queued[0]


@pytest.mark.parametrize(
    "name, reason",
    [
        ("brak.png", "Plik logo nie istnieje: brak.png"),
        ("logo.SVG", "Nieobslugiwany format logo: .svg (uzyj PNG/JPG/BMP/TIFF/DWG)."),
        ("kreska.dwg", "DWG ma zerowy rozmiar."),
        ("a\n_.ERASE\nb.png", "Niedozwolony znak w sciezce logo."),
        ("logo.png", "Nie moge zakolejkowac wstawienia logo: awaria"),
    ],
)
def test_the_placeholder_stays_when_nothing_is_queued(layout, choose, name, reason):
    if name != "brak.png":
        save_drawing(name, (0, 0), (9, 0), unit=4)
    layout.fail("sendStringToExecute")
    assert choose(name).endswith(f"\n[QORV_TABELKA_LOGO] {reason}")
    assert has_placeholder(layout)


@pytest.mark.parametrize(
    "name, header",
    [
        ("szeroki.png", bytes.fromhex("89504e470d0a1a0a0000000d49484452 20000000 00000001")),
        ("rzadki.png", bytes.fromhex("89504e470d0a1a0a0000000d49484452 0000ea60 00004e20 080200000000000000")
         + bytes.fromhex("00000009 70485973 00000001 00000001 01 00000000")),
    ],
)
def test_an_image_that_would_be_attached_at_no_scale_is_refused(layout, choose, tmp_path, name, header):
    (tmp_path / name).write_bytes(header)
    assert choose(tmp_path / name).endswith("\n[QORV_TABELKA_LOGO] logo ma zerowy rozmiar.")
    assert layout.session.queued == [] and has_placeholder(layout)


def test_the_placeholder_is_said_to_be_erased_only_when_it_was(layout, choose, tmp_path):
    path = save_drawing(tmp_path / "logo.dwg", (0, 0), (9, 3), unit=4)
    deferred = "Logo pojawi sie po zamknieciu okna (odroczone)."
    layout.refuse("erase", times=1)
    assert choose(path).endswith(f"\n  {deferred}") and has_placeholder(layout)
    assert choose(path).endswith(f"\n  Placeholder '[ logo ]' usuniety. {deferred}") and not has_placeholder(layout)


def test_the_window_describes_and_previews_the_file(layout, windows, tmp_path):
    Image.new("RGB", (1000, 100)).save("pas.PNG")
    Image.new("RGB", (200, 100)).save("znak.tif")
    (tmp_path / "zepsuty.png").write_bytes(b"\x89PNG")

    @windows.next
    def user(window):
        def browse(name):
            windows.choose_file(name)
            window.press("Przeglądaj")
            labels = window.widgets(tkinter.Label)[-3:]
            return [label["text"] for label in labels], labels[-1]["image"]

        texts, image = browse("pas.PNG")
        assert texts == ["pas.PNG", "Obraz 1000 x 100 px  ->  w kratce ~36 x 4 mm.", ""]
        assert window.root.tk.call("image", "width", image) == 112
        assert browse("") == (texts, image)
        (_, fit, note), image = browse("znak.tif")
        assert fit == "Nie odczytałem wymiarów (.tif) - wstawi się zachowawczo."
        assert "tylko dla PNG/GIF" in note and not image
        (_, fit, note), _ = browse("zepsuty.png")
        assert fit.startswith("Nie odczytałem wymiarów (.png)") and note == "(nie mogę wczytać podglądu)"
        assert browse("a.dwg")[0][1] == "Format wektorowy (DWG) - wpasuje się w kratkę 42 x 10 mm."
        window.close()

    layout.run("QORV_TABELKA")


def test_the_example_picks_its_title_block_by_the_right_handle(program):
    done = program("--no-dialogs", "--open", EXAMPLES / "sheet.dxf", EXAMPLES / "sheet.txt")
    assert done.returncode == 0 and "Wstawiono logo: 2 elementow" in done.stdout


def test_a_png_cut_inside_its_height_keeps_its_size(layout, choose, tmp_path):
    Image.new("RGB", (100, 50)).save(tmp_path / "pelny.png")
    (tmp_path / "krotki.png").write_bytes(bytes.fromhex("89504E470D0A1A0A 0000000D 49484452 00000064 0032"))
    for name in "pelny.png", "krotki.png":
        assert "Nie odczytalem wymiarow" not in choose(tmp_path / name)
    full, cut = (command.replace(name, "") for command, name in zip(layout.session.queued, ["pelny", "krotki"]))
    assert full == cut


JPEG_FRAME = bytes.fromhex("FFC0 0011 08 0014 000A 03 012200 021101 031101 FFD9")  # 10 x 20 pixels
METADATA = bytes.fromhex("FFE1 FFFF") + bytes(65533)


@pytest.mark.parametrize(
    "content, read",
    [
        (bytes.fromhex("FFD8") + JPEG_FRAME, True),
        (bytes.fromhex("FFD8") + JPEG_FRAME[:9], False),
        (bytes.fromhex("FFD8 FFE0 0001") + JPEG_FRAME, False),
        (bytes.fromhex("FFD8 FFFF") + JPEG_FRAME, False),
        (bytes.fromhex("FFD8") + METADATA + JPEG_FRAME, False),
        (bytes.fromhex("FFD8 00") + JPEG_FRAME, False),
        (bytes.fromhex("FFD8 FFD0") + JPEG_FRAME, True),
        (bytes.fromhex("FFD8 FFD9 FF01 0002 FFFF 0002") + JPEG_FRAME, True),
    ],
    ids=["frame", "11 bytes", "length 1", "fill bytes", "beyond 64 KiB", "FF D8 00", "D0", "D9, 01 and FF FF"],
)
def test_a_jpeg_logo_is_walked_within_its_first_64_kib(layout, choose, tmp_path, content, read):
    """The title block reads its own way, not the raster window's: its markers walked within 64 KiB alone."""
    Image.new("RGB", (10, 20)).save(tmp_path / "wzor.jpg")
    (tmp_path / "znak.jpg").write_bytes(content)
    assert "Nie odczytalem wymiarow" not in choose(tmp_path / "wzor.jpg")
    assert ("Nie odczytalem wymiarow obrazu" not in choose(tmp_path / "znak.jpg")) == read
    model, logo = (command.replace(name, "") for command, name in zip(layout.session.queued, ["wzor.jpg", "znak.jpg"]))
    assert (model == logo) == read


@pytest.mark.parametrize(
    "content, size",
    [
        (b"BM" + bytes(16) + (640).to_bytes(4, "little") + (-480).to_bytes(4, "little", signed=True), (640, 480)),
        (b"BM" + bytes(16) + (640).to_bytes(4, "little") + bytes(3), None),
        (b"GIF87a" + (30).to_bytes(2, "little") + (15).to_bytes(2, "little"), (30, 15)),
    ],
    ids=["bitmap", "bitmap of 25 bytes", "GIF"],
)
def test_a_bitmap_or_gif_logo_is_read_from_its_header(layout, choose, tmp_path, content, size):
    name = "logo.gif" if content.startswith(b"GIF") else "logo.bmp"
    (tmp_path / name).write_bytes(content)
    said = choose(tmp_path / name)
    assert ("Nie odczytalem wymiarow obrazu" in said) == (size is None)
