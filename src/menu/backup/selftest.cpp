#include "menu/backup/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "binding/runtime/assertions.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/program.hpp"
#include "binding/runtime/zip.hpp"
#include "menu/backup/folder.hpp"
#include "menu/backup/health.hpp"
#include "menu/backup/restore.hpp"
#include "menu/backup/snapshots.hpp"
#include "menu/places.hpp"

namespace qorv::menu {
namespace {

/// Stored without compression, so that the filler brings the file up to a healthy size.
void _mkcuix(std::string_view path, std::string_view filler, int kibi_repeats) {
    std::string ribbon = "<Ribbon/>";
    for (int i = 0; i < kibi_repeats * 1024; ++i) ribbon += filler;
    const runtime::ZipMember members[] = {{"RibbonRoot.cui", ribbon}, {"[Content_Types].xml", "<Types/>"}};
    runtime::write_stored_zip(path, members);
}

/// Each check needs the files that the ones before it left.
class Trial : runtime::Assertions {
public:
    explicit Trial(std::string_view folder)
        : active_(runtime::join_path(folder, MAIN_MENU_FILE)), bad_(runtime::join_path(folder, "bad.cuix")) {}

    /// The number of checks that held.
    int run() {
        check_health();
        check_baseline();
        check_ring();
        check_versions();
        check_restore();
        return passed();
    }

private:
    void check_health() {
        _mkcuix(active_, "x", 60);
        require(zdrowy(active_));
        runtime::write_bytes(bad_, "NOTZIP");
        require(!zdrowy(bad_));
    }

    void check_baseline() {
        require(zapewnij_baseline(active_));
        require(!zapewnij_baseline(active_));
        require(runtime::is_file(sciezka_baseline(active_)));
    }

    void check_ring() {
        require(!odswiez(active_, "20260822-000000"));
        _mkcuix(active_, "y", 61);
        require(odswiez(active_, "20260822-000001").has_value());
        require(_ring(active_).size() == 1);
        require(!odswiez(active_, "20260822-000002"));

        for (int i = 0; i < RING_MAX + 3; ++i) {
            _mkcuix(active_, fmt::format("z{}", i), 61);
            odswiez(active_, fmt::format("20260822-0100{:02}", i));
        }
        const auto count = std::ssize(_ring(active_));
        require(count == RING_MAX, count);
    }

    void check_versions() {
        const auto versions = wersje(active_);
        require(!versions.empty() && versions.front().typ.starts_with("baseline"));
        require(std::ranges::count(versions, "auto", &MenuVersion::typ) == RING_MAX);
    }

    void check_restore() {
        const auto newest = najnowszy_zdrowy(active_);
        require(newest && zdrowy(*newest));
        require(przywroc(active_, *newest).ok);
        require(runtime::is_file(active_ + BROKEN_SUFFIX));
        require(!przywroc(active_, bad_).ok);
    }

    std::string active_;
    std::string bad_;
};

int run_trial() {
    runtime::TemporaryFolder folder("qorv_cui_");
    try {
        return Trial(folder.path()).run();
    } catch (...) {
        folder.keep();
        throw;
    }
}

}  // namespace

void _selftest() { runtime::print_line(fmt::format("qorv_cui_core self-test: {}/16 OK", run_trial())); }

}  // namespace qorv::menu
