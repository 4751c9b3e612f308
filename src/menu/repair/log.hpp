// The repair's only report: each line goes to a file and to the command line.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace qorv::menu {

inline constexpr const char* LOG = R"(C:\Users\Public\qo-rv\cui_log.txt)";

/// Never fails: a line that one of the two cannot take still reaches the other.
class Log {
public:
    explicit Log(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    /// Deletes the lines of the last run.
    void clear() const;

    void _w(std::string_view m) const;

private:
    std::string path_;
};

}  // namespace qorv::menu
