// What the page says, in a language (languages.js): for each kind of outcome
// (outcome.js), which of the catalogue's sentences it says, in what order,
// each filled from the outcome's facts (fill.js); the header as found, as a
// table; and the page's own lines around a run. No word of any language is
// here: the sentences are the catalogue's, whole.

import { byteValue, hexBytes, isBlank, shownBytes, shownText, withoutBlanks } from "./bytes_words.js";
import { DIGESTS } from "./digests.js";
import { bytesPart, counted, fill, inQuotes, joined, listed, named, textOf } from "./fill.js";
import { CARTRIDGE_SPACE, CHECK_BYTE } from "./header_layout.js";
import { KINDS, WARNINGS } from "./kinds.js";

// PARTS lists without the repeats, the first of each kept.
const once = (parts) => parts.filter((p, i) => parts.findIndex((q) => textOf(q) === textOf(p)) === i);

// The outcome in words: {kind, headline, detail, advice, download, browser}:
// headline the one sentence a person reads first, detail says more, advice
// what to do, each a list of parts (fill.js); download what the result
// offers ("prepared", "anyway" or undefined), browser the browser's own text
// for an error (shown apart, in its own language). WHEN is "preview" or
// "result"; the page's own states have no tense. Which sentences each kind
// and warning says is its row's (kinds.js).
export function describe(outcome, when, language) {
    const { catalogue } = language;
    const { kind, facts } = outcome;
    const own = catalogue.outcomes[kind];
    // A run's sentences are its kind's in the tense, or else the shared ones;
    // a page's state's, its kind's.
    const ran = when !== undefined && own[when] !== undefined;
    const message = (key) => (ran ? own[when][key] ?? catalogue.said[when][key] : own[key]);
    const outline = KINDS[kind].says(facts, when);
    const say = (key) => fill(language, message(key), facts);

    const warnings = (outcome.warnings ?? []).map((name) => ({ name, keys: WARNINGS[name].says(facts) }));
    const warned = (part) => warnings.map(({ name, keys }) => {
        const key = part === "short" ? "short" : keys[part];
        const texts = part === "advice" ? catalogue.warnings[name] : catalogue.warnings[name][when];
        return key === undefined ? [] : fill(language, texts[key], facts);
    });
    const sentence = (key) => (key === "warnings" ? warned("long") : [key === false ? [] : say(key)]);
    const advice = outline.advice.flatMap((key) => (key === "warnings" ? once(warned("advice"))
                                                                       : [fill(language, own[key], facts)]));
    return {
        kind,
        headline: fill(language, message(outline.headline ?? "headline"),
                       warnings.length === 0 ? facts : { ...facts, warnings: listed(warned("short"), "warnings") }),
        detail: joined(language, outline.detail.flatMap(sentence)),
        advice: joined(language, advice),
        download: when === "result" ? outcome.download : undefined,
        browser: outcome.browser,
    };
}

// The header as found (header_found.js) as a table: a caption, the heads of
// its columns, and a row for each field, in words, each cell a list of parts;
// NAME is the file's, OFFERED whether the result offers a download. Cells
// whose bytes differ read differently: a title is shown without its blanks,
// and then what pads it; a code, whose every byte counts, whole.
export function headerTable(headers, name, when, language, offered) {
    const words = language.catalogue.header;
    const quotedBytes = (bytes) => inQuotes(language, bytesPart(shownBytes(bytes)));
    const paddingOf = (pad) => (pad.every((b) => b === 0x00) ? "zeros" : pad.every((b) => b === 0x20) ? "spaces"
                                                                                                    : "mixed");
    const blank = (bytes) => fill(language, words.blank[paddingOf(bytes)], { bytes: bytesPart(hexBytes(bytes)) });
    const title = (bytes) => {
        const body = withoutBlanks(bytes);
        const pad = bytes.subarray(body.length);
        if (body.length === 0) {
            return blank(bytes);
        }
        return pad.length === 0 ? quotedBytes(body) : fill(language, words.padded[paddingOf(pad)],
                                                           { text: quotedBytes(body), bytes: bytesPart(hexBytes(pad)) });
    };
    const code = (bytes) => (isBlank(bytes) ? blank(bytes) : quotedBytes(bytes));
    const logo = (right) => (right === null ? words.unknown : right ? words.logoRight : words.logoWrong);
    const byte = (b) => bytesPart(byteValue(b));
    const check = (h) => (h.checkRight
        ? fill(language, words.checkRight, { byte: byte(h.check) })
        : fill(language, words.checkWrong, { byte: byte(h.check), calledFor: byte(h.checkCalledFor) }));
    const rows = [
        ["title", (h) => title(h.title)],
        ["code", (h) => code(h.code)],
        ["maker", (h) => code(h.maker)],
        ["version", (h) => language.numbers.format(h.version)],
        ["logo", (h) => logo(h.logoRight)],
        ["check", check],
    ];
    return {
        caption: fill(language, words.caption, { name: named(name) }),
        // After a run that offers no download, the image as the program left it
        // is in no download: its column is headed as before Prepare.
        columns: [words.field, words[when].before, when === "result" && !offered ? words.preview.after
                                                                                  : words[when].after],
        rows: rows.map(([key, cell]) => [words.rows[key], cell(headers.before),
                                         headers.after === null ? words.unknown : cell(headers.after)]),
    };
}

