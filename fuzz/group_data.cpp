// Lengths, areas and label places from group data: a list of groups of the codes that the records read, with
// values of every size but never a non-finite one, since the host stores none.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "common/errors.hpp"
#include "geometry/record.hpp"
#include "input.hpp"

using namespace qorv;

namespace {

constexpr const char* types[] = {"LINE", "CIRCLE", "ARC", "LWPOLYLINE", "line", "POINT", ""};
constexpr int codes[] = {0, 10, 11, 40, 42, 50, 51, 70, 90, 8};

/// Ordinary coordinates as a rule, any finite number now and then.
double number(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeFloatingPointInRange(-1e7, 1e7);
    return input.ConsumeFloatingPoint<double>();
}

Group group(FuzzedDataProvider& input) {
    const int code = input.PickValueInArray(codes);
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: return {code, std::string(input.PickValueInArray(types))};
        case 1: return {code, Point3{number(input), number(input), number(input)}};
        case 2: return {code, number(input)};
        case 3: return {code, input.ConsumeIntegral<int>()};
        default: return {code, std::monostate{}};
    }
}

bool is_finite(const std::optional<double>& measure) { return !measure || std::isfinite(*measure); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Groups groups{{0, std::string(input.PickValueInArray(types))}};
    while (input.remaining_bytes() > 0 && groups.size() < 4096) groups.push_back(group(input));

    try {
        if (const auto record = geometry::record_of(groups))
            fuzz::require(is_finite(record->len) && is_finite(record->area) &&
                          (!record->mid || qorv::is_finite(*record->mid)) && std::isfinite(record->kat));
    } catch (const Error&) {  // data that the record refuses
    }
    return 0;
}
