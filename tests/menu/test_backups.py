import hashlib
import io
import lzma
import os
import random
import shutil
import struct
import tracemalloc
import zipfile
import zlib
from pathlib import Path

import pytest

import qorv_cui_core as backups
from support.menus import EPOCH, damage, profile_file, version_of, write_menu
from support.watchdog import bounded


@pytest.fixture
def active():
    return write_menu(profile_file())


def start(active, number, version=None):
    """The host's start of that number, after the menu was saved in that version."""
    if version is not None:
        write_menu(active, version)
    return backups.odswiez(active_cuix=str(active), stamp=f"20270101-{number:06}")


def ring(active):
    return [version_of(record["sciezka"]) for record in backups.wersje(active) if record["typ"] == "auto"]


def files(folder):
    return {path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}


def test_the_health_test(tmp_path):
    file = tmp_path / "żółw.cuix"
    sizes = {51_199: False, 51_200: True, 20_971_520: True, 20_971_521: False}
    assert {size: backups.zdrowy(write_menu(file, size=size)) for size in sizes} == sizes
    assert backups.zdrowy(write_menu(file, member="root.cuix")) is False

    healthy = write_menu(file).read_bytes()
    for content in healthy[:999] + b"!" + healthy[1000:], healthy[:-30], b"text" * 20_000:
        file.write_bytes(content)
        assert not backups.zdrowy(cuix_path=str(file))
    assert not any(map(backups.zdrowy, [None, "", 7, tmp_path, tmp_path / "missing"]))


NOISE = random.Random(17).randbytes(60_000)  # keeps any archive above the smallest healthy size


def packed(path, method, *members):
    with zipfile.ZipFile(path, "w", method) as archive:
        for name, content in members:
            archive.writestr(name, content)
    return path


@pytest.mark.parametrize("method", [zipfile.ZIP_DEFLATED, zipfile.ZIP_BZIP2, zipfile.ZIP_LZMA])
def test_packed_members_are_unpacked_in_pieces_and_a_bomb_is_unhealthy(tmp_path, method):
    file = tmp_path / "vomt.cuix"
    assert backups.zdrowy(packed(file, method, ("Root.cui", NOISE + bytes(4_000_000))))
    content = bytearray(file.read_bytes())
    content[30_000] ^= 0xFF
    file.write_bytes(content)
    assert not backups.zdrowy(file)

    # Far more than a hundred times the archive's size; in one piece it would be held whole.
    packed(file, method, ("Root.cui", NOISE), ("zera.bin", bytes(30_000_000)))
    tracemalloc.start()
    try:
        assert not backups.zdrowy(file)
        assert tracemalloc.get_traced_memory()[1] < 8 * 2**20
    finally:
        tracemalloc.stop()


def healthy(path, seconds=10):
    """The health test in a process of its own, bounded in time and memory."""
    return bounded("qorv_cui_core", "zdrowy", str(path), seconds=seconds, megabytes=150)


def lzma_archive(path, name, content, window):
    """One member packed by LZMA with that window, with an end mark, as the largest presets of packers make it."""
    literal_and_position_bits = (2 * 5 + 0) * 9 + 3
    properties = struct.pack("<BI", literal_and_position_bits, window)
    packer = lzma.LZMACompressor(lzma.FORMAT_RAW, filters=[{"id": lzma.FILTER_LZMA1, "dict_size": window}])
    data = struct.pack("<BBH", 9, 20, len(properties)) + properties + packer.compress(content) + packer.flush()
    name, crc, end_mark, method = name.encode(), zlib.crc32(content), 2, 14
    fields = struct.pack("<HHHHHIII", 63, end_mark, method, 0, 0, crc, len(data), len(content))
    local = b"PK\x03\x04" + fields + struct.pack("<HH", len(name), 0) + name + data
    central = b"PK\x01\x02" + struct.pack("<H", 63) + fields + struct.pack("<5H2I", len(name), 0, 0, 0, 0, 0, 0) + name
    path.write_bytes(local + central + struct.pack("<4s4HIIH", b"PK\x05\x06", 0, 0, 1, 1, len(central), len(local), 0))
    return path


