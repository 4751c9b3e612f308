/*
 * Gathers clicked points, writes them as literals into a LISP routine and sends that text to the
 * host over COM. _tryb_pomieszczenia sets the order: clicks, connection, text, send. An empty
 * pick, a failed connection or a refused send prints its own message and ends the run. No result
 * comes back from the routine, so the areas and their sum are printed by the LISP itself, and the
 * code here reports just the points it passed on.
 */
#include "takeoff/areas/rooms.hpp"

#include <fmt/format.h>

#include "binding/host/com.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/arithmetic.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"
#include "takeoff/areas/figures.hpp"

namespace qorv::areas {
namespace {

using host::print;
using suite::T;

// For each point it has BOUNDARY trace the room, and labels the point with the area of the largest new
// outline; then it restores the variables that it changed. It is one line: the final line feed submits it.
constexpr const char* LISP_POMIESZCZENIA =
    R"lisp((defun c:qorvpoltmp ( / og op oc oh oe p e0 e a bst bstA am n nb tot ) (vl-load-com))lisp"
    R"lisp( (setq og (getvar "HPGAPTOL") op (getvar "PLINETYPE") oc (getvar "CMDDIA"))lisp"
    R"lisp( oh (getvar "HPDLGMODE") oe (getvar "CMDECHO") n 0 nb 0 tot 0.0))lisp"
    R"lisp( (setvar "HPGAPTOL" {gap}) (setvar "PLINETYPE" 1))lisp"
    R"lisp( (if oh (setvar "HPDLGMODE" 0)) (if oc (setvar "CMDDIA" 0)) (if oe (setvar "CMDECHO" 0)))lisp"
    R"lisp( (foreach p {pts})lisp"
    R"lisp(   (setq e0 (entlast)) (command "_.-BOUNDARY" p ""))lisp"
    R"lisp(   (setq e (if e0 (entnext e0) (entnext)) bst nil bstA 0.0))lisp"
    R"lisp(   (while e)lisp"
    R"lisp(     (if (= "LWPOLYLINE" (cdr (assoc 0 (entget e)))))lisp"
    R"lisp(       (progn (setq nb (1+ nb)))lisp"
    R"lisp(         (setq a (vl-catch-all-apply (function vlax-curve-getArea) (list e))))lisp"
    R"lisp(         (if (and (not (vl-catch-all-error-p a)) (> a bstA)) (setq bstA a bst e)))))lisp"
    R"lisp(     (setq e (entnext e))))lisp"
    R"lisp(   (if bst)lisp"
    R"lisp(     (progn (setq am (* bstA {u2})))lisp"
    R"lisp(       (if (entmake (list (cons 0 "TEXT") (cons 100 "AcDbEntity") (cons 100 "AcDbText"))lisp"
    R"lisp(             (cons 10 p) (cons 40 {h}))lisp"
    R"lisp(             (cons 1 (strcat (itoa (1+ n)) ": " (rtos am 2 2) " m" (chr 178))))))lisp"
    R"lisp(         (setq n (1+ n) tot (+ tot am)))))))lisp"
    R"lisp( (setvar "HPGAPTOL" og) (setvar "PLINETYPE" op))lisp"
    R"lisp( (if oh (setvar "HPDLGMODE" oh)) (if oc (setvar "CMDDIA" oc)) (if oe (setvar "CMDECHO" oe)))lisp"
    R"lisp( (princ (strcat "\nQORV_POLA {ver}: obrysow " (itoa nb) ", opisano " (itoa n))lisp"
    R"lisp( ", suma pola " (rtos tot 2 2) " m2")) (princ)))lisp"
    R"lisp( (c:qorvpoltmp))lisp"
    "\n";

// LISP reads the number back from text, where inf or nan would be taken for a symbol, so
// require_finite comes before the formatting.
std::string lisp_number(double value) { return float_repr(require_finite(value)); }

// The clicks become one nested list expression, an inner (list x y 0.0) for each point, which
// `foreach` in the routine walks in click order.
std::string routine_for(const Points& clicks, double gaptol, double unit_m, double h) {
    std::vector<std::string> items;
    for (const Point p : clicks)
        items.push_back(fmt::format("(list {} {} 0.0)", lisp_number(p.x), lisp_number(p.y)));
    // fmt parses the whole LISP text at run time, so each placeholder needs its named argument
    // here, and a literal brace added to the LISP would have to be doubled. `u2` is the square of
    // unit_m because it scales an area: at 0.001 m a unit, 12000000 square units times 0.000001
    // give 12 m2.
    return fmt::format(fmt::runtime(LISP_POMIESZCZENIA), fmt::arg("gap", lisp_number(gaptol)),
                       fmt::arg("pts", "(list " + join(items, " ") + ")"),
                       fmt::arg("u2", lisp_number(unit_m * unit_m)), fmt::arg("h", lisp_number(h)),
                       fmt::arg("ver", QORV_VER));
}

Points _zbierz_punkty() {
    Points clicks;
    while (const auto click = host::get_point(T("pola.prompt_klik_pomieszczenie")).value) {
        clicks.push_back(click->plan());
        // This counts clicks, while the LISP numbers the labels it makes. If the second of three
        // clicks yields no outline, the third is echoed as 3 but labelled 2.
        print(fmt::format("  ({})", clicks.size()));
    }
    return clicks;
}

}  // namespace

void _tryb_pomieszczenia(double gaptol, double unit_m, double h) {
    const Points clicks = _zbierz_punkty();
    if (clicks.empty()) return print(T("pola.msg_nie_wskazano_pom"));

    // Filled inside the lambda, so that a connection that throws turns into a message. Past this
    // check it holds a value, which the dereference at the send relies on.
    std::optional<host::ComDocument> document;
    if (const auto failure = runtime::attempt([&] { document = host::_polacz_com(); }))
        return print(T("pola.msg_com_wymaga", failure->message()));

    const std::string routine = routine_for(clicks, gaptol, unit_m, h);
    if (const auto failure = runtime::attempt([&] { document->send_command(routine); }))
        return print(T("pola.msg_sendcommand_odrzucony", failure->message()));

    // At this point the routine has been handed over but has not run, so these lines can speak of
    // the points given and not of areas found.
    print(T("pola.msg_naglowek_pomieszczenia", QORV_VER));
    print(T("pola.msg_pom_wskazano", clicks.size()));
    print(T("pola.msg_pom_poleceniu"));
}

}  // namespace qorv::areas
