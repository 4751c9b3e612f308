// Paths and files, all through the runtime: it knows the platform's separators, takes Polish letters in a
// name on Windows, and raises the OSError that callers expect. A path is UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// A text or path object from a caller; raises TypeError for anything else.
std::string to_path(py::handle value);

std::string join_path(std::string_view folder, std::string_view name);
std::string absolute_path(std::string_view path);
std::string parent_folder(std::string_view path);
std::string file_name(std::string_view path);

struct SplitPath {
    std::string stem;       ///< the path up to the last point of its name
    std::string extension;  ///< with its point, or empty
};
SplitPath split_extension(std::string_view path);

/// Replaces a leading "~" by the user's home folder.
std::string expand_user(std::string_view path);

/// The user's desktop, or the home folder when it has none.
std::string desktop_folder();

bool path_exists(std::string_view path);
bool is_file(std::string_view path);
bool is_folder(std::string_view path);
std::int64_t file_size(std::string_view path);
std::vector<std::string> list_folder(std::string_view folder);

/// Seconds since 1970.
double modification_time(std::string_view path);

/// Whether both paths exist and lead to one file.
bool is_same_file(std::string_view first, std::string_view second);

/// The files of that name, in any letter case, in a whole tree: a folder's own before those of its
/// subfolders. A folder that cannot be listed holds none.
std::vector<std::string> find_files(std::string_view folder, std::string_view name);

/// Makes the folder and its parents, unless they exist.
void make_folders(std::string_view folder);
void remove_file(std::string_view path);

/// Moves `source` over `target` in one step.
void replace_file(std::string_view source, std::string_view target);

/// The copy gets the times and the permissions of its source too.
void copy_file(std::string_view source, std::string_view target);

/// Has `write` fill a draft beside the target, and moves that into place. After a failure the target is as it
/// was and the draft is gone.
void write_whole(std::string_view target, const std::function<void(const std::string& draft)>& write);

/// An open file, closed when it goes out of scope.
class File {
public:
    /// `mode` as for open(); a text mode needs an encoding.
    File(std::string_view path, const char* mode, const char* encoding = nullptr);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    /// Bytes, or in a text mode UTF-8 text; fewer than asked for at the end of the file.
    std::string read(std::size_t count);
    std::string read_all();
    void seek(std::uint64_t offset);
    void write(std::string_view content);

    /// Returns once what was written is on the disk, where it survives a crash.
    void commit();

    /// A writer calls this itself, since a full disk may show only now.
    void close();

private:
    py::object file_;
    bool binary_;
};

std::string read_bytes(std::string_view path);

/// The same, as the runtime's own bytes object, which a reader can look at without a copy.
py::bytes read_bytes_object(std::string_view path);
void write_bytes(std::string_view path, std::string_view content);

/// Text mode: line breaks are "\n" here and the platform's in the file.
std::string read_text(std::string_view path, const char* encoding = "utf-8");
void write_text(std::string_view path, std::string_view content, const char* encoding = "utf-8");

std::string system_temporary_folder();

/// Creates an empty file under a name that was free, and gives its path.
std::string make_temporary_file(std::string_view folder, std::string_view suffix);

/// A new folder in the system's temporary place, removed with its content when it goes out of scope.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

    /// Leaves the folder behind, for someone to look into.
    void keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

}  // namespace qorv::runtime
