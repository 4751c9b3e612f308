/*
 * Does path and file work by calling the Python runtime's own modules and converting their results
 * to C++ values. Python errors pass through to the caller, except where clean_up holds them back
 * in a destructor or after an earlier failure. File wraps the object that open() returns, and most
 * whole-file readers and writers are built on it. write_whole joins a temporary file, the caller's
 * callback and a final replace, so the target changes only once the draft is complete.
 */
#include "binding/runtime/files.hpp"

#include "binding/runtime/guard.hpp"
#include "common/text.hpp"

namespace qorv::runtime {
namespace {

py::object os(const char* function) { return import("os").attr(function); }
py::object os_path(const char* function) { return import("os.path").attr(function); }

// Closes the file itself, so that a failure to write out the last buffered bytes is raised. Left
// to the destructor, it would be swallowed.
void write_and_close(File&& file, std::string_view content) {
    file.write(content);
    file.close();
}

}  // namespace

std::string to_path(py::handle value) { return to_text(os("fsdecode")(value)); }

std::string join_path(std::string_view folder, std::string_view name) {
    return to_text(os_path("join")(folder, name));
}

std::string absolute_path(std::string_view path) { return to_text(os_path("abspath")(path)); }
std::string parent_folder(std::string_view path) { return to_text(os_path("dirname")(path)); }
std::string file_name(std::string_view path) { return to_text(os_path("basename")(path)); }

// Only the last extension is split off: "a.tar.gz" gives "a.tar" and ".gz". A leading point starts
// none, so ".profile" has an empty extension.
SplitPath split_extension(std::string_view path) {
    const py::object parts = os_path("splitext")(path);
    return {to_text(item(parts, 0)), to_text(item(parts, 1))};
}

std::string expand_user(std::string_view path) { return to_text(os_path("expanduser")(path)); }

std::string desktop_folder() {
    const std::string home = expand_user("~");
    const std::string desktop = join_path(home, "Desktop");
    return is_folder(desktop) ? desktop : home;
}

bool path_exists(std::string_view path) { return truth(os_path("exists")(path)); }
bool is_file(std::string_view path) { return truth(os_path("isfile")(path)); }
bool is_folder(std::string_view path) { return truth(os_path("isdir")(path)); }
std::int64_t file_size(std::string_view path) { return to_int(os_path("getsize")(path)); }

std::vector<std::string> list_folder(std::string_view folder) {
    std::vector<std::string> names;
    for (const py::handle name : os("listdir")(folder)) names.push_back(to_text(name));
    return names;
}

double modification_time(std::string_view path) { return real(os_path("getmtime")(path)); }

bool is_same_file(std::string_view first, std::string_view second) {
    // samefile raises for a path that does not exist, so both are checked before it is called.
    return path_exists(first) && path_exists(second) && truth(os_path("samefile")(first, second));
}

std::vector<std::string> find_files(std::string_view folder, std::string_view name) {
    const std::string wanted = to_lower(name);
    std::vector<std::string> paths;
    for (const py::handle visit : os("walk")(folder)) {
        // Each visit is a tuple of the folder, its subfolders and its files, hence members 0 and
        // 2.
        for (const py::handle file : item(visit, 2)) {
            const std::string listed = to_text(file);
            // Joined from the listed name, so the path keeps the letter case of the file and not
            // that of the search.
            if (to_lower(listed) == wanted) paths.push_back(join_path(to_text(item(visit, 0)), listed));
        }
    }
    return paths;
}

// An existing folder is accepted, but a file of that name still raises.
void make_folders(std::string_view folder) { os("makedirs")(folder, "exist_ok"_a = true); }
void remove_file(std::string_view path) { os("remove")(path); }
void replace_file(std::string_view source, std::string_view target) { os("replace")(source, target); }

void copy_file(std::string_view source, std::string_view target) {
    import("shutil").attr("copy2")(source, target);
}

void write_whole(std::string_view target, const std::function<void(const std::string& draft)>& write) {
    // Made absolute first, because the parent of a bare "a.txt" would be an empty path. The draft
    // shares the target's folder so that the replace stays within one file system.
    const std::string draft = make_temporary_file(parent_folder(absolute_path(target)), ".tmp");
    try {
        write(draft);
        replace_file(draft, target);
    } catch (...) {
        // A draft that cannot be removed must not hide the first error, which is the one thrown
        // on.
        clean_up([&] { remove_file(draft); });
        throw;
    }
}

// A null encoding reaches open() as None. It also decides `binary_`, whatever the mode says, so a
// binary mode must come without an encoding and a text mode with one.
File::File(std::string_view path, const char* mode, const char* encoding)
    : file_(import("builtins").attr("open")(path, mode, "encoding"_a = encoding)),
      binary_(encoding == nullptr) {}

File::~File() {
    // Runs after an explicit close() too, which is harmless, since closing a closed Python file
    // does nothing.
    clean_up([&] { close(); });
}

// In a text mode the count is in characters, so the UTF-8 result can be longer than `count` bytes.
std::string File::read(std::size_t count) { return file_.attr("read")(count).cast<std::string>(); }
std::string File::read_all() { return file_.attr("read")().cast<std::string>(); }
void File::seek(std::uint64_t offset) { file_.attr("seek")(offset); }

void File::write(std::string_view content) {
    file_.attr("write")(binary_ ? py::object(py::bytes(content)) : py::str(content));
}

void File::commit() {
    // Empties Python's own buffer first, since fsync sees only what the operating system has
    // already been given.
    file_.attr("flush")();
    os("fsync")(file_.attr("fileno")());
}

void File::close() { file_.attr("close")(); }

std::string read_bytes(std::string_view path) { return File(path, "rb").read_all(); }
py::bytes read_bytes_object(std::string_view path) {
    return import("pathlib").attr("Path")(path).attr("read_bytes")();
}
void write_bytes(std::string_view path, std::string_view content) {
    write_and_close(File(path, "wb"), content);
}

std::string read_text(std::string_view path, const char* encoding) {
    return File(path, "r", encoding).read_all();
}

void write_text(std::string_view path, std::string_view content, const char* encoding) {
    write_and_close(File(path, "w", encoding), content);
}

std::string system_temporary_folder() { return to_text(import("tempfile").attr("gettempdir")()); }

std::string make_temporary_file(std::string_view folder, std::string_view suffix) {
    const py::object made = import("tempfile").attr("mkstemp")("dir"_a = folder, "suffix"_a = suffix);
    // mkstemp returns an open descriptor beside the path. Left open, it would leak and keep
    // Windows from replacing or removing the file.
    os("close")(item(made, 0));
    return to_text(item(made, 1));
}

TemporaryFolder::TemporaryFolder(std::string_view prefix)
    : path_(to_text(import("tempfile").attr("mkdtemp")("prefix"_a = prefix))) {}

TemporaryFolder::~TemporaryFolder() {
    // What cannot be deleted is left behind without an error.
    if (!kept_) clean_up([&] { import("shutil").attr("rmtree")(path_, "ignore_errors"_a = true); });
}

}  // namespace qorv::runtime
