"""Object ids, and the discipline of opening and closing that every database object is held to."""

import functools

from tolvaris.monitor import CANNOT_REFUSE, HostError, host_call, monitor

from .constants import REFUSED, QxDb, Vomt


class QxDbObjectId:
    def __init__(self, drawing=None, handle=None):
        self.drawing, self.handle = drawing, handle

    def isNull(self):
        return self.handle is None

    def resolve(self):
        """The living ezdxf object, or None."""
        return self.drawing and self.drawing.find(self.handle)

    def __eq__(self, other):
        return isinstance(other, QxDbObjectId) and (self.drawing, self.handle) == (other.drawing, other.handle)

    def __hash__(self):
        return hash(self.handle)


def _access(needed, refusal):
    def decorate(method):
        @functools.wraps(method)
        def checked(self, *arguments):
            if self.mode is None or self.mode < needed:
                misuse = f"{method.__name__} on {self!r}, which is {'closed' if self.mode is None else 'open for read'}"
                monitor.violation(misuse)
                raise HostError(misuse)
            return method(self, *arguments)

        return host_call(refusal)(checked)

    return decorate


def reads(refusal=CANNOT_REFUSE):
    """Marks a method that needs its object open."""
    return _access(QxDb.kForRead, refusal)


def writes(refusal=CANNOT_REFUSE):
    """Marks a method that needs its object open for write."""
    return _access(QxDb.kForWrite, refusal)


def is_free(data, mode):
    """Whether an ezdxf object may be opened: by many readers or by one writer."""
    for other in monitor.held:
        if getattr(other, "data", None) is data and QxDb.kForWrite in (mode, other.mode):
            monitor.violation(f"{other!r} was opened a second time, once of them for write")
            return False
    return True


class QxDbObject:
    """`data` is the ezdxf object behind it; `drawing` is None until a new object is added to one."""

    def _hold(self, data, drawing=None, mode=QxDb.kForWrite):
        self.data, self.drawing, self.mode = data, drawing, mode
        monitor.hold(self)

    @classmethod
    def _open(cls, drawing, data, mode):
        """The (status, object) pair of an opening call."""
        if not is_free(data, mode):
            return Vomt.eWasOpen, None
        opened = cls.__new__(cls)
        opened._hold(data, drawing, mode)
        return Vomt.eOk, opened

    def __repr__(self):
        return type(self).__name__

    @host_call(releases=True)
    def close(self):
        if self.mode is None:
            monitor.violation(f"{self!r} was closed twice")
        self.mode = None
        monitor.release(self)
        return Vomt.eOk

    @reads()
    def objectId(self):
        return QxDbObjectId(self.drawing, self.data.dxf.handle) if self.drawing else QxDbObjectId()

    @writes(REFUSED)
    def erase(self):
        return self._erase() if self.drawing else Vomt.eNotApplicable

    def _erase(self):
        return Vomt.eNotApplicable
