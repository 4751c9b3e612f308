"""Values: points, vectors, matrices, extents and colours."""

import math

from ezdxf.math import Matrix44, Vec3

from tolvaris.monitor import host_call, monitor


class _Coordinates:
    def __init__(self, x=0.0, y=0.0, z=0.0):
        self.assign((x, y, z))

    def assign(self, xyz):
        self.x, self.y, self.z = map(float, Vec3(xyz))
        if not all(map(math.isfinite, self.vec)):
            monitor.violation(f"{self!r} is not finite")

    @property
    def vec(self):
        return Vec3(self.x, self.y, self.z)

    def __repr__(self):
        return f"{type(self).__name__}{self.vec.xyz}"


class QxGePoint2d(_Coordinates):
    def __init__(self, x=0.0, y=0.0):
        super().__init__(x, y)


class QxGePoint3d(_Coordinates):
    pass


class QxGeVector3d(_Coordinates):
    pass


class QxGeMatrix3d:
    matrix = Matrix44()

    @host_call()
    def setToScaling(self, factor, centre):
        self.matrix = Matrix44.translate(*-centre.vec) @ Matrix44.scale(factor) @ Matrix44.translate(*centre.vec)

    @host_call()
    def setToTranslation(self, offset):
        self.matrix = Matrix44.translate(*offset.vec)


class QxDbExtents:
    low = high = Vec3()

    def minPoint(self):
        return QxGePoint3d(*self.low)

    def maxPoint(self):
        return QxGePoint3d(*self.high)


class QxCmColor:
    index = 256
    rgb = None

    def setColorIndex(self, index):
        self.index, self.rgb = index, None

    def setRGB(self, red, green, blue):
        self.rgb = (red, green, blue)
