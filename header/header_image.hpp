// The cartridge header: the first 192 bytes of a GBA image, and its check byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "header_layout.hpp"

// The fields that the tool reads or writes (header_layout.hpp). Every other
// byte of the header is carried from the file and back unchanged.
inline constexpr std::size_t kHeaderSize = kHeader.size;
inline constexpr std::size_t kLogoOffset = kLogo.at;
inline constexpr std::size_t kLogoSize = kLogo.size;
inline constexpr std::size_t kTitleOffset = kTitle.at;
inline constexpr std::size_t kTitleSize = kTitle.size;
inline constexpr std::size_t kCodeOffset = kGameCode.at;
inline constexpr std::size_t kCodeSize = kGameCode.size;
inline constexpr std::size_t kCheckRangeFirst = kChecked.at;
inline constexpr std::size_t kCheckRangeLast = kChecked.at + kChecked.size - 1;
inline constexpr std::size_t kCheckByteOffset = kCheckByte.at;

// The file's first 192 bytes, byte for byte.
using HeaderImage = std::array<std::uint8_t, kHeaderSize>;

// The complement check over bytes 0xA0-0xBC: (0 - sum - 0x19) mod 256.
std::uint8_t computeHeaderCheck(const HeaderImage& image);

// True when the byte stored at 0xBD is the one the image's bytes call for.
bool verifyHeaderCheck(const HeaderImage& image);
