// Pads a cartridge image with 0xFF up to the next multiple of 64 KiB.
#pragma once

#include <cstdio>

// Seeks `image` to its end (which first pushes any pending header write to the
// file), and when its size is not a multiple of 0x10000 appends 0xFF bytes up
// to the next one and prints the "size fix" line, only once the bytes are in
// the file. On failure it prints "fseek error", "ftell error" or "write error"
// on standard error and returns false; the run must then end with status -1.
bool padImageSize(std::FILE* image);
