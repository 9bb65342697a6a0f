// The page's modules under Node, without a page: tarvok.wasm run on a copy of a
// file's first bytes in memory, against the native tool on the whole file (its
// lines, status and the bytes of the download the page would offer); the
// header as found, before Prepare and after, as the program says it is; the
// words, which must follow what the program wrote and printed, never a rule of
// the page's own; the page's cases (page_cases.mjs) in English; every
// sentence of every kind, tense and language of the table filled, and every
// catalogue whole; the choice of a language; the in-memory file system's
// flags; and the faults, said as whose they are.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_model_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";

import { shownBytes } from "../../web/bytes_words.js";
import { examine } from "../../web/examine.js";
import { commandLine } from "../../web/command_line.js";
import { fill, languageOf, textOf } from "../../web/fill.js";
import * as layout from "../../web/header_layout.js";
import { CHECK_BYTE, withByte } from "../../web/header_layout.js";
import { LANGUAGES, chosenCode, language } from "../../web/languages.js";
import { keptFields } from "../../web/kept_fields.js";
import { imageParts, memoryImage } from "../../web/memory_image.js";
import { KINDS, WARNINGS } from "../../web/kinds.js";
import { changedOnDisk, downloadGone, foldersDropped, looksLikeGbaProgram, outcomeOfRun, unreadable, unstartable,
         withdrawn } from "../../web/outcome.js";
import { readLines } from "../../web/run_lines.js";
import { HEAD_BYTES, loadProgram, runTarvok } from "../../web/tarvok_run.js";
import { createWasiHost } from "../../web/wasi_host.js";
import { choiceWords, commandWords, describe, downloadWords, headerTable, keptWords, mendOfferWords, mendedWords,
         pageWords, shaWords, statusWords, verdictWords } from "../../web/words.js";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { pageCases, twoFiles } from "./page_cases.mjs";
import { faultyProgram, trappingProgram } from "./programs.mjs";

const program = loadProgram(fs.readFileSync(process.env.TARVOK_WASM));
const english = language("en");
// What the page says of RUN on the file NAME whose first bytes are HEAD, in
// the tense WHEN, in English.
const describeRun = (run, { name, head, when }) => describeRead(outcomeOfRun(run, { name, head }), when, english);
const wordsOf = (examined, when) => describeRead(examined.outcome, when, english);
const tableOf = (examined, name, when) => (examined.headers === null ? null
    : headerTable(examined.headers, name, when, english, wordsOf(examined, when).download !== undefined));
const inputOf = (name, bytes, { title = "", code = "", head = bytes.subarray(0, HEAD_BYTES) } = {}) =>
    ({ name, head, size: bytes.length, title, code });
// The download the page would offer: the bytes the run left, over the file.
const downloaded = async (run, bytes) => Buffer.from(await new Blob(imageParts(run.image, new Blob([bytes])))
    .arrayBuffer());
// The words come in parts (a name, a typed value, bytes); the tests read
// them as a person does, as text.
const read = (words) => Object.fromEntries(Object.entries(words).map(([k, v]) => [k, Array.isArray(v) ? textOf(v)
                                                                                                   : v]));
const describeRead = (...args) => read(describe(...args));

