// The Node runner (tarvok.mjs) and the npm package's command, against the
// native tool where both run: the runner's own failures, where its paths go,
// and its standard output. A missing or unreadable tarvok.wasm (one line, 255),
// a fault of the runner (a message that says so, 70); paths taken as the
// native tool (TARVOK_TOOL) takes them, from current folders that a path's text
// cannot name; the report written as the native tool writes it, through the
// runner and the npm package's command, to readers that stop early and to the
// image itself. The README's npm lines are the docs tests'
// (tests/docs/run_npm_lines.sh).
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_TOOL=.../tarvok TARVOK_NPM_PACKAGE=.../tarvok-<version>.tgz \
//        node --test tests/web/node_runner_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { createWasiHost } from "../../web/wasi_host.js";
import { memoryImage } from "../../web/memory_image.js";
import { image } from "./images.mjs";
import { faultyProgram, trappingProgram, unlinkableProgram } from "./programs.mjs";
import { argumentBytes } from "../../web/node_arguments.mjs";
import {
    assertSameRead, assertSameRun, canTrace, npmEnvironment, npmForTests, npxCommand, npxRefusal, shapedRun,
} from "./shaped_run.mjs";

const runner = path.resolve(process.env.TARVOK_RUNNER ?? "");
const nativeTool = path.resolve(process.env.TARVOK_TOOL ?? "");

function scratch() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-runner-"));
}
// The runner copied into DIR, beside what `program` puts there as tarvok.wasm.
function runnerIn(dir, program) {
    fs.copyFileSync(runner, path.join(dir, "tarvok.mjs"));
    program?.(path.join(dir, "tarvok.wasm"));
    const run = spawnSync(process.execPath, [path.join(dir, "tarvok.mjs"), "game.gba"], { cwd: dir });
    return { out: run.stdout.toString(), err: run.stderr.toString(), status: run.status };
}

