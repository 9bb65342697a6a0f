// The page's modules under Node, without a page: tarvok.wasm run on a copy of a
// file's first bytes in memory, against the native tool on the whole file (its
// lines, status and the bytes of the download the page would offer); the
// header as found, before Prepare and after, as the program says it is; the
// words, which must follow what the program wrote and printed, never a rule of
// the page's own; the page's cases (page_cases.mjs) in English; a tone for
// every kind of outcome; the choice of a language; the in-memory file
// system's flags; and the faults, said as whose they are.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_model_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";

import { shownBytes } from "../../web/bytes_words.js";
import { examine } from "../../web/examine.js";
import * as layout from "../../web/header_layout.js";
import { CHECK_BYTE, withByte } from "../../web/header_layout.js";
import { LANGUAGES, chosenCode, language } from "../../web/languages.js";
import { imageParts, memoryImage } from "../../web/memory_image.js";
import { KINDS, PAGE_KINDS, RUN_KINDS, changedOnDisk, foldersDropped, looksLikeGbaProgram, outcomeOfRun, unreadable,
         unstartable, withdrawn } from "../../web/outcome.js";
import { TONES } from "../../web/render.js";
import { HEAD_BYTES, commandLine, loadProgram, runTarvok } from "../../web/tarvok_run.js";
import { createWasiHost } from "../../web/wasi_host.js";
import { choiceWords, commandWords, describe, downloadWords, headerTable } from "../../web/words.js";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { pageCases, twoFiles } from "./page_cases.mjs";
import { faultyProgram, trappingProgram } from "./programs.mjs";

const program = loadProgram(fs.readFileSync(process.env.TARVOK_WASM));
const english = language("en");
// What the page says of RUN on the file NAME whose first bytes are HEAD, in
// the tense WHEN, in English.
const describeRun = (run, { name, head, when }) => describe(outcomeOfRun(run, { name, head }), when, english);
const wordsOf = (examined, when) => describe(examined.outcome, when, english);
const tableOf = (examined, name, when) =>
    (examined.headers === null ? null : headerTable(examined.headers, name, when, english));
const inputOf = (name, bytes, { title = "", code = "", head = bytes.subarray(0, HEAD_BYTES) } = {}) =>
    ({ name, head, size: bytes.length, title, code });
// The download the page would offer: the bytes the run left, over the file.
const downloaded = async (run, bytes) => Buffer.from(await new Blob(imageParts(run.image, new Blob([bytes])))
    .arrayBuffer());
