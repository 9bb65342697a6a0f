// The end-to-end cases' main: GoogleTest's options, then the suite's own (the
// tool under test and what starts it, run_tool.hpp), then every case.
#include <gtest/gtest.h>

#include "run_tool.hpp"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!e2e::configure(argc, argv)) {
        return 2;
    }
    return RUN_ALL_TESTS();
}
