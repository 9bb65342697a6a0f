// The page's own step for a patched ROM whose check byte is wrong: a copy of
// the file in which only the check byte is changed, to the value the program
// worked out, every other byte and the size as they are. The command line
// refuses such a header on purpose; the page mends it only where the file
// begins as a GBA program does and the program named the value.

import { CHECK_BYTE } from "./header_layout.js";
import { looksLikeGbaProgram } from "./outcome.js";

// The mend that VERDICT (examine.js's, on FILE's first bytes HEAD) calls for:
// {at, found, calledFor}, or null where there is none to make.
export function mendOf(verdict, head) {
    const line = verdict?.run?.lines.checkByte ?? null;
    if (line === null || verdict.outcome.kind !== "left-alone" || !looksLikeGbaProgram(head)) {
        return null;
    }
    return { at: CHECK_BYTE.at, found: line.found, calledFor: line.calledFor };
}

// FILE with the byte at MEND's offset set to its value: a File of the same
// name and type, made of slices of the file on disk around the one byte.
export const mendedFile = (file, mend) =>
    new File([file.slice(0, mend.at), Uint8Array.of(mend.calledFor), file.slice(mend.at + 1)], file.name,
             { type: file.type, lastModified: file.lastModified });