// Names come marked for the page's <bdi>; the tests read them as a person does.
const plain = (words) => Object.fromEntries(Object.entries(words).map(([k, v]) => [k, typeof v === "string"
    ? v.replaceAll("\u0000", "") : v]));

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
    const words = plain(describeRun(got, { name: "game.gba", head: bytes, when: "result" }));
    assert.equal(words.kind, "trapped");
    assert.match(words.headline, /^The program stopped on a fault of its own/);
    assert.equal(words.detail, "Nothing was written, and there is nothing to download. The file on your disk is " +
                               "unchanged.");
    assert.match(words.browser, /unreachable/);
    const faulty = runTarvok(loadProgram(faultyProgram()).module, inputOf("game.gba", bytes));
    const host = plain(describeRun(faulty, { name: "game.gba", head: bytes, when: "preview" }));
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
const rowsOf = (table) => Object.fromEntries(table.rows.map(([label, ...values]) => [label, values]));
const headerCases = [
    { what: "a build's output: blank fields, no logo", name: "game.gba", bytes: image(0x10000, { fields: "" }),
      rows: { Title: ["blank", "\u201Cgame\u201D"], "Game code": ["blank", "\u201CGAME\u201D"],
              "Maker code": ["blank", "blank"], Logo: ["not the one a GBA checks", "right"] } },
    { what: "prepared already", name: "game-prepared.gba", bytes: titled,
      rows: { Title: ["\u201CMYGAME\u201D", "\u201Cgame-prepare\u201D"], "Game code": ["\u201CAMGE\u201D", "\u201CGAME\u201D"],
              Logo: ["right", "right"] } },
    { what: "prepared, then its check byte changed", name: "game-prepared.gba", bytes: titledBroken,
      rows: { Title: ["\u201CMYGAME\u201D", "\u201CMYGAME\u201D"], Logo: ["right", "right"],
              "Check byte": [`0x${titledBroken[0xbd].toString(16).toUpperCase().padStart(2, "0")}: the program ` +
                             `says 0x${titled[0xbd].toString(16).toUpperCase().padStart(2, "0")}`] } },
    { what: "a broken check byte, no logo", name: "broken.gba", bytes: image(0x8000, { broken: true }),
      rows: { Logo: ["not the one a GBA checks", "not the one a GBA checks"] } },
    { what: "unprintable bytes, a maker code and a version", name: "odd.gba",
      bytes: image(0x10000, { fields: "AB\x01\xffCD\x00\x00\x00\x00\x00\x00\xe9XYZ01" }),
      rows: { Title: ["\u201CAB\\x01\\xFFCD\u201D", "\u201Codd\u201D"], "Game code": ["\u201C\\xE9XYZ\u201D", "\u201CODD\\x00\u201D"],
              "Maker code": ["\u201C01\u201D", "\u201C01\u201D"], Version: [String(image(0x10000)[0xbc]), String(image(0x10000)[0xbc])] } },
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

// The C library's first read of the header asks for 191 bytes, then 1,024:
// more than these images hold, the example game's raw image (240 bytes) among
// them. The header the run left is read all the same, with its padding.
test("the header after Prepare of an image smaller than the first read is read, not \"not known\"", () => {
    for (const size of [0xc0, 240, 1214, 1215]) {
        const bytes = image(size);
        const check = nativeRun("game.gba", bytes).bytes[0xbd].toString(16).toUpperCase().padStart(2, "0");
        const rows = rowsOf(tableOf(examine(program.module, inputOf("game.gba", bytes)), "game.gba", "result"));
        assert.deepEqual([rows.Title[1], rows.Logo[1], rows["Check byte"][1]],
                         ["\u201Cgame\u201D", "right", `0x${check}, right`], `${size} bytes`);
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
        assert.equal(plain(words).headline, c.headline, c.what);
        if (c.advice) {
            assert.equal(words.advice, c.advice, c.what);
        }
    }
    const words = wordsOf(examine(program.module, inputOf("game-prepared.gba", titled)), "result");
    assert.match(plain(words).headline, /^Prepared, but it replaced the title \u201CMYGAME\u201D that the file held/);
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
        assert.equal(commandWords(english, commandLine(run.args)).replaceAll("\u0000", ""), `The page ran: ${command}`);
        assert.match(`${words.headline} ${words.detail}`.replaceAll("\u0000", ""), said, command);
    }
});

// A run as the program could have made it: its lines, and the bytes it wrote.
function madeUp(title, code, given) {
    const header = new Uint8Array(0xc0);
    header.set(Buffer.concat([Buffer.from(title.padEnd(12)), Buffer.from(code, "latin1")]), 0xa0);
    return { status: 0, fault: null, trapped: false, out: "argv=4\nfile open:'g.gba'\ndone\n", err: "",
             sizeBefore: 0x10000, sizeAfter: 0x10000, changed: true, headerBefore: new Uint8Array(0xc0),
             headerAfter: header,
             given: { title: given.title ?? "", code: given.code ?? "", titleGiven: given.title !== undefined,
                      codeGiven: given.code !== undefined } };
}
const head = image(0x100);
const said = (run, when) => plain(describeRun(run, { name: "g.gba", head, when }));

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
    assert.match(said(cases[3][0], "preview").detail, /The title will be \u201CMYGAME\u201D, not \u201Cmygame\u201D as typed\./);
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
                         unstartable(error)].map((outcome) => describe(outcome, undefined, english))) {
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

test("a file name comes marked in every sentence that names it, for the page to isolate", () => {
    const name = "\u202Eabc.gba";
    const examined = examine(program.module, inputOf(name, image(0x10000)));
    const words = wordsOf(examined, "preview");
    assert.ok(words.headline.includes(`\u0000${name}\u0000`), words.headline);
    assert.equal(tableOf(examined, name, "preview").caption, `The header of \u0000${name}\u0000`);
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
        const [preview, result] = ["preview", "result"].map((when) => plain(wordsOf(examined, when)));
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
        const link = result.download === undefined ? null : downloadWords(english, result.download, c.name);
        assert.equal(link?.replaceAll("\0", "") ?? null, c.link, `${c.id}: the link`);
    }
    const [name, bytes] = twoFiles.files[0];
    const chosen = choiceWords(english, { name, size: bytes.length }, false, { files: 2, folders: 0 });
    assert.equal(chosen.replaceAll("\0", ""), twoFiles.chosen);
});

