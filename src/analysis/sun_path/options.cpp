/*
 * Fits typed dates into the calendar and writes numbers briefly.
 */
#include "analysis/sun_path/options.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qorv::sun_path {
namespace {

// Clamping before the cast keeps huge numbers within an int.
int ordinal_up_to(int last, double typed) { return static_cast<int>(std::clamp<double>(typed, 1, last)); }

}  // namespace

Options make_options(double szer, double mies, double dzien, double R) {
    const int month = ordinal_up_to(12, mies);
    // The month comes first because it picks the day's limit: 31 February becomes 28.
    return {szer, month, ordinal_up_to(DNI_MIES[month - 1], dzien), R};
}

std::string _fmt(double value) {
    if (std::abs(value) < 1e-6) return "0";  // without a sign
    std::string text = fmt::format("{:.2f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace qorv::sun_path
