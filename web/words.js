// What the page says: a table from each kind of outcome of a run to its
// sentences, one for the preview (what Prepare will do, from a run on a copy
// of the file's first bytes) and one for the result (what the run did, to the
// image the download holds); the warnings on the title and code the same way;
// and the header as found, as rows of a table. No rule of the tool is kept
// here: the words follow the program's lines, the bytes it wrote and the size
// it left.

import { CHECK_BYTE, ENTRY, GAME_CODE, TITLE, fieldOf } from "./header_layout.js";
import { byteValue, hexBytes, isolated, listed, plainAscii, plural, quoted, sameBytes, sentence, shownBytes, sized,
         withoutBlanks, withoutSpaces } from "./bytes_words.js";
import { checkByteLine, tooShortLine } from "./tarvok_run.js";

const encoder = new TextEncoder();
const UNTOUCHED = "The file on your disk is unchanged.";
const NOTHING_TO_DOWNLOAD = "Nothing was written, and there is nothing to download.";

// Whether the file begins as a GBA program does: with a 32-bit ARM branch (its
// top byte 0xEA for "always", the condition a start-up file uses, or another
// condition) to the program past the header.
export const looksLikeGbaProgram = (head) => head.length >= ENTRY.size && (head[ENTRY.at + 3] & 0x0e) === 0x0a;

// What a run that wrote no header did to the size, in each tense.
const padded = {
    preview: (f) => (f.grown === null ? "would change nothing" : `would only pad it with ${f.padByte}, ${f.grown}`),
    result: (f) => (f.grown === null ? "changed nothing" : `only padded it with ${f.padByte}, ${f.grown}`),
};
// What a run that wrote the header did, in each tense.
const filledIn = {
    preview: (f) => "tarvok fills in the logo block, the title, the game code and a new check byte, and " +
                    `${f.grown === null ? `leaves the size as it is, ${f.size}` : `pads the file with ${f.padByte}, ` +
                                                                                  `${f.grown}`}.`,
    result: (f) => "tarvok filled in the logo block, the title, the game code and a new check byte, and " +
                   `${f.grown === null ? `left the size as it is, ${f.size}` : `padded the file with ${f.padByte}, ` +
                                                                              `${f.grown}`}.`,
};
const PREPARED_COPY = `The download holds the prepared copy. ${UNTOUCHED}`;
const notGba = (f) => `${f.name} does not look like a GBA image: a GBA image begins with a jump to its program, ` +
                      "and this file does not.";
// Why a file that is no GBA image is offered as no download, padded or not.
const noDownload = {
    preview: (f) => (f.grown === null ? "" : " The page will offer no download of it: padding alone does not make a " +
                                             "file a GBA image."),
    result: (f) => (f.grown === null ? "" : " The page offers no download of it: padding alone does not make a file " +
                                            "a GBA image."),
};
const named = (f) => `${f.titleWords} and the game code ${quoted(shownBytes(f.code))}`;
// The headlines that read the same before a run and after it.
const trappedHeadline = (f) => `The program stopped on a fault of its own while it worked on ${f.name}.`;
const pageFaultHeadline = (f) => `The page could not run the program on ${f.name}.`;
const tooShortHeadline = (f) => `${f.name} is too short to be a cartridge image: it holds ` +
                                `${plural(f.shortSize, "byte")}, too few for a cartridge header.`;

