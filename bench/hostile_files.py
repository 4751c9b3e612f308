"""Files made to cost as much as they can within the readers' bounds: a JPEG of empty segments for the raster
window's size reader, and menu archives that unpack to the most that the health check allows."""

import random
import tempfile
import zipfile
from pathlib import Path

import qorv_cui_core
import qorv_georaster_impl
from timing import Report, best_time

SEGMENTS = 25_000_000  # four bytes each
MOST_UNPACKED_MIB = 512


def empty_segments(folder):
    path = Path(folder, "puste.jpg")
    path.write_bytes(b"\xff\xd8" + b"\xff\xfe\x00\x02" * SEGMENTS)
    return path


def unpacking_to_the_limit(folder):
    """Random bytes stored, for a size that allows a hundred times as much, and zeros up to the total."""
    path = Path(folder, "vomt.cuix")
    noise = random.Random(5).randbytes(5_500_000)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        archive.writestr(zipfile.ZipInfo("Root.cui"), noise)
        with archive.open("zera.bin", "w") as member:
            for _ in range(MOST_UNPACKED_MIB - 6):
                member.write(bytes(2**20))
    return path


report = Report("Hostile files")
with tempfile.TemporaryDirectory() as folder:
    jpeg = empty_segments(folder)
    assert qorv_georaster_impl._image_dims(jpeg) is None
    report.figure(f"_image_dims, {SEGMENTS:,} empty segments, s", best_time(lambda: qorv_georaster_impl._image_dims(jpeg)), 1)
    jpeg.unlink()

    menu = unpacking_to_the_limit(folder)
    assert qorv_cui_core.zdrowy(menu)
    report.figure(f"zdrowy, {MOST_UNPACKED_MIB} MiB unpacked, s", best_time(lambda: qorv_cui_core.zdrowy(menu)), 2.5)
report.finish()
