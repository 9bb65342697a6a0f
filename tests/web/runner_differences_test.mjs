// The ways the Node runner differs from the native tool, as a table: each row
// the manual's item for it, word for word as mandoc renders it, and the case
// that shows it. The manual's list under WebAssembly is the rows' items, all
// of them and no other, in their order; each row's case runs the runner (and
// the native tool, TARVOK_TOOL, where the row compares them) and fails where
// the runner no longer does what the manual says.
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

const differences = [
    {
        item: "A standard stream that was closed (`tarvok game.gba >&-') is /dev/null for Node: the lines written " +
            "there are lost, and the run ends with 0 where the native tool says `write error' and ends with 255.",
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
        item: "A file past 2^53 bytes (8 PiB) ends in `write error' or `fseek error' and 255 where the native " +
            "tool pads it or seeks in it, since Node's file calls take no position past 2^53 - 1.",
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
        item: "Where the bytes of the arguments cannot be had, an argument that holds U+FFFD is refused, with one " +
            "line (`tarvok: argument N holds U+FFFD, which may stand for bytes lost before tarvok.mjs started " +
            "(npx, or no /proc/self/cmdline)') and 255, and no file is opened: where npm starts the command " +
            "(`npx', `npm exec', `npm run'), as npm passes the arguments on as text, and on a system without " +
            "/proc/self/cmdline.  On Linux, run as `node tarvok.mjs' or as the command that `npm install -g' " +
            "installs, the file name, TITLE and CODE reach the program as the bytes given.",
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
        item: "Each run starts Node first: the command finds `node' through PATH (`#!/usr/bin/env node'), and " +
            "where PATH has none it ends as env does, with 127.",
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

// The manual as mandoc renders it, each item of the list under WebAssembly as
// one line.
test("the manual's list under WebAssembly: the table's items, whole, in order", (t) => {
    const rendered = spawnSync("mandoc", ["-T", "ascii", "-O", "width=400", path.join(here, "../../doc/tarvok.1")]);
    if (rendered.error !== undefined) {
        t.skip(`cannot run here: no mandoc (${rendered.error.code}; apt-get install mandoc)`);
        return;
    }
    // Bold and underlined letters are overstruck: a letter, a backspace, another.
    let text = "";
    for (const c of rendered.stdout.toString()) {
        text = c === "\b" ? text.slice(0, -1) : text + c;
    }
    const lines = text.split("\n");
    const from = lines.indexOf("   WebAssembly");
    assert.ok(from >= 0, "the manual has a WebAssembly section");
    const items = [];
    for (const line of lines.slice(from + 1)) {
        if (/^\S/.test(line) || /^ {3}\S/.test(line)) {
            break; // the next section or subsection
        }
        if (line.startsWith("     o   ")) {
            items.push(line.slice(9));
        } else if (line.startsWith("         ") && items.length > 0 && !/^\s*$/.test(line)) {
            items[items.length - 1] += ` ${line.trim()}`;
        }
    }
    const spaced = (text) => text.replace(/\s+/g, " ");
    assert.deepEqual(items.map(spaced), differences.map((row) => spaced(row.item)));
});

for (const [i, row] of differences.entries()) {
    test(`difference ${i + 1}: ${row.item.slice(0, 60)}...`, (t) => row.case(t, row.item));
}
