// Under WASI the C library starts in the folder "/", so a relative path would
// be taken from there. The host names the folder the tool was started in, as
// PWD, and the tool moves there before main: a relative path then names the
// file that it names for the native tool, and reaches the host as that
// folder's path followed by the path as given, for the system to resolve.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A folder that cannot be entered would leave relative paths naming files
// under "/": the run stops before the tool starts, saying why.
[[gnu::constructor]] void startInTheHostsFolder()
{
    const char* const folder = std::getenv("PWD");
    if (folder != nullptr && folder[0] == '/' && ::chdir(folder) != 0) {
        std::fprintf(stderr, "tarvok: cannot start in the folder '%s': %s\n", folder,
                     std::strerror(errno));
        std::_Exit(-1); // as every failure of the tool: 255 in a shell
    }
}

} // namespace