def test_an_lzma_archive_with_the_widest_usual_window_is_healthy(tmp_path):
    # The second copy of the noise lies farther back than a window of 8 MiB reaches.
    noise = random.Random(3).randbytes(150_000)
    file = lzma_archive(tmp_path / "vomt.cuix", "Ribbon/Root.cui", noise + bytes(9 * 2**20) + noise, 64 * 2**20)
    with zipfile.ZipFile(file) as archive:
        assert archive.testzip() is None
    assert healthy(file)


class Unseekable(io.RawIOBase):
    """A stream that a writer cannot go back in, so that it puts each member's checksum and sizes after it."""

    def __init__(self, path):
        self.file = open(path, "wb")

    def writable(self):
        return True

    def write(self, data):
        return self.file.write(data)

    def close(self):
        self.file.close()
        super().close()


def directory_entries(archive):
    """The offsets of the entries of the central directory, and of its end record."""
    end = archive.rindex(b"PK\x05\x06")
    start = struct.unpack_from("<I", archive, end + 16)[0]
    return [at for at in range(start, end) if archive.startswith(b"PK\x01\x02", at)], end


def shared_four_times(archive):
    (entry, *_), end = directory_entries(archive)
    record = bytearray(archive[end:])
    struct.pack_into("<HHI", record, 8, 4, 4, 4 * (end - entry))
    return archive[:end] + archive[entry:end] * 3 + record


def lying_size(archive, member=0, also_local=False):
    """The member's packed size is said to be larger than it is, by the directory and perhaps its local header."""
    archive = bytearray(archive)
    entry = directory_entries(archive)[0][member]
    local = struct.unpack_from("<I", archive, entry + 42)[0]
    for at in [entry + 20] + [local + 18] * also_local:
        struct.pack_into("<I", archive, at, struct.unpack_from("<I", archive, at)[0] + 100)
    return archive


def renamed(archive):
    """The local header names another member than the directory does."""
    return archive[:30] + b"X" + archive[31:]


@pytest.mark.parametrize("way", ["sizes after the data", "sizes in an extra field"])
def test_the_ways_of_writing_local_headers_are_healthy(tmp_path, way):
    file = tmp_path / "vomt.cuix"
    in_extra = way == "sizes in an extra field"
    with zipfile.ZipFile(file if in_extra else Unseekable(file), "w") as archive:
        for name in "[Content_Types].xml", "Root.cui":
            with archive.open(name, "w", force_zip64=in_extra) as member:
                member.write(NOISE)
    if in_extra:  # and marked in the header's own fields, as other writers do
        content = bytearray(file.read_bytes())
        for entry in directory_entries(content)[0]:
            struct.pack_into("<II", content, struct.unpack_from("<I", content, entry + 42)[0] + 18, *[0xFFFFFFFF] * 2)
        file.write_bytes(content)
    assert healthy(file)


@pytest.mark.parametrize(
    "damage",
    [
        shared_four_times,
        lying_size,
        lambda archive: lying_size(archive, also_local=True),
        lambda archive: lying_size(archive, member=-1, also_local=True),
        renamed,
    ],
    ids=["four entries over one member", "directory's packed size", "both packed sizes", "into the directory", "local name"],
)
def test_an_archive_whose_members_overlap_or_disagree_with_their_headers_is_unhealthy(tmp_path, damage):
    file = packed(tmp_path / "vomt.cuix", zipfile.ZIP_DEFLATED, ("Root.cui", NOISE + bytes(100_000)), ("b.cui", NOISE))
    assert healthy(file)
    file.write_bytes(damage(file.read_bytes()))
    assert not healthy(file)


def read_whole_by_python(path):
    """Whether Python's own integrity test reads every member."""
    try:
        with zipfile.ZipFile(path) as archive:
            return archive.testzip() is None
    except (zipfile.BadZipFile, NotImplementedError, UnicodeDecodeError, RuntimeError):
        return False


