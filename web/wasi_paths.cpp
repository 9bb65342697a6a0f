// Where a path goes under WASI: a relative one, as given, to the folder that the
// runtime pre-opened as ".", for the system to take from its current folder; an
// absolute one to the pre-opened folder whose name begins it, "/" under
// tarvok.mjs. So a path opens what it opens for the native tool, whatever the
// length or the bytes of the current folder's own path, or if it was removed.
//
// wasi-libc by itself takes every path from "/" after its own idea of the
// current folder, and drops the first "/" of an absolute one, so that "a" and
// "/a" meet the same pre-opened folder. It asks this lookup instead when a
// program defines one (the weak __wasilibc_find_relpath_alloc of
// <wasi/libc-find-relpath.h>, which its chdir() would otherwise bring).

#include <wasi/api.h>
#include <wasi/libc-find-relpath.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A folder the runtime pre-opened, and its name, without a "/" at either end.
// (Plain C memory: WASI has no C++ exceptions for a container to throw.)
struct Preopen {
    int fd;
    char* name;
    std::size_t length;
};
Preopen* folders = nullptr;
std::size_t folderCount = 0;
bool asked = false;

// The pre-opened folders, asked for once, from descriptor 3 on, as wasi-libc
// does, up to the first descriptor that is none (or, out of memory, those
// found so far).
void askForFolders()
{
    asked = true;
    for (__wasi_fd_t fd = 3;; ++fd) {
        __wasi_prestat_t prestat{};
        if (__wasi_fd_prestat_get(fd, &prestat) != __WASI_ERRNO_SUCCESS) {
            return;
        }
        if (prestat.tag != __WASI_PREOPENTYPE_DIR) {
            continue;
        }
        auto* const larger =
            static_cast<Preopen*>(std::realloc(folders, (folderCount + 1) * sizeof(Preopen)));
        if (larger == nullptr) {
            return;
        }
        folders = larger;
        const std::size_t size = prestat.u.dir.pr_name_len;
        char* const name = static_cast<char*>(std::malloc(size + 1));
        if (name == nullptr) {
            return;
        }
        if (__wasi_fd_prestat_dir_name(fd, reinterpret_cast<uint8_t*>(name), size) !=
            __WASI_ERRNO_SUCCESS) {
            std::free(name);
            return;
        }
        std::size_t first = 0;
        std::size_t end = size;
        while (first < end && name[first] == '/') {
            ++first;
        }
        while (end > first && name[end - 1] == '/') {
            --end;
        }
        std::memmove(name, name + first, end - first);
        name[end - first] = '\0';
        folders[folderCount++] = {static_cast<int>(fd), name, end - first};
    }
}

// The folder pre-opened as "." (the later of two), or none.
const Preopen* currentFolder()
{
    const Preopen* found = nullptr;
    for (std::size_t i = 0; i < folderCount; ++i) {
        if (std::strcmp(folders[i].name, ".") == 0) {
            found = &folders[i];
        }
    }
    return found;
}

// The folder for an absolute PATH: the one whose name is the longest run of
// whole components at its start ("/" is the empty name), and the rest of PATH
// after it; the later of two with one name, as wasi-libc takes it.
const Preopen* absoluteFrom(const char*& path)
{
    while (*path == '/') {
        ++path;
    }
    const Preopen* best = nullptr;
    for (std::size_t i = 0; i < folderCount; ++i) {
        const Preopen& folder = folders[i];
        const bool fits = std::strcmp(folder.name, ".") != 0 &&
            std::strncmp(path, folder.name, folder.length) == 0 &&
            (folder.length == 0 || path[folder.length] == '/' || path[folder.length] == '\0');
        if (fits && (best == nullptr || folder.length >= best->length)) {
            best = &folder;
        }
    }
    if (best != nullptr) {
        path += best->length;
        while (*path == '/') {
            ++path;
        }
        if (*path == '\0') {
            path = ".";
        }
    }
    return best;
}

} // namespace

// The name and the parameters' names are wasi-libc's, which looks it up in
// the program: `abs` gets the folder's name, `relative` the path within it.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int __wasilibc_find_relpath_alloc(const char* path, const char** abs, char** relative,
                                             std::size_t* relative_len, int can_realloc)
{
    if (!asked) {
        askForFolders();
    }
    const Preopen* from = path[0] == '/' ? nullptr : currentFolder();
    // Without a current folder, a relative path is taken from "/", as wasi-libc
    // takes every path.
    if (from == nullptr) {
        from = absoluteFrom(path);
    }
    if (from == nullptr) {
        errno = ENOENT;
        return -1;
    }
    const std::size_t size = std::strlen(path) + 1;
    if (*relative_len < size) {
        if (can_realloc == 0) {
            errno = ERANGE;
            return -1;
        }
        char* const larger = static_cast<char*>(std::realloc(*relative, size));
        if (larger == nullptr) {
            errno = ENOMEM;
            return -1;
        }
        *relative = larger;
        *relative_len = size;
    }
    std::memcpy(*relative, path, size);
    *abs = from->name;
    return from->fd;
}
