"""The command line: messages, prompts, selections and queued commands."""

import math

from tolvaris.monitor import host_call, monitor
from tolvaris.session import session

from .constants import RTCAN, RTERROR, RTNONE, RTNORM

_keywords = []


def _status(answer):
    return RTCAN if answer is None else RTNONE if answer == "" else RTNORM


def parse_point(text):
    coordinates = tuple(float(part) for part in text.split(","))
    if len(coordinates) not in (2, 3) or not all(map(math.isfinite, coordinates)):
        raise ValueError(text)
    return coordinates


def _parse_handles(text):
    words = text.split()
    if not words or not all(word.startswith("#") and session.drawing.find(word[1:]) is not None for word in words):
        raise ValueError(text)
    return [word[1:].upper() for word in words]


def _parse_keyword(text):
    """A keyword answers to its capitals, and to any beginning of itself."""
    typed = text.strip().upper()
    by_capitals = [word for word in _keywords if typed == "".join(filter(str.isupper, word))]
    by_beginning = [word for word in _keywords if word.upper().startswith(typed)]
    if not typed or not by_capitals + by_beginning:
        raise ValueError(text)
    return (by_capitals + by_beginning)[0]


@host_call()
def qxutPrintf(text):
    session.console.write(text)


@host_call((RTERROR, ""))
def qxedGetString(allow_blanks, prompt):
    answer = session.console.ask(prompt)
    return (RTCAN, "") if answer is None else (RTNORM, answer)


@host_call()
def qxedInitGet(flags, keywords):
    _keywords[:] = keywords.split()
    return RTNORM


@host_call((RTERROR, ""))
def qxedGetKword(prompt):
    answer = session.console.ask_until_valid(prompt, _parse_keyword)
    _keywords.clear()
    return _status(answer), answer or ""


@host_call(RTERROR)
def qxedGetPoint(base, prompt, point):
    answer = session.console.ask_until_valid(prompt, parse_point)
    if answer:
        point.assign(answer)
    return _status(answer)


@host_call(RTERROR)
def qxedEntSel(prompt, name, point):
    answer = session.console.ask_until_valid(prompt, _parse_handles)
    if answer:
        name.handle = answer[0]
    return _status(answer)


@host_call(RTERROR)
def qxedSSGet(mode, first, second, filters, selection):
    answer = session.console.ask_until_valid("\nWybierz obiekty: ", _parse_handles)
    if answer:
        selection.members = list(dict.fromkeys(answer))
        monitor.hold(selection)
    return _status(answer)


@host_call((RTERROR, 0))
def qxedSSLength(selection):
    return RTNORM, len(selection.members)


@host_call(RTERROR)
def qxedSSName(selection, index, name):
    if not 0 <= index < len(selection.members):
        return RTERROR
    name.handle = selection.members[index]
    return RTNORM


@host_call(releases=True)
def qxedSSFree(selection):
    selection.members = ()
    monitor.release(selection)
    return RTNORM


class QxApDocManager:
    @host_call(None)
    def mdiActiveDocument(self):
        return session.drawing

    @host_call()
    def sendStringToExecute(self, document, text, activate, wrap_up_inactive, echo):
        session.queue(text)


@host_call(None)
def qxDocManagerPtr():
    return QxApDocManager()


@host_call()
def curDoc():
    return session.drawing