test("without tarvok.wasm beside it: one line, status 255", () => {
    const dir = scratch();
    try {
        const run = runnerIn(dir);
        assert.equal(run.status, 255);
        assert.equal(run.out, "");
        assert.match(run.err, /^tarvok: cannot load tarvok\.wasm: ENOENT: [^\n]*\n$/);
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
});

test("a tarvok.wasm that cannot be read, is no program, or cannot start: one line, status 255", () => {
    for (const [what, program, message] of [
        ["a folder", (file) => fs.mkdirSync(file), /^tarvok: cannot load tarvok\.wasm: EISDIR/],
        ["no program", (file) => fs.writeFileSync(file, "not WebAssembly"),
         /^tarvok: cannot load tarvok\.wasm: .*WebAssembly/],
        ["a call the host lacks", (file) => fs.writeFileSync(file, unlinkableProgram()),
         /^tarvok: cannot start tarvok\.wasm: .*sock_accept/],
    ]) {
        const dir = scratch();
        try {
            const run = runnerIn(dir, program);
            assert.equal(run.status, 255, what);
            assert.equal(run.err.split("\n").length, 2, `${what}: one line`);
            assert.match(run.err, message, what);
        } finally {
            fs.rmSync(dir, { recursive: true });
        }
    }
});

test("a fault of the runner: said as its own, status 70", () => {
    const dir = scratch();
    try {
        const run = runnerIn(dir, (file) => fs.writeFileSync(file, faultyProgram()));
        assert.equal(run.status, 70);
        assert.match(run.err, /^tarvok: internal error of tarvok\.mjs, not of the image: RangeError/);
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
});

test("a trap inside tarvok.wasm: the program's fault, in one line, status 134", () => {
    const dir = scratch();
    try {
        const run = runnerIn(dir, (file) => fs.writeFileSync(file, trappingProgram()));
        assert.equal(run.status, 134);
        assert.equal(run.out, "");
        assert.match(run.err, /^tarvok: the program stopped on a fault: unreachable[^\n]*\n$/);
        assert.doesNotMatch(run.err, /tarvok\.mjs/, "not blamed on the runner");
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
});

// The layout of a case, made and run by bash in ROOT (dash cannot enter a
// folder deeper than PATH_MAX, nor can node:fs reach one): each of STEPS
// (printf formats, for a name's bytes) made and entered in turn, the image
// copied to PATH from there, the current folder removed where `removed` says,
// COMMAND run with PATH, TITLE and CODE, and the image copied back to
// ROOT/after.gba. What it printed, with ROOT as <root>, and its status.
function runIn(root, { steps, path: given, removed = false }, command) {
    const template = path.join(root, "template.gba");
    fs.writeFileSync(template, image(0x3a123));
    const script = [
        'template=$1 removed=$2 n=$3; shift 3',
        'while [ "$n" -gt 0 ]; do step=$(printf "$1"); mkdir -- "$step" && cd -- "$step" || exit 99; shift; ' +
            'n=$((n - 1)); done',
        'file=$1; shift',
        'mkdir -p -- "$(dirname -- "$file")" && cp -- "$template" "$file" || exit 99',
        'if [ "$removed" = yes ]; then rmdir -- "$PWD" || exit 99; fi',
        '"$@" "$file" MYGAME AMGE; status=$?',
        'cp -- "$file" "${template%/*}/after.gba" || exit 99',
        'exit $status',
    ].join("\n");
    const file = typeof given === "function" ? given(root) : given;
    const run = spawnSync("bash", ["-c", script, "bash", template, removed ? "yes" : "no", String(steps.length),
                                 ...steps, file, ...command], { cwd: root });
    // Read byte for byte (a name may be in Latin-1), and so ROOT's own bytes,
    // which hold UTF-8 where TMPDIR does.
    const shown = (bytes) => bytes.toString("latin1").replaceAll(Buffer.from(root).toString("latin1"), "<root>");
    return { out: shown(run.stdout), err: shown(run.stderr), status: run.status,
             bytes: fs.readFileSync(path.join(root, "after.gba")) };
}

// Where the old runner joined a relative path to the current folder's text.
// The native tool and the runner each run on a layout of their own, and must
// print, end and write the same.
const long = (letter) => letter.repeat(200);
const deep = (letter, count) => Array.from({ length: count }, () => long(letter));
const places = [
    { what: "a relative path that fits PATH_MAX, but not after the current folder's path",
      steps: deep("a", 3), path: [...deep("b", 19), "game.gba"].join("/") },
    { what: "a current folder deeper than PATH_MAX", steps: deep("c", 25), path: "game.gba" },
    { what: "a removed current folder, with an absolute path", steps: ["gone"], removed: true,
      path: (root) => path.join(root, "game.gba") },
    { what: "a current folder named in Latin-1 bytes", steps: ["caf\\351"], path: "game.gba" },
    { what: "a path through '..' from the current folder", steps: ["in", "sub"], path: "../../game.gba" },
];
for (const c of places) {
    test(`as the native tool: ${c.what}`, () => {
        const [native, node] = [[nativeTool], [process.execPath, runner]].map((command) => {
            const root = scratch();
            try {
                return runIn(root, c, command);
            } finally {
                spawnSync("rm", ["-rf", root]); // node:fs cannot reach past PATH_MAX
            }
        });
        assert.equal(native.status, 0, `the native tool: ${native.err}`);
        assert.equal(node.out, native.out);
        assert.equal(node.err, native.err);
        assert.equal(node.status, native.status);
        assert.ok(node.bytes.equals(native.bytes), "the same bytes in the file");
    });
}

// The report as the native tool writes it where standard output is no
// terminal: all of it in one write as the run ends, so that a reader that
// stops after the first line or byte, or at "argv", has stopped after the
// whole report was written, and the image opened to append gets it after its
// padding. A path that makes the report longer than wasi-libc's own buffer
// (1024 bytes), and shorter than glibc's (4096), keeps it whole as well.
const npm = npmForTests(process.env.TARVOK_NPM_PACKAGE);

const reports = [
    { what: "a sample image", name: "game.gba", longer: 0, under: 4096 },
    { what: "a report over 1,024 bytes (a long path)", longer: 1024, under: 4096,
      name: [...Array.from({ length: 6 }, () => "d".repeat(200)), "game.gba"].join("/") },
    // Its first 4,096 bytes written at the TITLE line, before the padding: the
    // image opened to append grows by them first.
    { what: "a report over 4,096 bytes (a path of 4,064 bytes)", longer: 4096, under: 8192,
      name: [...Array.from({ length: 20 }, () => "d".repeat(200)), `${"g".repeat(40)}.gba`].join("/") },
    { what: "a report of some 8,000 bytes (an open that fails on a path past PATH_MAX)", longer: 8000, under: 8500,
      name: "game.gba", path: `${"./".repeat(3995)}game.gba`, fails: true },
];
const readers = [
    { what: "| head -n1", shape: "line", early: true },
    { what: "| head -c1", shape: "bytes", k: 1, early: true },
    { what: "| grep -q argv", shape: "grep", early: true },
    { what: ">> the image", shape: "append" },
];
for (const c of reports) {
    const run = { name: c.name, path: c.path, bytes: image(0x3a123) };
    test(`${c.what}: the native tool's report is as long as the cases below need`, () => {
        const report = shapedRun([nativeTool], { ...run, shape: "file" }).out;
        assert.ok(report.length > c.longer && report.length < c.under, `a report of ${report.length} bytes`);
    });
    for (const reader of readers) {
        test(`${c.what}, ${reader.what}: the runner and the npm package's command as the native tool`, () => {
            const given = { ...run, ...reader };
            const native = shapedRun([nativeTool], given);
            const same = reader.early && c.longer >= 4096 ? assertSameRead : assertSameRun;
            if (same === assertSameRun) {
                assert.equal(native.status, c.fails ? 255 : 0, native.err);
            }
            same(shapedRun([process.execPath, runner], given), native, "the runner");
            same(shapedRun([npm.tool], given), native, "the npm package's command");
        });
    }
}

// Each write on standard output, as strace sees the system's calls, that of
// the native tool and of the runner, to a file: the same sizes, in the same
// order, for reports of one block and of two (glibc's: 4,096 bytes, then the
// rest).
test("each write of the report, as the native tool's: blocks of 4,096 bytes, then the rest", (t) => {
    if (!canTrace) {
        t.skip("strace cannot run here");
        return;
    }
    for (const c of reports) {
        const given = { name: c.name, path: c.path, bytes: image(0x3a123), args: ["MYGAME", "AMGE"], shape: "traced" };
        const native = shapedRun([nativeTool], given).writes;
        assert.deepEqual(shapedRun([process.execPath, runner], given).writes, native, `${c.what}: the writes`);
        assert.equal(native.length, c.longer >= 4096 ? 2 : 1, `${c.what}: the native tool's writes`);
    }
});

// Names, TITLE and CODE as bytes that are not UTF-8, which Node's own
// arguments hold as U+FFFD: the runner and the npm package's command open the
// file named and write what was given, as the native tool, and the file of the
// U+FFFD spelling beside it is left as it was (shapedRun). Under npx the bytes
// are gone before the runner starts: an argument that holds U+FFFD is refused.
const bytes = (text) => Buffer.from(text, "latin1");
const asBytes = [
    { what: "a name in Latin-1", name: bytes("caf\xe9.gba"), args: ["MYGAME", "AMGE"] },
    { what: "a name in Latin-1, without TITLE", name: bytes("caf\xe8.gba"), args: [] },
    { what: "a folder of bytes 0xFE and 0xFF", name: bytes("\xfe\xff/game.gba"), args: ["MYGAME", "AMGE"] },
    { what: "a name of a lone lead byte and an overlong '/'", name: bytes("\xe2\x82-\xc0\xaf.gba"), args: [] },
    { what: "a name that holds U+FFFD itself", name: bytes("caf\xef\xbf\xbd.gba"), args: ["MYGAME", "AMGE"] },
    { what: "TITLE and CODE in Latin-1 and with a surrogate", name: "game.gba",
      args: [bytes("\xe9t\xe9"), bytes("abc\xed\xa0\x80")] },
    { what: "TITLE of 12 bytes that are not UTF-8, CODE that is", name: "game.gba",
      args: [bytes("\xff".repeat(12)), "é"] },
];
for (const c of asBytes) {
    test(`as the native tool, ${c.what}: the file named, the bytes given`, () => {
        const given = { name: c.name, bytes: image(0x3a123), args: c.args, shape: "file" };
        const native = shapedRun([nativeTool], given);
        assert.equal(native.status, 0, native.err);
        assertSameRun(shapedRun([process.execPath, runner], given), native, "the runner");
        assertSameRun(shapedRun([npm.tool], given), native, "the npm package's command");
    });
}

test("under npx: an argument that holds U+FFFD refused, in one line, status 255, no file touched", () => {
    const npx = npxCommand(process.env.TARVOK_NPM_PACKAGE);
    const env = npmEnvironment(npm.folder);
    for (const [name, args, n] of [
        [bytes("caf\xe9.gba"), ["MYGAME", "AMGE"], 1],
        [bytes("caf\xef\xbf\xbd.gba"), ["MYGAME", "AMGE"], 1],
        ["game.gba", ["MYGAME", bytes("AM\xc9")], 3],
    ]) {
        const kept = image(0x3a123);
        const run = shapedRun(npx, { name, bytes: kept, args, shape: "file", env });
        assert.equal(run.err, npxRefusal(n), `${name}: standard error`);
        assert.equal(run.out, "", `${name}: standard output`);
        assert.equal(run.status, 255, `${name}: the status`);
        assert.ok(run.bytes.equals(kept), `${name}: the image left as it was`);
    }
    // Arguments that are UTF-8 reach it whole: it runs as the native tool.
    const given = { name: "café.gba", bytes: image(0x3a123), args: ["ÉTÉ", "AMGE"], shape: "file" };
    assertSameRun(shapedRun(npx, { ...given, env }), shapedRun([nativeTool], given), "npx");
});

// Where the process's command line cannot be read, or is not the one Node
// decoded, or npm started the runner: Node's text, and U+FFFD refused.
test("the arguments' bytes: from the command line where it holds them, else Node's text", () => {
    const argv = ["/usr/bin/node", "/x/tarvok.mjs", "caf\u{FFFD}.gba", "MYGAME"];
    const line = Buffer.concat([bytes("node\0--stack-size=900\0/x/tarvok.mjs\0caf\xe9.gba\0MYGAME\0")]);
    const hex = (got) => got.args?.map((arg) => arg.toString("hex")) ?? got;
    assert.deepEqual(hex(argumentBytes(argv, line, {})), ["caf\xe9.gba", "MYGAME"].map((a) => bytes(a).toString("hex")));
    for (const [what, commandLine, environment] of [
        ["no command line", null, {}],
        ["another command line", bytes("node\0/x/tarvok.mjs\0other.gba\0MYGAME\0"), {}],
        ["a command line of fewer entries", bytes("MYGAME\0"), {}],
        ["under npm", line, { npm_command: "exec" }],
    ]) {
        assert.deepEqual(argumentBytes(argv, commandLine, environment), { refused: 1 }, what);
        const plain = ["/usr/bin/node", "/x/tarvok.mjs", "café.gba", ""];
        assert.deepEqual(hex(argumentBytes(plain, commandLine, environment)),
                         [Buffer.from("café.gba").toString("hex"), ""], `${what}: UTF-8 as Node decoded it`);
    }
});

// The program's own fd_write calls on standard output, under the host with
// this build's tarvok.wasm and the page's in-memory image: off a terminal one,
// which holds the whole report, however it ends and however long its path,
// also on a device that is no terminal (/dev/null, as node_files.mjs tells
// it); on a terminal one a line, as glibc writes a line-buffered stream.
test("the program's writes on standard output: one for the report, or one a line on a terminal", () => {
    const program = new WebAssembly.Module(fs.readFileSync(path.join(path.dirname(runner), "tarvok.wasm")));
    const long = `${"x".repeat(1500)}.gba`;
    const cases = [
        { what: "padded", name: "game.gba", bytes: image(0x3a123), lines: 5 },
        { what: "a long path", name: long, bytes: image(0x10000), lines: 4 },
        { what: "head broken", name: "game.gba", bytes: image(0x10000, { broken: true }), lines: 5 },
        { what: "too short", name: "game.gba", bytes: image(100), lines: 3 },
        { what: "not found", name: "game.gba", bytes: image(0x10000), path: "other.gba", lines: 2 },
        { what: "padded, on a terminal", name: "game.gba", bytes: image(0x3a123), lines: 5,
          stdio: { tty: true, type: "character" } },
        { what: "padded, on a device that is no terminal", name: "game.gba", bytes: image(0x3a123), lines: 5,
          stdio: { tty: false, type: "character" } },
    ];
    for (const c of cases) {
        const out = [];
        const { files } = memoryImage(c.name, c.bytes, c.bytes.length, out, []);
        const stdio = c.stdio ? () => c.stdio : files.stdio;
        const host = createWasiHost([Buffer.from("tarvok"), Buffer.from(c.path ?? c.name)], [], { ...files, stdio });
        const wasi = host.imports.wasi_snapshot_preview1;
        const fdWrite = wasi.fd_write;
        let writes = 0;
        wasi.fd_write = (fd, ...rest) => {
            writes += fd === 1 ? 1 : 0;
            return fdWrite(fd, ...rest);
        };
        host.run(new WebAssembly.Instance(program, host.imports));
        const lines = Buffer.concat(out).toString("latin1").split(/(?<=\n)/);
        assert.equal(lines.length, c.lines, `${c.what}: the report's lines`);
        const tty = c.stdio?.tty === true;
        assert.equal(writes, tty ? c.lines : 1, `${c.what}: the program's writes`);
        assert.deepEqual(out.map((part) => Buffer.from(part).toString("latin1")), tty ? lines : [lines.join("")],
                         `${c.what}: what each write held`);
    }
});

// Standard output a device that is no terminal, through the runner and as
// the native tool: /dev/null takes the report; /dev/full refuses it, and the
// tool says so on standard error and fails, its image prepared all the same.
test("standard output on /dev/null or /dev/full: the runner as the native tool", () => {
    for (const device of ["/dev/null", "/dev/full"]) {
        const [native, node] = [[nativeTool], [process.execPath, runner]].map((command) => {
            const dir = scratch();
            const out = fs.openSync(device, "w");
            try {
                fs.writeFileSync(path.join(dir, "game.gba"), image(0x3a123));
                const run = spawnSync(command[0], [...command.slice(1), "game.gba", "MYGAME", "AMGE"],
                                      { cwd: dir, stdio: ["ignore", out, "pipe"] });
                return { err: run.stderr.toString(), status: run.status, bytes: fs.readFileSync(path.join(dir, "game.gba")) };
            } finally {
                fs.closeSync(out);
                fs.rmSync(dir, { recursive: true });
            }
        });
        assert.equal(node.err, native.err, `${device}: standard error`);
        assert.equal(node.status, native.status, `${device}: the status`);
        assert.ok(node.bytes.equals(native.bytes), `${device}: the image's bytes`);
        assert.equal(native.bytes.length, 0x40000, `${device}: the image padded`);
    }
});
