// What the page says, in a language (languages.js): for each kind of outcome
// (outcome.js), which of the catalogue's sentences it says, in what order,
// each filled from the outcome's facts (fill.js); the header as found, as a
// table; and the page's own lines around a run. No word of any language is
// here: the sentences are the catalogue's, whole.

import { byteValue, isBlank, isolated, shownBytes, withoutBlanks } from "./bytes_words.js";
import { counted, fill, inQuotes, joined } from "./fill.js";

// Each kind's sentences, by their keys in the catalogue: for a run, from
// `outcomes[kind][when]` and the shared `said[when]`, chosen by the facts F;
// for a page's own state, from `outcomes[kind]`. Each gives {headline,
// detail: [...], advice: [...]}; a key that is false says nothing.
const inResult = (when, ...keys) => (when === "result" ? keys : []);
const padding = (f) => (f.grown ? "padded" : "unpadded");
const filledIn = (f) => (f.grown ? "filledPadded" : "filledSized");
const notGba = (f) => !f.gba && "notGba";
const unloaded = (f) => f.unloaded !== undefined && (f.unloaded === "read" ? "unloadedRead" : "unloadedWrote");
const outlines = {
    trapped: (f, when) => ({ detail: ["nothing", ...inResult(when, "untouched")], advice: ["advice"] }),
    "page-fault": (f, when) => ({ detail: [unloaded(f), "nothing", ...inResult(when, "untouched")],
                                  advice: ["advice"] }),
    "too-short": () => ({ detail: ["nothing"], advice: ["advice"] }),
    failed: () => ({ detail: ["nothing"], advice: [] }),
    "not-gba": (f, when) => ({ headline: "notGba",
                               detail: [padding(f), f.grown && "noDownload", ...inResult(when, "untouched")],
                               advice: ["advice"] }),
    "left-alone": (f, when) => ({ detail: ["checkByte", padding(f), ...inResult(when, "untouched")],
                                  advice: ["advice"] }),
    unchanged: (f, when) => ({ detail: inResult(when, "nothing"), advice: [] }),
    prepared: (f, when) => ({ detail: [filledIn(f), notGba(f), ...inResult(when, "preparedCopy", "untouched")],
                              advice: [] }),
    "prepared-but": (f, when) => ({ detail: [f.titleEmpty ? "holdsEmpty" : "holds", filledIn(f), "warnings", notGba(f),
                                             ...inResult(when, "preparedCopy", "untouched")],
                                    advice: ["warnings"] }),
    unreadable: () => ({ detail: ["detail"], advice: ["advice"] }),
    changed: () => ({ detail: ["detail"], advice: ["advice"] }),
    withdrawn: () => ({ detail: ["detail"], advice: ["advice"] }),
    unstartable: () => ({ detail: ["detail"], advice: ["advice"] }),
    folder: (f) => ({ headline: f.several ? "headlineSeveral" : "headline", detail: [], advice: ["advice"] }),
};

// Each warning's sentence for the detail, and its advice, by their keys in
// the catalogue's `warnings[name]`, chosen by the facts F.
const warningKeys = {
    titleEmpty: (f) => ({ long: f.codeFirst ? "longCodeFirst" : "long", advice: "advice" }),
    titleCut: () => ({ long: "long", advice: "advice" }),
    titleOtherwise: () => ({ long: "long" }),
    titleNotAscii: () => ({ long: "long", advice: "advice" }),
    titleReplaced: () => ({ long: "long", advice: "advice" }),
    codeNotLetters: (f) => ({ long: f.codeGiven ? "longFromCode" : "longFromTitle", advice: "advice" }),
    codeReplaced: (f) => ({ long: "long", advice: f.titleGiven ? "advice" : "adviceNoTitle" }),
};

