// The outcome of a run, or of the page's own attempt to make one, in no
// language: its kind, the facts its sentences are filled from (the name,
// sizes, bytes, fields, what was typed) and, for a prepared image, the
// warnings that apply. Its words are a catalogue's (catalogues/), said by
// words.js. No rule of the tool is kept here: the kind follows the program's
// lines, the bytes it wrote and the size it left.

import { CHECK_BYTE, ENTRY, GAME_CODE, TITLE, fieldOf } from "./header_layout.js";
import { byteValue, hexBytes, isBlank, isolated, plainAscii, sameBytes, shownBytes, withoutBlanks, withoutSpaces }
    from "./bytes_words.js";
import { counted, quoted } from "./fill.js";
import { checkByteLine, tooShortLine } from "./tarvok_run.js";

const encoder = new TextEncoder();

// Every kind of outcome: a run's, then the page's own states, which have no
// run (a file the browser would not read, or read again as chosen, a
// download withdrawn, a program this browser cannot start, a folder dropped).
export const RUN_KINDS = ["trapped", "page-fault", "too-short", "failed", "not-gba", "left-alone", "unchanged",
                          "prepared", "prepared-but"];
export const PAGE_KINDS = ["unreadable", "changed", "withdrawn", "unstartable", "folder"];
export const KINDS = [...RUN_KINDS, ...PAGE_KINDS];

// What the result of each kind offers to download: the prepared image, or
// the file as the program left it, its header unchanged ("anyway").
const downloads = { prepared: "prepared", "prepared-but": "prepared", "left-alone": "anyway" };

// The warnings, in the order they are said: a title or code that the run
// wrote where a person would not expect it, each when its fact holds.
export const WARNINGS = ["titleEmpty", "titleCut", "titleOtherwise", "titleNotAscii", "titleReplaced",
                         "codeNotLetters", "codeReplaced"];

// Whether the file begins as a GBA program does: with a 32-bit ARM branch (its
// top byte 0xEA for "always", the condition a start-up file uses, or another
// condition) to the program past the header.
export const looksLikeGbaProgram = (head) => head.length >= ENTRY.size && (head[ENTRY.at + 3] & 0x0e) === 0x0a;

const isCapital = (b) => b >= 0x41 && b <= 0x5a;
const startsWith = (long, short) => short.every((b, i) => long[i] === b);
const shownQuoted = (bytes) => quoted(shownBytes(bytes));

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
    const applies = {
        titleEmpty,
        titleCut: !titleEmpty && given.titleGiven && !asTyped && startsWith(typed, title),
        titleOtherwise: !titleEmpty && given.titleGiven && !asTyped && !startsWith(typed, title),
        titleNotAscii: !titleEmpty && !given.titleGiven && !plainAscii(shown),
        titleReplaced: !titleEmpty && !given.titleGiven && !isBlank(oldTitle) &&
                       !sameBytes(withoutBlanks(oldTitle), withoutBlanks(title)),
        codeNotLetters: !code.every(isCapital),
        codeReplaced: !given.codeGiven && !isBlank(oldCode) && !sameBytes(withoutBlanks(oldCode), withoutBlanks(code)),
    };
    return {
        warnings: WARNINGS.filter((w) => applies[w]),
        facts: {
            titleEmpty,
            // The title is empty because CODE came without a TITLE before it.
            codeFirst: given.codeGiven && given.title === "",
            titleGiven: given.titleGiven, codeGiven: given.codeGiven,
            title: shownQuoted(shown), titleHex: hexBytes(shown), code: shownQuoted(code), codeHex: hexBytes(code),
            typed: shownQuoted(typed), cutOff: shownQuoted(typed.subarray(title.length)), typedCode: quoted(given.code),
            oldTitle: shownQuoted(withoutBlanks(oldTitle)), oldCode: shownQuoted(withoutBlanks(oldCode)),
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
        return tooShortLine(run.out) === null ? "failed" : "too-short";
    }
    if (checkByteLine(run.out) !== null) {
        return gba ? "left-alone" : "not-gba";
    }
    return run.changed ? "prepared" : "unchanged";
}

// The browser's own text for an error, passed on apart from the page's
// sentences and shown only on request: in the browser's terms and language.
const browserText = (error) => String(error?.message ?? error);

// The outcome of RUN (tarvok_run.js) on the file NAME, whose first bytes are
// HEAD: {kind, facts, warnings, download, browser}. Facts hold no word: text
// is a name (marked, bytes_words.js), bytes or hexadecimal; numbers, counts
// and quotations are said by the catalogue (fill.js). Flags among them
// choose between sentences: gba, grown, titleEmpty, codeFirst, titleGiven,
// codeGiven, unloaded. Warnings name those that apply (WARNINGS); download
// is what the result offers ("prepared", "anyway") or undefined; browser the
// engine's own text for a fault, or undefined.
export function outcomeOfRun(run, { name, head }) {
    const gba = looksLikeGbaProgram(head);
    let kind = kindOf(run, gba);
    const grown = run.sizeAfter > run.sizeBefore;
    const facts = {
        name: isolated(name), gba, grown,
        from: counted(run.sizeBefore, "size"), to: counted(run.sizeAfter, "size"), size: counted(run.sizeAfter, "size"),
        // The byte the program padded with, as it wrote it past the end.
        padByte: grown ? byteValue(run.image.tail[0]) : null,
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
            Object.assign(facts, { unloaded: unloaded.doing, offset: byteValue(unloaded.at) });
        }
    } else if (kind === "too-short") {
        facts.bytes = counted(tooShortLine(run.out), "bytes");
    } else if (kind === "failed") {
        facts.line = quoted((run.err || run.out).trim().split("\n").pop());
    }
    const line = checkByteLine(run.out);
    if (line !== null) {
        Object.assign(facts, { at: byteValue(CHECK_BYTE.at), found: byteValue(line.found),
                               calledFor: byteValue(line.calledFor) });
    }
    if (kind === "prepared") {
        const fields = fieldFacts(run);
        Object.assign(facts, fields.facts);
        warnings = fields.warnings;
        kind = warnings.length > 0 ? "prepared-but" : "prepared";
    }
    return { kind, facts, warnings, download: downloads[kind], browser };
}

// The page's own states, which have no run.
export const unreadable = (name, size, error) =>
    ({ kind: "unreadable", facts: { name: isolated(name), size: counted(size, "size") }, browser: browserText(error) });
// The file, read again when Prepare was pressed, that the browser no longer
// gives as it was chosen.
export const changedOnDisk = (name, error) =>
    ({ kind: "changed", facts: { name: isolated(name) }, browser: browserText(error) });
// The download withdrawn: reading it for its SHA-256 failed.
export const withdrawn = (name, error) =>
    ({ kind: "withdrawn", facts: { name: isolated(name) }, browser: browserText(error) });
// The program that this browser cannot compile.
export const unstartable = (error) => ({ kind: "unstartable", facts: {}, browser: browserText(error) });
// Folders dropped alone, where one image was wanted: their NAMES.
export const foldersDropped = (names) => ({
    kind: "folder",
    facts: { name: isolated(names[0]), names: names.map(isolated), several: names.length > 1 },
});