test("folders dropped alone: each named, as a folder", () => {
    const said = (names) => plain(describe(foldersDropped(names), undefined, english));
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
        assert.equal(choiceWords(english, { name: "game.gba", size: 0x10000 }, false, dropped).replaceAll("\0", ""),
                     `Chosen: game.gba, 65,536 bytes (0x10000). ${line}`);
    }
});

test("every kind has a tone, and nothing else does", () => {
    assert.deepEqual(Object.keys(TONES).sort(), [...KINDS].sort());
    for (const [kind, tone] of Object.entries(TONES)) {
        assert.ok(["good", "warn", "bad", "plain"].includes(tone), `${kind}: ${tone}`);
    }
    assert.deepEqual(PAGE_KINDS.filter((kind) => RUN_KINDS.includes(kind)), []);
});

// The nine languages the page is to speak, by their codes in the table; the
// choice among them for a browser's list of languages.
const planned = ["en", "zh-Hans", "ja", "pt-BR", "es", "ru", "fr", "de", "it"];
test("the language: the menu's kept choice first, then the browser's first that the page has, by language", () => {
    for (const [stored, wanted, chosen] of [
        // The browser's languages: the first the page has, by language.
        [null, ["de-DE", "en"], "de"], [null, ["de-AT"], "de"], [null, ["pt-PT", "en"], "pt-BR"],
        [null, ["pt"], "pt-BR"], [null, ["pt-BR"], "pt-BR"], [null, ["es-419"], "es"], [null, ["es-MX", "fr"], "es"],
        [null, ["zh"], "zh-Hans"], [null, ["zh-CN"], "zh-Hans"], [null, ["zh-TW"], "zh-Hans"],
        [null, ["zh-Hant-HK"], "zh-Hans"], [null, ["ja-JP"], "ja"], [null, ["ru"], "ru"], [null, ["fr-CA"], "fr"],
        [null, ["it-CH"], "it"], [null, ["nl-NL", "sv", "ru-RU"], "ru"], [null, ["en-GB", "de"], "en"],
        // None the page has, or none at all: English.
        [null, ["nl"], "en"], [null, [], "en"],
        // Codes Intl refuses are passed over.
        [null, ["", "x-y-z", "*", "de"], "de"],
        // The menu's kept choice first; one the page does not have, passed over.
        ["fr", ["de-DE"], "fr"], ["ja", [], "ja"], ["xx", ["it"], "it"], ["zh-Hant", ["de"], "de"],
    ]) {
        assert.equal(chosenCode(stored, wanted, planned), chosen, `stored ${stored}, browser ${wanted}`);
    }
    // A Traditional Chinese catalogue, once there is one, takes what is
    // written in Traditional characters.
    const withHant = [...planned, "zh-Hant"];
    for (const [wanted, chosen] of [[["zh-TW"], "zh-Hant"], [["zh-HK"], "zh-Hant"], [["zh"], "zh-Hans"],
                                    [["zh-SG"], "zh-Hans"]]) {
        assert.equal(chosenCode(null, wanted, withHant), chosen, String(wanted));
    }
    for (const code of LANGUAGES.map((l) => l.code)) {
        assert.equal(chosenCode(null, [code], LANGUAGES.map((l) => l.code)), code, `${code} chosen as itself`);
    }
});