// Each kind of outcome: its headline and detail in each tense, its advice
// (what to do), and what the result offers to download ("prepared",
// "anyway", or nothing). Each takes the facts of the run (describeRun).
const outcomes = {
    trapped: {
        preview: { headline: trappedHeadline, detail: () => "Prepare would change nothing." },
        result: { headline: trappedHeadline, detail: () => `${NOTHING_TO_DOWNLOAD} ${UNTOUCHED}` },
        advice: () => "This is a fault of tarvok, not of your image: please report it, with the image.",
    },
    "page-fault": {
        preview: { headline: pageFaultHeadline, detail: (f) => `${f.fault}Prepare would change nothing.` },
        result: { headline: pageFaultHeadline, detail: (f) => `${f.fault}${NOTHING_TO_DOWNLOAD} ${UNTOUCHED}` },
        advice: () => "This is a fault of the page, not of your image: please report it.",
    },
    "too-short": {
        preview: { headline: tooShortHeadline, detail: () => "Prepare would change nothing." },
        result: { headline: tooShortHeadline, detail: () => NOTHING_TO_DOWNLOAD },
        advice: () => "Choose the image your build made.",
    },
    failed: {
        preview: { headline: (f) => `tarvok would stop on ${f.name}: ${quoted(f.lastLine)}.`,
                   detail: () => "Prepare would change nothing." },
        result: { headline: (f) => `tarvok stopped on ${f.name}: ${quoted(f.lastLine)}.`,
                  detail: () => NOTHING_TO_DOWNLOAD },
        advice: () => "",
    },
    "not-gba": {
        preview: { headline: notGba,
                   detail: (f) => `tarvok would find no header it may write there, so it ${padded.preview(f)}.` +
                                  noDownload.preview(f) },
        result: { headline: notGba,
                  detail: (f) => `tarvok found no header it may write there, so it ${padded.result(f)}.` +
                                 `${noDownload.result(f)} ${UNTOUCHED}` },
        advice: () => "Choose the image your build made (a .gba file).",
    },
    "left-alone": {
        preview: { headline: (f) => `Prepare would leave the header of ${f.name} alone: it fails the check that ` +
                                    "tarvok makes before it writes one.",
                   detail: (f) => `${f.checkWords} tarvok ${padded.preview(f)}.` },
        result: { headline: (f) => `Not prepared: the header of ${f.name} failed the check that tarvok makes before ` +
                                   "it writes one, so tarvok left it as it was.",
                  detail: (f) => `${f.checkWords} tarvok ${padded.result(f)}. ${UNTOUCHED}`,
                  download: "anyway" },
        // In the same words as the manual's, which a test holds them to.
        advice: () => "If your start-up file (crt0.s) lays out the header, give it the check byte that is right for " +
                      "its placeholder values: with 0xA0 to 0xBC all zero but the fixed value 0x96 at 0xB2, that is " +
                      "0x51. Then build the image again and prepare it.",
    },
    unchanged: {
        preview: { headline: (f) => `Nothing to do: ${f.name} is prepared already, and Prepare would leave every ` +
                                    "byte as it is.",
                   detail: () => "" },
        result: { headline: (f) => `Nothing changed: ${f.name} was prepared already, and tarvok left every byte as ` +
                                   "it was.",
                  detail: () => "There is nothing to download." },
        advice: () => "",
    },
    prepared: {
        preview: { headline: (f) => `Prepare will make ${f.name} a cartridge image with ${named(f)}.`,
                   detail: (f) => `${filledIn.preview(f)}${f.gbaWords}` },
        result: { headline: (f) => `Prepared: the download holds ${f.name} as a cartridge image with ${named(f)}.`,
                  detail: (f) => `${filledIn.result(f)}${f.gbaWords} ${PREPARED_COPY}`,
                  download: "prepared" },
        advice: () => "",
    },
    "prepared-but": {
        preview: { headline: (f) => `Prepare will make ${f.name} a cartridge image, but ${f.but}.`,
                   detail: (f) => `It will hold ${named(f)}. ${filledIn.preview(f)}${f.warnings.join("")}${f.gbaWords}` },
        result: { headline: (f) => `Prepared, but ${f.but}.`,
                  detail: (f) => `It holds ${named(f)}. ${filledIn.result(f)}${f.warnings.join("")}${f.gbaWords} ` +
                                 PREPARED_COPY,
                  download: "prepared" },
        advice: (f) => f.warningAdvice,
    },
};

