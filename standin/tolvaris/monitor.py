"""Watches every call into the host: records misuse, and lets a test make a call refuse or raise.

Misuse is recorded and not only raised, because the commands' guards would swallow an exception.
"""

import functools
import math
from dataclasses import dataclass

CANNOT_REFUSE = object()


class HostError(RuntimeError):
    """What a host call raises, by itself or because a test asked for it."""


@dataclass(frozen=True)
class Call:
    name: str
    can_refuse: bool


@dataclass
class Fault:
    """Strikes the calls of one name, or of any name, after letting `skip` of them pass."""

    name: str | None
    error: BaseException | None  # None: the call answers with a bad status
    skip: int = 0
    times: float = math.inf

    def strikes(self, name):
        if self.name not in (None, name):
            return False
        self.skip -= 1
        return -self.times <= self.skip < 0


class Monitor:
    def __init__(self):
        self.reset()

    def reset(self):
        self.calls = []
        self.faults = []
        self.violations = []
        self.held = []  # open objects, selection sets and result chains

    def violation(self, message):
        self.violations.append(message)

    def hold(self, thing):
        self.held.append(thing)

    def release(self, thing):
        self.held = [other for other in self.held if other is not thing]

    def settle(self):
        """At the end of a command nothing may be left open."""
        self.violations += [f"{thing!r} was left open" for thing in self.held]
        self.held = []

    def enter(self, call, arguments):
        """Notes a call and gives the fault that strikes it, if any."""
        self.calls.append(call)
        if any(isinstance(value, float) and not math.isfinite(value) for value in arguments):
            self.violation(f"{call.name} was given a number that is not finite")
        striking = [fault for fault in self.faults if fault.strikes(call.name)]
        return striking[0] if striking else None


monitor = Monitor()


def host_call(refusal=CANNOT_REFUSE, *, releases=False):
    """Marks a function as a call into the host; `refusal` is its answer with a bad status.

    A call that `releases` something does so before it raises, since its caller has no second chance.
    """

    def decorate(function):
        @functools.wraps(function)
        def monitored(*arguments, **keywords):
            name = type(arguments[0]).__name__ if function.__name__ == "__init__" else function.__name__
            fault = monitor.enter(Call(name, refusal is not CANNOT_REFUSE), arguments)
            if fault and fault.error:
                if releases:
                    function(*arguments, **keywords)
                raise fault.error
            if fault and refusal is not CANNOT_REFUSE:
                return refusal
            return function(*arguments, **keywords)

        return monitored

    return decorate
