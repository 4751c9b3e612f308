// The rooms mode. Only the host can trace a room around a point, so the clicks are handed to it in a LISP
// routine, which it runs after the command has ended.
#pragma once

namespace qorv::areas {

/// `gaptol`, the widest gap that still closes a room, and the text height `h` are in drawing units.
void _tryb_pomieszczenia(double gaptol, double unit_m, double h);

}  // namespace qorv::areas
