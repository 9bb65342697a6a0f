// The page's modules under Node on generated cases, each held to the native
// tool (TARVOK_TOOL) on the same bytes under the same name and arguments:
// images of every size up to 200 KiB, some prepared once already, under names
// and with TITLE and CODE as people type or paste them (generated.mjs). The
// native tool is given the arguments the page passes (each up to a NUL, as a
// command line has them). Four properties, each with its kept cases in
// regressions/<property>/:
//   - the download's bytes are the native tool's, and where the page offers
//     none, the native tool changed nothing, or the page said that the file
//     does not look like a GBA image;
//   - every cell of the header table, before and after, shows what this test
//     reads itself from the image and from the native tool's result, at the
//     header's published places, in no language's words;
//   - the page's mend of a wrong check byte changes that byte alone, and the
//     native tool then finds the header right;
//   - the command the page shows, run through bash with the native tool
//     as `tarvok`, leaves the same bytes and prints the same lines.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok [TARVOK_CASES=N] [TARVOK_SEED=S] \
//        node tests/web/page_property_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import { commandArgs, commandLine } from "../../web/command_line.js";
import { examine } from "../../web/examine.js";
import { textOf } from "../../web/fill.js";
import { language } from "../../web/languages.js";
import { mendOf, mendedFile } from "../../web/mend.js";
import { imageParts } from "../../web/memory_image.js";
import { looksLikeGbaProgram } from "../../web/outcome.js";
import { HEAD_BYTES, loadProgram } from "../../web/tarvok_run.js";
import { describe, headerTable } from "../../web/words.js";
import { argText, broughtBefore, broughtImage, fileName, holds, imageBytes } from "./generated.mjs";
import { checkByteOf } from "./images.mjs";
import { nativeRun } from "./native.mjs";

const program = loadProgram(fs.readFileSync(process.env.TARVOK_WASM));
// Each property's count in CI: together a few seconds.
const RUNS = 200;
const arbitraries = [broughtImage, fileName, argText, argText, broughtBefore];

// The arguments after the name that the page passes for TITLE and CODE typed,
// which the native tool is given too: which ones the page passes, the model
// test's cases hold, each with the arguments it must pass.
const argsOf = (name, title, code) => commandArgs(name, title, code).slice(2);

// The case's image: made from what broughtImage drew, then prepared once by the
// native tool where BEFORE says so.
function imageOf(drawn, name, title, code, before) {
    const bytes = imageBytes(drawn);
    if (before === null) {
        return bytes;
    }
    const given = before === "same" ? { title, code } : before;
    return nativeRun(name, bytes, ...argsOf(name, given.title, given.code)).bytes;
}

// The case's image and the native tool's run on it, made once a case: the
// properties draw the same cases from the same seed, and a start of the tool
// costs more than a run of the page's program. Kept up to 64 MiB of images,
// since a start also costs more the more memory this process holds.
const nativeRuns = new Map();
let kept = 0;
function nativeCase(drawn, name, title, code, before) {
    const key = JSON.stringify([drawn, name, title, code, before]);
    if (nativeRuns.has(key)) {
        return nativeRuns.get(key);
    }
    const bytes = imageOf(drawn, name, title, code, before);
    const made = { bytes, native: nativeRun(name, bytes, ...argsOf(name, title, code)) };
    if (kept < 64 * 1024 * 1024) {
        kept += bytes.length + made.native.bytes.length;
        nativeRuns.set(key, made);
    }
    return made;
}

// The page's run on it, as the page makes one: on the first 64 KiB, with
// TITLE and CODE as typed ({run, outcome, headers}, examine.js); and the
// native tool's on the whole file.
function bothRuns(drawn, name, title, code, before) {
    const { bytes, native } = nativeCase(drawn, name, title, code, before);
    const input = { name, head: bytes.subarray(0, HEAD_BYTES), size: bytes.length, title, code };
    return { bytes, native, page: examine(program.module, input) };
}

