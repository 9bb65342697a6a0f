// Bytes as the page shows them in every language: bytes that are not
// printable shown as \xHH, never as a glyph; bytes and offsets in
// hexadecimal, as the tool prints them. What a language says around them is
// its catalogue's (catalogues/).

const hexByte = (b) => b.toString(16).toUpperCase().padStart(2, "0");

// "41 42 11 12".
export const hexBytes = (bytes) => Array.from(bytes, hexByte).join(" ");

// The bytes as text, those that are not printable ASCII as \xHH.
export const shownBytes = (bytes) =>
    Array.from(bytes, (b) => (b >= 0x20 && b <= 0x7e ? String.fromCharCode(b) : `\\x${hexByte(b)}`)).join("");

export const plainAscii = (bytes) => bytes.length > 0 && bytes.every((b) => b >= 0x20 && b <= 0x7e);

// The bytes without the spaces at their end.
export function withoutSpaces(bytes) {
    let end = bytes.length;
    while (end > 0 && bytes[end - 1] === 0x20) {
        --end;
    }
    return bytes.subarray(0, end);
}

// The bytes without the blanks at their end: spaces and zero bytes, which
// pad a header's title and codes.
export function withoutBlanks(bytes) {
    let end = bytes.length;
    while (end > 0 && (bytes[end - 1] === 0x20 || bytes[end - 1] === 0x00)) {
        --end;
    }
    return bytes.subarray(0, end);
}

// Whether the bytes are blanks alone, or none: a field left empty.
export const isBlank = (bytes) => withoutBlanks(bytes).length === 0;

export const sameBytes = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

// A byte or an offset: "0xBD", "0x10000".
export const byteValue = (b) => `0x${hexByte(b)}`;
