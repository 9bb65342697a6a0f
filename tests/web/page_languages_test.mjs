// The page's languages, under Node: every sentence of every kind, tense and
// language of the table filled, every catalogue whole, each language's own
// ways with lists and with 0, and the choice of a language.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_languages_test.mjs

import assert from "node:assert/strict";
import { test } from "node:test";

import { examine } from "../../web/examine.js";
import { commandLine } from "../../web/command_line.js";
import { languageOf, textOf } from "../../web/fill.js";
import { LANGUAGES, chosenCode, language } from "../../web/languages.js";
import { memoryImage } from "../../web/memory_image.js";
import { KINDS, WARNINGS } from "../../web/kinds.js";
import { changedOnDisk, downloadGone, foldersDropped, outcomeOfRun, unreadable, unstartable, withdrawn } from "../../web/outcome.js";
import { loadProgram, runTarvok } from "../../web/tarvok_run.js";
import { choiceWords, commandWords, describe, digestWords, downloadWords, headerTable, keptWords, mendOfferWords, mendedWords,
         pageWords, statusWords, verdictWords } from "../../web/words.js";
import { image } from "./images.mjs";
import { faultyProgram, trappingProgram } from "./programs.mjs";
import { describeRead, inputOf, madeUp, program, titled, titledBroken } from "./page_model.mjs";

// A catalogue's own ways with lists and with 0, as a person reads them: the
// warnings after "but" as Chinese writes verb phrases apart, names with a
// space before 和; the byte count of an empty file in Brazilian Portuguese
// plural, though its plural rules put 0 with 1; and the rest as Intl says.
test("a catalogue's list joins and its form for 0, where it sets them; else Intl's", () => {
    const twoWarnings = examine(program.module, inputOf("game.gba", image(0x10000), { title: "ABCDEFGHIJKLMN",
                                                                                       code: "AB12" }));
    const headline = (code, when) => describeRead(twoWarnings.outcome, when, language(code)).headline;
    const folders = (code) => describeRead(foldersDropped(["build", "src", "assets"]), undefined,
                                           language(code)).headline;
    const empty = examine(program.module, inputOf("empty.gba", new Uint8Array(0)));
    const chosen = (code, size) => textOf(choiceWords(language(code), { name: "empty.gba", size }, false,
                                                      { files: 1, folders: 0 }));
    for (const [said, expected] of [
        [headline("zh-Hans", "preview"), /^game\.gba 可以处理，但会[^和]+，[^和]+。$/],
        [headline("zh-Hans", "result"), /^已处理，但本次处理[^和]+，[^和]+。$/],
        [folders("zh-Hans"), /^build、src 和 assets /],
        [headline("zh-Hant", "result"), /^處理完成，不過[^和與]+，[^和與]+。$/],
        [folders("zh-Hant"), /^build、src 與 assets /],
        [folders("id"), /^build, src, dan assets /],
        [headline("en", "result"), /^Prepared, but TITLE was cut and the game code is the bytes 41 42 11 12, not /],
        [folders("en"), /^build, src, and assets are folders/],
        [folders("fr"), /^build, src et assets /],
        [chosen("pt-BR", 0), /, 0\u00A0bytes \(0x0\)\.$/],
        [chosen("pt-BR", 1), /, 1\u00A0byte \(0x1\)\.$/],
        [chosen("pt-BR", 2), /, 2\u00A0bytes \(0x2\)\.$/],
        [describeRead(empty.outcome, "result", language("pt-BR")).headline, /\b0\u00A0bytes\b/],
        [chosen("fr", 0), /, 0\u00A0octet \(0x0\)\.$/],
        [chosen("en", 0), /, 0 bytes \(0x0\)\.$/],
    ]) {
        assert.match(said, expected);
    }
});

