#include <csignal>

#include "driver.hpp"

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) the kernel would kill the tool at the
    // first write past it, with no line at all; ignored, the write fails with
    // EFBIG and the run reports "write error".
    (void)std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGPIPE
    // A reader that has gone (`tarvok game.gba | true`) would kill the tool at
    // its report's write, without a word; ignored, the write fails with EPIPE
    // and the run ends with "write error", as a full disk under a log does.
    (void)std::signal(SIGPIPE, SIG_IGN);
#endif
    return runTarvok(argc, argv);
}
