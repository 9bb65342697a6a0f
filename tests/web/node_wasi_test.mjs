// The shipped tarvok.wasm under Node's own node:wasi, a runtime not the project's, against the native tool.
// node:wasi is given the image's folder pre-opened as ".", the current
// folder, as the README tells another runtime to, and other folders under
// their names for absolute paths. Each case runs the native tool on the same
// bytes and compares the lines, the status and the file afterwards.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/node_wasi_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { WASI } from "node:wasi";

import { image } from "./images.mjs";

const program = new WebAssembly.Module(fs.readFileSync(process.env.TARVOK_WASM));
const nativeTool = path.resolve(process.env.TARVOK_TOOL);

function scratch(name, bytes) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-node-wasi-"));
    fs.writeFileSync(path.join(dir, name), bytes);
    return dir;
}

// node:wasi with the folder pre-opened as "." (or with `preopens`); the status
// as the runtime gives it, the streams as written to files.
function wasiRun(dir, args, preopens = { ".": dir }) {
    const out = path.join(dir, ".out");
    const err = path.join(dir, ".err");
    const outFd = fs.openSync(out, "w");
    const errFd = fs.openSync(err, "w");
    let status;
    try {
        const wasi = new WASI({ version: "preview1", args: ["tarvok", ...args], env: {}, preopens,
                                stdout: outFd, stderr: errFd, returnOnExit: true });
        status = wasi.start(new WebAssembly.Instance(program, wasi.getImportObject()));
    } finally {
        fs.closeSync(outFd);
        fs.closeSync(errFd);
    }
    const result = { out: fs.readFileSync(out, "utf8"), err: fs.readFileSync(err, "utf8"), status };
    fs.rmSync(out);
    fs.rmSync(err);
    return result;
}

function nativeRun(dir, args) {
    const run = spawnSync(nativeTool, args, { cwd: dir });
    return { out: run.stdout.toString("utf8"), err: run.stderr.toString("utf8"), status: run.status };
}

const cases = [
    { what: "a sample image, padded", name: "demo.gba", bytes: image(0x3a123), args: ["demo.gba"] },
    { what: "TITLE and CODE", name: "game.gba", bytes: image(0x10000), args: ["game.gba", "MYGAME", "amge"] },
    { what: "a file too short for a header", name: "short.gba", bytes: image(100), args: ["short.gba"] },
    { what: "a missing file", name: "here.gba", bytes: image(0xc0), args: ["there.gba"] },
];
for (const c of cases) {
    test(`under node:wasi as natively: ${c.what}`, () => {
        const wasiDir = scratch(c.name, c.bytes);
        const nativeDir = scratch(c.name, c.bytes);
        try {
            const wasi = wasiRun(wasiDir, c.args);
            const native = nativeRun(nativeDir, c.args);
            assert.equal(wasi.out, native.out);
            assert.equal(wasi.err, native.err);
            // The tool ends a failure with -1, which node:wasi gives as it is and
            // a shell sees as 255.
            assert.equal(wasi.status, native.status === 255 ? -1 : native.status);
            assert.ok(fs.readFileSync(path.join(wasiDir, c.name)).equals(fs.readFileSync(path.join(nativeDir, c.name))),
                      "the same bytes in the file");
        } finally {
            fs.rmSync(wasiDir, { recursive: true });
            fs.rmSync(nativeDir, { recursive: true });
        }
    });
}

// An absolute path goes to the folder pre-opened under the longest name that
// begins it; without a "." a relative path is taken from "/". The image lies
// in the image folder (deep/demo.gba), another in the other; the lines are the native
// tool's but for the path.
const elsewhere = [
    { preopens: (image, other) => ({ "/": other, "/sandbox": image, ".": other }), arg: "/sandbox/deep/demo.gba" },
    { preopens: (image, other) => ({ "/sandbox/deep": path.join(image, "deep"), "/sandbox": other }),
      arg: "/sandbox/deep/demo.gba" },
    { preopens: (image) => ({ "/": path.join(image, "deep") }), arg: "demo.gba" },
];
for (const c of elsewhere) {
    test(`under node:wasi, from the folders ${Object.keys(c.preopens("", "")).join(", ")}: ${c.arg}`, () => {
        const nativeDir = scratch("demo.gba", image(0x3a123));
        const imageDir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-node-wasi-"));
        const otherDir = scratch("demo.gba", image(0x10000));
        try {
            fs.mkdirSync(path.join(imageDir, "deep"));
            fs.writeFileSync(path.join(imageDir, "deep", "demo.gba"), image(0x3a123));
            const nativeFile = path.join(nativeDir, "demo.gba");
            const native = nativeRun(nativeDir, [nativeFile, "MYGAME", "AMGE"]);
            const run = wasiRun(imageDir, [c.arg, "MYGAME", "AMGE"], c.preopens(imageDir, otherDir));
            assert.equal(run.out, native.out.replaceAll(nativeFile, c.arg));
            assert.equal(run.err, native.err);
            assert.equal(run.status, 0);
            assert.ok(fs.readFileSync(path.join(imageDir, "deep", "demo.gba")).equals(fs.readFileSync(nativeFile)),
                      "the same bytes in the file");
            assert.ok(fs.readFileSync(path.join(otherDir, "demo.gba")).equals(image(0x10000)), "the other untouched");
        } finally {
            for (const folder of [nativeDir, imageDir, otherDir]) {
                fs.rmSync(folder, { recursive: true });
            }
        }
    });
}

// Where node:wasi differs from the system: it takes "lnk/.." by name, as the
// folder the link is in, where the system follows the link first.
test("under node:wasi, a '..' after a linked folder is taken by name", () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-node-wasi-"));
    try {
        fs.mkdirSync(path.join(dir, "real", "sub"), { recursive: true });
        fs.symlinkSync(path.join("real", "sub"), path.join(dir, "lnk"));
        fs.writeFileSync(path.join(dir, "real", "t.gba"), image(0x10000));
        fs.writeFileSync(path.join(dir, "t.gba"), image(0x10000));
        const run = wasiRun(dir, ["lnk/../t.gba", "MYGAME", "AMGE"]);
        assert.equal(run.status, 0, run.err);
        const title = (file) => fs.readFileSync(path.join(dir, file)).subarray(0xa0, 0xb0).toString("latin1");
        assert.equal(title("t.gba"), "MYGAME      AMGE", "node:wasi prepared the file beside the link");
        assert.notEqual(title("real/t.gba"), "MYGAME      AMGE", "the system's lnk/../t.gba is left as it was");
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
});
