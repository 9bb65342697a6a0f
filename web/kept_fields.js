// The header's title and code as TITLE and CODE would type them, for the
// press that keeps them as found: each without the blanks that pad it, as
// UTF-8 text; or the byte that no field can be given (a 0x00 before the
// field's end, bytes that are not UTF-8), or a title left blank, which an
// empty TITLE does not give.

import { GAME_CODE, TITLE, fieldOf } from "./header_layout.js";
import { withoutBlanks } from "./bytes_words.js";

const decoder = new TextDecoder("utf-8", { fatal: true });

// How many bytes the UTF-8 sequence led by B holds, or 0 for a byte that
// leads none.
const sequenceLength = (b) => (b < 0x80 ? 1 : b >> 5 === 6 ? 2 : b >> 4 === 14 ? 3 : b >> 3 === 30 ? 4 : 0);

// Where in BYTES the first byte lies that typed text cannot give: a 0x00, or
// one that begins no UTF-8 character; or -1.
function firstUntypable(bytes) {
    for (let at = 0; at < bytes.length;) {
        const length = sequenceLength(bytes[at]);
        if (bytes[at] === 0x00 || length === 0 || at + length > bytes.length) {
            return at;
        }
        try {
            decoder.decode(bytes.subarray(at, at + length));
        } catch {
            return at;
        }
        at += length;
    }
    return -1;
}

// Whether a field's BYTES, without the blanks that pad them, can be typed
// in TITLE or CODE.
export const typable = (bytes) => firstUntypable(withoutBlanks(bytes)) < 0;

// From the header's first bytes HEAD: {title, code} to type, or {blank: true}
// for a blank title, or {at, byte} for the first byte that cannot be typed,
// by its offset in the image.
export function keptFields(head) {
    const fields = [TITLE, GAME_CODE].map((field) => ({ field, bytes: withoutBlanks(fieldOf(head, field)) }));
    for (const { field, bytes } of fields) {
        const at = firstUntypable(bytes);
        if (at >= 0) {
            return { at: field.at + at, byte: bytes[at] };
        }
    }
    if (fields[0].bytes.length === 0) {
        return { blank: true };
    }
    const [title, code] = fields.map(({ bytes }) => decoder.decode(bytes));
    return { title, code };
}
