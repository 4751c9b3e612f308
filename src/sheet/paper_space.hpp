// What the sheet frame and the title block have in common: both stand in paper space, on one anchor, the
// inner lower-right corner of the frame. Each command brings its own wording.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "binding/host/database.hpp"

namespace qorv::sheet {

struct SpaceQuestion {
    std::string_view command;
    std::string title;
    std::string text;
    std::string switch_caption;
    std::string close_caption;
    std::string no_document;
    std::function<std::string(const std::string& reason)> switch_failed;
};

/// For a command started outside paper space: offers to show the layout and to start the command again there.
void offer_paper_space(const SpaceQuestion& question);

/// The origin after Enter, nothing after Escape.
std::optional<Point3> ask_anchor(std::string_view prompt);

/// The active layout's paper space, open for write; or nothing, after printing the message that says why.
std::optional<host::BlockRecord> open_paper_space(const host::Database& db, std::string_view no_block_table,
                                                  std::string_view no_paper_space);

}  // namespace qorv::sheet
