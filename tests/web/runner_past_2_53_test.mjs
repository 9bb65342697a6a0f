// The Node runner on a file past 2^53 bytes, against the native tool.
// A case of its own, which ctest shows as skipped where this machine cannot
// make one.
//
// usage: TARVOK_RUNNER=.../tarvok.mjs TARVOK_TOOL=.../tarvok node --test tests/web/runner_past_2_53_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { image } from "./images.mjs";

const runner = path.resolve(process.env.TARVOK_RUNNER ?? "");
const nativeTool = path.resolve(process.env.TARVOK_TOOL ?? "");

// A sparse file of 2^53 + 0x123 bytes, on tmpfs (ext4 cannot hold one): node:fs
// would take the padding's position as the current offset and write over the
// header. The runner refuses the write: `write error`, 255, the size as it
// was; the bytes before the end are what the native tool leaves there.
test("a file past 2^53 bytes: its padding refused, never written at the start", (t) => {
    const size = 2n ** 53n + 0x123n;
    const shm = "/dev/shm";
    let root;
    try {
        root = fs.mkdtempSync(path.join(shm, "tarvok-runner-"));
    } catch (error) {
        t.skip(`no sparse file of 2^53 bytes here: no folder on ${shm} (${error.code})`);
        return;
    }
    try {
        const files = ["native.gba", "node.gba"].map((name) => path.join(root, name));
        for (const file of files) {
            fs.writeFileSync(file, image(0x3a123));
            const grown = spawnSync("truncate", ["-s", String(size), file]);
            if (grown.status !== 0) {
                t.skip(`no sparse file of 2^53 bytes here: ${grown.stderr.toString().trim()}`);
                return;
            }
        }
        const native = spawnSync(nativeTool, [files[0], "MYGAME", "AMGE"]);
        const node = spawnSync(process.execPath, [runner, files[1], "MYGAME", "AMGE"]);
        const nativeLines = native.stdout.toString().replaceAll(files[0], files[1]).split("\n");
        assert.equal(nativeLines.at(-3), "size fix $20000000000123 -> $20000000010000 ", "the native tool pads");
        assert.equal(node.stdout.toString(), `${nativeLines.slice(0, -3).join("\n")}\n`, "all but the size line");
        assert.equal(node.stderr.toString(), "write error\n");
        assert.equal(node.status, 255);
        assert.equal(fs.statSync(files[1], { bigint: true }).size, size, "the size as it was");
        const start = (file) => {
            const fd = fs.openSync(file, "r");
            try {
                const bytes = Buffer.alloc(0x3a123);
                fs.readSync(fd, bytes, 0, bytes.length, 0);
                return bytes;
            } finally {
                fs.closeSync(fd);
            }
        };
        assert.ok(start(files[1]).equals(start(files[0])), "the first bytes as the native tool leaves them");
    } finally {
        fs.rmSync(root, { recursive: true });
    }
});
