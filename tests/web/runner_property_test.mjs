// The Node runner and the npm package's command held to the native tool
// (TARVOK_TOOL) on generated cases (generated.mjs): an image, its name, 0 to 3
// arguments after it (TITLE, CODE and one the tool ignores), names and
// arguments drawn as bytes, UTF-8 or not (any but NUL, which no command line
// can pass; a name that is not UTF-8 has the file of its U+FFFD spelling
// beside it, which must be left as it was: shaped_run.mjs), the path as named,
// under folders that make it some 4,000 bytes long, or past the system's limit
// (the open fails, and its report is the longest, up to 8,500 bytes), and
// standard output as a shell gives it (shaped_run.sh): a file; a pipe whose
// reader stops after k bytes, k drawn from 1 to the report's length; a pipe
// whose reader was gone before the run; the image itself opened to append.
// Each gives the same status, the same bytes read and on standard error, and
// the same image as the native tool; a report past one block whose reader
// stops early, the same bytes read and image (assertSameRead), and each write
// of such a report the native tool's, where strace runs. A closed
// standard output is left out: Node puts /dev/null in its place (the manual's
// WebAssembly section). The npm package's command runs on about one case in
// five, npx on one in ten: there an argument that is not UTF-8 is refused.
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_TOOL=.../tarvok TARVOK_NPM_PACKAGE=.../tarvok-<version>.tgz \
//        node tests/web/runner_property_test.mjs      (TARVOK_CASES=N, TARVOK_SEED=S: generated.mjs)

import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";

import { argBytes, beforeNul, fc, holds, imageBytes, imageShape, nameBytes } from "./generated.mjs";
import {
    assertSameRead, assertSameRun, bytesOf, canTrace, npmEnvironment, npmForTests, npxCommand, npxRefusal, shapedRun,
} from "./shaped_run.mjs";

const runner = path.resolve(process.env.TARVOK_RUNNER ?? "");
const nativeTool = path.resolve(process.env.TARVOK_TOOL ?? "");
const npmPackage = process.env.TARVOK_NPM_PACKAGE;
// Each case starts Node once or twice, some 80 ms each: CI runs this many.
const CASES = 40;

const npm = npmForTests(npmPackage);

// Standard output: `at` places the reader's stop within the report, which is
// known only once the native tool has written it.
const output = fc.oneof(
    fc.constant({ shape: "file" }),
    fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true }).map((at) => ({ shape: "bytes", at })),
    fc.constant({ shape: "gone" }),
    fc.constant({ shape: "append" }));
// The commands besides the runner: none, the npm package's, or npx.
const via = fc.oneof({ weight: 7, arbitrary: fc.constant(false) }, { weight: 2, arbitrary: fc.constant(true) },
                     { weight: 1, arbitrary: fc.constant("npx") });
// The path: the name as it is; under folders that make it 3,840 to 4,050
// bytes, for a report on both sides of 4,096 bytes (the whole path stays
// under PATH_MAX from the test's own folder); or past PATH_MAX, through "./".
const where = fc.oneof(
    { weight: 6, arbitrary: fc.constant({ kind: "name" }) },
    { weight: 1, arbitrary: fc.integer({ min: 0, max: 190 }).map((extra) => ({ kind: "deep", extra })) },
    { weight: 1, arbitrary: fc.integer({ min: 2050, max: 4200 }).map((count) => ({ kind: "past", count })) });

// The image's name and the path given, as bytes, for NAME placed as WHERE says.
function placed(name, where) {
    if (where.kind === "deep") {
        const folders = Buffer.from(`${"d".repeat(200)}/`.repeat(19));
        const last = Buffer.from(`${"e".repeat(20 + Math.max(0, Math.min(where.extra, 190 - name.length)))}/`);
        const deep = Buffer.concat([folders, last, name]);
        return { name: deep, path: deep };
    }
    return { name, path: where.kind === "past" ? Buffer.concat([Buffer.from("./".repeat(where.count)), name]) : name };
}

// One case: the native tool's report first, to place the reader's stop, then
// the same run by each command.
function sameAsNative(image, name, texts, out, also, at) {
    const args = texts.map((text) => bytesOf(typeof text === "string" ? beforeNul(text) : text));
    const given = { ...placed(bytesOf(name), at), bytes: imageBytes(image), args };
    const report = shapedRun([nativeTool], { ...given, shape: "file" }).out;
    const k = 1 + Math.min(report.length - 1, Math.floor((out.at ?? 0) * report.length));
    const shaped = { ...given, shape: out.shape, k };
    const native = shapedRun([nativeTool], shaped);
    const same = out.shape === "bytes" && report.length > 4096 ? assertSameRead : assertSameRun;
    same(shapedRun([process.execPath, runner], shaped), native, "the runner");
    if (canTrace && report.length > 4096) {
        const traced = { ...given, shape: "traced" };
        assert.deepEqual(shapedRun([process.execPath, runner], traced).writes, shapedRun([nativeTool], traced).writes,
                         "the runner: each write of a report past one block");
    }
    if (also === true) {
        same(shapedRun([npm.tool], shaped), native, "the npm package's command");
    } else if (also === "npx") {
        const npx = shapedRun(npxCommand(npmPackage), { ...shaped, env: npmEnvironment(npm.folder) });
        // npm's JavaScript decodes the arguments: a byte that is not UTF-8 is U+FFFD by then.
        const lost = [given.path, ...args].findIndex((arg) => arg.toString("utf8").includes("\u{FFFD}"));
        if (lost < 0) {
            same(npx, native, "npx");
        } else {
            assert.deepEqual([npx.err, npx.status], [npxRefusal(lost + 1), 255], "npx: the refusal");
            assert.ok(npx.bytes.equals(given.bytes), "npx: the image as it was");
            assert.equal(npx.out, "", "npx: nothing on standard output");
        }
    }
}

test("the runner and the npm package's command as the native tool, on generated images, names, arguments, paths " +
     "and outputs", async (t) => {
    if (!canTrace) {
        t.diagnostic("strace cannot run here: the writes of a report past one block are not compared");
    }
    const cases = [imageShape, nameBytes, fc.array(argBytes, { maxLength: 3 }), output, via, where];
    t.diagnostic(`${await holds("runner_as_native", cases, sameAsNative, CASES)} cases`);
});
