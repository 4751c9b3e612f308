"""The jig, which shows a preview while a point is picked.

Its answer is one line: the positions that the cursor passes, separated by semicolons, of which the last is
picked. Usually that is a single point.
"""

from tolvaris.monitor import host_call, monitor
from tolvaris.session import session

from .editor import parse_point


def _parse_track(text):
    return [parse_point(position) for position in text.split(";")]


class QxEdJig:
    kNormal, kNull, kOther, kCancel, kNoChange = 0, -1, -3, -4, -6

    @host_call()
    def __init__(self):
        self.__prompt = "\nWskaż punkt: "
        self.__track = []

    @host_call()
    def setDispPrompt(self, prompt):
        self.__prompt = prompt

    @host_call(kOther)
    def acquirePoint(self, point, base):
        if not self.__track:
            answer = session.console.ask_until_valid(self.__prompt, _parse_track)
            if not answer:
                return self.kCancel if answer is None else self.kNull
            self.__track = answer
        point.assign(self.__track.pop(0))
        return self.kNormal

    @host_call(kOther)
    def drag(self):
        while (status := self.sampler()) in (self.kNormal, self.kNoChange):
            if status == self.kNormal:
                self.update()
                self._show(self.entity())
            if not self.__track:
                return self.kNormal
        return status

    def _show(self, entity):
        """There is no screen to show it on."""
        if entity.mode is None:
            monitor.violation(f"a jig gave {entity!r}, which is closed")
