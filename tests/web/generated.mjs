// Generated cases for the tests that hold the page and the runner to the native
// tool: images and TITLE and CODE as people bring them, not as a test picks them;
// a new seed each run, printed, so that each run tries other cases and a
// failure can be drawn again; and each counterexample once found, kept as a
// regression case in regressions/<property>/ and run before the rest.
//
// TARVOK_CASES=N runs N generated cases a property (CI runs each property's
// own count); TARVOK_SEED=S draws them from that seed. The generators are
// fast-check's, which `npm ci` installs at the top of the tree: without it, a
// test that imports this module says so and ends with 77, as one whose tool
// is missing does (run it with `node FILE`, which keeps that status, not
// `node --test FILE`).

import assert from "node:assert/strict";
import { randomInt } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { checkByteOf } from "./images.mjs";

// fast-check, for the tests that draw cases of their own.
export const fc = await import("fast-check").then((module) => module.default, () => {
    console.log("SKIPPED: fast-check is not installed (npm ci, at the top of the tree)");
    process.exit(77);
});

const here = path.dirname(fileURLToPath(import.meta.url));
const KIB = 1024;
const BANK = 64 * KIB;

// An image as a generator leaves it: a description from which its bytes are
// made again (imageBytes), so that a kept case is a few numbers, not a file.
//   size: 0 to 200 KiB, most of them up to 4 KiB, many near a multiple of 64 KiB;
//   seed: the bytes' own, header fields included;
//   branch: whether it begins with an ARM branch, as a GBA program does;
//   check: "right", "wrong" (off by 1 to 255), or "random" (as the seed left it).
export const imageShape = fc.record({
    size: fc.oneof(
        { weight: 6, arbitrary: fc.integer({ min: 0, max: 4 * KIB }) },
        { weight: 3, arbitrary: fc.tuple(fc.integer({ min: 1, max: 3 }), fc.integer({ min: -256, max: 256 }))
            .map(([banks, off]) => banks * BANK + off) },
        { weight: 1, arbitrary: fc.integer({ min: 0, max: 200 * KIB }) }),
    seed: fc.integer({ min: 0, max: 0x7fffffff }),
    branch: fc.boolean(),
    check: fc.constantFrom("right", "wrong", "random"),
    off: fc.integer({ min: 1, max: 255 }),
});

// An image as people bring one to the page, in imageShape's terms: most of
// them a GBA program with a header the program writes (a build's output, a
// patched or translated ROM), a few with a check byte a patch broke, some
// other files (a text, an archive: no branch, bytes as they come), and
// seldom one shorter than a header.
export const broughtImage = fc.oneof(
    { weight: 14, arbitrary: fc.record({
        size: fc.oneof(
            { weight: 6, arbitrary: fc.integer({ min: 0xc0, max: 4 * KIB }) },
            { weight: 3, arbitrary: fc.tuple(fc.integer({ min: 1, max: 3 }), fc.integer({ min: -256, max: 256 }))
                .map(([banks, off]) => Math.max(0xc0, banks * BANK + off)) },
            { weight: 1, arbitrary: fc.integer({ min: 0xc0, max: 200 * KIB }) }),
        seed: fc.integer({ min: 0, max: 0x7fffffff }),
        branch: fc.constant(true),
        check: fc.oneof({ weight: 7, arbitrary: fc.constant("right") }, { weight: 1, arbitrary: fc.constant("wrong") }),
        off: fc.integer({ min: 1, max: 255 }) }) },
    { weight: 6, arbitrary: fc.record({
        size: fc.integer({ min: 0xc0, max: 200 * KIB }),
        seed: fc.integer({ min: 0, max: 0x7fffffff }),
        branch: fc.constant(false),
        check: fc.constant("random"),
        off: fc.integer({ min: 1, max: 255 }) }) },
    { weight: 1, arbitrary: imageShape.map((shape) => ({ ...shape, size: shape.size % 0xc0 })) });

