#include "size_padding.hpp"

#include <cstdint>
#include <cstring>

#include "report.hpp"

#ifdef _MSC_VER
// Microsoft's C runtime names its 64-bit seek and tell so (untested here).
#define fseeko _fseeki64
#define ftello _ftelli64
#endif

namespace {

constexpr std::uint64_t kPadUnit = 0x10000;
constexpr unsigned char kPadByte = 0xFF; // erased flash reads as 0xFF

} // namespace

int padImageSize(std::FILE* image)
{
    // Images reach 32 MiB and build outputs can be larger still; fseek/ftell take
    // a long, which is 32 bits on Windows, so the off_t calls are used, with
    // off_t made 64 bits wide by the build (_FILE_OFFSET_BITS=64).
    if (fseeko(image, 0, SEEK_END) != 0) {
        return reportFailure<kSeekErrorLine>();
    }
    const std::int64_t position = ftello(image);
    if (position < 0) {
        return reportFailure<kTellErrorLine>();
    }
    const auto size = static_cast<std::uint64_t>(position);
    const std::uint64_t remainder = size % kPadUnit;
    if (remainder == 0) {
        return 0;
    }
    const auto count = static_cast<std::size_t>(kPadUnit - remainder);

    // One write of the whole run of padding; the flush makes a full disk or a
    // file-size limit show here, before the line claims the file was padded.
    static unsigned char padding[kPadUnit - 1];
    std::memset(padding, kPadByte, count);
    if (std::fwrite(padding, 1, count, image) != count) {
        return reportFailure<kWriteErrorLine>();
    }
    if (std::fflush(image) != 0) {
        return reportFailure<kWriteErrorLine>();
    }
    say<kSizeFixLine>(size, size + count);
    return 0;
}
