// What the tool writes into the header: game title, game code and logo block.
#pragma once

#include <array>
#include <cstdint>

#include "header_image.hpp"

// Space-filled fields, each followed by one 0x00 byte that only ends the text
// when the field is printed; the terminator never reaches the header.
inline constexpr std::size_t kTitleFieldSize = kTitleSize + 1;
inline constexpr std::size_t kCodeFieldSize = kCodeSize + 1;
using TitleField = std::array<std::uint8_t, kTitleFieldSize>;
using GameCodeField = std::array<std::uint8_t, kCodeFieldSize>;
using LogoBlock = std::array<std::uint8_t, kLogoSize>;

// The constant of the logo block's scrambling: stored byte = K - logo byte (mod 256).
inline constexpr std::uint8_t kLogoScrambleKey = 0x5B;

// The logo block as the program keeps it: scrambled. Copy it and unscramble the copy.
extern const LogoBlock storedLogoBlock;

// Twelve spaces and a terminator; four spaces and a terminator.
TitleField blankTitle();
GameCodeField blankGameCode();

// Fills `title` from `titleArg` (up to 12 bytes, copied as they are) or, when
// `titleArg` is null, from the file name in `path`: the bytes after the last
// backslash, up to the first '.' or 12 bytes. Unwritten positions stay spaces.
void deriveTitle(TitleField& title, const char* path, const char* titleArg);

// Fills `code` from `codeArg` (up to 4 bytes) or, when `codeArg` is null, from
// the first four bytes of the finished `title`; every byte taken has bit 5
// cleared, which makes small letters capitals and spaces 0x00.
void deriveGameCode(GameCodeField& code, const TitleField& title, const char* codeArg);

// Replaces each byte b with K - b (mod 256). The transform is its own inverse.
void unscrambleLogo(LogoBlock& logo);

// Copies logo, title and code (without terminators) into the header and stores
// the check byte that the result calls for at 0xBD. No other byte changes.
void assembleHeader(HeaderImage& image, const LogoBlock& logo, const TitleField& title,
                    const GameCodeField& code);
