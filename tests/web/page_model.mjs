// What the page's tests under Node share: the program the page carries, its
// words in English read as a person reads them, the input of a run, the
// download the page would offer, and images and runs that several cases use.

import fs from "node:fs";

import { textOf } from "../../web/fill.js";
import { CHECK_BYTE, withByte } from "../../web/header_layout.js";
import { language } from "../../web/languages.js";
import { imageParts } from "../../web/memory_image.js";
import { outcomeOfRun } from "../../web/outcome.js";
import { readLines } from "../../web/run_lines.js";
import { HEAD_BYTES, loadProgram } from "../../web/tarvok_run.js";
import { describe, headerTable } from "../../web/words.js";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";

export const program = loadProgram(fs.readFileSync(process.env.TARVOK_WASM));
export const english = language("en");
// What the page says of RUN on the file NAME whose first bytes are HEAD, in
// the tense WHEN, in English.
export const describeRun = (run, { name, head, when }) =>
    describeRead(outcomeOfRun(run, { name, head }), when, english);
export const wordsOf = (examined, when) => describeRead(examined.outcome, when, english);
export const tableOf = (examined, name, when) => (examined.headers === null ? null
    : headerTable(examined.headers, name, when, english, wordsOf(examined, when).download !== undefined));
export const inputOf = (name, bytes, { title = "", code = "", head = bytes.subarray(0, HEAD_BYTES) } = {}) =>
    ({ name, head, size: bytes.length, title, code });
// The download the page would offer: the bytes the run left, over the file.
export const downloaded = async (run, bytes) => Buffer.from(await new Blob(imageParts(run.image, new Blob([bytes])))
    .arrayBuffer());
// The words come in parts (a name, a typed value, bytes); the tests read
// them as a person does, as text.
export const read = (words) => Object.fromEntries(Object.entries(words).map(([k, v]) =>
    [k, Array.isArray(v) ? textOf(v) : v]));
export const describeRead = (...args) => read(describe(...args));

export const prepared = (name, bytes, ...args) => nativeRun(name, bytes, ...args).bytes;
export const files = [
    ["game.gba", image(0x3a123), "", ""],
    ["game.gba", image(0x10000), "MYGAME", "AB12"],
    ["tiny.gba", image(0xc0), "", ""],
    ["broken.gba", image(0x8000, { broken: true }), "", ""],
    ["short.gba", image(27), "", ""],
    ["letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30)), "", ""],
    ["café.gba", image(0x20000 + 5), "", "AMGE"],
    ["game.gba", prepared("game.gba", image(0x40000)), "", ""],
    ["large.gba", image(0x2000000 - 0x123), "", ""],
];

// The header of an image that a build prepared as MYGAME / AMGE, and one whose
// check byte was then changed by hand: its logo is right all the same, as the
// program says when it runs on a copy with the check byte it calls for.
export const titled = prepared("game-prepared.gba", image(0x10000), "MYGAME", "AMGE");
export const titledBroken = Buffer.from(withByte(titled, CHECK_BYTE, titled[CHECK_BYTE.at] ^ 1));

// A run as the program could have made it: its lines, and the bytes it wrote.
export function madeUp(title, code, given) {
    const header = new Uint8Array(0xc0);
    header.set(Buffer.concat([Buffer.from(title.padEnd(12)), Buffer.from(code, "latin1")]), 0xa0);
    const out = "argv=4\nfile open:'g.gba'\ndone\n";
    return { status: 0, fault: null, trapped: false, out, lines: readLines(out), err: "",
             sizeBefore: 0x10000, sizeAfter: 0x10000, changed: true, headerBefore: new Uint8Array(0xc0),
             headerAfter: header,
             given: { title: given.title ?? "", code: given.code ?? "", titleGiven: given.title !== undefined,
                      codeGiven: given.code !== undefined } };
}
