"""Georeferenced images written by GDAL, and the corners that GDAL itself reads from them."""

from osgeo import gdal, osr

gdal.UseExceptions()

NORTH_UP = (7_500_123.45, 0.25, 0.0, 5_788_456.78, 0.0, -0.25)
ROTATED = (7_500_123.45, 0.4, 0.15, 5_788_456.78, 0.3, -0.2)  # pixels of 0.5 by 0.25, turned by atan(3/4)
DRIVERS = {".tif": "GTiff", ".png": "PNG", ".jpg": "JPEG", ".bmp": "BMP"}


def write_raster(path, transform=NORTH_UP, options=(), raster_type="Area", epsg=2178):
    """200 by 100 pixels. For a format without tags of its own GDAL adds the auxiliary XML."""
    image = gdal.GetDriverByName("MEM").Create("", 200, 100)
    system = osr.SpatialReference()
    system.ImportFromEPSG(epsg)
    image.SetSpatialRef(system)
    image.SetGeoTransform(transform)
    image.SetMetadataItem("AREA_OR_POINT", raster_type)
    gdal.GetDriverByName(DRIVERS[path.suffix.lower()]).CreateCopy(str(path), image, options=list(options))
    return path


def gdal_corners(path):
    """Clockwise from the upper left."""
    image = gdal.Open(str(path))
    width, height = image.RasterXSize, image.RasterYSize
    pixels = (0, 0), (width, 0), (width, height), (0, height)
    return [gdal.ApplyGeoTransform(image.GetGeoTransform(), *pixel) for pixel in pixels]
