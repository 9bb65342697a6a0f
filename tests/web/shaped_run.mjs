// Runs of a tarvok command with its standard output in the shapes a shell
// gives it (shaped_run.sh: a file, a pipe whose reader stops early or was gone
// before the run, the image itself opened to append), each in a folder of its
// own with the image under its name, and the npm package's command installed
// as a user installs it: for the tests that hold the Node runner and that
// command to the native tool, byte for byte.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The bytes of a name or an argument given as text (UTF-8) or as bytes.
export const bytesOf = (given) => Buffer.from(given);
// Whether BYTES are UTF-8, as Node would decode them back.
const isUtf8 = (bytes) => Buffer.from(bytes.toString("utf8")).equals(bytes);

// COMMAND (an array: the program, and what comes before the image's path) run
// on the image NAME (a relative path, its folders made) of BYTES, or given PATH
// in its place, with ARGS after it, its standard output in SHAPE (K bytes read, for "bytes"); NAME and
// ARGS as text or as bytes. Where NAME is not UTF-8, a file named by what Node
// would make of it (each sequence that is not UTF-8 as U+FFFD) stands beside
// it, and must be left as it was. What the reader read and what went to
// standard error, each as a byte a character (latin1), the status as a shell
// sees it, and the image's bytes after; for "traced", the count of each write
// on standard output. ENV: the command's environment.
export function shapedRun(command, { name, path: named = name, bytes, args = [], shape, k = 0, env = process.env }) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-shaped-"));
    const folder = path.join(root, "run");
    // The image and its twin are reached from the run folder, as the command
    // reaches them: a name of some 4,000 bytes fits PATH_MAX there, but not
    // after a long TMPDIR.
    const inFolder = (work) => {
        const back = process.cwd();
        process.chdir(folder);
        try {
            return work();
        } finally {
            process.chdir(back);
        }
    };
    try {
        fs.mkdirSync(folder);
        const given = bytesOf(name);
        const twin = isUtf8(given) ? null : Buffer.from(given.toString("utf8"));
        const twinBytes = Buffer.from(bytes).reverse();
        inFolder(() => {
            for (const [file, content] of [[given, bytes], [twin, twinBytes]].filter(([file]) => file !== null)) {
                const slash = file.lastIndexOf("/");
                if (slash > 0) {
                    fs.mkdirSync(file.subarray(0, slash), { recursive: true });
                }
                fs.writeFileSync(file, content);
            }
        });
        const words = [given, ...command.map(bytesOf), bytesOf(named), ...args.map(bytesOf)].map((word) => word.toString("hex"));
        const run = spawnSync(path.join(here, "shaped_run.sh"), [shape, String(k), root, ...words], { cwd: folder, env });
        assert.equal(run.status, 0, `shaped_run.sh: ${run.stderr}`);
        if (twin !== null) {
            assert.ok(inFolder(() => fs.readFileSync(twin)).equals(twinBytes), `${command.join(" ")}: the file of the U+FFFD spelling`);
        }
        const read = (file) => fs.readFileSync(path.join(root, file));
        return { out: read("out").toString("latin1"), err: read("err").toString("latin1"),
                 status: Number(read("status")), bytes: inFolder(() => fs.readFileSync(given)),
                 writes: shape === "traced" ? writesOf(read("trace").toString("latin1")) : undefined };
    } finally {
        spawnSync("rm", ["-rf", root]); // node:fs cannot reach past PATH_MAX
    }
}

// Whether strace runs here, for the shape "traced".
export const canTrace = spawnSync("strace", ["-o", "/dev/null", "true"]).status === 0;
// The count that each write on standard output took, from strace's TRACE.
const writesOf = (trace) => trace.split("\n").filter((line) => /^\d+ +writev?\(1, /.test(line))
    .map((line) => Number(/= (-?\d+)[^=]*$/.exec(line)[1]));

// GOT as NATIVE: the same bytes read and on standard error, the same status,
// the same image.
export function assertSameRun(got, native, what) {
    assert.equal(got.out, native.out, `${what}: what the reader read`);
    assert.equal(got.err, native.err, `${what}: standard error`);
    assert.equal(got.status, native.status, `${what}: the status`);
    assert.ok(got.bytes.equals(native.bytes), `${what}: the image's bytes`);
}

// GOT as NATIVE for a report past one block whose reader stops early: whether
// the reader is gone before the second write is a race for both tools, which
// shows in the status and on standard error; what was read and the image are
// the same.
export function assertSameRead(got, native, what) {
    assert.equal(got.out, native.out, `${what}: what the reader read`);
    assert.ok(got.bytes.equals(native.bytes), `${what}: the image's bytes`);
}

// npx running the npm package PACKAGE, as a word list for shapedRun, and the
// line with which the runner refuses argument N there when it holds U+FFFD.
export const npxCommand = (npmPackage) => ["npx", "--yes", `--package=${path.resolve(npmPackage)}`, "tarvok"];
export const npxRefusal = (n) => `tarvok: argument ${n} holds U+FFFD, which may stand for bytes lost before ` +
    "tarvok.mjs started (npx, or no /proc/self/cmdline)\n";

// npm's environment with its prefix and cache under DIR, offline.
export const npmEnvironment = (dir) => ({ ...process.env, npm_config_prefix: path.join(dir, "prefix"),
                                          npm_config_cache: path.join(dir, "cache"), npm_config_offline: "true" });

// The npm package PACKAGE installed with `npm install -g` under DIR, as the
// README has it, npm's prefix and cache DIR's own: the path of its command.
export function npmCommand(dir, npmPackage) {
    const env = npmEnvironment(dir);
    const run = spawnSync("npm", ["install", "-g", "--no-audit", "--no-fund", path.resolve(npmPackage)],
                          { cwd: dir, env });
    assert.equal(run.status, 0, `npm install -g: ${run.stderr}`);
    return path.join(dir, "prefix", "bin", "tarvok");
}

// The npm package PACKAGE installed as npmCommand has it, once for a test
// file's cases, and removed after them: {folder, tool}, filled in as they
// start.
export function npmForTests(npmPackage) {
    const installed = {};
    before(() => {
        installed.folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-npm-"));
        installed.tool = npmCommand(installed.folder, npmPackage);
    });
    after(() => fs.rmSync(installed.folder, { recursive: true, force: true }));
    return installed;
}