// The warnings on the title and code a run wrote, where a person would not
// expect them: when each applies (from the facts of fieldFacts), its words in
// each tense ({short, long}: `short` fits in the headline after "but"), and
// its advice.
const warnings = [
    {
        applies: (f) => f.titleEmpty,
        preview: { short: () => "the title will be empty", long: (f) => `The title will be empty, all spaces${f.why}.` },
        result: { short: () => "the title is empty", long: (f) => `The title is empty, all spaces${f.why}.` },
        advice: () => "Give a TITLE.",
    },
    {
        applies: (f) => f.titleCut,
        preview: { short: () => "TITLE will be cut",
                   long: (f) => `TITLE is longer than the header holds: the title will be ${f.titleShown}, without ` +
                                `${f.cutOff}.` },
        result: { short: () => "TITLE was cut",
                  long: (f) => `TITLE is longer than the header holds: the title is ${f.titleShown}, without ` +
                               `${f.cutOff}.` },
        advice: () => "Give a shorter TITLE.",
    },
    {
        applies: (f) => f.titleOtherwise,
        preview: { short: () => "the title will not be TITLE as typed",
                   long: (f) => `The title will be ${f.titleShown}, not ${f.typedShown} as typed.` },
        result: { short: () => "the title is not TITLE as typed",
                  long: (f) => `The title is ${f.titleShown}, not ${f.typedShown} as typed.` },
        advice: () => "",
    },
    {
        applies: (f) => f.titleNotAscii,
        preview: { short: () => "the title taken from the file name is not plain ASCII",
                   long: (f) => `The title, taken from the file name, will be ${f.titleShown}: the bytes ` +
                                `${f.titleHex}, not all plain ASCII, as a cartridge title is.` },
        result: { short: () => "the title taken from the file name is not plain ASCII",
                  long: (f) => `The title, taken from the file name, is ${f.titleShown}: the bytes ${f.titleHex}, ` +
                               "not all plain ASCII, as a cartridge title is." },
        advice: () => "Give a TITLE.",
    },
    {
        applies: (f) => f.titleReplaced,
        preview: { short: (f) => `it will replace the title ${f.oldTitle} that the file holds`,
                   long: (f) => `${f.name} holds the title ${f.oldTitle}: with TITLE empty, Prepare writes the one ` +
                                `taken from the file name, ${f.titleShown}, in its place.` },
        result: { short: (f) => `it replaced the title ${f.oldTitle} that the file held`,
                  long: (f) => `${f.name} held the title ${f.oldTitle}: with TITLE empty, tarvok wrote the one taken ` +
                               `from the file name, ${f.titleShown}, in its place.` },
        advice: (f) => `To keep ${f.oldTitle}, type it in TITLE.`,
    },
    {
        applies: (f) => f.codeNotLetters,
        preview: { short: (f) => `the game code will be the bytes ${f.codeHex}, not four letters`,
                   long: (f) => `The game code will be the bytes ${f.codeHex}, ${f.codeFrom}: not four capital ` +
                                "letters, as a game code is." },
        result: { short: (f) => `the game code is the bytes ${f.codeHex}, not four letters`,
                  long: (f) => `The game code is the bytes ${f.codeHex}, ${f.codeFrom}: not four capital letters, as ` +
                               "a game code is." },
        advice: () => "Give CODE four letters.",
    },
    {
        applies: (f) => f.codeReplaced,
        preview: { short: (f) => `it will replace the game code ${f.oldCode} that the file holds`,
                   long: (f) => `${f.name} holds the game code ${f.oldCode}: with CODE empty, Prepare writes the one ` +
                                `taken from the title, ${quoted(shownBytes(f.code))}, in its place.` },
        result: { short: (f) => `it replaced the game code ${f.oldCode} that the file held`,
                  long: (f) => `${f.name} held the game code ${f.oldCode}: with CODE empty, tarvok wrote the one ` +
                               `taken from the title, ${quoted(shownBytes(f.code))}, in its place.` },
        advice: (f) => (f.given.titleGiven ? `To keep ${f.oldCode}, type it in CODE.`
                                           : `To keep ${f.oldCode}, type it in CODE, and the title in TITLE: as on a ` +
                                             "command line, a CODE comes after a TITLE."),
    },
];

const isCapital = (b) => b >= 0x41 && b <= 0x5a;
const startsWith = (long, short) => short.every((b, i) => long[i] === b);
const isBlank = (bytes) => withoutBlanks(bytes).length === 0;

// The facts the warnings are told from: the title and code the run wrote,
// what was typed, and what the header held before.
function fieldFacts(run, name) {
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
    return {
        name, given, title, code,
        titleEmpty,
        why: given.codeGiven && given.title === ""
            ? ": CODE is given and TITLE is empty, and, as on a command line, a CODE comes after a TITLE, so the " +
              "TITLE given is the empty one"
            : "",
        titleCut: !titleEmpty && given.titleGiven && !asTyped && startsWith(typed, title),
        titleOtherwise: !titleEmpty && given.titleGiven && !asTyped && !startsWith(typed, title),
        titleNotAscii: !titleEmpty && !given.titleGiven && !plainAscii(shown),
        titleReplaced: !titleEmpty && !given.titleGiven && !isBlank(oldTitle) &&
                       !sameBytes(withoutBlanks(oldTitle), withoutBlanks(title)),
        codeNotLetters: !code.every(isCapital),
        codeReplaced: !given.codeGiven && !isBlank(oldCode) && !sameBytes(withoutBlanks(oldCode), withoutBlanks(code)),
        titleShown: quoted(shownBytes(shown)), titleHex: hexBytes(shown),
        typedShown: quoted(shownBytes(typed)), cutOff: quoted(shownBytes(typed.subarray(title.length))),
        codeHex: hexBytes(code),
        codeFrom: given.codeGiven ? `from CODE ${quoted(given.code)}` : "from the title's first bytes",
        oldTitle: quoted(shownBytes(withoutBlanks(oldTitle))), oldCode: quoted(shownBytes(withoutBlanks(oldCode))),
    };
}

