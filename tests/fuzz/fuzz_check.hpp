// What the fuzz targets share: a check that stops the run, sanitizer or not.
#pragma once

#include <cstdio>
#include <cstdlib>

// Reports the broken property and aborts, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
