// The ways the Node runner differs from the native tool: for each item of
// doc/runner-differences.txt (which the docs test holds the manual's list
// under WebAssembly to), the case that shows it. Each case runs the runner
// (and the native tool, TARVOK_TOOL, where the item compares them) and fails
// where the runner no longer does what the item says.
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_TOOL=.../tarvok TARVOK_NPM_PACKAGE=.../tarvok-<version>.tgz \
//        node --test tests/web/runner_differences_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { image } from "./images.mjs";
import { npmEnvironment, npmForTests, npxCommand, shapedRun } from "./shaped_run.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = path.resolve(process.env.TARVOK_RUNNER ?? "");
const nativeTool = path.resolve(process.env.TARVOK_TOOL ?? "");
const npmPackage = path.resolve(process.env.TARVOK_NPM_PACKAGE ?? "");

const npm = npmForTests(npmPackage);

// COMMAND run in a folder of its own on game.gba, a sample image, through
// bash's SHELL_LINE ("$@" the command and its arguments); what it printed, its
// status and the image after. ENV: its environment.
function runOn(command, shellLine, env = process.env) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-differences-"));
    try {
        fs.writeFileSync(path.join(dir, "game.gba"), image(0x3a123));
        const run = spawnSync("/bin/bash", ["-c", shellLine, "bash", ...command, "game.gba", "MYGAME", "AMGE"],
                              { cwd: dir, env });
        return { out: run.stdout.toString(), err: run.stderr.toString(), status: run.status,
                 bytes: fs.readFileSync(path.join(dir, "game.gba")) };
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
}
// The text between the first `' of ITEM, as mandoc shows a quoted literal.
const quoted = (item) => /`([^']*)'/.exec(item)[1];

// The items, by their names: [name, text].
const items = fs.readFileSync(path.join(here, "../../doc/runner-differences.txt"), "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#")).map((line) => line.split("\t"));

const differences = [
    {
        id: "closed-stream",
        case: () => {
            const native = runOn([nativeTool], '"$@" >&-');
            assert.equal(native.err, "write error\n", "the native tool");
            assert.equal(native.status, 255, "the native tool");
            const node = runOn([process.execPath, runner], '"$@" >&-');
            assert.deepEqual([node.err, node.status], ["", 0], "the runner: no line, and 0");
            assert.ok(node.bytes.equals(native.bytes), "the image prepared as by the native tool");
        },
    },
    {
        id: "past-2-53",
        // The case of its own, which makes the sparse file where it can.
        case: (t) => {
            // A test run of its own, which Node's runner would take as a child of this one.
            const env = { ...process.env };
            delete env.NODE_TEST_CONTEXT;
            const run = spawnSync(process.execPath, ["--test", "--test-reporter=tap",
                                                     path.join(here, "runner_past_2_53_test.mjs")], { env });
            const output = run.stdout.toString();
            const skipped = /# SKIP (.*)$/m.exec(output);
            if (skipped !== null) {
                t.skip(`cannot run here: ${skipped[1]}`);
                return;
            }
            assert.equal(run.status, 0, output);
            assert.match(output, /^# pass 1$/m);
        },
    },
    {
        id: "bytes-lost",
        case: (_t, item) => {
            const name = Buffer.from("caf\xe9.gba", "latin1");
            const given = { name, bytes: image(0x3a123), args: ["MYGAME", "AMGE"], shape: "file" };
            const npx = shapedRun(npxCommand(npmPackage), { ...given, env: npmEnvironment(npm.folder) });
            assert.deepEqual([npx.out, npx.err, npx.status], ["", `${quoted(item).replace("N", "1")}\n`, 255], "npx");
            assert.ok(npx.bytes.equals(given.bytes), "npx: the image as it was");
            const native = shapedRun([nativeTool], given);
            for (const [what, command] of [["node tarvok.mjs", [process.execPath, runner]], ["npm's", [npm.tool]]]) {
                const run = shapedRun(command, given);
                assert.deepEqual([run.out, run.err, run.status], [native.out, native.err, native.status], what);
                assert.ok(run.bytes.equals(native.bytes), `${what}: the image as the native tool's`);
            }
        },
    },
    {
        id: "node-first",
        case: (_t, item) => {
            assert.equal(fs.readFileSync(npm.tool, "utf8").split("\n")[0], item.match(/`([^']*)'/g)[1].slice(1, -1));
            const run = runOn([npm.tool], 'PATH=/nonexistent "$@"');
            assert.equal(run.status, 127, run.err);
            assert.match(run.err, /node/, "env names the command it did not find");
            assert.equal(run.out, "");
            assert.ok(run.bytes.equals(image(0x3a123)), "the image as it was");
        },
    },
];

test("each item of doc/runner-differences.txt has its case here, and each case its item", () => {
    assert.deepEqual(differences.map((row) => row.id), items.map(([id]) => id));
});

const itemOf = new Map(items);
for (const [i, row] of differences.entries()) {
    const item = itemOf.get(row.id) ?? "";
    test(`difference ${i + 1}, ${row.id}: ${item.slice(0, 60)}...`, (t) => row.case(t, item));
}
