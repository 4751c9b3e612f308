"""The database, geometry and editor interface of the host."""

from .constants import *
from .curves import *
from .database import *
from .editor import *
from .entities import *
from .geometry import *
from .images import *
from .jig import *
from .objects import *
from .result_buffers import *
from .tables import *

__all__ = [name for name in dir() if name.startswith(("Qx", "qx", "QXDB_", "RT", "Vomt", "qds_", "resbuf", "curDoc"))]