// The bytes of an image described by imageShape.
export function imageBytes({ size, seed, branch, check, off }) {
    const bytes = Buffer.alloc(size);
    let state = seed >>> 0;
    for (let i = 0; i < size; ++i) {
        state = (Math.imul(state, 1103515245) + 12345) >>> 0;
        bytes[i] = state >>> 16;
    }
    if (size >= 4) {
        if (branch) {
            bytes.set([0x2e, 0x00, 0x00, 0xea]); // b 0xC0
        } else {
            bytes[3] &= ~0x0a; // no branch of any condition
        }
    }
    if (size >= 0xc0 && check !== "random") {
        bytes[0xbd] = (checkByteOf(bytes) + (check === "wrong" ? off : 0)) & 0xff;
    }
    return bytes;
}

// TITLE and CODE as a person may type or paste them: empty, any bytes that can
// be typed, quotes, `$`, a NUL, letters outside ASCII, longer than the header
// holds.
const typed = fc.oneof(
    { weight: 4, arbitrary: fc.constantFrom(..." !\"#$%&'()*+,-./0123456789:;<=>?@AZaz[\\]^_`{|}~") },
    { weight: 3, arbitrary: fc.integer({ min: 0x20, max: 0x7e }).map((c) => String.fromCharCode(c)) },
    { weight: 1, arbitrary: fc.constantFrom("\0", "\t", "é", "ß", "日", "\u{1F47E}", "\u202E") });
export const argText = fc.oneof(
    { weight: 2, arbitrary: fc.constant("") },
    { weight: 6, arbitrary: fc.array(typed, { maxLength: 6 }).map((a) => a.join("")) },
    { weight: 2, arbitrary: fc.array(typed, { minLength: 10, maxLength: 20 }).map((a) => a.join("")) });

// Whether the image was prepared once already, before the case, and how:
// not (most of the time); "same", with the case's own name, TITLE and CODE,
// so that a run on it changes nothing; or with a TITLE and CODE of its own,
// so that its header holds a title, a code and the logo a GBA checks. The
// test prepares it, with the tool it holds the others to.
export const preparedBefore = fc.oneof(
    { weight: 2, arbitrary: fc.constant(null) },
    { weight: 1, arbitrary: fc.constant("same") },
    { weight: 1, arbitrary: fc.record({ title: argText, code: argText }) });

// Whether an image brought to the page was prepared once already: most were
// not; some with their own name, TITLE and CODE; some with others.
export const broughtBefore = fc.oneof(
    { weight: 6, arbitrary: fc.constant(null) },
    { weight: 1, arbitrary: fc.constant("same") },
    { weight: 1, arbitrary: fc.record({ title: argText, code: argText }) });

// A file's name, as a folder holds it: no "/" and no NUL, not "." or "..";
// with ".gba" after it most of the time, as a build names its image.
export const fileName = fc.tuple(
    fc.array(typed.filter((c) => c !== "/" && c !== "\0"), { minLength: 1, maxLength: 14 }).map((a) => a.join("")),
    fc.constantFrom(".gba", ".gba", ".gba", "", ".bin", ".GBA"))
    .map(([stem, extension]) => stem + extension)
    .filter((name) => name !== "." && name !== "..");

// What the native tool is given for a TITLE or CODE: a command line cannot
// pass a NUL, so it stands in with the bytes before the first one, as a
// shell would pass them.
export const beforeNul = (text) => text.split("\0")[0];

// Bytes as a command line passes them, for the runner's cases: any but NUL,
// with what is not UTF-8 among them as people bring it (a Latin-1 letter, a
// lone lead or continuation byte, an overlong form, a surrogate, 0xFE and
// 0xFF), beside ASCII and UTF-8 letters. An array of byte values, as a kept
// case holds it, or text as argText draws it, cut at its NUL.
const notUtf8 = fc.constantFrom([0xe9], [0xe8], [0xfc], [0xc3], [0xe2, 0x82], [0xf0, 0x9f], [0x80], [0xbf],
                                [0xc0, 0xaf], [0xe0, 0x80, 0xaf], [0xed, 0xa0, 0x80], [0xed, 0xbf, 0xbf], [0xfe],
                                [0xff], [0xf5, 0x80], [0xf4, 0x90, 0x80, 0x80]);
