// Independent reference computations that the tests judge the tool by. They are
// written from the cartridge header format, not from the tool's code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

using Bytes = std::vector<std::uint8_t>;

// CRC-16/MODBUS: reflected polynomial 0xA001, initial value 0xFFFF, no final xor.
inline std::uint16_t crc16Modbus(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) != 0 ? static_cast<std::uint16_t>((crc >> 1U) ^ 0xA001U)
                                  : static_cast<std::uint16_t>(crc >> 1U);
        }
    }
    return crc;
}

// The logo block's published checksum.
inline constexpr std::uint16_t kLogoCrc = 0xCF56;

// Header check byte: zero minus every byte of 0xA0..0xBC minus 0x19, low 8 bits.
inline std::uint8_t checkByte(const std::uint8_t* header)
{
    int sum = 0;
    for (int offset = 0xA0; offset <= 0xBC; ++offset) {
        sum += header[offset];
    }
    return static_cast<std::uint8_t>(((-sum - 0x19) % 256 + 256) % 256);
}

// A deterministic image of `size` bytes whose contents differ from byte to byte,
// so that a byte moved or overwritten shows.
inline Bytes patternImage(std::size_t size, std::uint8_t seed = 0x11)
{
    Bytes bytes(size);
    std::uint32_t state = 0x9E3779B9U ^ seed;
    for (auto& byte : bytes) {
        state = state * 1664525U + 1013904223U;
        byte = static_cast<std::uint8_t>(state >> 24U);
    }
    return bytes;
}

// The same, with a check byte that is right as found.
inline Bytes validImage(std::size_t size, std::uint8_t seed = 0x11)
{
    Bytes bytes = patternImage(size, seed);
    if (size >= 0xC0) {
        bytes[0xBD] = checkByte(bytes.data());
    }
    return bytes;
}

// What a rewritten header must hold outside the logo block: `before` with the
// given 12 title bytes and 4 code bytes and a fresh check byte. The logo block
// itself is judged by its checksum.
inline Bytes withFields(Bytes before, const std::string& title12, const std::string& code4)
{
    for (std::size_t i = 0; i < 12; ++i) {
        before[0xA0 + i] = static_cast<std::uint8_t>(title12.at(i));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        before[0xAC + i] = static_cast<std::uint8_t>(code4.at(i));
    }
    before[0xBD] = checkByte(before.data());
    return before;
}

} // namespace oracle