// The kind of outcome a run had.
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

// The run in words: {kind, headline, detail, advice, download, warned,
// browser}; kind is a key of the table above; headline is the one sentence a
// person reads first, detail says more, advice what to do, download what the
// page may offer ("prepared", "anyway" or none), warned whether the headline
// says "but", browser the engine's own message for a fault, shown apart.
// WHEN is "preview" or "result". File names come marked (bytes_words.js).
export function describeRun(run, { name, head, when }) {
    const gba = looksLikeGbaProgram(head);
    let kind = kindOf(run, gba);
    const facts = {
        name: isolated(name),
        // A read or a write of bytes the page did not load is the page's own
        // fault (memory_image.js), said in its words; any other fault is
        // said in the engine's, apart (browserWords).
        fault: run.fault?.unloaded === undefined ? ""
            : `The program ${run.fault.unloaded.doing} bytes of the image that the page had not loaded, at ` +
              `${byteValue(run.fault.unloaded.at)}. `,
        shortSize: tooShortLine(run.out),
        lastLine: (run.err || run.out).trim().split("\n").pop(),
        grown: run.sizeAfter > run.sizeBefore ? `from ${sized(run.sizeBefore)} to ${sized(run.sizeAfter)}` : null,
        // The byte the program padded with, as it wrote it past the end.
        padByte: run.sizeAfter > run.sizeBefore ? byteValue(run.image.tail[0]) : null,
        size: sized(run.sizeAfter),
        gbaWords: gba ? "" : ` ${notGba({ name: isolated(name) })}`,
    };
    const line = checkByteLine(run.out);
    if (line !== null) {
        facts.checkWords = `The header's check byte, at ${byteValue(CHECK_BYTE.at)}, is ${byteValue(line.found)}, ` +
                           `where the header as it is calls for ${byteValue(line.calledFor)}.`;
    }
    if (kind === "prepared") {
        const fields = fieldFacts(run, facts.name);
        const said = warnings.filter((w) => w.applies(fields));
        Object.assign(facts, fields, {
            titleWords: fields.titleEmpty ? "an empty title" : `the title ${fields.titleShown}`,
            but: listed(said.map((w) => w[when].short(fields))),
            warnings: said.map((w) => ` ${w[when].long(fields)}`),
            warningAdvice: [...new Set(said.map((w) => w.advice(fields)).filter((a) => a !== ""))].join(" "),
        });
        kind = said.length > 0 ? "prepared-but" : "prepared";
    }
    const entry = outcomes[kind];
    return { kind, headline: entry[when].headline(facts), detail: entry[when].detail(facts), advice: entry.advice(facts),
             download: entry[when].download, warned: kind === "prepared-but",
             browser: run.fault === null || run.fault.unloaded !== undefined ? undefined : browserWords(run.fault) };
}

// The header as found (header_found.js) as a table: a caption, the heads of
// its columns, and a row for each field, in words.
export function headerTable(headers, { name, when }) {
    // A title padded with blanks shown without them; a code, whose every
    // byte counts, shown whole.
    const title = (bytes) => (isBlank(bytes) ? "blank" : quoted(shownBytes(withoutBlanks(bytes))));
    const code = (bytes) => (isBlank(bytes) ? "blank" : quoted(shownBytes(bytes)));
    const logo = { true: "right", false: "not the one a GBA checks", null: "not known" };
    const check = (h) => (h.checkRight ? `${byteValue(h.check)}, right`
                                       : `${byteValue(h.check)}: the program says ${byteValue(h.checkCalledFor)}`);
    const rows = [
        ["Title", (h) => title(h.title)],
        ["Game code", (h) => code(h.code)],
        ["Maker code", (h) => code(h.maker)],
        ["Version", (h) => String(h.version)],
        ["Logo", (h) => logo[h.logoRight]],
        ["Check byte", check],
    ];
    return {
        caption: `The header of ${isolated(name)}`,
        columns: ["Field", when === "preview" ? "In the file" : "In the file before", when === "preview" ? "After Prepare"
                                                                                                : "In the download"],
        rows: rows.map(([label, say]) => [label, say(headers.before), headers.after === null ? "not known"
                                                                                           : say(headers.after)]),
    };
}

