// Standard output under WASI as the native tool's C library writes it: where it
// is not a terminal, in a buffer of 4096 bytes, written as glibc writes one, so
// that a report goes out in the same writes, at the same points of the run, to
// a reader that stops early or to the image itself opened to append (`>>
// game.gba`). On a terminal it stays line-buffered.
//
// glibc buffers a stream that is not a terminal fully, in a buffer of the
// file's st_blksize (4096 for a pipe, a file on the usual file systems and
// /dev/null). A piece that does not fit in what is left fills the buffer, which
// is written, 4096 bytes; of the rest, the whole blocks go out in one more
// write and the remainder stays; the first piece finds no buffer yet and sends
// its whole blocks at once. wasi-libc, which is musl, writes its buffer and the
// whole piece together in one writev instead, and its own buffer is 1024 bytes.
// So musl's standard output is made unbuffered here, each piece reaching
// writev at once, and the buffer is this file's: the program is linked with
// writev, fflush and ferror wrapped (web/CMakeLists.txt), for the stream's
// writes, its flush and its error. On a terminal, musl's line buffering of 1024
// bytes is glibc's for one (its st_blksize is 1024), and is left.

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

// The C library's own calls, which the wrappers below stand before, under the
// names the linker gives them.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" ssize_t __real_writev(int fd, const iovec* parts, int count);
extern "C" int __real_fflush(std::FILE* stream);
extern "C" int __real_ferror(std::FILE* stream);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace {

// The buffer glibc gives standard output on a pipe or a file, and what it holds.
constexpr std::size_t kBlock = 4096;
char buffer[kBlock];
std::size_t held = 0;
// No piece yet: glibc makes the buffer at the first one.
bool fresh = true;
// A flush failed: the stream's error, as glibc keeps it.
bool failed = false;

// Before main, before anything is written.
bool bufferStandardOutput()
{
    if (isatty(STDOUT_FILENO) != 0) {
        return false;
    }
    return std::setvbuf(stdout, nullptr, _IONBF, 0) == 0;
}
const bool ours = bufferStandardOutput();

// All LENGTH bytes at BYTES in one write, taken up again where a short one
// stopped, as glibc's write loop does; false, with errno, on an error.
bool writeAll(const char* bytes, std::size_t length)
{
    while (length > 0) {
        iovec part{const_cast<char*>(bytes), length};
        const ssize_t written = __real_writev(STDOUT_FILENO, &part, 1);
        if (written < 0) {
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// A piece of the program's output, as glibc's fully buffered stream takes it.
// On an error the buffer is empty and the rest of the piece lost, as there.
bool put(const char* bytes, std::size_t length)
{
    if (length == 0) {
        return true;
    }
    const std::size_t room = fresh ? 0 : kBlock - held;
    fresh = false;
    if (length <= room) {
        std::memcpy(buffer + held, bytes, length);
        held += length;
        return true;
    }
    std::memcpy(buffer + held, bytes, room);
    bytes += room;
    length -= room;
    const std::size_t full = held + room;
    held = 0;
    if (full > 0 && !writeAll(buffer, full)) {
        return false;
    }
    const std::size_t blocks = length - length % kBlock;
    if (blocks > 0 && !writeAll(bytes, blocks)) {
        return false;
    }
    std::memcpy(buffer, bytes + blocks, length - blocks);
    held = length - blocks;
    return true;
}

// What the buffer holds, written; false on an error.
bool flushBuffer()
{
    const std::size_t length = held;
    held = 0;
    if (!writeAll(buffer, length)) {
        failed = true;
        return false;
    }
    return true;
}

// A run that ends without a flush of its own has what the buffer holds
// written as it ends, as glibc's exit does.
struct FlushAtExit {
    FlushAtExit() = default;
    FlushAtExit(const FlushAtExit&) = delete;
    FlushAtExit& operator=(const FlushAtExit&) = delete;
    FlushAtExit(FlushAtExit&&) = delete;
    FlushAtExit& operator=(FlushAtExit&&) = delete;
    ~FlushAtExit()
    {
        if (ours) {
            (void)flushBuffer();
        }
    }
};
const FlushAtExit flushAtExit;

} // namespace

// The wrappers, under the names the linker looks for.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" ssize_t __wrap_writev(int fd, const iovec* parts, int count)
{
    if (fd != STDOUT_FILENO || !ours) {
        return __real_writev(fd, parts, count);
    }
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        if (!put(static_cast<const char*>(parts[i].iov_base), parts[i].iov_len)) {
            return -1;
        }
        total += static_cast<ssize_t>(parts[i].iov_len);
    }
    return total;
}

extern "C" int __wrap_fflush(std::FILE* stream)
{
    if (stream == stdout && ours && !flushBuffer()) {
        return EOF;
    }
    return __real_fflush(stream);
}

extern "C" int __wrap_ferror(std::FILE* stream)
{
    return __real_ferror(stream) != 0 || (stream == stdout && failed) ? 1 : 0;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