// The outcome in words: {kind, headline, detail, advice, download, browser}:
// headline the one sentence a person reads first, detail says more, advice
// what to do, download what the result offers ("prepared", "anyway" or
// undefined), browser the browser's own text for an error (shown apart, in
// its own language). WHEN is "preview" or "result"; the page's own states
// have no tense. File names come marked (bytes_words.js).
export function describe(outcome, when, language) {
    const { catalogue } = language;
    const { kind, facts } = outcome;
    const own = catalogue.outcomes[kind];
    // A run's sentences are its kind's in the tense, or else the shared ones;
    // a page's state's, its kind's.
    const ran = when !== undefined && own[when] !== undefined;
    const message = (key) => (ran ? own[when][key] ?? catalogue.said[when][key] : own[key]);
    const outline = outlines[kind](facts, when);
    const say = (key) => fill(language, message(key), facts);

    const warnings = (outcome.warnings ?? []).map((name) => ({ name, keys: warningKeys[name](facts) }));
    const warned = (part) => warnings.map(({ name, keys }) => {
        const key = part === "short" ? "short" : keys[part];
        const texts = part === "advice" ? catalogue.warnings[name] : catalogue.warnings[name][when];
        return key === undefined ? "" : fill(language, texts[key], facts);
    });
    const sentence = (key) => (key === "warnings" ? warned("long") : [key === false ? "" : say(key)]);
    const advice = outline.advice.flatMap((key) => (key === "warnings" ? [...new Set(warned("advice"))]
                                                                       : [fill(language, own[key], facts)]));
    return {
        kind,
        headline: fill(language, message(outline.headline ?? "headline"),
                       warnings.length === 0 ? facts : { ...facts, warnings: warned("short") }),
        detail: joined(language, outline.detail.flatMap(sentence)),
        advice: joined(language, advice),
        download: when === "result" ? outcome.download : undefined,
        browser: outcome.browser,
    };
}

// The header as found (header_found.js) as a table: a caption, the heads of
// its columns, and a row for each field, in words. NAME is the file's;
// OFFERED, whether the result offers a download.
export function headerTable(headers, name, when, language, offered) {
    const words = language.catalogue.header;
    const quotedBytes = (bytes) => inQuotes(language, shownBytes(bytes));
    // A title padded with blanks shown without them; a code, whose every
    // byte counts, shown whole.
    const title = (bytes) => (isBlank(bytes) ? words.blank : quotedBytes(withoutBlanks(bytes)));
    const code = (bytes) => (isBlank(bytes) ? words.blank : quotedBytes(bytes));
    const logo = (right) => (right === null ? words.unknown : right ? words.logoRight : words.logoWrong);
    const check = (h) => (h.checkRight
        ? fill(language, words.checkRight, { byte: byteValue(h.check) })
        : fill(language, words.checkWrong, { byte: byteValue(h.check), calledFor: byteValue(h.checkCalledFor) }));
    const rows = [
        ["title", (h) => title(h.title)],
        ["code", (h) => code(h.code)],
        ["maker", (h) => code(h.maker)],
        ["version", (h) => language.numbers.format(h.version)],
        ["logo", (h) => logo(h.logoRight)],
        ["check", check],
    ];
    return {
        caption: fill(language, words.caption, { name: isolated(name) }),
        // After a run that offers no download, the image as the program left it
        // is in no download: its column is headed as before Prepare.
        columns: [words.field, words[when].before, when === "result" && !offered ? words.preview.after
                                                                                  : words[when].after],
        rows: rows.map(([key, cell]) => [words.rows[key], cell(headers.before),
                                         headers.after === null ? words.unknown : cell(headers.after)]),
    };
}

// The page's own text around the outcome: its title, introduction, labels
// and summaries, as the catalogue has them.
export const pageWords = (language) => language.catalogue.page;

// The line under the file box: FILE the File chosen (or null), READING
// whether its first bytes are being read, DROPPED what the drop held
// ({files, folders}).
export function choiceWords(language, file, reading, dropped) {
    const words = language.catalogue.choice;
    if (file === null) {
        return words.none;
    }
    const facts = { name: isolated(file.name), size: counted(file.size, "size"),
                    files: counted(dropped.files, "files"), folders: counted(dropped.folders, "folders") };
    if (reading) {
        return fill(language, words.reading, facts);
    }
    const drop = dropped.folders > 0 ? words.droppedMixed : dropped.files > 1 ? words.droppedFiles : null;
    return joined(language, [fill(language, words.chosen, facts), drop === null ? "" : fill(language, drop, facts)]);
}

// The program's run: the command line (tarvok_run.js's commandLine) and the
// status it ended with, which a shell sees as its low 8 bits.
export const commandWords = (language, command) => fill(language, language.catalogue.run.command, { command });
export const statusWords = (language, status) => (status === 0
    ? fill(language, language.catalogue.run.status, { status: String(status) })
    : fill(language, language.catalogue.run.statusShell, { status: String(status), shell: String(status & 0xff) }));

// The download's link (WHAT: "prepared" or "anyway"), and its SHA-256: SHA
// is null while it is worked out, {hex} once it is, hex null where the
// browser gives the page no Web Crypto.
export const downloadWords = (language, what, name) =>
    fill(language, language.catalogue.download[what], { name: isolated(name) });
export function shaWords(language, sha) {
    const words = language.catalogue.download;
    if (sha === null) {
        return words.shaPending;
    }
    return sha.hex === null ? words.shaUnavailable : fill(language, words.sha, { sha: sha.hex });
}
