// The GBA cartridge header's layout: where each field of an image's first 192
// bytes lies, as the console's boot code reads them and the tool writes them
// (header/header_layout.hpp, whose table, tarvok-layout.tsv, a test holds
// every field here to). The page reads fields here by name, never by a bare
// offset.

// What a GBA maps of a cartridge: 32 MiB, the most an image can hold.
export const CARTRIDGE_SPACE = 32 * 1024 * 1024;

// The header: the first 192 bytes of every cartridge image.
export const HEADER_SIZE = 0xc0;

// Each field as { at, size }: its first byte and how many bytes it holds.
// The entry point: a 32-bit ARM branch past the header to the program.
export const ENTRY = { at: 0x00, size: 4 };
// The logo block the boot code compares with its own before it starts a game.
export const LOGO = { at: 0x04, size: 0x9c };
// The game title, in capitals, padded with zero bytes or spaces.
export const TITLE = { at: 0xa0, size: 12 };
// The game code: four capital letters.
export const GAME_CODE = { at: 0xac, size: 4 };
// The maker code: two letters or digits of the licensee.
export const MAKER_CODE = { at: 0xb0, size: 2 };
// The software version, a number.
export const VERSION = { at: 0xbc, size: 1 };
// The bytes the check byte is worked out over, first and last.
export const CHECKED = { first: 0xa0, last: 0xbc };
// The check byte over them, which the boot code checks.
export const CHECK_BYTE = { at: 0xbd, size: 1 };

// The bytes of FIELD in a header (a view, not a copy).
export const fieldOf = (header, { at, size }) => header.subarray(at, at + size);

// The bytes with FIELD's first byte set to VALUE: a copy.
export function withByte(bytes, { at }, value) {
    const copy = Uint8Array.from(bytes);
    copy[at] = value;
    return copy;
}
