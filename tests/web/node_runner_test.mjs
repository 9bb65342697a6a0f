// The Node runner's own failures, and the README's npm lines as copied: a
// missing or unreadable tarvok.wasm (one line, 255), a fault of the runner (a
// message that says so, 70), and the npm package installed and run by npx.
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_NPM_PACKAGE=.../tarvok-<version>.tgz TARVOK_README=README.md \
//        TARVOK_SAMPLE_GENERATOR=.../make_sample_image node --test tests/web/node_runner_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { faultyProgram, trappingProgram } from "./programs.mjs";

const runner = process.env.TARVOK_RUNNER;
const here = path.dirname(fileURLToPath(import.meta.url));

function scratch() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-runner-"));
}
function sample(file) {
    const made = spawnSync(process.env.TARVOK_SAMPLE_GENERATOR, [file]);
    assert.equal(made.status, 0, made.stderr.toString());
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

test("a tarvok.wasm that cannot be read, or is no program: one line, status 255", () => {
    for (const [what, program, message] of [
        ["a folder", (file) => fs.mkdirSync(file), /EISDIR/],
        ["no program", (file) => fs.writeFileSync(file, "not WebAssembly"), /WebAssembly/],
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

// The README's lines, each run as a user copies it, in a folder with the
// package and a sample image; the global prefix and npm's cache are the test's.
test("the README's npm lines, as copied", () => {
    const lines = spawnSync(path.join(here, "../docs/doc_file.sh"), [process.env.TARVOK_README, "npm"])
        .stdout.toString().trim().split("\n");
    assert.equal(lines.length, 2);
    const dir = scratch();
    try {
        const env = { ...process.env, npm_config_prefix: path.join(dir, "prefix"),
                      npm_config_cache: path.join(dir, "cache"), npm_config_offline: "true",
                      PATH: `${path.join(dir, "prefix", "bin")}:${process.env.PATH}` };
        fs.copyFileSync(process.env.TARVOK_NPM_PACKAGE, path.join(dir, path.basename(process.env.TARVOK_NPM_PACKAGE)));
        for (const line of lines) {
            sample(path.join(dir, "game.gba"));
            const run = spawnSync("sh", ["-ec", line], { cwd: dir, env });
            const out = run.stdout.toString();
            assert.equal(run.status, 0, `${line}\n${run.stderr}`);
            assert.ok(out.endsWith("TITLE='MYGAME      ' CODE='AMGE'\nsize fix $3A123 -> $40000 \ndone\n"), `${line}\n${out}`);
            assert.equal(fs.statSync(path.join(dir, "game.gba")).size, 0x40000, line);
        }
        assert.ok(fs.lstatSync(path.join(dir, "prefix", "bin", "tarvok")).isSymbolicLink(), "the command installed");
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
});
