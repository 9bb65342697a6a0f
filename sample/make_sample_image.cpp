// Writes a sample cartridge image for trying the tool: 0x3A123 bytes, so that
// it needs padding, with a header whose check byte is right as found.
//
// usage: make_sample_image OUTPUT

#include <cstdio>
#include <vector>

#include "header_image.hpp"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_sample_image OUTPUT\n", stderr);
        return 2;
    }
    constexpr std::size_t kSampleSize = 0x3A123;
    std::vector<unsigned char> image(kSampleSize);
    unsigned state = 0x2468ACE1U;
    for (auto& byte : image) {
        state = state * 1103515245U + 12345U;
        byte = static_cast<unsigned char>(state >> 16U);
    }
    HeaderImage header{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = image[i];
    }
    image[kCheckByteOffset] = computeHeaderCheck(header);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(image.data(), 1, image.size(), out) != image.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
