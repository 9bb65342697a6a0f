// Under WASI the C library starts in the folder "/", so a relative path would
// be taken from there. The host names the folder the tool was started in, as
// PWD, and the tool moves there before main: a relative path then names the
// file that it names for the native tool, and reaches the host as that
// folder's path followed by the path as given, for the system to resolve.

#include <cstdlib>
#include <unistd.h>

namespace {

[[gnu::constructor]] void startInTheHostsFolder()
{
    const char* const folder = std::getenv("PWD");
    if (folder != nullptr && folder[0] == '/') {
        (void)::chdir(folder);
    }
}

} // namespace
