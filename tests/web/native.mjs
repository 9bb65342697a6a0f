// The native tool (TARVOK_TOOL) on the bytes of an image, under its name, with
// the arguments after the name as given, none for none: what it printed, its
// status (-1 for a failure, as WASI's) and the bytes it left. For the tests
// that hold the page's runs against the native tool's.

import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const tool = path.resolve(process.env.TARVOK_TOOL);

export function nativeRun(name, bytes, ...args) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-native-"));
    try {
        fs.writeFileSync(path.join(dir, name), bytes);
        const run = spawnSync(tool, [name, ...args], { cwd: dir });
        return {
            out: run.stdout.toString("utf8"),
            err: run.stderr.toString("utf8"),
            status: run.status === 255 ? -1 : run.status,
            bytes: fs.readFileSync(path.join(dir, name)),
        };
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}
