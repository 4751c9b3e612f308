"""What the benchmarks share. Times are CPU times, the best of several runs, which a busy machine disturbs least."""

import sys
import time


def best_time(work, repeats=3):
    """Seconds. The result is freed after the clock stops."""
    times = []
    for _ in range(repeats):
        start = time.process_time()
        result = work()
        times.append(time.process_time() - start)
        del result
    return min(times)


class Report:
    """Prints a line for each figure and remembers whether all were within their limits."""

    def __init__(self, title):
        print(title)
        self.missed = False

    def figure(self, name, value, limit, detail=""):
        within = value <= limit
        self.missed |= not within
        print(f"  {name:<44} {value:8.2f}  at most {limit:<6g} {'ok' if within else 'MISSED':<6}  {detail}", flush=True)

    def note(self, name, value, detail=""):
        """A figure that is shown without a limit."""
        print(f"  {name:<44} {value:8.2f}  {'':<16}  {detail}", flush=True)

    def compare(self, name, ours, peer, limit, repeats=3):
        """Our time over the peer's; both are functions without arguments, run in turn so that a change in the
        machine's load falls on both. Without a limit the figure is only shown."""
        our_times, peer_times = [], []
        for _ in range(repeats):
            our_times.append(best_time(ours, 1))
            peer_times.append(best_time(peer, 1))
        our_time, peer_time = min(our_times), min(peer_times)
        detail = f"{our_time:.3f} s against {peer_time:.3f} s"
        if limit is None:
            self.note(name, our_time / peer_time, detail)
        else:
            self.figure(name, our_time / peer_time, limit, detail)

    def finish(self):
        sys.exit(int(self.missed))
