// The page's modules under Node, without a page: tarvok.wasm run on a copy of a
// file's first bytes in memory, against the native tool on the whole file (its
// lines, status and the bytes of the download the page would offer); the
// outcomes and their words, which must follow what the program wrote and
// printed, never a rule of the page's own; the page's cases (page_cases.mjs) in
// English; the in-memory file system's flags; and the faults, said as whose
// they are. The header as found is page_header_test.mjs's, the languages
// page_languages_test.mjs's.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_model_test.mjs

import assert from "node:assert/strict";
import crypto from "node:crypto";
import { test } from "node:test";

import { shownBytes } from "../../web/bytes_words.js";
import { DIGESTS, digestOf } from "../../web/digests.js";
import { examine } from "../../web/examine.js";
import { commandLine } from "../../web/command_line.js";
import { fill, textOf } from "../../web/fill.js";
import { LANGUAGES, language } from "../../web/languages.js";
import { memoryImage } from "../../web/memory_image.js";
import { KINDS } from "../../web/kinds.js";
import { changedOnDisk, downloadGone, foldersDropped, looksLikeGbaProgram, unreadable, unstartable, withdrawn } from "../../web/outcome.js";
import { loadProgram, runTarvok } from "../../web/tarvok_run.js";
import { createWasiHost } from "../../web/wasi_host.js";
import { choiceWords, commandWords, describe, digestWords, downloadWords, headerTable, verdictWords } from "../../web/words.js";
import { checksumsOf } from "./checksums.mjs";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { pageCases, twoFiles } from "./page_cases.mjs";
import { faultyProgram, trappingProgram } from "./programs.mjs";
import { describeRead, describeRun, downloaded, english, files, inputOf, madeUp, prepared, program, read, tableOf,
         wordsOf } from "./page_model.mjs";

test("the program that the page carries compiles", () => {
    assert.equal(program.error, undefined);
});

test("a run on the first 64 KiB prints what the native tool does, and the download holds its bytes", async () => {
    for (const [name, bytes, title, code] of files) {
        const got = runTarvok(program.module, inputOf(name, bytes, { title, code }));
        const native = nativeRun(name, bytes, ...got.args.slice(2));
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

test("the checksums shown, of files and their downloads, are Node's own and the CRC32's definition's", async () => {
    // Beside the page's files and the downloads Prepare makes of them, the
    // sizes about the hashes' 64-byte blocks and the header's end.
    const inputs = [...files.flatMap(([name, bytes, title, code]) => [bytes, prepared(name, bytes, ...(title || code ? [title, code] : []))]),
                    ...[0, 1, 55, 56, 63, 64, 65, 0xbd, 0xc0, 0x10001].map((size) => image(size))];
    for (const bytes of inputs) {
        const want = checksumsOf(bytes);
        for (const subtle of [crypto.subtle, undefined]) {
            const got = {};
            for (const name of DIGESTS) {
                got[name] = await digestOf(name, new Uint8Array(bytes), subtle);
            }
            assert.deepEqual(got, want, `${bytes.length} bytes, ${subtle === undefined ? "hash-wasm" : "Web Crypto"}`);
            // As the page shows them: each by its name, in the order of the table.
            assert.deepEqual(digestWords(english, "download", "game.gba", got).rows,
                             DIGESTS.map((name) => [name, want[name]]));
        }
    }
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
        assert.deepEqual(examined.run.args, ["tarvok", c.name, ...(c.args ?? [])], `${c.id}: the arguments passed`);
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

test("every kind has a tone", () => {
    for (const [kind, { tone }] of Object.entries(KINDS)) {
        assert.ok(["good", "warn", "bad", "plain"].includes(tone), `${kind}: ${tone}`);
    }
});