def flagged(archive, bits, headers):
    """The first member's flags with these bits flipped, in its directory entry, its local header or both."""
    archive = bytearray(archive)
    entry = directory_entries(archive)[0][0]
    local = struct.unpack_from("<I", archive, entry + 42)[0]
    for at in [entry + 8] * ("directory" in headers) + [local + 6] * ("local" in headers):
        struct.pack_into("<H", archive, at, struct.unpack_from("<H", archive, at)[0] ^ bits)
    return archive


PATCHED, STRONG, UTF8 = 1 << 5, 1 << 6, 1 << 11


@pytest.mark.parametrize(
    "name, bits, headers, is_healthy",
    [
        ("Root.cui", PATCHED, ["directory"], False),
        ("Root.cui", PATCHED, ["local"], False),
        ("Root.cui", STRONG, ["directory"], False),
        ("Root.cui", STRONG, ["local"], False),
        ("Root.cui", PATCHED | STRONG, ["directory", "local"], False),
        ("Wstążka.cui", UTF8, ["local"], False),
        ("Wstążka.cui", UTF8, ["directory"], False),
        ("Wstążka.cui", UTF8, ["directory", "local"], True),  # both headers read the name as CP437
        ("Root.cui", UTF8, ["local"], True),  # a name of ASCII reads the same either way
        ("Root.cui", UTF8, ["directory"], True),
    ],
)
def test_a_member_that_pythons_own_test_refuses_is_unhealthy(tmp_path, name, bits, headers, is_healthy):
    """Patched data, strong encryption, and a name whose two headers decode it differently. Python looks for the
    first two in the directory's flags alone; either header's are enough here."""
    file = packed(tmp_path / "vomt.cuix", zipfile.ZIP_DEFLATED, (name, NOISE), ("b.cui", NOISE))
    assert healthy(file) and read_whole_by_python(file)
    file.write_bytes(flagged(file.read_bytes(), bits, headers))
    if headers != ["local"] or bits == UTF8:
        assert read_whole_by_python(file) is is_healthy
    assert healthy(file) is is_healthy


