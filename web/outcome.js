// The outcome of a run, or of the page's own attempt to make one, in no
// language: its kind, the facts its sentences are filled from (the name,
// sizes, bytes, fields, what was typed) and, for a prepared image, the
// warnings that apply. Its words are a catalogue's (catalogues/), said by
// words.js. No rule of the tool is kept here: the kind follows the program's
// lines, the bytes it wrote and the size it left.

import { CHECK_BYTE, ENTRY, GAME_CODE, TITLE, fieldOf } from "./header_layout.js";
import { byteValue, hexBytes, isBlank, plainAscii, sameBytes, shownBytes, withoutBlanks, withoutSpaces }
    from "./bytes_words.js";
import { bytesPart, counted, listed, named, quoted, typedValue } from "./fill.js";
import { typable } from "./kept_fields.js";
import { KINDS, WARNINGS } from "./kinds.js";

const encoder = new TextEncoder();

// Whether the file begins as a GBA program does: with a 32-bit ARM branch (its
// top byte 0xEA for "always", the condition a start-up file uses, or another
// condition) to the program past the header.
export const looksLikeGbaProgram = (head) => head.length >= ENTRY.size && (head[ENTRY.at + 3] & 0x0e) === 0x0a;

const isCapital = (b) => b >= 0x41 && b <= 0x5a;
const startsWith = (long, short) => short.every((b, i) => long[i] === b);
const shownQuoted = (bytes) => quoted(bytesPart(shownBytes(bytes)));

// The facts of the title and code the run wrote, against what was typed and
// what the header held before; and which warnings they call for.
function fieldFacts(run) {
    const { given } = run;
    const title = fieldOf(run.headerAfter, TITLE);
    const code = fieldOf(run.headerAfter, GAME_CODE);
    const oldTitle = fieldOf(run.headerBefore, TITLE);
    const oldCode = fieldOf(run.headerBefore, GAME_CODE);
    const typed = encoder.encode(given.title);
    const shown = withoutSpaces(title);
    // As typed: the typed bytes, then spaces. Cut: the title is where the
    // typed bytes begin. Else written some other way.
    const asTyped = startsWith(title, typed) && title.subarray(typed.length).every((b) => b === 0x20);
    const titleEmpty = shown.length === 0;
    // What the warnings' rows (kinds.js) read.
    const seen = {
        titleEmpty, asTyped, titleGiven: given.titleGiven, codeGiven: given.codeGiven,
        cut: startsWith(typed, title), titleAscii: plainAscii(shown),
        // TITLE typed as the file holds it, but written with other padding.
        typedAsFound: sameBytes(typed, withoutBlanks(oldTitle)), titleSame: sameBytes(title, oldTitle),
        oldTitleBlank: isBlank(oldTitle), titleKept: sameBytes(withoutBlanks(oldTitle), withoutBlanks(title)),
        codeLetters: code.every(isCapital),
        oldCodeBlank: isBlank(oldCode), codeKept: sameBytes(withoutBlanks(oldCode), withoutBlanks(code)),
    };
    return {
        warnings: Object.keys(WARNINGS).filter((w) => WARNINGS[w].applies(seen)),
        facts: {
            titleEmpty,
            // The title is empty because CODE came without a TITLE before it.
            codeFirst: given.codeGiven && given.title === "",
            titleGiven: given.titleGiven, codeGiven: given.codeGiven,
            title: shownQuoted(shown), code: shownQuoted(code),
            codeHex: bytesPart(hexBytes(code)), typed: shownQuoted(typed),
            cutOff: shownQuoted(typed.subarray(title.length)), typedCode: quoted(typedValue(given.code)),
            oldTitle: shownQuoted(withoutBlanks(oldTitle)), oldCode: shownQuoted(withoutBlanks(oldCode)),
            oldFieldHex: bytesPart(hexBytes(oldTitle)), fieldHex: bytesPart(hexBytes(title)),
            // Whether the title and code the header held can be typed to keep.
            oldTitleTypable: typable(oldTitle), oldCodeTypable: typable(oldCode),
        },
    };
}

