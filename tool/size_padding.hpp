// Pads a cartridge image with 0xFF up to the next multiple of 64 KiB.
#pragma once

#include <cstdio>

// Seeks `image` to its end, and when its size is not a multiple of 0x10000
// appends 0xFF bytes up to the next one and prints the "size fix" line, only
// once the bytes are in the file. Returns 0, or on failure prints "fseek error", "ftell error" or
// "write error" on standard error and returns kFailure, the run's status then.
int padImageSize(std::FILE* image);
