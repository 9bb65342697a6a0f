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
    return runTarvok(argc, argv);
}
