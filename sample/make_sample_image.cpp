// Writes a sample cartridge image for trying the tool: 0x3A123 bytes unless
// told otherwise, so that it needs padding, with a header whose check byte is
// right as found. The benchmark makes its images of other sizes with it.
//
// usage: make_sample_image OUTPUT [SIZE]     (SIZE: bytes, at least 192; 0x for hex)

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "header_image.hpp"

int main(int argc, char** argv)
{
    std::size_t size = 0x3A123;
    char* end = nullptr;
    if (argc == 3) {
        size = static_cast<std::size_t>(std::strtoull(argv[2], &end, 0));
    }
    if (argc < 2 || argc > 3 || (argc == 3 && (*end != '\0' || size < kHeaderSize))) {
        std::fputs("usage: make_sample_image OUTPUT [SIZE]\n", stderr);
        return 2;
    }
    std::vector<unsigned char> image(size);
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
