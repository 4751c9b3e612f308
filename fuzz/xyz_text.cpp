// A point file as the terrain library takes it: read, merged where points share a position, triangulated
// and contoured at an interval that the length of the input chooses.
#include "terrain/model/xyz_text.hpp"

#include "common/errors.hpp"
#include "input.hpp"
#include "terrain/model/contours.hpp"
#include "terrain/model/delaunay.hpp"
#include "terrain/model/plan_cells.hpp"

using namespace qorv;
using namespace qorv::terrain;

namespace {

constexpr double intervals[] = {0.1, 0.5, 1.0, 2.5, 10.0, 1e-3, 1e3, 0.0};

/// What the library refuses with a message of its own.
template <class Work>
void unless_refused(Work&& work) {
    try {
        work();
    } catch (const ValueError&) {
    } catch (const MemoryError&) {
    } catch (const OverflowError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double dh = intervals[size % std::size(intervals)];
    const PointFile file = parse_xyz_text(fuzz::as_text(data, size));
    fuzz::require(file.points.size() <= file.lines);

    unless_refused([&] {
        const std::vector<Index> first = first_in_cell(plan_of(file.points), FINEST_CELL);
        Mesh mesh;
        for (Index i = 0; i < file.points.size(); ++i) {
            if (first[i] == i) mesh.points.push_back(file.points[i]);
        }
        if (mesh.points.size() < 3) return;
        mesh.triangles = delaunay(plan_of(mesh.points));
        for (const Triangle& t : mesh.triangles) {
            for (const Index corner : t) fuzz::require(corner < mesh.points.size());
        }

        double zmin = mesh.points[0].z, zmax = zmin;
        for (const Point3& p : mesh.points) {
            zmin = std::min(zmin, p.z);
            zmax = std::max(zmax, p.z);
        }
        const Levels levels = poziomy(zmin, zmax, dh);
        for (const Contour& contour : buduj_warstwice(mesh, levels, std::nullopt))
            fuzz::require(contour.level < levels.count);
    });
    return 0;
}