const utf8 = (text) => [...Buffer.from(text)];
const bytePiece = (allowed) => fc.oneof(
    { weight: 4, arbitrary: fc.integer({ min: 0x20, max: 0x7e }).filter(allowed).map((c) => [c]) },
    { weight: 2, arbitrary: notUtf8 },
    { weight: 1, arbitrary: fc.constantFrom("é", "日", "\u{1F47E}", "\u{FFFD}").map(utf8) },
    { weight: 1, arbitrary: fc.integer({ min: 1, max: 0xff }).filter(allowed).map((c) => [c]) });
const joined = (pieces) => pieces.flat();
export const argBytes = fc.oneof(
    { weight: 3, arbitrary: argText.map(beforeNul) },
    { weight: 2, arbitrary: fc.array(bytePiece(() => true), { maxLength: 8 }).map(joined) },
    { weight: 1, arbitrary: fc.array(bytePiece(() => true), { minLength: 10, maxLength: 20 }).map(joined) });
// A file's name as bytes: as fileName, or of such pieces, none of them "/".
export const nameBytes = fc.oneof(
    { weight: 2, arbitrary: fileName },
    { weight: 1, arbitrary: fc.tuple(fc.array(bytePiece((c) => c !== 0x2f), { minLength: 1, maxLength: 10 }),
                                     fc.constantFrom(".gba", ".gba", ""))
        .map(([pieces, extension]) => [...joined(pieces), ...utf8(extension)])
        .filter((name) => name.join(",") !== "46" && name.join(",") !== "46,46") });

// The cases kept for PROPERTY, each a JSON array of its arguments, in the order
// of their file names.
export function regressions(property) {
    const folder = path.join(here, "regressions", property);
    if (!fs.existsSync(folder)) {
        return [];
    }
    return fs.readdirSync(folder).filter((f) => f.endsWith(".json")).sort()
        .map((f) => JSON.parse(fs.readFileSync(path.join(folder, f), "utf8")));
}

// Runs PREDICATE (which asserts, and may be async) over the kept cases of
// PROPERTY, then over RUNS generated ones (or TARVOK_CASES) from ARBITRARIES,
// drawn from the run's seed, which it prints. A failure names the
// shrunk counterexample, where to keep it and how to draw the same cases again.
// One seed a run, for every property of it: they draw the same cases, and a
// test may keep the native tool's run of a case for the next property.
const seed = process.env.TARVOK_SEED === undefined ? randomInt(2 ** 31) : Number(process.env.TARVOK_SEED);
export async function holds(property, arbitraries, predicate, runs) {
    const numRuns = Number(process.env.TARVOK_CASES ?? runs);
    const again = `TARVOK_SEED=${seed} TARVOK_CASES=${numRuns}`;
    console.log(`${property}: ${numRuns} cases from seed ${seed} (${again} draws them again)`);
    const settings = {
        seed,
        numRuns,
        examples: regressions(property),
        endOnFailure: false,
        // The shrunk case's own assertion, in the report.
        includeErrorInReport: true,
    };
    const result = await fc.check(fc.asyncProperty(...arbitraries, async (...args) => {
        await predicate(...args);
    }), settings);
    if (result.failed) {
        assert.fail(`${fc.defaultReportMessage(result)}\n\nKeep it as a regression case: ` +
                    `tests/web/regressions/${property}/<what it shows>.json holding\n` +
                    `${JSON.stringify(result.counterexample)}\n` +
                    `Draw the same cases again with ${again} in the test's environment.`);
    }
    return result.numRuns;
}
