// Standard output under WASI as the native tool's C library has it: fully
// buffered where it is not a terminal, in a buffer of 4096 bytes, so that a
// report of fewer bytes goes out in one write when the run ends, and a reader
// that stops after its first line (`tarvok game.gba | head -n1`), or the
// image itself opened to append (`>> game.gba`), gets what it gets from the
// native tool. On a terminal it stays line-buffered.
//
// glibc buffers a stream that is not a terminal fully, in a buffer of the
// file's st_blksize (4096 for a pipe, a file on the usual file systems and
// /dev/null). wasi-libc, which is musl, writes the first line on its own
// (stdout starts line-buffered and is made fully buffered by its first
// write) and then buffers BUFSIZ, 1024 bytes, so that a long path split the
// report where the native tool's is whole. WASI tells no block size: the
// buffer is glibc's for those files. On a terminal, musl's own line buffering
// of 1024 bytes is glibc's for one (its st_blksize is 1024), and is left.

#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace {

// The buffer glibc gives standard output on a pipe or a file.
constexpr std::size_t kOutputBuffer = 4096;
// musl keeps the first 8 bytes of a buffer it is given for ungetc (UNGET in
// its stdio_impl.h), and buffers the rest: these come on top.
constexpr std::size_t kUngetRoom = 8;
char outputBuffer[kOutputBuffer + kUngetRoom];

// Before main, before anything is written. setvbuf also marks the stream's
// buffering as chosen (musl's F_SVB), so that its first write leaves it so.
bool bufferStandardOutput()
{
    if (isatty(STDOUT_FILENO) != 0) {
        return false;
    }
    return std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer) == 0;
}
const bool outputBuffered = bufferStandardOutput();

} // namespace