// Each kind of outcome, and the sentences each says, made from real runs of
// the program where the kind has one (a trap and a fault of the host's from
// the test programs), from the page's own states where it has none: {what,
// outcome, headers, name}. A warning the program never causes (a title
// written otherwise than typed) comes from a run made up as the program
// could make it.
function everyOutcome() {
    const real = (what, name, bytes, options = {}, module = program.module) => {
        const examined = examine(module, inputOf(name, bytes, options));
        return { what, name, outcome: examined.outcome, headers: examined.headers };
    };
    const titledHeaders = examine(program.module, inputOf("game-prepared.gba", titled)).headers;
    const unloaded = real("a read of bytes not loaded", "game.gba", image(0x100000),
                          { head: image(0x100000).subarray(0, 100) });
    const { files: memory } = memoryImage("game.gba", image(0x1000), 0x100000, [], []);
    let wrote;
    try {
        memory.writev("image", [Uint8Array.of(1)], 0x2000);
    } catch (error) {
        wrote = error;
    }
    const readRun = runTarvok(program.module, inputOf("game.gba", image(0x100000), { head: image(0x1000) }));
    const error = new DOMException("The requested file could not be read.", "NotReadableError");
    return [
        real("a trap", "game.gba", image(0x10000), {}, loadProgram(trappingProgram()).module),
        real("a fault of the host's", "game.gba", image(0x10000), {}, loadProgram(faultyProgram()).module),
        unloaded,
        { what: "a write of bytes not loaded", name: "game.gba", headers: null,
          outcome: outcomeOfRun({ ...readRun, fault: wrote }, { name: "game.gba", head: image(0x1000) }) },
        real("27 bytes", "short.gba", image(27)),
        real("1 byte", "one.gba", image(1)),
        real("a file without a name", "", image(0x1000)),
        real("a text file", "letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30))),
        real("no program, a multiple of 64 KiB", "data.bin", image(0x10000, { program: false, broken: true })),
        real("a broken check byte", "broken.gba", image(0x8000, { broken: true })),
        real("a broken check byte, a multiple of 64 KiB", "broken.gba", image(0x10000, { broken: true })),
        real("prepared already", "game-prepared.gba", titled, { title: "MYGAME", code: "AMGE" }),
        real("a first game", "game.gba", image(0x3a123)),
        real("a first game, a multiple of 64 KiB", "game.gba", image(0x10000), { title: "MYGAME", code: "AMGE" }),
        real("no program, a right check byte", "data.bin", image(0x10000, { program: false }),
             { title: "MYGAME", code: "AMGE" }),
        real("a name outside ASCII", "café.gba", image(0x10000)),
        real("CODE with digits", "game.gba", image(0x10000), { title: "MYGAME", code: "AB12" }),
        real("TITLE outside ASCII", "game.gba", image(0x10000), { title: "DRAG\u00C3O", code: "DRAG" }),
        real("CODE without TITLE", "game.gba", image(0x10000), { code: "AMGE" }),
        real("TITLE of spaces", "game.gba", image(0x10000), { title: "   ", code: "AMGE" }),
        real("TITLE too long", "game.gba", image(0x10000), { title: "ABCDEFGHIJKLMN", code: "AMGE" }),
        real("title and code replaced", "game-prepared.gba", titled),
        real("a title padded with zeros, kept", "dragao.gba", image(0x10000, { fields: "DRAGAO FOGO\0DRFG" }),
             { title: "DRAGAO FOGO", code: "DRFG" }),
        real("fields padded with zeros and spaces", "game.gba", image(0x10000, { fields: "A  B\tC \0 \0\0 \0\0  " })),
        real("code replaced", "game-prepared.gba", titled, { title: "MYGAME" }),
        { what: "a title written otherwise", name: "g.gba", headers: null,
          outcome: outcomeOfRun(madeUp("MYGAME", "ABCD", { title: "mygame", code: "ABCD" }), { name: "g.gba", head: image(0x100) }) },
        { what: "the header after not known", name: "game-prepared.gba", outcome: null,
          headers: { before: { ...titledHeaders.before, logoRight: null }, after: null } },
        { what: "a wrong check byte, the logo not known", name: "game-prepared.gba", outcome: null,
          headers: { before: { ...titledHeaders.before, checkRight: false, logoRight: null }, after: null } },
        real("a patched ROM, its check byte broken", "game-prepared.gba", titledBroken),
        { what: "unreadable, 1 byte", outcome: unreadable("one.gba", 1, error) },
        { what: "unreadable", outcome: unreadable("game.gba", 0x10000, error) },
        { what: "changed on disk", outcome: changedOnDisk("game.gba", error) },
        { what: "withdrawn", outcome: withdrawn("huge.gba", error) },
        { what: "withdrawn when pressed", outcome: downloadGone("game.gba", error) },
        { what: "could not start", outcome: unstartable(new Error("WebAssembly.Module(): expected magic word")) },
        { what: "a folder", outcome: foldersDropped(["build"]) },
        { what: "folders", outcome: foldersDropped(["build", "src"]) },
    ];
}

// Everything the page says in LANGUAGE, as [where, text, parts]: each of OUTCOMES
// (everyOutcome's) in each tense its kind has, its header table, the page's
// own text, the line under the file box for each drop, the program's command
// and statuses, the links.
function everythingSaid(lang, outcomes) {
    const said = [];
    for (const { what, name, outcome, headers } of outcomes) {
        const tenses = outcome === null ? [] : KINDS[outcome.kind].run ? ["preview", "result"] : [undefined];
        for (const when of tenses) {
            const words = describe(outcome, when, lang);
            for (const part of ["headline", "detail", "advice"]) {
                said.push([`${what} (${outcome.kind}), ${when ?? "no tense"}: ${part}`, words[part]]);
            }
        }
        for (const when of headers ? ["preview", "result"] : []) {
            const offered = outcome !== null && describe(outcome, when, lang).download !== undefined;
            const table = headerTable(headers, name, when, lang, offered);
            said.push([`${what}: the header's caption`, table.caption]);
            for (const size of [0x10000, 40 * 1024 * 1024]) {
                const verdict = verdictWords(lang, headers.before, name, size);
                said.push([`${what}, ${size} bytes: whether a GBA starts it`, verdict === null ? "" : verdict.words]);
            }
            table.columns.forEach((column, i) => said.push([`${what}, ${when}: the header's column ${i}`, column]));
            table.rows.forEach(([label, ...cells], row) => {
                said.push([`${what}: the header's row ${row}`, label]);
                cells.forEach((cell, i) => said.push([`${what}, ${when}: the header's row ${row}, ${i}`, cell]));
            });
        }
    }
    for (const [key, text] of Object.entries(pageWords(lang))) {
        said.push([`the page's ${key}`, text]);
    }
    const file = { name: "game.gba", size: 0x10000 };
    for (const [what, chosen, reading, dropped] of [
        ["nothing chosen", null, false, { files: 0, folders: 0 }], ["reading", file, true, { files: 1, folders: 0 }],
        ["chosen, 1 byte", { name: "one.gba", size: 1 }, false, { files: 1, folders: 0 }],
        ["two files", file, false, { files: 2, folders: 0 }],
        ["a folder and a file", file, false, { files: 1, folders: 1 }],
        ["folders and files", file, false, { files: 3, folders: 2 }],
    ]) {
        said.push([`the line under the file box: ${what}`, choiceWords(lang, chosen, reading, dropped)]);
    }
    said.push(["the command", commandWords(lang, commandLine(["tarvok", "game.gba", "MYGAME", "AMGE"]))]);
    said.push(["status 0", statusWords(lang, 0)], ["status -1", statusWords(lang, -1)]);
    const mend = { at: 0xbd, found: 0x12, calledFor: 0xdb };
    for (const logo of [true, false, null]) {
        const offer = mendOfferWords(lang, mend, "patched.gba", logo);
        said.push([`the mend offered, the logo ${logo}`, offer.said], ["the mend's button", offer.button]);
    }
    const mended = mendedWords(lang, { ...mend, name: "patched.gba" });
    said.push(["the mend made", mended.said], ["the mend's link", mended.link]);
    said.push(["kept: a blank title", keptWords(lang, { blank: true })],
              ["kept: a byte that cannot be typed", keptWords(lang, { at: 0xa3, byte: 0x00 })]);
    said.push(["the link", downloadWords(lang, "prepared", "game.gba")],
              ["the link, anyway", downloadWords(lang, "anyway", "broken.gba")]);
    for (const whose of ["chosen", "download"]) {
        for (const [what, sums] of [["being worked out", null], ["unread", "unread"]]) {
            const digests = digestWords(lang, whose, "game.gba", sums);
            said.push([`the checksums of the ${whose}, ${what}`, digests.caption],
                      ...digests.rows.map(([name, value]) => [`the ${name} of the ${whose}, ${what}`, value]));
        }
    }
    return said.map(([where, parts]) => [where, textOf(parts), parts]);
}

// A catalogue's sentences by their paths ("outcomes.folder.headline"), the
// forms of a count each apart ("counted.size.one").
const leaves = (value, at = "") => (typeof value === "string" ? [[at, value]]
    : Object.entries(value).flatMap(([key, inner]) => leaves(inner, at === "" ? key : `${at}.${key}`)));
const isCount = (at) => at.startsWith("counted.");
const countOf = (at) => at.split(".").slice(0, 2).join(".");
const isOwnWay = (at) => at.startsWith("lists.") || at.startsWith("zero.");

// A catalogue that notes each sentence read from it, by its path.
function noting(catalogue, read, at = "") {
    return new Proxy(catalogue, {
        get(target, key) {
            const value = target[key];
            const path = at === "" ? key : `${at}.${key}`;
            if (typeof value === "string") {
                read.add(path);
                return value;
            }
            return value !== null && typeof value === "object" ? noting(value, read, path) : value;
        },
    });
}

// A word a language writes as English does, where the page shows it alone.
const sameInEveryLanguage = new Set(["Logo", "Version"]);

test("every kind, tense and language: each sentence filled, none empty, none left in English", (t) => {
    assert.equal(LANGUAGES[0].code, "en", "English first: it stands where the browser asks for none the page has");
    const read = new Set();
    // The outcomes are the same in every language: their runs are made once.
    const outcomes = everyOutcome();
    const seen = everythingSaid(languageOf("en", noting(LANGUAGES[0].catalogue, read)), outcomes);
    const kinds = new Set(outcomes.filter((o) => o.outcome !== null).map((o) => o.outcome.kind));
    assert.deepEqual([...kinds].sort(), Object.keys(KINDS).sort(), "a case of every kind");
    const unread = leaves(LANGUAGES[0].catalogue).map(([at]) => at).filter((at) => !read.has(at));
    assert.deepEqual(unread, [], "every sentence of the English catalogue said by a case");
    for (const { code } of LANGUAGES) {
        const said = everythingSaid(language(code), outcomes);
        assert.deepEqual(said.map(([where]) => where), seen.map(([where]) => where), code);
        said.forEach(([where, text, parts], i) => {
            const inEnglish = seen[i][1];
            assert.doesNotMatch(text, /\{\w+\}|\[object|undefined|NaN/, `${code}, ${where}: every placeholder filled`);
            assert.equal(text === "", inEnglish === "", `${code}, ${where}: said where English says it`);
            assert.ok(typeof parts === "string" || parts.every((part) => typeof part === "string" ||
                      ["name", "typed", "bytes", "command"].includes(part.part)), `${code}, ${where}: its parts`);
            // Bytes, numbers and quoted fields are the same in every language.
            if (code !== "en" && text !== "" && !/^(0x|\d|\u201C)/.test(inEnglish)) {
                assert.ok(text !== inEnglish || sameInEveryLanguage.has(text),
                          `${code}, ${where}: still English: ${JSON.stringify(text)}`);
            }
        });
    }
    if (LANGUAGES.length === 1) {
        t.diagnostic("the table holds English alone: no other language to hold to English's sentences yet");
    }
});

test("every catalogue: every sentence English has, none empty, a form of each count for each plural category", () => {
    const englishPaths = leaves(LANGUAGES[0].catalogue).map(([at]) => at);
    for (const { code, catalogue } of LANGUAGES) {
        const all = leaves(catalogue);
        for (const [at, text] of all.filter(([at]) => at !== "join")) {
            assert.notEqual(text.trim(), "", `${code}: ${at} is empty`);
        }
        // A language's own ways with lists and with 0, which it may set.
        const paths = all.filter(([at]) => !isOwnWay(at));
        for (const [at] of all.filter(([at]) => isOwnWay(at))) {
            assert.match(at, /^lists\.(warnings|names)\.(between|last)$|^zero\.(size|bytes|files|folders)$/,
                         `${code}: ${at}`);
        }
        for (const [what, own] of Object.entries(catalogue.lists ?? {})) {
            assert.deepEqual(Object.keys(own).sort(), ["between", "last"], `${code}: lists.${what}`);
        }
        assert.deepEqual(paths.map(([at]) => at).filter((at) => !isCount(at)).sort(),
                         englishPaths.filter((at) => !isCount(at)).sort(), `${code}: the sentences English has`);
        const categories = new Intl.PluralRules(code).resolvedOptions().pluralCategories;
        for (const count of new Set(englishPaths.filter(isCount).map(countOf))) {
            assert.deepEqual(Object.keys(catalogue.counted[count.split(".")[1]]).sort(), [...categories].sort(),
                             `${code}: ${count} in each plural category of Intl.PluralRules("${code}")`);
        }
        assert.match(catalogue.quote, /^[^{}]*\{text\}[^{}]*$/, `${code}: quotation marks around {text}`);
        assert.equal(typeof catalogue.join, "string", `${code}: what joins two sentences`);
    }
    assert.deepEqual(Object.keys(WARNINGS).filter((w) => LANGUAGES[0].catalogue.warnings[w] === undefined), [],
                     "every warning in the catalogue");
});

// The eleven languages the page is to speak, by their codes in the table; the
// choice among them for a browser's list of languages.
const planned = ["en", "zh-Hans", "zh-Hant", "ja", "pt-BR", "es", "ru", "fr", "de", "it", "id"];
test("the language: the menu's kept choice first, then the browser's first that the page has, by language", () => {
    for (const [stored, wanted, chosen] of [
        // The browser's languages: the first the page has, by language.
        [null, ["de-DE", "en"], "de"], [null, ["de-AT"], "de"], [null, ["pt-PT", "en"], "pt-BR"],
        [null, ["pt"], "pt-BR"], [null, ["pt-BR"], "pt-BR"], [null, ["es-419"], "es"], [null, ["es-MX", "fr"], "es"],
        [null, ["ja-JP"], "ja"], [null, ["ru"], "ru"], [null, ["fr-CA"], "fr"],
        [null, ["it-CH"], "it"], [null, ["nl-NL", "sv", "ru-RU"], "ru"], [null, ["en-GB", "de"], "en"],
        [null, ["id-ID"], "id"], [null, ["id"], "id"], [null, ["ms-MY", "id"], "id"],
        // Chinese by its script: Traditional where it is written so.
        [null, ["zh"], "zh-Hans"], [null, ["zh-CN"], "zh-Hans"], [null, ["zh-SG"], "zh-Hans"],
        [null, ["zh-TW"], "zh-Hant"], [null, ["zh-HK"], "zh-Hant"], [null, ["zh-MO"], "zh-Hant"],
        [null, ["zh-Hant-HK"], "zh-Hant"], [null, ["zh-Hans-HK"], "zh-Hans"],
        // None the page has, or none at all: English.
        [null, ["nl"], "en"], [null, [], "en"],
        // Codes Intl refuses are passed over.
        [null, ["", "x-y-z", "*", "de"], "de"],
        // The menu's kept choice first; one the page does not have, passed over.
        ["fr", ["de-DE"], "fr"], ["ja", [], "ja"], ["xx", ["it"], "it"], ["zh-Hant", ["de"], "zh-Hant"],
        // Its letters' case aside, as the browser's are.
        ["DE", ["fr"], "de"], ["pt-br", [], "pt-BR"], ["zh-hans", ["ja"], "zh-Hans"], ["ZH-HANT", [], "zh-Hant"],
        ["EN", ["de"], "en"],
    ]) {
        assert.equal(chosenCode(stored, wanted, planned), chosen, `stored ${stored}, browser ${wanted}`);
    }
    assert.deepEqual(LANGUAGES.map((l) => l.code), planned, "the table's languages, in the menu's order");
    for (const code of LANGUAGES.map((l) => l.code)) {
        assert.equal(chosenCode(null, [code], LANGUAGES.map((l) => l.code)), code, `${code} chosen as itself`);
    }
});