@pytest.mark.parametrize("zeros, is_healthy", [(500, True), (520, False)])
def test_no_archive_unpacks_to_more_than_512_mib(tmp_path, zeros, is_healthy):
    """In all its members, and within a hundred times the archive's size either way."""
    file = tmp_path / "vomt.cuix"
    with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        archive.writestr(zipfile.ZipInfo("Root.cui"), random.Random(5).randbytes(5_500_000))
        for name in "zera1.bin", "zera2.bin":
            with archive.open(name, "w") as member:
                for _ in range(zeros // 2):
                    member.write(bytes(2**20))
    assert healthy(file) is is_healthy


def test_the_baseline_is_the_first_healthy_file(active):
    damage(active)
    assert backups.zapewnij_baseline(active) is False and start(active, 0) is None
    assert os.listdir(active.parent / "qorv-cui-backup") == []
    assert [backups.zapewnij_baseline(write_menu(active, version)) for version in (1, 2)] == [True, False]
    assert version_of(backups.sciezka_baseline(active)) == 1


def test_the_ring_holds_the_last_five_changes(active):
    backups.zapewnij_baseline(active)
    stranger = write_menu(Path(backups.katalog_backup(active), "SNAP-1.cuix"))
    assert start(active, 0) is None
    assert start(active, 1, version=1) == str(stranger.with_name("snap-20270101-000001.cuix"))
    assert start(active, 2) is None
    assert start(active, 1, version=2) is None and ring(active) == [1]  # the name is taken
    for number in range(2, 8):
        start(active, number, version=number)
    assert ring(active) == [7, 6, 5, 4, 3] and stranger.exists()


@pytest.mark.parametrize("place, after", [(2, [7, 6, 6, 5, 4]), (0, [7, 6, 5, 4, 0])])
def test_a_restored_file_is_copied_once_and_that_copy_stays(active, place, after):
    backups.zapewnij_baseline(active)
    for number in range(3, 8):
        start(active, number, version=number)
    assert backups.przywroc(active, src=backups.wersje(active)[place]["sciezka"]) == (True, "przywrocono")

    first, *later = (start(active, number) for number in (8, 9, 10))
    assert os.path.exists(first) and later == [None, None]
    assert ring(active) == after


def test_damaged_versions_are_listed_but_never_recommended(active):
    assert backups.wersje(active) == [] and backups.najnowszy_zdrowy(active) is None
    older, newer = start(active, 1, version=1), start(active, 2, version=2)
    backups.zapewnij_baseline(write_menu(active, 3))
    baseline = backups.sciezka_baseline(active)

    damage(newer)
    records = backups.wersje(active)
    assert list(records[0]) == ["sciezka", "typ", "mtime", "rozmiar", "zdrowy"]
    assert [tuple(record.values()) for record in records] == [
        (baseline, "baseline (sprzed QORV)", EPOCH + 3 * 86_400, 52_224, True),
        (newer, "auto", EPOCH + 2 * 86_400, 6, False),
        (older, "auto", EPOCH + 86_400, 52_224, True),
    ]
    for expected in older, baseline:
        assert backups.najnowszy_zdrowy(active) == expected
        damage(expected)
    assert backups.najnowszy_zdrowy(active) is None


def test_a_restore_refuses_an_unfit_source_and_touches_nothing(active, tmp_path):
    (tmp_path / "bad.cuix").write_bytes(b"NOTZIP")
    broken = write_menu(active.with_name("vomt.cuix.qorv-broken"), 1)
    before = files(active.parent)
    for source in None, "", tmp_path:
        assert backups.przywroc(active, source) == (False, "brak zrodla przywrocenia")
    assert backups.przywroc(active, "bad.cuix") == (False, "wybrana wersja nie jest zdrowa (uszkodzony cuix)")
    assert backups.przywroc(active, broken)[0] is False  # it would be overwritten before it is read
    assert files(active.parent) == before
    assert backups.przywroc(active, active)[0] is False and version_of(broken) == 0


def test_a_restore_is_proved_by_digests_that_could_be_read(active, tmp_path, monkeypatch):
    source = write_menu(tmp_path / "clean.cuix", 4)
    active.unlink()
    assert backups.przywroc(active, source) == (True, "przywrocono")
    assert os.listdir(active.parent) == ["vomt.cuix"] and active.stat().st_mtime == source.stat().st_mtime
    monkeypatch.delattr(hashlib, "sha256")
    assert backups.przywroc(active, source) == (False, "kopiowanie nie zgadza sie SHA")


def test_a_full_disk_loses_no_healthy_copy(active, monkeypatch):
    for number in range(5):
        snapshot = start(active, number, version=number)
    write_menu(active, 9)
    before, real_copy, room = files(active.parent), shutil.copyfile, []

    def copy(source, target, **options):
        if room:
            room.pop()
            return real_copy(source, target, **options)
        Path(target).write_bytes(b"PK")
        raise OSError("disk full")

    monkeypatch.setattr(shutil, "copyfile", copy)
    for write in backups.zapewnij_baseline, lambda path: start(path, 9):
        with pytest.raises(OSError, match="disk full"):
            write(active)
    assert backups.przywroc(active, snapshot) == (False, "OSError: disk full")
    assert files(active.parent) == before

    room.append("for the copy of the replaced file")
    assert backups.przywroc(active, snapshot) == (False, "OSError: disk full")
    assert files(active.parent) == {**before, active.with_name("vomt.cuix.qorv-broken"): before[active]}


def test_self_test(program, tmp_path, monkeypatch):
    result = program("--main", "qorv_cui_core")
    assert (result.returncode, result.stdout) == (0, "qorv_cui_core self-test: 16/16 OK\n")
    assert os.listdir(tmp_path / "tmp") == []

    monkeypatch.delattr(os, "remove")  # nothing is pruned
    with pytest.raises(AssertionError, match="^9$"):
        backups._selftest()
    assert len(os.listdir(tmp_path / "tmp")) == 1
