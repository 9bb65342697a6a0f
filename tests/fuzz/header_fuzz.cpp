// Fuzz target: arbitrary bytes as a header image plus a path, TITLE and CODE,
// through every header operation, checking what must hold for any input.
//
// Input: 192 header bytes (short inputs are zero-filled), one flag byte
// (bit 0: TITLE given, bit 1: CODE given), then path, TITLE and CODE separated
// by 0x00 bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.hpp"
#include "header_fields.hpp"
#include "header_image.hpp"

namespace {

std::string takeText(const std::uint8_t*& data, const std::uint8_t* end)
{
    const std::uint8_t* stop = std::find(data, end, 0x00);
    std::string text(data, stop);
    data = (stop == end) ? end : stop + 1;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t* const end = data + size;
    HeaderImage image{};
    const std::size_t headerBytes = std::min(size, kHeaderSize);
    std::memcpy(image.data(), data, headerBytes);
    data += headerBytes;
    const std::uint8_t flags = (data < end) ? *data++ : 0;
    const std::string path = takeText(data, end);
    const std::string titleArg = takeText(data, end);
    const std::string codeArg = takeText(data, end);
    const bool hasTitle = (flags & 1U) != 0;
    const bool hasCode = (flags & 2U) != 0;

    const HeaderImage before = image;
    const std::uint8_t check = computeHeaderCheck(image);
    FUZZ_CHECK(image == before);
    FUZZ_CHECK(verifyHeaderCheck(image) == (check == image[kCheckByteOffset]));

    TitleField title = blankTitle();
    GameCodeField code = blankGameCode();
    LogoBlock logo = storedLogoBlock;
    deriveTitle(title, path.c_str(), hasTitle ? titleArg.c_str() : nullptr);
    deriveGameCode(code, title, hasCode ? codeArg.c_str() : nullptr);
    unscrambleLogo(logo);
    assembleHeader(image, logo, title, code);

    FUZZ_CHECK(verifyHeaderCheck(image));
    for (std::size_t offset = 0; offset < kHeaderSize; ++offset) {
        const bool mayChange = (offset >= kLogoOffset && offset < kCodeOffset + kCodeSize) ||
                               offset == kCheckByteOffset;
        FUZZ_CHECK(mayChange || image[offset] == before[offset]);
    }
    FUZZ_CHECK(std::equal(logo.begin(), logo.end(), image.begin() + kLogoOffset));
    FUZZ_CHECK(std::equal(title.begin(), title.begin() + kTitleSize, image.begin() + kTitleOffset));
    FUZZ_CHECK(std::equal(code.begin(), code.begin() + kCodeSize, image.begin() + kCodeOffset));

    FUZZ_CHECK(std::find(title.begin(), title.begin() + kTitleSize, 0x00) ==
               title.begin() + kTitleSize);
    const std::size_t fromInput = hasCode ? std::min(std::strlen(codeArg.c_str()), kCodeSize) : kCodeSize;
    for (std::size_t i = 0; i < kCodeSize; ++i) {
        FUZZ_CHECK(i >= fromInput ? code[i] == 0x20 : (code[i] & 0x20U) == 0);
    }

    unscrambleLogo(logo);
    FUZZ_CHECK(logo == storedLogoBlock);
    return 0;
}
