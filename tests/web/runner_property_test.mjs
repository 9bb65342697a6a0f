// The Node runner and the npm package's command held to the native tool
// (TARVOK_TOOL) on generated cases (generated.mjs): an image, its name, 0 to 3
// arguments after it (TITLE, CODE and one the tool ignores, each cut at its
// first NUL, which no command line can pass), and standard output as a shell
// gives it (shaped_run.sh): a file; a pipe whose reader stops after k bytes,
// k drawn from 1 to the report's length; a pipe whose reader was gone before
// the run; the image itself opened to append. Each gives the same status, the
// same bytes read and on standard error, and the same image as the native
// tool. A closed standard output is left out: Node puts /dev/null in its place
// (the manual's WebAssembly section). The npm package's command runs on about one case in four.
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_TOOL=.../tarvok TARVOK_NPM_PACKAGE=.../tarvok-<version>.tgz \
//        node tests/web/runner_property_test.mjs      (TARVOK_CASES=N, TARVOK_SEED=S: generated.mjs)

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { argText, beforeNul, fc, fileName, holds, imageBytes, imageShape } from "./generated.mjs";
import { assertSameRun, npmCommand, shapedRun } from "./shaped_run.mjs";

const runner = path.resolve(process.env.TARVOK_RUNNER ?? "");
const nativeTool = path.resolve(process.env.TARVOK_TOOL ?? "");
// Each case starts Node once or twice, some 80 ms each: CI runs this many.
const CASES = 40;

let npmFolder;
let npmTool;
before(() => {
    npmFolder = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-property-"));
    npmTool = npmCommand(npmFolder, process.env.TARVOK_NPM_PACKAGE);
});
after(() => fs.rmSync(npmFolder, { recursive: true, force: true }));

// Standard output: `at` places the reader's stop within the report, which is
// known only once the native tool has written it.
const output = fc.oneof(
    fc.constant({ shape: "file" }),
    fc.double({ min: 0, max: 1, maxExcluded: true, noNaN: true }).map((at) => ({ shape: "bytes", at })),
    fc.constant({ shape: "gone" }),
    fc.constant({ shape: "append" }));
const viaNpm = fc.oneof({ weight: 3, arbitrary: fc.constant(false) }, { weight: 1, arbitrary: fc.constant(true) });

// One case: the native tool's report first, to place the reader's stop, then
// the same run by each command.
function sameAsNative(image, name, texts, out, npm) {
    const given = { name, bytes: imageBytes(image), args: texts.map(beforeNul) };
    const report = shapedRun([nativeTool], { ...given, shape: "file" }).out;
    const k = 1 + Math.min(report.length - 1, Math.floor((out.at ?? 0) * report.length));
    const shaped = { ...given, shape: out.shape, k };
    const native = shapedRun([nativeTool], shaped);
    assertSameRun(shapedRun([process.execPath, runner], shaped), native, "the runner");
    if (npm) {
        assertSameRun(shapedRun([npmTool], shaped), native, "the npm package's command");
    }
}

test("the runner and the npm package's command as the native tool, on generated images, names, arguments and outputs",
     async (t) => {
         const cases = [imageShape, fileName, fc.array(argText, { maxLength: 3 }), output, viaNpm];
         t.diagnostic(`${await holds("runner_as_native", cases, sameAsNative, CASES)} cases`);
     });