// The page's own text around the outcome: its title, introduction, labels
// and summaries, and its file button's label, as the catalogue has them.
export const pageWords = (language) => ({ ...language.catalogue.page, fileButton: language.catalogue.fileButton });

// The line under the file box: FILE the File chosen (or null), READING
// whether its first bytes are being read, DROPPED what the drop held
// ({files, folders}).
export function choiceWords(language, file, reading, dropped) {
    const words = language.catalogue.choice;
    if (file === null) {
        return [words.none];
    }
    const facts = { name: named(file.name), size: counted(file.size, "size"),
                    files: counted(dropped.files, "files"), folders: counted(dropped.folders, "folders") };
    if (reading) {
        return fill(language, words.reading, facts);
    }
    const drop = dropped.folders > 0 ? words.droppedMixed : dropped.files > 1 ? words.droppedFiles : null;
    return joined(language, [fill(language, words.chosen, facts), drop === null ? [] : fill(language, drop, facts)]);
}

// The program's run: the command line (command_line.js's commandLine) and the
// status it ended with, which a shell sees as its low 8 bits.
export const commandWords = (language, command) =>
    fill(language, language.catalogue.run.command, { command: { part: "command", parts: command } });
export const statusWords = (language, status) => textOf(status === 0
    ? fill(language, language.catalogue.run.status, { status: String(status) })
    : fill(language, language.catalogue.run.statusShell, { status: String(status), shell: String(status & 0xff) }));

// The download's link (WHAT: "prepared" or "anyway").
export const downloadWords = (language, what, name) =>
    fill(language, language.catalogue.download[what], { name: named(name) });

// The checksums of the file NAME as chosen (WHOSE "chosen") or of its
// download ("download"): SUMS (digests.js) once worked out, null until then,
// "unread" where the browser could not read the file. {caption, rows}, a row
// a checksum: its name and its value.
export function digestWords(language, whose, name, sums) {
    const words = language.catalogue.digests;
    const facts = { name: named(name) };
    if (sums === "unread") {
        return { caption: fill(language, words.unread, facts), rows: [] };
    }
    return { caption: fill(language, words[whose], facts),
             rows: DIGESTS.map((digest) => [digest, sums === null ? words.pending : sums[digest]]) };
}

// What the program printed, as the page shows it: each line as a name is
// shown (a direction control in a file name the program echoes turns
// nothing around), the lines as they are.
export const printedWords = (text) => text.split("\n").map(shownText).join("\n");

// Why the press to keep the title and code as found filled neither: KEPT,
// kept_fields.js's {blank} or {at, byte}.
export const keptWords = (language, kept) => (kept.blank
    ? fill(language, language.catalogue.keep.blank)
    : fill(language, language.catalogue.keep.untypable, { at: bytesPart(byteValue(kept.at)),
                                                          byte: bytesPart(byteValue(kept.byte)) }));

// Whether a GBA starts the image as it is, from its header as found BEFORE
// (header_found.js): its logo and its check byte, each as the program says;
// the image is NAME's, of SIZE bytes, and one larger than a cartridge's 32 MiB
// is said to be. {starts, words}, or null where the program could not say.
export function verdictWords(language, before, name, size) {
    const words = language.catalogue.verdict;
    const facts = { name: named(name), at: bytesPart(byteValue(CHECK_BYTE.at)), size: counted(size, "size") };
    const logo = before.logoRight === null ? "unknown" : before.logoRight ? "right" : "wrong";
    const key = { right: { right: "starts", wrong: "noLogo", unknown: null },
                  wrong: { right: "noCheck", wrong: "neither", unknown: "noCheckLogoUnknown" } }[
        before.checkRight ? "right" : "wrong"][logo];
    if (key === null) {
        return null;
    }
    // A header a GBA accepts, of an image no cartridge holds, is said as one.
    const over = size > CARTRIDGE_SPACE;
    const said = over && key === "starts" ? "accepts" : key;
    return { starts: said === "starts",
             words: joined(language, [fill(language, words[said], facts), over ? fill(language, words.overSize, facts)
                                                                               : []]) };
}

// The facts of a mend of the check byte, MEND ({at, found, calledFor}), in
// the file NAME, as the catalogue's mend sentences take them.
const mendFacts = (mend, name) => ({ name: named(name), at: bytesPart(byteValue(mend.at)),
                                     found: bytesPart(byteValue(mend.found)),
                                     calledFor: bytesPart(byteValue(mend.calledFor)) });

// The page's own mend of the check byte, MEND (mend.js), offered for the
// file NAME, and what a GBA then does with it, by LOGORIGHT (true, false, or
// null where the program could not say).
export function mendOfferWords(language, mend, name, logoRight) {
    const words = language.catalogue.mend;
    const facts = mendFacts(mend, name);
    const logo = logoRight === null ? "offerLogoUnknown" : logoRight ? "offerLogoRight" : "offerLogoWrong";
    return { said: joined(language, [fill(language, words.offer, facts), fill(language, words[logo], facts)]),
             button: words.button };
}

// The mend made, MENDED ({at, found, calledFor, name}): what changed, and
// the link to its copy.
export function mendedWords(language, mended) {
    const words = language.catalogue.mend;
    const facts = mendFacts(mended, mended.name);
    return { said: fill(language, words.done, facts), link: fill(language, words.link, facts) };
}
