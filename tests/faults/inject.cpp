// Fault injection for the end-to-end fault table: linked into a test build of
// the tool with -Wl,--wrap for each stream call on the image, it makes the n-th
// such call fail as the environment says (TARVOK_FAULT=fwrite:2, say). Calls on
// standard output and standard error pass through and are not counted.
//
// A failed write or flush also points the stream's file descriptor at
// /dev/full, so that nothing the stream still holds reaches the image later:
// the file is left as a real failure of the device would leave it.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
std::FILE* __real_fopen64(const char* path, const char* mode);
std::size_t __real_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
std::size_t __real_fwrite(const void* buffer, std::size_t size, std::size_t count,
                          std::FILE* stream);
int __real_fseek(std::FILE* stream, long offset, int whence);
int __real_fseeko64(std::FILE* stream, off_t offset, int whence);
off_t __real_ftello64(std::FILE* stream);
int __real_fflush(std::FILE* stream);
int __real_fclose(std::FILE* stream);
}

namespace {

// True when this call of `function` on `stream` is the one to fail.
bool faultHere(const char* function, const std::FILE* stream)
{
    if (stream == stdout || stream == stderr) {
        return false;
    }
    const char* const fault = std::getenv("TARVOK_FAULT");
    if (fault == nullptr) {
        return false;
    }
    const std::string wanted = fault;
    const std::size_t colon = wanted.find(':');
    if (wanted.substr(0, colon) != function) {
        return false;
    }
    static long calls = 0;
    const long nth =
        colon == std::string::npos ? 1 : std::strtol(wanted.c_str() + colon + 1, nullptr, 10);
    return ++calls == nth;
}

void pointAtFullDevice(std::FILE* stream)
{
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0 || ::dup2(full, ::fileno(stream)) < 0) {
        std::abort();
    }
    ::close(full);
}

} // namespace

extern "C" {

std::FILE* __wrap_fopen64(const char* path, const char* mode)
{
    if (faultHere("fopen", nullptr)) {
        errno = EIO;
        return nullptr;
    }
    return __real_fopen64(path, mode);
}

std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream)
{
    const std::size_t got = __real_fread(buffer, size, count, stream);
    if (faultHere("fread", stream)) {
        errno = EIO;
        return got / 2;
    }
    return got;
}

std::size_t __wrap_fwrite(const void* buffer, std::size_t size, std::size_t count,
                          std::FILE* stream)
{
    if (faultHere("fwrite", stream)) {
        pointAtFullDevice(stream);
        errno = ENOSPC;
        return 0;
    }
    return __real_fwrite(buffer, size, count, stream);
}

int __wrap_fseek(std::FILE* stream, long offset, int whence)
{
    if (faultHere("fseek", stream)) {
        errno = EIO;
        return -1;
    }
    return __real_fseek(stream, offset, whence);
}

int __wrap_fseeko64(std::FILE* stream, off_t offset, int whence)
{
    if (faultHere("fseeko", stream)) {
        errno = EIO;
        return -1;
    }
    return __real_fseeko64(stream, offset, whence);
}

off_t __wrap_ftello64(std::FILE* stream)
{
    if (faultHere("ftello", stream)) {
        errno = EIO;
        return -1;
    }
    return __real_ftello64(stream);
}

int __wrap_fflush(std::FILE* stream)
{
    if (faultHere("fflush", stream)) {
        pointAtFullDevice(stream);
        (void)__real_fflush(stream);
        errno = ENOSPC;
        return EOF;
    }
    return __real_fflush(stream);
}

int __wrap_fclose(std::FILE* stream)
{
    if (faultHere("fclose", stream)) {
        (void)__real_fclose(stream);
        errno = EIO;
        return EOF;
    }
    return __real_fclose(stream);
}

} // extern "C"
