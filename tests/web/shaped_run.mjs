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
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// COMMAND (an array: the program, and what comes before the image's path) run
// on the image NAME (a relative path, its folders made) of BYTES with ARGS
// after it, its standard output in SHAPE (K bytes read, for "bytes"). What the
// reader read and what went to standard error, each as a byte a character
// (latin1), the status as a shell sees it, and the image's bytes after.
export function shapedRun(command, { name, bytes, args = [], shape, k = 0 }) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-shaped-"));
    try {
        const folder = path.join(root, "run");
        const image = path.join(folder, name);
        fs.mkdirSync(path.dirname(image), { recursive: true });
        fs.writeFileSync(image, bytes);
        const run = spawnSync(path.join(here, "shaped_run.sh"), [shape, String(k), root, name, ...command, name, ...args],
                              { cwd: folder });
        assert.equal(run.status, 0, `shaped_run.sh: ${run.stderr}`);
        const read = (file) => fs.readFileSync(path.join(root, file));
        return { out: read("out").toString("latin1"), err: read("err").toString("latin1"),
                 status: Number(read("status")), bytes: fs.readFileSync(image) };
    } finally {
        fs.rmSync(root, { recursive: true, force: true });
    }
}

// GOT as NATIVE: the same bytes read and on standard error, the same status,
// the same image.
export function assertSameRun(got, native, what) {
    assert.equal(got.out, native.out, `${what}: what the reader read`);
    assert.equal(got.err, native.err, `${what}: standard error`);
    assert.equal(got.status, native.status, `${what}: the status`);
    assert.ok(got.bytes.equals(native.bytes), `${what}: the image's bytes`);
}

// The npm package PACKAGE installed with `npm install -g` under DIR, as the
// README has it, npm's prefix and cache DIR's own: the path of its command.
export function npmCommand(dir, npmPackage) {
    const env = { ...process.env, npm_config_prefix: path.join(dir, "prefix"),
                  npm_config_cache: path.join(dir, "cache"), npm_config_offline: "true" };
    const run = spawnSync("npm", ["install", "-g", "--no-audit", "--no-fund", path.resolve(npmPackage)],
                          { cwd: dir, env });
    assert.equal(run.status, 0, `npm install -g: ${run.stderr}`);
    return path.join(dir, "prefix", "bin", "tarvok");
}
