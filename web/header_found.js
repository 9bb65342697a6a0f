// The header as found in an image: its fields as bytes, whether its check byte
// is right, and whether its logo block is the one a GBA checks. The last two
// come from the program, never from a rule or a copy of the logo here: the
// check byte is right where a run prints no line against it, and the logo is
// right where a run that writes the header leaves 0x04-0x9F as they were.

import { CHECK_BYTE, GAME_CODE, HEADER_SIZE, LOGO, MAKER_CODE, TITLE, VERSION, fieldOf, withByte }
    from "./header_layout.js";
import { sameBytes } from "./bytes_words.js";
import { heldStart } from "./memory_image.js";
import { HEAD_BYTES, finished, runTarvok } from "./tarvok_run.js";

const logoKept = (run) => sameBytes(fieldOf(run.headerBefore, LOGO), fieldOf(run.headerAfter, LOGO));

// The header of the image INPUT ({name, head, size, title, code}, as
// runTarvok takes it), given RUN, the program's run on it: {title, code,
// maker, version, check, checkRight, checkCalledFor, logoRight}; logoRight is
// null where the program could not say. Null for an image shorter than a
// header. Where the run wrote nothing because the check byte is wrong, the
// logo is asked of a second run, on a copy whose check byte is the one the
// run's line calls for.
export function headerAsFound(module, input, run) {
    if (input.head.length < HEADER_SIZE || !finished(run)) {
        return null;
    }
    const header = input.head.subarray(0, HEADER_SIZE);
    const line = run.lines.checkByte;
    let logoRight = logoKept(run);
    if (line !== null) {
        const mended = runTarvok(module, { ...input, head: withByte(input.head, CHECK_BYTE, line.calledFor) });
        logoRight = finished(mended) && mended.lines.checkByte === null ? logoKept(mended) : null;
    }
    return {
        title: fieldOf(header, TITLE), code: fieldOf(header, GAME_CODE), maker: fieldOf(header, MAKER_CODE),
        version: header[VERSION.at], check: header[CHECK_BYTE.at], checkRight: line === null,
        checkCalledFor: line === null ? header[CHECK_BYTE.at] : line.calledFor, logoRight,
    };
}

// The header before a run and after it: what the image holds, and what the
// image the run left holds (asked of a run on it with the same arguments). The
// second run is on the first bytes of the image left as the page reads them
// from a file: the head the run rewrote and, where that head is the whole file
// as it was, the padding the run wrote past its end. The C library's first
// read of a header asks for more than a small image holds (191 bytes, then
// 1,024), so a run on the head alone would read past what the page gave it.
export function headersOf(module, input, run) {
    const before = headerAsFound(module, input, run);
    if (before === null) {
        return null;
    }
    const left = { ...input, head: heldStart(run.image, HEAD_BYTES), size: run.sizeAfter };
    return { before, after: headerAsFound(module, left, runTarvok(module, left)) };
}
