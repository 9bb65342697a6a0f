#include "report.hpp"

#include <cstdio>

int reportFailure(const char* message)
{
    (void)std::fflush(stdout); // its failure is caught where the run ends
    (void)std::fputs(message, stderr);
    return kFailure;
}
