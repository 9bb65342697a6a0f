// Fuzz target: arbitrary bytes as a header image plus a path, TITLE and CODE,
// through every header operation, each result checked against the cartridge
// format as the test oracle states it, not against the header code itself.
//
// Input: 192 header bytes (short inputs are zero-filled), one flag byte
// (bit 0: TITLE given, bit 1: CODE given), then path, TITLE and CODE separated
// by 0x00 bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "../support/image_oracle.hpp"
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

// `text` cut to `size` bytes and filled up with spaces.
std::string field(const std::string& text, std::size_t size)
{
    std::string out = text.substr(0, size);
    out.resize(size, ' ');
    return out;
}

std::string clearBit5(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(static_cast<unsigned char>(c) & 0xDFU); });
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
    FUZZ_CHECK(verifyHeaderCheck(image) ==
               (oracle::checkByte(image.data()) == image[kCheckByteOffset]));

    TitleField title = blankTitle();
    GameCodeField code = blankGameCode();
    LogoBlock logo = storedLogoBlock;
    deriveTitle(title, path.c_str(), hasTitle ? titleArg.c_str() : nullptr);
    deriveGameCode(code, title, hasCode ? codeArg.c_str() : nullptr);
    unscrambleLogo(logo);
    assembleHeader(image, logo, title, code);

    // The title: TITLE as given, or the name after the last backslash up to its
    // first dot; cut to 12 bytes, filled with spaces.
    const std::string name =
        path.substr(path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1);
    const std::string title12 =
        field(hasTitle ? titleArg : name.substr(0, name.find('.')), kTitleSize);
    // The code: CODE, or the title's first 4 bytes, with bit 5 of each byte
    // taken cleared; what a short CODE leaves stays spaces.
    const std::string code4 = hasCode ? field(clearBit5(codeArg.substr(0, kCodeSize)), kCodeSize)
                                      : clearBit5(title12.substr(0, kCodeSize));
    const std::string header(image.begin(), image.end());
    FUZZ_CHECK(header.compare(kTitleOffset, kTitleSize, title12) == 0);
    FUZZ_CHECK(header.compare(kCodeOffset, kCodeSize, code4) == 0);
    FUZZ_CHECK(oracle::crc16Modbus(image.data() + kLogoOffset, kLogoSize) == oracle::kLogoCrc);
    FUZZ_CHECK(image[kCheckByteOffset] == oracle::checkByte(image.data()));
    for (std::size_t offset = 0; offset < kHeaderSize; ++offset) {
        const bool written = (offset >= kLogoOffset && offset < kCodeOffset + kCodeSize) ||
            offset == kCheckByteOffset;
        FUZZ_CHECK(written || image[offset] == before[offset]);
    }
    return 0;
}