function kindOf(run, gba) {
    if (run.trapped) {
        return "trapped";
    }
    if (run.fault !== null) {
        return "page-fault";
    }
    if (run.status !== 0) {
        return run.lines.tooShort === null ? "failed" : "too-short";
    }
    if (run.lines.checkByte !== null) {
        return gba ? "left-alone" : "not-gba";
    }
    return run.changed ? "prepared" : "unchanged";
}

// The browser's own text for an error, passed on apart from the page's
// sentences and shown only on request: in the browser's terms and language.
const browserText = (error) => String(error?.message ?? error);

// The outcome of RUN (tarvok_run.js) on the file NAME, whose first bytes are
// HEAD: {kind, facts, warnings, download, browser}. Facts hold no word: text
// is a part (a name, a typed value, bytes or hexadecimal: fill.js); numbers,
// counts and quotations are said by the catalogue. Flags among them choose
// between sentences: gba, grown, titleEmpty, codeFirst, titleGiven,
// codeGiven, unloaded. Warnings name those that apply (kinds.js's WARNINGS);
// download is what the result offers ("prepared", "anyway") or undefined;
// browser the engine's own text for a fault, or undefined.
export function outcomeOfRun(run, { name, head }) {
    const gba = looksLikeGbaProgram(head);
    let kind = kindOf(run, gba);
    const grown = run.sizeAfter > run.sizeBefore;
    const facts = {
        name: named(name), gba, grown,
        from: counted(run.sizeBefore, "size"), to: counted(run.sizeAfter, "size"), size: counted(run.sizeAfter, "size"),
        // The byte the program padded with, as it wrote it past the end.
        padByte: grown ? bytesPart(byteValue(run.image.tail[0])) : null,
    };
    let warnings = [];
    let browser;
    if (kind === "trapped" || kind === "page-fault") {
        // A read or write of bytes the page did not load is the page's own
        // fault (memory_image.js), said in its words; any other, the engine's.
        const unloaded = run.fault?.unloaded;
        if (unloaded === undefined) {
            browser = browserText(run.fault);
        } else {
            Object.assign(facts, { unloaded: unloaded.doing, offset: bytesPart(byteValue(unloaded.at)) });
        }
    } else if (kind === "too-short") {
        facts.bytes = counted(run.lines.tooShort, "bytes");
    } else if (kind === "failed") {
        facts.line = quoted((run.err || run.out).trim().split("\n").pop());
    }
    const line = run.lines.checkByte;
    if (line !== null) {
        Object.assign(facts, { at: bytesPart(byteValue(CHECK_BYTE.at)), found: bytesPart(byteValue(line.found)),
                               calledFor: bytesPart(byteValue(line.calledFor)) });
    }
    if (kind === "prepared") {
        const fields = fieldFacts(run);
        Object.assign(facts, fields.facts);
        warnings = fields.warnings;
        kind = warnings.length > 0 ? "prepared-but" : "prepared";
    }
    return { kind, facts, warnings, download: KINDS[kind].download, browser };
}

// The page's own states, which have no run.
export const unreadable = (name, size, error) =>
    ({ kind: "unreadable", facts: { name: named(name), size: counted(size, "size") }, browser: browserText(error) });
// The file, read again when Prepare was pressed, that the browser no longer
// gives as it was chosen.
export const changedOnDisk = (name, error) =>
    ({ kind: "changed", facts: { name: named(name) }, browser: browserText(error) });
// The download withdrawn: reading it for its SHA-256 failed.
export const withdrawn = (name, error) =>
    ({ kind: "withdrawn", facts: { name: named(name) }, browser: browserText(error) });
// The download withdrawn when pressed: the file it takes its bytes from
// changed on disk after Prepare, and the browser no longer reads it.
export const downloadGone = (name, error) =>
    ({ kind: "download-gone", facts: { name: named(name) }, browser: browserText(error) });
// The program that this browser cannot compile.
export const unstartable = (error) => ({ kind: "unstartable", facts: {}, browser: browserText(error) });
// Folders dropped alone, where one image was wanted: their NAMES.
export const foldersDropped = (names) => ({
    kind: "folder",
    facts: { name: named(names[0]), names: listed(names.map(named), "names"), several: names.length > 1 },
});
