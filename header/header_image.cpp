#include "header_image.hpp"

std::uint8_t computeHeaderCheck(const HeaderImage& image)
{
    // Unsigned arithmetic wraps modulo 2^N, so only the low byte of the
    // accumulator matters, as the check byte is defined modulo 256.
    unsigned accumulator = 0;
    for (std::size_t offset = kCheckRangeFirst; offset <= kCheckRangeLast; ++offset) {
        accumulator -= image[offset];
    }
    accumulator -= 0x19U;
    return static_cast<std::uint8_t>(accumulator & 0xFFU);
}

bool verifyHeaderCheck(const HeaderImage& image)
{
    return computeHeaderCheck(image) == image[kCheckByteOffset];
}
