// The cartridge header: the first 192 bytes of a GBA image, and its check byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Offsets of the header fields that the tool reads or writes. Every other byte of
// the header is carried from the file and back unchanged.
inline constexpr std::size_t kHeaderSize = 0xC0;
inline constexpr std::size_t kLogoOffset = 0x04;
inline constexpr std::size_t kLogoSize = 0x9C;
inline constexpr std::size_t kTitleOffset = 0xA0;
inline constexpr std::size_t kTitleSize = 12;
inline constexpr std::size_t kCodeOffset = 0xAC;
inline constexpr std::size_t kCodeSize = 4;
inline constexpr std::size_t kCheckRangeFirst = 0xA0;
inline constexpr std::size_t kCheckRangeLast = 0xBC;
inline constexpr std::size_t kCheckByteOffset = 0xBD;

// The file's first 192 bytes, byte for byte.
using HeaderImage = std::array<std::uint8_t, kHeaderSize>;

// The complement check over bytes 0xA0-0xBC: (0 - sum - 0x19) mod 256.
std::uint8_t computeHeaderCheck(const HeaderImage& image);

// True when the byte stored at 0xBD is the one the image's bytes call for.
bool verifyHeaderCheck(const HeaderImage& image);