// The browser's own words for an error, which the page passes on apart from
// its own sentences (the `browser` of each below), shown only on request:
// they are in the browser's terms and language, not the page's.
const browserWords = (error) => sentence(error?.message ?? error);

// A file the browser would not give the page, in words.
export function describeUnreadable(name, size, error) {
    return { kind: "unreadable",
             headline: `The browser cannot read ${isolated(name)}, ${sized(size)}, so the page cannot prepare it.`,
             detail: "Nothing was changed, and there is nothing to download.",
             advice: "If the file changed or moved after you chose it, choose it again.", browser: browserWords(error) };
}

// The file, read again when Prepare was pressed, that the browser no longer
// gives as it was chosen.
export function describeChanged(name, error) {
    return { kind: "changed",
             headline: `${isolated(name)} changed on disk after it was chosen, so the page did not prepare it.`,
             detail: "The browser no longer reads it as it was chosen. Nothing was changed, and there is nothing to " +
                     "download.",
             advice: "Choose it again: the page then reads it as it is now.", browser: browserWords(error) };
}

// The download withdrawn: reading it for its SHA-256 failed.
export function describeWithdrawn(name, error) {
    return { kind: "withdrawn",
             headline: `The download is withdrawn: the browser could not read ${isolated(name)} again to work out its ` +
                       "SHA-256.",
             detail: "The file changed or moved after it was chosen, or is larger than the browser reads into memory " +
                     "(Chromium: 2 GiB; a GBA image is at most 32 MiB), so the download would not hold the prepared " +
                     "image.",
             advice: "Choose the file again, or the image your build made.", browser: browserWords(error) };
}

// The program that this browser cannot start, in words.
export function describeUnstartable(error) {
    return { kind: "unstartable", headline: "The program cannot be started in this browser, so the page cannot " +
                                            "prepare an image.",
             detail: "The browser could not compile the program's WebAssembly.",
             advice: "Use a browser that runs WebAssembly, or tarvok on the command line.",
             browser: browserWords(error) };
}

// Folders dropped alone where one image was wanted: each named.
export function describeFolders(names) {
    const which = names.length === 1 ? `${isolated(names[0])} is a folder` : `${listed(names.map(isolated))} are folders`;
    return { kind: "folder", headline: `${which}: the page prepares one image file at a time.`,
             detail: "", advice: "Drop or choose the image itself, the .gba file your build made." };
}

// The line under the file box.
export const chooseWords = "Choose the image your build made, or drop it anywhere on this page.";
export const readingWords = (name, size) => `Reading the start of ${isolated(name)}, ${sized(size)}.`;
export const chosenWords = (name, size) => `Chosen: ${isolated(name)}, ${sized(size)}.`;
// The headline while Prepare reads the first bytes again.
export const preparingWords = "Preparing…";
// Two or more dropped ({files, folders}: how many of each): what they were,
// the folders first, and which file the page took.
const folderCount = (n) => (n === 1 ? "A folder" : `${n.toLocaleString("en")} folders`);
const fileCount = (n) => (n === 1 ? "a file" : `${n.toLocaleString("en")} files`);
export const droppedWords = ({ files, folders }, name) => (folders === 0
    ? ` ${plural(files, "file")} were dropped; the page prepares one at a time, and took ${isolated(name)}.`
    : ` ${folderCount(folders)} and ${fileCount(files)} were dropped; the page prepares one image file at a time, ` +
      `and took ${isolated(name)}.`);

// The program's run as a reader copies a command line.
export const commandWords = (args) =>
    `The page ran: ${args.map((a) => (/^[\w./-]+$/.test(a) ? a : `'${a.replaceAll("'", "'\\''")}'`))
        .map((a, i) => (i === 1 ? isolated(a) : a)).join(" ")}`;
export const statusWords = (status) => (status === 0 ? "It ended with status 0."
                                                     : `It ended with status ${status}, which a shell shows as ` +
                                                       `${status & 0xff}.`);
export const downloadWords = (what, name) => (what === "prepared" ? `Download the prepared ${isolated(name)}`
                                                                  : `Download ${isolated(name)} anyway (header unchanged)`);
export const shaWords = (sha) => (sha === null ? "SHA-256 of the download: being worked out…"
                                               : `SHA-256 of the download: ${sha}`);
