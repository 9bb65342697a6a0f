/*
 * Builds the new header's fields in memory and puts them into the image. A title or code starts as
 * a blank field, and the derive functions overwrite only the positions they have bytes for. The
 * title must be finished before the code, which may be taken from it, and the logo copy must be
 * unscrambled before assembleHeader, which copies it as given.
 */
#include "header_fields.hpp"

#include <algorithm>
#include <cstring>

// The logo block that GBA cartridge headers carry at 0x04-0x9F, scrambled with
// kLogoScrambleKey so that the image does not appear verbatim in the source or the binary.
// Twelve bytes a row, as clang-format would not keep them.
// clang-format off
const LogoBlock storedLogoBlock = {
    0x37, 0x5C, 0xAD, 0x0A, 0xF2, 0xC1, 0xB9, 0x3A, 0x1E, 0xD7, 0xD9, 0x51,
    0xD7, 0x77, 0x52, 0xAE, 0x4A, 0x37, 0xD0, 0xC3, 0x9B, 0xDA, 0xDC, 0x3A,
    0xB8, 0x09, 0x9D, 0x42, 0xC8, 0x52, 0x8D, 0x3B, 0x4B, 0x15, 0x11, 0x11,
    0x63, 0x34, 0x2A, 0x6F, 0x03, 0x94, 0x73, 0x28, 0xD9, 0x78, 0x8D, 0x9C,
    0xD6, 0x67, 0x7C, 0xC7, 0x8D, 0x10, 0x52, 0x9A, 0xC7, 0x05, 0xD1, 0x9B,
    0x48, 0xE9, 0xB4, 0x5F, 0xBC, 0xD7, 0x0E, 0xE8, 0xB8, 0x91, 0xC1, 0xFA,
    0x03, 0xC4, 0xB8, 0x34, 0x5F, 0x58, 0xC3, 0xE5, 0x38, 0x3E, 0x94, 0xFA,
    0x58, 0x57, 0xAD, 0x05, 0x9C, 0x23, 0xD7, 0x5B, 0x1B, 0xB4, 0x4D, 0x5E,
    0x5C, 0x09, 0x5D, 0x58, 0xEC, 0xC6, 0x2B, 0x6A, 0xC4, 0x60, 0x9B, 0xD6,
    0xFB, 0x85, 0xDB, 0x36, 0xB2, 0xF8, 0x9D, 0x58, 0x5A, 0x0D, 0x23, 0x79,
    0x62, 0xB9, 0x27, 0x5C, 0xA0, 0x1D, 0x58, 0x17, 0xE3, 0x5B, 0xCB, 0x90,
    0xD3, 0x4A, 0x21, 0xC7, 0xF6, 0x9B, 0xDF, 0xF8, 0xD4, 0x6B, 0x1F, 0xAC,
    0x85, 0x36, 0x77, 0xD0, 0x23, 0x51, 0xAF, 0xE9, 0x3A, 0x87, 0x63, 0x54,
};
// clang-format on

namespace {

constexpr std::uint8_t kSpace = 0x20;
constexpr std::uint8_t kCaseBitMask = 0xDF; // clears bit 5
constexpr char kPathSeparator = '\\';       // the image tool's one separator, also on POSIX hosts
constexpr char kExtensionDot = '.';

} // namespace

TitleField blankTitle()
{
    TitleField title{};
    std::fill_n(title.begin(), kTitleSize, kSpace);
    title[kTitleSize] = 0x00;
    return title;
}

GameCodeField blankGameCode()
{
    GameCodeField code{};
    std::fill_n(code.begin(), kCodeSize, kSpace);
    code[kCodeSize] = 0x00;
    return code;
}

void deriveTitle(TitleField& title, const char* path, const char* titleArg)
{
    if (titleArg != nullptr) {
        // An empty titleArg still counts as given: nothing is copied, the path is not consulted,
        // and title stays as passed in.
        for (std::size_t i = 0; i < kTitleSize && titleArg[i] != '\0'; ++i) {
            title[i] = static_cast<std::uint8_t>(titleArg[i]);
        }
        return;
    }
    const char* name = std::strrchr(path, kPathSeparator);
    name = (name == nullptr) ? path : name + 1;
    // With `roms\demo.gba`, name points at "demo.gba" and four bytes are written; positions 4 to
    // 11 keep what the caller put there. The first dot ends the title, so "my.game.gba" gives
    // "my".
    for (std::size_t i = 0; i < kTitleSize && name[i] != '\0' && name[i] != kExtensionDot; ++i) {
        title[i] = static_cast<std::uint8_t>(name[i]);
    }
}

void deriveGameCode(GameCodeField& code, const TitleField& title, const char* codeArg)
{
    if (codeArg != nullptr) {
        for (std::size_t i = 0; i < kCodeSize && codeArg[i] != '\0'; ++i) {
            // The mask applies to every byte, not just letters: 'd' (0x64) becomes 'D' (0x44), but
            // '1' (0x31) becomes 0x11.
            code[i] =
                static_cast<std::uint8_t>(static_cast<std::uint8_t>(codeArg[i]) & kCaseBitMask);
        }
        return;
    }
    for (std::size_t i = 0; i < kCodeSize; ++i) {
        code[i] = static_cast<std::uint8_t>(title[i] & kCaseBitMask);
    }
}

void unscrambleLogo(LogoBlock& logo)
{
    std::transform(logo.begin(), logo.end(), logo.begin(), [](std::uint8_t byte) {
        // The subtraction is done in int and may go below zero; the cast wraps it, so 0x60 gives
        // -5, stored as 0xFB.
        return static_cast<std::uint8_t>(kLogoScrambleKey - byte);
    });
}

void assembleHeader(HeaderImage& image, const LogoBlock& logo, const TitleField& title,
                    const GameCodeField& code)
{
    std::copy(logo.begin(), logo.end(), image.begin() + kLogoOffset);
    std::copy_n(title.begin(), kTitleSize, image.begin() + kTitleOffset);
    std::copy_n(code.begin(), kCodeSize, image.begin() + kCodeOffset);
    // Must come last, since the check covers the title and code just copied, along with the bytes
    // up to 0xBC carried over from the file.
    image[kCheckByteOffset] = computeHeaderCheck(image);
}
