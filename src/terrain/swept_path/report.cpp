/*
 * Puts the verdict and its explanation together, line by line. The verdict starts as true, and the
 * corridor and the obstacles can each turn it false; where neither is given, it stays true. The
 * three opening lines are always there, the others depend on the data.
 */
#include "terrain/swept_path/report.hpp"

#include <fmt/format.h>

#include <cmath>

#include "common/ring.hpp"
#include "terrain/swept_path/envelope.hpp"

namespace qorv::swept_path {
namespace {

std::string obstacle_line(const Collision& found, double margines) {
    // A collision comes first, since min_odleg is 0 then and says nothing about room.
    if (found.collides()) return fmt::format("KOLIZJA z przeszkoda w {} pkt!", found.kolizje.size());
    const std::string status = found.ok(margines) ? "OK" : fmt::format("< margines {:.2f}", margines);
    return fmt::format("Przeswit do przeszkod: {:.2f} m ({})", found.min_odleg, status);
}

}  // namespace

Report raport_zgodnosci(const Sweep& sweep, double szer, std::string_view pojazd,
                        const Requirements& required) {
    const double off = sweep.off_tracking;
    // The body's width plus what the rear cuts off in the bend: 2.55 m and 0.50 m need 3.05 m.
    const double pas = szer + off;
    Report report;
    report.lin = {
        fmt::format("Pojazd: {}", pojazd),
        fmt::format("Off-tracking (sciecie zakretu): {:.2f} m", off),
        fmt::format("Szer. pasa zajetosci ~ {:.2f} m (nadwozie {:.2f} + off {:.2f})", pas, szer, off),
    };

    if (required.corridor) {
        const double kor = required.corridor->width();
        const double zapas = kor - pas;
        // Judged before rounding: a shortfall of 1 mm is printed as -0.00 and still counts as
        // exceeded. An exact fit passes.
        report.ok = zapas >= 0.0;
        report.lin.push_back(fmt::format("Oficjalny korytarz Zal.1: {:.2f} m -> zapas {:.2f} m ({})", kor,
                                         zapas, report.ok ? "OK" : "PRZEKROCZENIE"));
    }
    // The ring is empty for fewer than two stations, and the line is then left out.
    if (const Points ring = obwiednia_polygon(sweep); !ring.empty()) {
        report.lin.push_back(fmt::format("Pole zajetosci: {:.1f} m2", std::abs(signed_area(ring))));
    }
    if (!required.przeszkody.empty()) {
        const Collision found = vehicle_collision(sweep, szer, required.przeszkody);
        // Joined with the earlier result, so that ample clearance cannot undo a corridor that is
        // too narrow.
        report.ok = report.ok && found.ok(required.margines);
        report.lin.push_back(obstacle_line(found, required.margines));
    }
    return report;
}

std::string corridor_comment(const Corridor& corridor) {
    return fmt::format("korytarz Zal.1 R_wewn={:.2f}..R_zewn={:.2f} m", corridor.R_wewn, corridor.R_zewn);
}

}  // namespace qorv::swept_path