// What the page says of PAGE (bothRuns') on the file NAME, in English in the
// tense WHEN, as text: {words, header}.
const english = language("en");
function pageSays(page, name, when) {
    const said = describe(page.outcome, when, english);
    const words = { ...said, headline: textOf(said.headline), detail: textOf(said.detail), advice: textOf(said.advice) };
    const table = page.headers === null ? null
                                        : headerTable(page.headers, name, when, english, words.download !== undefined);
    const header = table === null ? null
        : { columns: table.columns.map(textOf), parts: table.rows.map(([label, ...cells]) => [textOf(label), ...cells]) };
    return { words, header };
}

test("the download holds the native tool's bytes; none is offered where the tool changed nothing", async () => {
    const kinds = {}; // how often each outcome came up, said at the end
    let written = 0; // GBA programs whose header the program wrote
    const runs = await holds("page_download", arbitraries, async (drawn, name, title, code, before) => {
        const { bytes, page, native } = bothRuns(drawn, name, title, code, before);
        const { words } = pageSays(page, name, "result");
        kinds[words.kind] = (kinds[words.kind] ?? 0) + 1;
        if (words.download === "prepared" && looksLikeGbaProgram(bytes)) {
            ++written;
        }
        assert.equal(page.run.fault, null, "no fault of the page's");
        assert.deepEqual({ out: page.run.out, err: page.run.err, status: page.run.status },
                         { out: native.out, err: native.err, status: native.status }, "the lines and the status");
        if (words.download === undefined) {
            // A file that does not begin as a GBA program is padded by the
            // tool but not offered: the page says what the tool did, and why
            // it offers no download.
            assert.ok(native.bytes.equals(bytes) || words.kind === "not-gba",
                      `${words.kind}: no download, but the tool changed the file`);
            assert.ok(native.bytes.equals(bytes) || words.detail.includes("The page offers no download of it"),
                      "not offered, and said why");
            return;
        }
        const got = Buffer.from(await new Blob(imageParts(page.run.image, new Blob([bytes]))).arrayBuffer());
        assert.ok(got.equals(native.bytes), `${words.kind}: the download's bytes`);
    }, RUNS);
    const share = (n) => `${Math.round((100 * n) / runs)}%`;
    console.log(`page_download: ${runs} cases, their outcomes: ${JSON.stringify(kinds)}; ` +
                `GBA programs whose header was written: ${written} (${share(written)}), ` +
                `not GBA programs: ${kinds["not-gba"] ?? 0} (${share(kinds["not-gba"] ?? 0)}), ` +
                `prepared without a warning: ${kinds.prepared ?? 0}`);
});

// The header table held to the image's bytes and the native tool's, read at
// the places the GBA's published header layout gives, in no language: each
// cell as its kind (what the cell must say: a title padded with zeros, a check
// byte found wrong...) and the bytes or the value it must show. The page's
// cell gives back the bytes it shows (each bytes part read back: \xHH a
// byte, any other character its own code; "00 20" hexadecimal bytes; "0x5A" a
// byte) and its shape, its words with each bytes part taken out; every cell
// of a kind must have the one shape of that kind, and no two kinds one shape.
// What the shapes say in English, the model test's cases hold.
const FIELDS = { logo: [0x04, 0x9c], title: [0xa0, 12], code: [0xac, 4], maker: [0xb0, 2], version: [0xbc, 1],
                 check: [0xbd, 1] };
const fieldAt = (bytes, name) => bytes.subarray(FIELDS[name][0], FIELDS[name][0] + FIELDS[name][1]);
// The logo a GBA checks, as the native tool writes it.
const logo = fieldAt(nativeRun("logo.gba", imageBytes({ size: 0xc0, seed: 1, branch: true, check: "right", off: 1 }))
    .bytes, "logo");
