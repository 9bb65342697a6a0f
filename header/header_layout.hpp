// The cartridge header's layout: where each field of an image's first 192
// bytes lies, as the console's boot code reads them, for the tool and the page.
#pragma once

#include <cstddef>

struct HeaderField {
    const char* name; // as tarvok-layout.tsv and the page's header_layout.js call it
    std::size_t at;   // its first byte
    std::size_t size; // how many bytes it holds
};

// The header: the first 192 bytes of every cartridge image.
inline constexpr HeaderField kHeader{"HEADER", 0x00, 0xC0};
// The entry point: a 32-bit ARM branch past the header to the program.
inline constexpr HeaderField kEntry{"ENTRY", 0x00, 4};
// The logo block the boot code compares with its own before it starts a game.
inline constexpr HeaderField kLogo{"LOGO", 0x04, 0x9C};
// The game title, in capitals, padded with zero bytes or spaces.
inline constexpr HeaderField kTitle{"TITLE", 0xA0, 12};
// The game code: four capital letters.
inline constexpr HeaderField kGameCode{"GAME_CODE", 0xAC, 4};
// The maker code: two letters or digits of the licensee.
inline constexpr HeaderField kMakerCode{"MAKER_CODE", 0xB0, 2};
// The software version, a number.
inline constexpr HeaderField kVersion{"VERSION", 0xBC, 1};
// The bytes the check byte is worked out over.
inline constexpr HeaderField kChecked{"CHECKED", 0xA0, 0x1D};
// The check byte over them, which the boot code checks.
inline constexpr HeaderField kCheckByte{"CHECK_BYTE", 0xBD, 1};

// Every field above, in the order of the table the page is held to.
inline constexpr const HeaderField* kAllFields[] = {
    &kHeader, &kEntry, &kLogo, &kTitle, &kGameCode, &kMakerCode, &kVersion, &kChecked, &kCheckByte,
};
