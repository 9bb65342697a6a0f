// Bytes as the page shows them in every language: bytes that are not
// printable shown as \xHH, never as a glyph; bytes and offsets in
// hexadecimal, as the tool prints them. What a language says around them is
// its catalogue's (catalogues/).

const hexByte = (b) => b.toString(16).toUpperCase().padStart(2, "0");

// "41 42 11 12".
export const hexBytes = (bytes) => Array.from(bytes, hexByte).join(" ");

// The bytes as text, those that are not printable ASCII as \xHH, and the
// backslash too, so that no two runs of bytes read alike.
export const shownBytes = (bytes) => Array.from(bytes, (b) => (b >= 0x20 && b <= 0x7e && b !== 0x5c
    ? String.fromCharCode(b) : `\\x${hexByte(b)}`)).join("");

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

const encoder = new TextEncoder();

// A character that no font shows as a glyph of its own: a control character
// (a tab is whitespace, and kept), a format character such as a direction
// control (but the joiner inside an emoji), a lone surrogate, a line or
// paragraph separator. A combining mark is one where it follows nothing it
// could mark: at the start, after whitespace or after such a character.
const unshowable = /[\p{Cc}\p{Cf}\p{Cs}\p{Zl}\p{Zp}]/u;
const isUnshowable = (char) => char !== "\t" && char !== "\u200D" && unshowable.test(char);
const canBeMarked = (char) => char !== undefined && !isUnshowable(char) && !/\s/u.test(char);

// TEXT split into its characters, each with whether it cannot be shown as a
// glyph.
export function characters(text) {
    const chars = Array.from(text);
    return chars.map((char, i) => ({
        char, unshowable: isUnshowable(char) || (/\p{M}/u.test(char) && !canBeMarked(chars[i - 1])),
    }));
}

// A character as the \xHH of its UTF-8 bytes (a lone surrogate as the bytes
// of U+FFFD, which is what an encoder gives the program in its place).
export const escapedChar = (char) => Array.from(encoder.encode(char), (b) => `\\x${hexByte(b)}`).join("");

// A name or a typed value as the page shows it: each character that cannot
// be shown as a glyph as the \xHH of its bytes, and the backslash as \x5C,
// so that a typed "\x01" does not read as the byte; the rest, whitespace
// too, as it is.
export const shownText = (text) => characters(text).map((c) => (c.unshowable || c.char === "\\"
    ? escapedChar(c.char) : c.char)).join("");