const isBlank = (b) => b === 0x00 || b === 0x20;
const padKind = (pad) => (pad.every((b) => b === 0) ? "zeros" : pad.every((b) => b === 0x20) ? "spaces" : "mixed");
// A blank field: the bytes themselves said only where zeros and spaces mix.
const blankCell = (field) => ({ kind: `blank ${padKind(field)}`,
                                shows: padKind(field) === "mixed" ? [{ hex: [...field] }] : [] });
// The cells the image's BYTES call for, in the table's order of rows.
function cellsOf(bytes) {
    const title = fieldAt(bytes, "title");
    let end = title.length;
    while (end > 0 && isBlank(title[end - 1])) {
        --end;
    }
    const [body, pad] = [title.subarray(0, end), title.subarray(end)];
    const padded = pad.length === 0 ? { kind: "quoted", shows: [{ shown: [...body] }] }
        : { kind: `padded ${padKind(pad)}`,
            shows: [{ shown: [...body] }, ...(padKind(pad) === "mixed" ? [{ hex: [...pad] }] : [])] };
    const code = (field) => (field.every(isBlank) ? blankCell(field) : { kind: "quoted", shows: [{ shown: [...field] }] });
    const [stored, calledFor] = [bytes[FIELDS.check[0]], checkByteOf(bytes)];
    return [
        end === 0 ? blankCell(title) : padded,
        code(fieldAt(bytes, "code")),
        code(fieldAt(bytes, "maker")),
        { kind: "number", number: bytes[FIELDS.version[0]] },
        { kind: Buffer.from(fieldAt(bytes, "logo")).equals(logo) ? "logo right" : "logo wrong", shows: [] },
        stored === calledFor ? { kind: "check right", shows: [{ byte: stored }] }
                             : { kind: "check wrong", shows: [{ byte: stored }, { byte: calledFor }] },
    ];
}
// A bytes part's text read back as the form FORM ("shown", "hex" or "byte").
const readBack = {
    shown: (text) => Array.from(text.matchAll(/\\x([0-9A-F]{2})|([^\\])/gsu),
                                ([, hex, char]) => (hex === undefined ? char.codePointAt(0) : parseInt(hex, 16))),
    hex: (text) => text.split(" ").map((h) => parseInt(h, 16)),
    byte: (text) => parseInt(/^0x([0-9A-F]{2})$/.exec(text)?.[1] ?? "NaN", 16),
};
// A cell's words with its bytes parts taken out, and those parts' texts.
function shapeOf(parts) {
    const bytes = [];
    const words = (p) => (typeof p === "string" ? p : p.part === "bytes" ? (bytes.push(p.text), "{}")
        : p.text ?? p.parts.map(words).join(""));
    const shape = (typeof parts === "string" ? [parts] : parts).map(words).join("");
    return { shape, bytes };
}
// The one shape of each kind of cell met so far.
const shapes = new Map();
function holdShape(kind, shape) {
    assert.equal(shapes.get(kind) ?? shape, shape, `the words of every "${kind}" cell alike`);
    const other = [...shapes].find(([k, s]) => s === shape && k !== kind);
    assert.equal(other, undefined, `the words of "${kind}" and "${other?.[0]}" apart`);
    shapes.set(kind, shape);
}
// PARTS, the page's cell, against CELL, the one the bytes call for.
function holdCell(parts, cell, where) {
    if (cell.kind === "number") {
        assert.equal(Number(textOf(parts)), cell.number, where);
        return;
    }
    const { shape, bytes } = shapeOf(parts);
    holdShape(cell.kind, shape);
    assert.deepEqual(bytes.map((text, i) => {
        const [form] = Object.keys(cell.shows[i] ?? { shown: null });
        return { [form]: readBack[form](text) };
    }), cell.shows, `${where}: the bytes it shows`);
}