const prepared = (name, bytes, title, code) => nativeRun(name, bytes, title, code).bytes;
const files = [
    ["game.gba", image(0x3a123), "", ""],
    ["game.gba", image(0x10000), "MYGAME", "AB12"],
    ["tiny.gba", image(0xc0), "", ""],
    ["broken.gba", image(0x8000, { broken: true }), "", ""],
    ["short.gba", image(27), "", ""],
    ["letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30)), "", ""],
    ["café.gba", image(0x20000 + 5), "", "AMGE"],
    ["game.gba", prepared("game.gba", image(0x40000), "", ""), "", ""],
    ["large.gba", image(0x2000000 - 0x123), "", ""],
];

test("the program that the page carries compiles", () => {
    assert.equal(program.error, undefined);
});

test("a run on the first 64 KiB prints what the native tool does, and the download holds its bytes", async () => {
    for (const [name, bytes, title, code] of files) {
        const got = runTarvok(program.module, inputOf(name, bytes, { title, code }));
        const native = nativeRun(name, bytes, title, code);
        assert.equal(got.fault, null, `${name}: ${got.fault}`);
        assert.equal(got.out, native.out, name);
        assert.equal(got.err, native.err, name);
        assert.equal(got.status, native.status, name);
        assert.equal(got.sizeAfter, native.bytes.length, name);
        assert.equal(got.changed, !native.bytes.equals(bytes), `${name}: whether a byte changed`);
        assert.ok((await downloaded(got, bytes)).equals(native.bytes), `${name}: the download's bytes`);
        // The preview and the result say the same of it, each in its tense;
        // only the result offers a download.
        const words = (when) => describeRun(got, { name, head: bytes, when });
        assert.equal(words("preview").kind, words("result").kind, name);
        assert.equal(words("preview").download, undefined, name);
    }
});

test("a run that reads or writes bytes the page did not load is a fault of the page's, not an answer", () => {
    const bytes = image(0x100000);
    for (const head of [bytes.subarray(0, 100), bytes.subarray(0, 0x1000)]) {
        const got = runTarvok(program.module, inputOf("game.gba", bytes, { head }));
        if (head.length < 0xc0) {
            assert.match(String(got.fault), /did not load/);
            const words = describeRun(got, { name: "game.gba", head: bytes, when: "preview" });
            assert.equal(words.kind, "page-fault");
            assert.match(words.advice, /fault of the page, not of your image/);
            // The page's own fault, in its own words, and nothing of the engine's.
            assert.equal(words.detail, "The program read bytes of the image that the page had not loaded, at 0x64. " +
                                       "Prepare would change nothing.");
            assert.equal(words.browser, undefined);
        } else {
            assert.equal(got.fault, null, "the program reads the header alone, and writes past the end");
        }
    }
    const { files: memory } = memoryImage("g.gba", bytes.subarray(0, 0x1000), bytes.length, [], []);
    assert.throws(() => memory.writev("image", [Uint8Array.of(1)], 0x2000), /wrote bytes of the image that the page did not load/);
    assert.throws(() => memory.read("image", new Uint8Array(4), 0x2000), /read bytes of the image that the page did not load/);
});

// The engine's own message for a trap, or for a fault in the host, is in its
// terms: passed on apart, as the browser's text for an error is, and the
// sentences shown are the page's own.
test("a trap inside the program is the program's fault; the engine's message comes apart", () => {
    const trapping = loadProgram(trappingProgram());
    const bytes = image(0x10000);
    const got = runTarvok(trapping.module, inputOf("game.gba", bytes));
    assert.equal(got.trapped, true);
    const words = read(describeRun(got, { name: "game.gba", head: bytes, when: "result" }));
    assert.equal(words.kind, "trapped");
    assert.match(words.headline, /^The program stopped on a fault of its own/);
    assert.equal(words.detail, "Nothing was written, and there is nothing to download. The file on your disk is " +
                               "unchanged.");
    assert.match(words.browser, /unreachable/);
    const faulty = runTarvok(loadProgram(faultyProgram()).module, inputOf("game.gba", bytes));
    const host = read(describeRun(faulty, { name: "game.gba", head: bytes, when: "preview" }));
    assert.equal(host.kind, "page-fault");
    assert.equal(host.browser, String(faulty.fault.message));
    for (const said of [words, host]) {
        for (const field of ["headline", "detail", "advice"]) {
            assert.equal(said[field].includes(said.browser), false, `${said.kind}: ${field}`);
        }
    }
});

// The header of an image that a build prepared as MYGAME / AMGE, and one whose
// check byte was then changed by hand: its logo is right all the same, as the
// program says when it runs on a copy with the check byte it calls for.
const titled = prepared("game-prepared.gba", image(0x10000), "MYGAME", "AMGE");
const titledBroken = Buffer.from(withByte(titled, CHECK_BYTE, titled[CHECK_BYTE.at] ^ 1));
const rowsOf = (table) => Object.fromEntries(table.rows.map(([label, ...values]) => [label, values.map(textOf)]));
const headerCases = [
    { what: "a build's output: blank fields, no logo", name: "game.gba", bytes: image(0x10000, { fields: "" }),
      rows: { Title: ["blank, all 0x00", "\u201Cgame\u201D, padded with spaces"],
              "Game code": ["blank, all 0x00", "\u201CGAME\u201D"], "Maker code": ["blank, all 0x00", "blank, all 0x00"],
              Logo: ["not the one a GBA checks", "right"] } },
    { what: "prepared already", name: "game-prepared.gba", bytes: titled,
      rows: { Title: ["\u201CMYGAME\u201D, padded with spaces", "\u201Cgame-prepare\u201D"],
              "Game code": ["\u201CAMGE\u201D", "\u201CGAME\u201D"], Logo: ["right", "right"] } },
    { what: "prepared, then its check byte changed", name: "game-prepared.gba", bytes: titledBroken,
      rows: { Title: ["\u201CMYGAME\u201D, padded with spaces", "\u201CMYGAME\u201D, padded with spaces"],
              Logo: ["right", "right"],
              "Check byte": [`0x${titledBroken[0xbd].toString(16).toUpperCase().padStart(2, "0")}: the program ` +
                             `says 0x${titled[0xbd].toString(16).toUpperCase().padStart(2, "0")}`] } },
    { what: "a broken check byte, no logo", name: "broken.gba", bytes: image(0x8000, { broken: true }),
      rows: { Logo: ["not the one a GBA checks", "not the one a GBA checks"] } },
    { what: "unprintable bytes, a maker code and a version", name: "odd.gba",
      bytes: image(0x10000, { fields: "AB\x01\xffCD\x00\x00\x00\x00\x00\x00\xe9XYZ01" }),
      rows: { Title: ["\u201CAB\\x01\\xFFCD\u201D, padded with 0x00", "\u201Codd\u201D, padded with spaces"], "Game code": ["\u201C\\xE9XYZ\u201D", "\u201CODD\\x00\u201D"],
              "Maker code": ["\u201C01\u201D", "\u201C01\u201D"], Version: [String(image(0x10000)[0xbc]), String(image(0x10000)[0xbc])] } },
    // Titles and codes whose bytes differ read differently: padded with zero
    // bytes, with spaces, with both; blank in each way; a backslash, which
    // the escapes of other bytes begin with.
    { what: "a title padded with zeros", name: "DRAGAO FOGO.gba", bytes: image(0x10000, { fields: "DRAGAO FOGO\0" }),
      rows: { Title: ["\u201CDRAGAO FOGO\u201D, padded with 0x00", "\u201CDRAGAO FOGO\u201D, padded with spaces"] } },
    { what: "padded with both, runs of spaces, a tab", name: "game.gba",
      bytes: image(0x10000, { fields: "A  B\tC \0 \0\0 \0\0  \0\0" }),
      rows: { Title: ["\u201CA  B\\x09C\u201D, padded with the bytes 20 00 20 00 00 20", "\u201Cgame\u201D, padded with spaces"],
              "Game code": ["blank: the bytes 00 00 20 20", "\u201CGAME\u201D"] } },
    { what: "blank, all spaces", name: "game.gba", bytes: image(0x10000, { fields: " ".repeat(18) }),
      rows: { Title: ["blank, all spaces", "\u201Cgame\u201D, padded with spaces"],
              "Maker code": ["blank, all spaces", "blank, all spaces"] } },
    { what: "a backslash", name: "game.gba", bytes: image(0x10000, { fields: "A\\x01\x01" }),
      rows: { Title: ["\u201CA\\x5Cx01\\x01\u201D, padded with 0x00", "\u201Cgame\u201D, padded with spaces"] } },
];

test("the header as found, before Prepare and after, each field in words, the logo as the program says", () => {
    for (const c of headerCases) {
        const table = tableOf(examine(program.module, inputOf(c.name, c.bytes)), c.name, "preview");
        assert.deepEqual(table.columns, ["Field", "In the file", "After Prepare"], c.what);
        const rows = rowsOf(table);
        assert.deepEqual(Object.keys(rows), ["Title", "Game code", "Maker code", "Version", "Logo", "Check byte"]);
        for (const [label, values] of Object.entries(c.rows)) {
            assert.deepEqual(rows[label].slice(0, values.length), values, `${c.what}: ${label}`);
        }
        assert.equal(rows["Check byte"][1].endsWith(", right") || c.bytes === titledBroken ||
                     c.name === "broken.gba", true, `${c.what}: the check byte after`);
    }
    assert.equal(examine(program.module, inputOf("short.gba", image(27))).headers, null, "no header, no table");
});

// After Prepare, the last column is headed as the download's only where the
// page offers one: an image prepared already, or a text file, gets none.
test("after Prepare, the header's last column names the download only where there is one", () => {
    for (const [what, name, bytes, last] of [
        ["a first build, prepared", "game.gba", image(0x10000), "In the download"],
        ["a broken header, offered anyway", "broken.gba", image(0x8000, { broken: true }), "In the download"],
        ["prepared already", "MYGAME.gba", prepared("MYGAME.gba", image(0x10000), "", ""), "After Prepare"],
        ["a text file", "letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30)), "After Prepare"],
    ]) {
        assert.deepEqual(tableOf(examine(program.module, inputOf(name, bytes)), name, "result").columns,
                         ["Field", "In the file before", last], what);
    }
});

// The C library's first read of the header asks for 191 bytes, then 1,024:
// more than these images hold, the example game's raw image (240 bytes) among
// them. The header the run left is read all the same, with its padding.
test("the header after Prepare of an image smaller than the first read is read, not \"not known\"", () => {
    for (const size of [0xc0, 240, 1214, 1215]) {
        const bytes = image(size);
        const check = nativeRun("game.gba", bytes).bytes[0xbd].toString(16).toUpperCase().padStart(2, "0");
        const rows = rowsOf(tableOf(examine(program.module, inputOf("game.gba", bytes)), "game.gba", "result"));
        assert.deepEqual([rows.Title[1], rows.Logo[1], rows["Check byte"][1]],
                         ["\u201Cgame\u201D, padded with spaces", "right", `0x${check}, right`], `${size} bytes`);
    }
});

// TITLE and CODE as typed, over a header that holds a title and a code: when
// the page warns that Prepare replaces them, and what it says to keep them.
const replaceCases = [
    { what: "both replaced", name: "game-prepared.gba", bytes: titled, title: "", code: "",
      headline: "Prepare will make game-prepared.gba a cartridge image, but it will replace the title " +
                "\u201CMYGAME\u201D that the file holds and it will replace the game code \u201CAMGE\u201D that the " +
                "file holds.",
      advice: "To keep \u201CMYGAME\u201D, type it in TITLE. To keep \u201CAMGE\u201D, type it in CODE, and the title " +
              "in TITLE: as on a command line, a CODE comes after a TITLE." },
    { what: "TITLE typed as the header holds it", name: "game-prepared.gba", bytes: titled, title: "MYGAME", code: "",
      headline: "Prepare will make game-prepared.gba a cartridge image, but it will replace the game code " +
                "\u201CAMGE\u201D that the file holds.",
      advice: "To keep \u201CAMGE\u201D, type it in CODE." },
    { what: "both typed as held", name: "game-prepared.gba", bytes: titled, title: "MYGAME", code: "AMGE",
      headline: "Nothing to do: game-prepared.gba is prepared already, and Prepare would leave every byte as it is." },
    { what: "the file named as its title", name: "MYGAME.gba", bytes: prepared("MYGAME.gba", image(0x10000), "", ""),
      title: "", code: "",
      headline: "Nothing to do: MYGAME.gba is prepared already, and Prepare would leave every byte as it is." },
    { what: "a title of blanks", name: "game.gba", bytes: image(0x10000, { fields: "            " }), title: "",
      code: "", headline: "Prepare will make game.gba a cartridge image with the title \u201Cgame\u201D and the game " +
                          "code \u201CGAME\u201D." },
];

test("Prepare that would replace a title or code the header holds says so, and how to keep them", () => {
    for (const c of replaceCases) {
        const words = wordsOf(examine(program.module, inputOf(c.name, c.bytes, c)), "preview");
        assert.equal(read(words).headline, c.headline, c.what);
        if (c.advice) {
            assert.equal(words.advice, c.advice, c.what);
        }
    }
    const words = wordsOf(examine(program.module, inputOf("game-prepared.gba", titled)), "result");
    assert.match(read(words).headline, /^Prepared, but it replaced the title \u201CMYGAME\u201D that the file held/);
});

// The press that keeps the title and code as found: what it types, or the
// byte it cannot, and what Prepare then says of the bytes.
test("keeping the title and code as found: typed as the header holds them, or neither, and why", () => {
    const header = (fields) => image(0x10000, { fields });
    for (const [what, fields, kept] of [
        ["padded with zeros", "DRAGAO FOGO\0DRFG01", { title: "DRAGAO FOGO", code: "DRFG" }],
        ["padded with spaces", "MY GAME     AMGE", { title: "MY GAME", code: "AMGE" }],
        ["a blank code", "MYGAME", { title: "MYGAME", code: "" }],
        ["UTF-8 letters", "DRAG\xc3\x83O\0\0\0\0\0DRFG", { title: "DRAG\u00C3O", code: "DRFG" }],
        ["a 0x00 before the title's end", "AB\0CD", { at: 0xa2, byte: 0x00 }],
        ["a byte that begins no UTF-8 character", "ABC\xff", { at: 0xa3, byte: 0xff }],
        ["a cut UTF-8 character in the code", "MYGAME\0\0\0\0\0\0AB\xc3", { at: 0xae, byte: 0xc3 }],
        ["an encoded surrogate", "A\xed\xa0\x80", { at: 0xa1, byte: 0xed }],
        ["a blank title", "\0".repeat(12) + "AMGE", { blank: true }],
    ]) {
        assert.deepEqual(keptFields(header(fields)), kept, what);
    }
    // Kept from a title padded with zeros: the headline says that its bytes
    // change, and the table shows the two paddings apart.
    const bytes = header("DRAGAO FOGO\0DRFG01");
    const examined = examine(program.module, inputOf("dragao.gba", bytes, keptFields(bytes)));
    assert.equal(wordsOf(examined, "preview").headline, "Prepare will make dragao.gba a cartridge image, but keeping " +
                                                      "the title will change its bytes.");
    assert.match(wordsOf(examined, "preview").detail, /its bytes change from 44 52 41 47 41 4F 20 46 4F 47 4F 00 to 44 52 41 47 41 4F 20 46 4F 47 4F 20:/);
    assert.deepEqual(rowsOf(tableOf(examined, "dragao.gba", "preview")).Title,
                     ["\u201CDRAGAO FOGO\u201D, padded with 0x00", "\u201CDRAGAO FOGO\u201D, padded with spaces"]);
    // Kept from a header the program wrote: nothing changes.
    const written = prepared("g.gba", image(0x10000), "MY GAME", "AMGE");
    assert.equal(examine(program.module, inputOf("g.gba", written, keptFields(written))).outcome.kind, "unchanged");
});

// A command line passes no NUL: the page passes TITLE and CODE up to their
// first one, and shows and says what it passed.
test("a NUL pasted into TITLE or CODE: what the page runs, shows and says ends there", () => {
    const bytes = image(0x10000);
    for (const [title, code, command, said] of [
        ["", "A\0B", "tarvok n.gba '' A", /from CODE \u201CA\u201D:/],
        ["MY\0GAME", "", "tarvok n.gba MY", /the title \u201CMY\u201D/],
        ["\0GAME", "", "tarvok n.gba", /the title \u201Cn\u201D/],
    ]) {
        const examined = examine(program.module, inputOf("n.gba", bytes, { title, code }));
        const { run } = examined;
        const words = wordsOf(examined, "preview");
        const native = nativeRun("n.gba", bytes, ...command.split(" ").slice(2).map((a) => (a === "''" ? "" : a)));
        assert.equal(run.out, native.out, command);
        assert.equal(textOf(commandWords(english, commandLine(run.args))), `The page ran: ${command}`);
        assert.match(`${words.headline} ${words.detail}`, said, command);
    }
});

// A run as the program could have made it: its lines, and the bytes it wrote.
function madeUp(title, code, given) {
    const header = new Uint8Array(0xc0);
    header.set(Buffer.concat([Buffer.from(title.padEnd(12)), Buffer.from(code, "latin1")]), 0xa0);
    const out = "argv=4\nfile open:'g.gba'\ndone\n";
    return { status: 0, fault: null, trapped: false, out, lines: readLines(out), err: "",
             sizeBefore: 0x10000, sizeAfter: 0x10000, changed: true, headerBefore: new Uint8Array(0xc0),
             headerAfter: header,
             given: { title: given.title ?? "", code: given.code ?? "", titleGiven: given.title !== undefined,
                      codeGiven: given.code !== undefined } };
}
const head = image(0x100);
const said = (run, when) => read(describeRun(run, { name: "g.gba", head, when }));

test("the words follow the bytes the program wrote, not a rule of the page's", () => {
    const cases = [
        // CODE typed as digits, but the program wrote four capitals: no warning.
        [madeUp("MYGAME", "ABCD", { title: "MYGAME", code: "12" }), "result",
         "Prepared: the download holds g.gba as a cartridge image with the title \u201CMYGAME\u201D and the game " +
         "code \u201CABCD\u201D."],
        // CODE typed as letters, but the program wrote other bytes: those are named.
        [madeUp("MYGAME", "AB\x11\x12", { title: "MYGAME", code: "ABCD" }), "result",
         "Prepared, but the game code is the bytes 41 42 11 12, not four letters."],
        // A TITLE written as typed is not warned of; one written otherwise is named as written.
        [madeUp("MyGame", "ABCD", { title: "MyGame", code: "ABCD" }), "preview",
         "Prepare will make g.gba a cartridge image with the title \u201CMyGame\u201D and the game code " +
         "\u201CABCD\u201D."],
        [madeUp("MYGAME", "ABCD", { title: "mygame", code: "ABCD" }), "preview",
         "Prepare will make g.gba a cartridge image, but the title will not be TITLE as typed."],
    ];
    for (const [run, when, headline] of cases) {
        assert.equal(said(run, when).headline, headline);
    }
    assert.match(said(cases[3][0], "preview").detail,
                 /the title \u201CMYGAME\u201D .*The title will not be \u201Cmygame\u201D as typed\./);
    // The size is the one the run left, and the padding the bytes it wrote.
    const padded = { ...madeUp("G", "GAME", {}), sizeAfter: 0x30000,
                     image: { end: 0x10000, size: 0x30000, tail: new Uint8Array(0x20000).fill(0xa5) } };
    assert.match(said(padded, "preview").detail,
                 /pads the file with 0xA5, from 65,536 bytes \(0x10000\) to 196,608 bytes \(0x30000\)/);
});

// The browser's own text for an error is in its terms and language: the
// page's sentences are its own, and the browser's text comes apart.
test("a browser's error is passed on apart from the page's own sentences", () => {
    const error = new DOMException("The requested file could not be read, typically due to permission problems " +
                                   "that have occurred after a reference to a file was acquired.", "NotReadableError");
    for (const words of [unreadable("g.gba", 100, error), changedOnDisk("g.gba", error), withdrawn("g.gba", error),
                         downloadGone("g.gba", error), unstartable(error)].map((outcome) => describeRead(outcome, undefined, english))) {
        assert.equal(words.browser, error.message, words.kind);
        for (const field of ["headline", "detail", "advice"]) {
            assert.doesNotMatch(words[field], /typically|permission/, `${words.kind}: ${field}`);
        }
    }
});

test("bytes that are not printable show in hexadecimal, never as a glyph", () => {
    assert.equal(shownBytes(Buffer.from("café")), "caf\\xC3\\xA9");
    assert.equal(shownBytes(Uint8Array.from([0x41, 0x00, 0x7f, 0xff])), "A\\x00\\x7F\\xFF");
    const examined = examine(program.module, inputOf("café.gba", image(0x10000)));
    assert.doesNotMatch(JSON.stringify([wordsOf(examined, "preview"), tableOf(examined, "café.gba", "preview")]),
                        /\uFFFD/);
});

// A name or a typed value stands as a part of its own, for the page to
// isolate its direction; a character no font shows as a glyph stands as the
// \xHH of its bytes, whitespace as it is; and the command is the one bash
// takes, each such character written so that bash gives its bytes.
test("names and typed values: each a part, unshowable characters as their bytes, the command as bash takes it",
     () => {
    const bytes = image(0x10000);
    for (const [name, title, code, shownName, command, said] of [
        ["\u202Eabc.gba", "", "", "\\xE2\\x80\\xAEabc.gba", "tarvok $'\\xE2\\x80\\xAEabc.gba'", null],
        ["\u05DE\u05E9\u05D7\u05E7.gba", "", "", "\u05DE\u05E9\u05D7\u05E7.gba", "tarvok '\u05DE\u05E9\u05D7\u05E7.gba'", null],
        ["two  spaces.gba", "MY   GAME", "", "two  spaces.gba", "tarvok 'two  spaces.gba' 'MY   GAME'", null],
        ["g.gba", "MYGAME", "AB\u202E1", "g.gba", "tarvok g.gba MYGAME $'AB\\xE2\\x80\\xAE1'",
         "from CODE \u201CAB\\xE2\\x80\\xAE1\u201D"],
        ["g.gba", "MYGAME", "\x01\x02\x03\x04", "g.gba", "tarvok g.gba MYGAME $'\\x01\\x02\\x03\\x04'",
         "from CODE \u201C\\x01\\x02\\x03\\x04\u201D"],
        ["g.gba", "\u0301it's", "\tAB", "g.gba", "tarvok g.gba $'\\xCC\\x81it\\'s' '\tAB'", null],
        ["back\\slash.gba", "MYGAME", "\\x01", "back\\x5Cslash.gba", "tarvok 'back\\slash.gba' MYGAME '\\x01'",
         "from CODE \u201C\\x5Cx01\u201D"],
    ]) {
        const examined = examine(program.module, inputOf(name, bytes, { title, code }));
        const words = describe(examined.outcome, "preview", english);
        assert.deepEqual(words.headline.filter((part) => part.part === "name"), [{ part: "name", text: shownName }]);
        assert.deepEqual(headerTable(examined.headers, name, "preview", english, false).caption,
                         ["The header of ", { part: "name", text: shownName }]);
        const line = commandLine(examined.run.args);
        assert.equal(textOf(line), command);
        assert.deepEqual(line.filter((part) => typeof part !== "string").map((part) => part.part),
                         ["name", ...examined.run.args.slice(2).map(() => "typed")], command);
        if (said !== null) {
            assert.ok(textOf(words.detail).includes(said), textOf(words.detail));
            assert.ok(words.detail.some((part) => part.part === "typed"), "CODE as a part of its own");
        }
    }
});
// A paragraph names the title the run wrote once: a long run of escaped
// bytes said three times made a phone's column three times as long.
test("no paragraph says the title more than once, in any language", () => {
    const name = "\u602A\u7269\u30CF\u30F3\u30BF\u30FC.gba";
    const cases = [
        [name, image(0x10000), {}],
        [name, prepared(name, image(0x10000), "MYGAME", "AMGE"), {}],
        ["game.gba", image(0x10000), { title: "ABCDEFGHIJKLMN", code: "AMGE" }],
        ["game.gba", image(0x10000), { title: "DRAG\u00C3O", code: "DRAG" }],
    ];
    for (const [file, bytes, typed] of cases) {
        const examined = examine(program.module, inputOf(file, bytes, typed));
        const title = textOf(examined.outcome.facts.title.quoted === undefined ? [] : [examined.outcome.facts.title.quoted]);
        assert.notEqual(title, "", file);
        for (const { code } of LANGUAGES) {
            const lang = language(code);
            const quotedTitle = textOf(fill(lang, lang.catalogue.quote, { text: title }));
            for (const when of ["preview", "result"]) {
                const words = describeRead(examined.outcome, when, lang);
                for (const part of ["headline", "detail", "advice"]) {
                    assert.ok(words[part].split(quotedTitle).length <= 2,
                              `${code}, ${file} ${JSON.stringify(typed)}, ${when}, ${part}: ${words[part]}`);
                }
            }
        }
    }
});

// What a GBA cannot take, said before Prepare: an image over its 32 MiB of
// cartridge space, and a TITLE typed with letters outside ASCII, as one
// taken from the file name is.
test("an image over 32 MiB and a typed TITLE outside ASCII are said before Prepare", () => {
    for (const [size, over] of [[0x2000000, false], [0x2000001, true], [40 * 1024 * 1024, true]]) {
        const bytes = prepared("big.gba", image(size), "BIG", "BIGG");
        const examined = examine(program.module, inputOf("big.gba", bytes, { title: "BIG", code: "BIGG" }));
        const verdict = verdictWords(english, examined.headers.before, "big.gba", size);
        assert.equal(textOf(verdict.words).includes("larger than a GBA's cartridge space, 32\u00A0MiB"), over, `${size}`);
        assert.equal(verdict.starts, !over, `${size}`);
    }
    const examined = examine(program.module, inputOf("game.gba", image(0x10000), { title: "DRAG\u00C3O", code: "DRAG" }));
    const words = wordsOf(examined, "preview");
    assert.equal(words.headline, "Prepare will make game.gba a cartridge image, but the title typed is not plain ASCII.");
    assert.match(words.detail, /The title typed in TITLE will not be all plain ASCII, as a cartridge title is\./);
    assert.equal(words.advice, "Type TITLE in plain ASCII: capitals, digits and spaces.");
});

// The header's layout stands twice, in the tool's C++ and in the page's
// module: the two must say the same.
test("the page's header layout is the tool's", () => {
    const hpp = fs.readFileSync(new URL("../../header/header_image.hpp", import.meta.url), "utf8");
    const tool = Object.fromEntries([...hpp.matchAll(/constexpr std::size_t (k\w+) = (0x[0-9A-F]+|\d+);/g)]
        .map(([, name, value]) => [name, Number(value)]));
    assert.deepEqual({
        kHeaderSize: layout.HEADER_SIZE, kLogoOffset: layout.LOGO.at, kLogoSize: layout.LOGO.size,
        kTitleOffset: layout.TITLE.at, kTitleSize: layout.TITLE.size, kCodeOffset: layout.GAME_CODE.at,
        kCodeSize: layout.GAME_CODE.size, kCheckRangeFirst: layout.CHECKED.first, kCheckRangeLast: layout.CHECKED.last,
        kCheckByteOffset: layout.CHECK_BYTE.at,
    }, tool);
});

test("a GBA program begins with a branch; a text file does not", () => {
    assert.equal(looksLikeGbaProgram(image(0x100)), true);
    assert.equal(looksLikeGbaProgram(image(0x100, { program: false })), false);
    assert.equal(looksLikeGbaProgram(Buffer.from("Dear Ann,")), false);
    assert.equal(looksLikeGbaProgram(Buffer.alloc(3)), false);
});

test("the in-memory file system honours the flags and the rights, as the host promises", () => {
    const { files: memory } = memoryImage("g.gba", image(0x100), 0x100, [], []);
    const name = Buffer.from("g.gba");
    const how = { read: true, write: true, create: false, exclusive: false, truncate: false, directory: false,
                  append: false, dsync: false, nonblock: false, sync: false, noFollow: true };
    const refused = (changes) => {
        try {
            memory.open(name, { ...how, ...changes });
            return "opened";
        } catch (error) {
            return error.code;
        }
    };
    assert.equal(refused({}), "opened");
    assert.equal(refused({ create: true, exclusive: true }), "EEXIST");
    assert.equal(refused({ directory: true }), "ENOTDIR");
    for (const flag of ["append", "dsync", "nonblock", "sync"]) {
        assert.equal(refused({ [flag]: true }), "ENOTSUP", flag);
    }
    assert.throws(() => memory.open(Buffer.from("other.gba"), how), { code: "ENOENT" });
    assert.throws(() => memory.open(Buffer.from("other.gba"), { ...how, create: true }), { code: "EACCES" });

    // Through the host, as the program sees it, from the current folder (4): opened to read, it writes nothing.
    const file = memoryImage("g.gba", Buffer.from("0123"), 4, [], []);
    const host = createWasiHost([Buffer.from("tarvok")], [], file.files);
    const memoryPages = new WebAssembly.Memory({ initial: 1 });
    const view = new DataView(memoryPages.buffer);
    host.run({ exports: { memory: memoryPages, _start: () => {
        const wasi = host.imports.wasi_snapshot_preview1;
        new Uint8Array(memoryPages.buffer, 100, 5).set(name);
        const READ_SEEK_TELL = (1n << 1n) | (1n << 2n) | (1n << 5n);
        assert.equal(wasi.path_open(4, 1, 100, 5, 0, READ_SEEK_TELL, 0n, 0, 200), 0);
        const fd = view.getUint32(200, true);
        view.setUint32(300, 400, true);
        view.setUint32(304, 2, true);
        assert.equal(wasi.fd_write(fd, 300, 1, 200), 8, "EBADF: no write on a file opened to read");
        assert.equal(wasi.fd_read(fd, 300, 1, 200), 0);
    } } });
    assert.equal(file.image.changed, false);
});

// The page's cases, which the page's test in Chromium holds the page to as
// well: what the page says of each, in English, before Prepare and after, and
// the link it offers.
test("the page's cases: their sentences before Prepare and after, and the link offered", () => {
    for (const c of pageCases) {
        const examined = examine(program.module, inputOf(c.name, c.bytes, c));
        const [preview, result] = ["preview", "result"].map((when) => read(wordsOf(examined, when)));
        assert.equal(preview.headline, c.preview, `${c.id}: before Prepare`);
        assert.equal(result.headline, c.result, `${c.id}: after Prepare`);
        if (c.detail) {
            assert.match(result.detail, c.detail, c.id);
        }
        if (c.advice) {
            assert.match(result.advice, c.advice, c.id);
        }
        if (c.noAdvice) {
            assert.doesNotMatch(`${result.detail} ${result.advice}`, c.noAdvice, c.id);
        }
        if (c.verdict) {
            assert.equal(textOf(verdictWords(english, examined.headers.before, c.name, c.bytes.length).words), c.verdict,
                         `${c.id}: whether a GBA starts it`);
        }
        const link = result.download === undefined ? null : downloadWords(english, result.download, c.name);
        assert.equal(link === null ? null : textOf(link), c.link, `${c.id}: the link`);
    }
    const [name, bytes] = twoFiles.files[0];
    const chosen = choiceWords(english, { name, size: bytes.length }, false, { files: 2, folders: 0 });
    assert.equal(textOf(chosen), twoFiles.chosen);
});

test("folders dropped alone: each named, as a folder", () => {
    const said = (names) => describeRead(foldersDropped(names), undefined, english);
    assert.equal(said(["build"]).headline, "build is a folder: the page prepares one image file at a time.");
    assert.equal(said(["build", "src", "assets"]).headline, "build, src, and assets are folders: the page prepares " +
                                                            "one image file at a time.");
    assert.equal(said(["build", "src"]).advice, "Drop or choose the image itself, the .gba file your build made.");
    for (const [dropped, line] of [
        [{ files: 1, folders: 1 }, "The drop held a folder and a file; the page prepares one image file at a time, " +
                                   "and took game.gba."],
        [{ files: 3, folders: 2 }, "The drop held 2 folders and 3 files; the page prepares one image file at a " +
                                   "time, and took game.gba."],
    ]) {
        assert.equal(textOf(choiceWords(english, { name: "game.gba", size: 0x10000 }, false, dropped)),
                     `Chosen: game.gba, 65,536 bytes (0x10000). ${line}`);
    }
});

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
        [headline("zh-Hans", "preview"), /^处理会把 game\.gba 制成卡带映像，但会[^和]+，[^和]+。$/],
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
          outcome: outcomeOfRun(madeUp("MYGAME", "ABCD", { title: "mygame", code: "ABCD" }), { name: "g.gba", head }) },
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
    for (const [what, sha] of [["being worked out", null], ["not available", { hex: null }],
                               ["shown", { hex: "ab" }]]) {
        said.push([`the SHA-256, ${what}`, shaWords(lang, sha)]);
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

test("every kind has a tone", () => {
    for (const [kind, { tone }] of Object.entries(KINDS)) {
        assert.ok(["good", "warn", "bad", "plain"].includes(tone), `${kind}: ${tone}`);
    }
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
