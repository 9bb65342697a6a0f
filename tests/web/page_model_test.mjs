// The page's pure part (web/page_model.js) under Node: tarvok.wasm run on a copy
// in memory, against the native tool on the same bytes; a preview of the first
// bytes alone, against a run on the whole file; the words, which must follow
// what the program wrote and printed, never a rule of the page's own; the
// in-memory file system's flags; and the faults, said as whose they are.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_model_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import vm from "node:vm";

import * as host from "../../web/wasi_host.js";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { trappingProgram } from "./programs.mjs";

const source = fs.readFileSync(new URL("../../web/page_model.js", import.meta.url), "utf8");
const model = vm.runInThisContext(`(({ createWasiHost, systemError }) => { ${source}\n return { createWasiHost, ` +
                                  "loadProgram, memoryImage, runTarvok, looksLikeGbaProgram, describeRun, " +
                                  "shownBytes }; })")(host);
const program = model.loadProgram(fs.readFileSync(process.env.TARVOK_WASM));

const run = (name, bytes, { title = "", code = "", head = bytes } = {}) =>
    model.runTarvok(program.module, { name, head, size: bytes.length, title, code });

const files = [
    ["game.gba", image(0x3a123), "", ""],
    ["game.gba", image(0x10000), "MYGAME", "AB12"],
    ["broken.gba", image(0x8000, { broken: true }), "", ""],
    ["short.gba", image(27), "", ""],
    ["letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30)), "", ""],
    ["café.gba", image(0x20000 + 5), "", "AMGE"],
];

test("the program that the page carries compiles", () => {
    assert.equal(program.error, undefined);
});

test("a run on a whole copy prints and writes what the native tool does", () => {
    for (const [name, bytes, title, code] of files) {
        const got = run(name, bytes, { title, code });
        const native = nativeRun(name, bytes, title, code);
        assert.equal(got.out, native.out, name);
        assert.equal(got.status, native.status, name);
        assert.ok(Buffer.from(got.bytes()).equals(native.bytes), `${name}: the bytes`);
    }
});

test("a preview, from the first 64 KiB alone, says what the run on the whole file does", () => {
    for (const [name, bytes, title, code] of [...files, ["large.gba", image(0x2000000 - 0x123), "", ""]]) {
        const head = bytes.subarray(0, 64 * 1024);
        const preview = run(name, bytes, { title, code, head });
        const whole = run(name, bytes, { title, code });
        assert.equal(preview.fault, null, `${name}: ${preview.fault}`);
        for (const key of ["out", "err", "status", "sizeAfter", "changed"]) {
            assert.deepEqual(preview[key], whole[key], `${name}: ${key}`);
        }
        assert.deepEqual(preview.fieldsAfter, whole.fieldsAfter, `${name}: the title and code written`);
        const words = (r, h) => model.describeRun(r, { name, head: h, when: "preview" });
        assert.deepEqual(words(preview, head), words(whole, bytes), name);
    }
});

test("a preview that loaded less than the program reads is a fault of the page's, not an answer", () => {
    const bytes = image(0x100000);
    const got = run("game.gba", bytes, { head: bytes.subarray(0, 100) });
    assert.match(String(got.fault), /did not load/);
    const words = model.describeRun(got, { name: "game.gba", head: bytes, when: "preview" });
    assert.equal(words.kind, "page-fault");
    assert.match(words.advice, /fault of the page, not of your image/);
});

test("a trap inside the program is the program's fault", () => {
    const trapping = model.loadProgram(trappingProgram());
    const bytes = image(0x10000);
    const got = model.runTarvok(trapping.module, { name: "game.gba", head: bytes, size: bytes.length, title: "",
                                                   code: "" });
    assert.equal(got.trapped, true);
    const words = model.describeRun(got, { name: "game.gba", head: bytes, when: "result" });
    assert.equal(words.kind, "trapped");
    assert.match(words.headline, /^The program stopped on a fault of its own/);
    assert.match(words.detail, /unreachable.*The file on your disk is unchanged\.$/);
});

// A run as the program could have made it: its lines, and the bytes it wrote.
function madeUp(title, code, given) {
    const fields = Buffer.concat([Buffer.from(title.padEnd(12)), Buffer.from(code, "latin1")]);
    return { status: 0, fault: null, trapped: false, out: "argv=4\nfile open:'g.gba'\ndone\n", err: "",
             sizeBefore: 0x10000, sizeAfter: 0x10000, changed: true, fieldsAfter: fields,
             given: { title: given.title ?? "", code: given.code ?? "", titleGiven: given.title !== undefined,
                      codeGiven: given.code !== undefined } };
}
const head = image(0x100);

test("the words follow the bytes the program wrote, not a rule of the page's", () => {
    // CODE typed as digits, but the program wrote four capitals: no warning.
    let words = model.describeRun(madeUp("MYGAME", "ABCD", { title: "MYGAME", code: "12" }),
                                  { name: "g.gba", head, when: "result" });
    assert.equal(words.headline, "Prepared: the download holds g.gba as a cartridge image with the title " +
                                 "\u201CMYGAME\u201D and the game code \u201CABCD\u201D.");
    // CODE typed as letters, but the program wrote other bytes: those are named.
    words = model.describeRun(madeUp("MYGAME", "AB\x11\x12", { title: "MYGAME", code: "ABCD" }),
                              { name: "g.gba", head, when: "result" });
    assert.equal(words.headline, "Prepared, but the game code is the bytes 41 42 11 12, not four letters.");
    // A TITLE that the program wrote as it was typed is not warned of; one it
    // wrote otherwise is named as written.
    words = model.describeRun(madeUp("MyGame", "ABCD", { title: "MyGame", code: "ABCD" }),
                              { name: "g.gba", head, when: "preview" });
    assert.equal(words.warned, false);
    words = model.describeRun(madeUp("MYGAME", "ABCD", { title: "mygame", code: "ABCD" }),
                              { name: "g.gba", head, when: "preview" });
    assert.equal(words.headline, "Prepare will make g.gba a cartridge image, but the title will not be TITLE as " +
                                 "typed.");
    assert.match(words.detail, /The title will be \u201CMYGAME\u201D, not \u201Cmygame\u201D as typed\./);
    // The size is the one the run left.
    words = model.describeRun({ ...madeUp("G", "GAME", {}), sizeAfter: 0x30000 }, { name: "g.gba", head,
                                                                                  when: "preview" });
    assert.match(words.detail, /from 65,536 bytes \(0x10000\) to 196,608 bytes \(0x30000\)/);
});

test("bytes that are not printable show in hexadecimal, never as a glyph", () => {
    assert.equal(model.shownBytes(Buffer.from("café")), "caf\\xC3\\xA9");
    assert.equal(model.shownBytes(Uint8Array.from([0x41, 0x00, 0x7f, 0xff])), "A\\x00\\x7F\\xFF");
    const words = model.describeRun(run("café.gba", image(0x10000)), { name: "café.gba", head: image(0x10000),
                                                                        when: "preview" });
    assert.doesNotMatch(JSON.stringify(words), /\uFFFD/);
});

test("a GBA program begins with a branch; a text file does not", () => {
    assert.equal(model.looksLikeGbaProgram(image(0x100)), true);
    assert.equal(model.looksLikeGbaProgram(image(0x100, { program: false })), false);
    assert.equal(model.looksLikeGbaProgram(Buffer.from("Dear Ann,")), false);
    assert.equal(model.looksLikeGbaProgram(Buffer.alloc(3)), false);
});

test("the in-memory file system honours the flags and the rights, as the host promises", () => {
    const { files: memory } = model.memoryImage("g.gba", image(0x100), 0x100, [], []);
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
    const file = model.memoryImage("g.gba", Buffer.from("0123"), 4, [], []);
    const host = model.createWasiHost([Buffer.from("tarvok")], [], file.files);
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