test("every cell of the header table, before and after, shows what the image and the native result hold", async () => {
    const runs = await holds("page_header_table", arbitraries, async (drawn, name, title, code, before) => {
        const { bytes, page, native } = bothRuns(drawn, name, title, code, before);
        for (const when of ["preview", "result"]) {
            const { words, header } = pageSays(page, name, when);
            if (bytes.length < 0xc0) {
                assert.equal(header, null, "no header, no table");
                continue;
            }
            assert.notEqual(header, null, "a table for an image that holds a header");
            // Its headings, one set for each tense and whether a download is offered.
            holdShape(when === "preview" ? "columns before Prepare" : `columns after, offered ${words.download !== undefined}`,
                      header.columns.join("\n"));
            holdShape("labels", header.parts.map(([label]) => label).join("\n"));
            const [inFile, after] = [cellsOf(bytes), cellsOf(native.bytes)];
            assert.equal(header.parts.length, inFile.length, "a row for each field");
            header.parts.forEach(([, was, is], row) => {
                holdCell(was, inFile[row], `${when}, row ${row + 1}, in the file`);
                holdCell(is, after[row], `${when}, row ${row + 1}, after`);
            });
        }
    }, RUNS);
    console.log(`page_header_table: ${runs} cases, ${shapes.size} kinds of cell`);
});

// The page's own mend of a check byte the program found wrong: offered only
// for a file that begins as a GBA program does, it changes the one byte at
// 0xBD and nothing else, the size neither, and the native tool then finds the
// header right and writes it.
test("the mend changes the check byte alone, and the native tool then takes the header", async () => {
    let mended = 0;
    const runs = await holds("page_mend", arbitraries, async (drawn, name, title, code, before) => {
        const { bytes, page, native } = bothRuns(drawn, name, title, code, before);
        const mend = mendOf(page, bytes);
        const wrong = native.out.includes("cheksum error");
        assert.equal(mend !== null, wrong && looksLikeGbaProgram(bytes) && native.status === 0,
                     "offered where the tool found the check byte wrong in a GBA program");
        if (mend === null) {
            return;
        }
        ++mended;
        const copy = Buffer.from(await mendedFile(new File([bytes], name), mend).arrayBuffer());
        assert.equal(copy.length, bytes.length, "the size");
        const changed = [...copy.keys()].filter((i) => copy[i] !== bytes[i]);
        assert.deepEqual(changed, [0xbd], "the check byte alone");
        const after = nativeRun(name, copy, ...argsOf(name, title, code));
        assert.doesNotMatch(after.out, /cheksum error/, "the tool finds the mended header right");
        assert.equal(after.status, 0);
    }, RUNS);
    console.log(`page_mend: ${runs} cases, ${mended} of them mended`);
});

// A folder on the PATH in which `tarvok` is the native tool.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-page-property-"));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));
const bin = path.join(scratch, "bin");
fs.mkdirSync(bin);
fs.symlinkSync(path.resolve(process.env.TARVOK_TOOL), path.join(bin, "tarvok"));

test("the command the page shows, run through bash, does what the page's run did", async () => {
    const runs = await holds("page_command", arbitraries, async (drawn, name, title, code, before) => {
        const { bytes, page, native } = bothRuns(drawn, name, title, code, before);
        const parts = commandLine(page.run.args);
        assert.equal(parts.filter((part) => part.part === "name").length, 1, "the file name a part of its own");
        const command = textOf(parts);
        const dir = fs.mkdtempSync(path.join(scratch, "run-"));
        try {
            fs.writeFileSync(path.join(dir, name), bytes);
            const shell = spawnSync("bash", ["-c", command], {
                cwd: dir, env: { ...process.env, PATH: `${bin}:${process.env.PATH}` } });
            assert.deepEqual({ out: shell.stdout.toString(), err: shell.stderr.toString(), status: shell.status },
                             { out: native.out, err: native.err, status: native.status & 0xff },
                             `the lines and the status of: ${command}`);
            assert.ok(fs.readFileSync(path.join(dir, name)).equals(native.bytes), `the bytes after: ${command}`);
        } finally {
            fs.rmSync(dir, { recursive: true, force: true });
        }
    }, RUNS);
    console.log(`page_command: ${runs} cases`);
});
