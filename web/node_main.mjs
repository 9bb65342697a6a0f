#!/usr/bin/env node
// tarvok on Node: `node tarvok.mjs game.gba [TITLE] [CODE]` runs tarvok.wasm,
// which lies beside this file, as the native tool runs: the same arguments, the
// same bytes on standard output and standard error, the same status (255 for a
// failure). Paths go to the system as the tool gives them, relative ones for
// the system to take from the current folder, so they open what they would open
// for the native tool (node_files.mjs). The build bundles the WASI host into this
// file.

import fs from "node:fs";

import { argumentBytes } from "./node_arguments.mjs";
import { nodeFiles } from "./node_files.mjs";
import { CANNOT_START, PROGRAM_FAULT, RUNNER_FAULT } from "./runner_statuses.mjs";
import { createWasiHost } from "./wasi_host.js";

// Node itself ignores SIGPIPE and SIGXFSZ: a reader that has gone and a
// file-size limit show as failed writes, which the tool reports.

// The arguments as the system gave them (node_arguments.mjs); one whose bytes
// were lost before this file started is refused, before any file is opened.
let commandLine = null;
try {
    commandLine = fs.readFileSync("/proc/self/cmdline");
} catch {
    // Not Linux: Node's own decoding is all there is.
}
const given = argumentBytes(process.argv, commandLine, process.env);
if (given.refused !== undefined) {
    process.stderr.write(`tarvok: argument ${given.refused} holds U+FFFD, which may stand for bytes lost before ` +
                         "tarvok.mjs started (npx, or no /proc/self/cmdline)\n");
    process.exit(CANNOT_START);
}

// The program beside this file. Missing, unreadable or not a program: one
// line, and the status of a failed run.
let module;
try {
    module = new WebAssembly.Module(fs.readFileSync(new URL("./tarvok.wasm", import.meta.url)));
} catch (error) {
    process.stderr.write(`tarvok: cannot load tarvok.wasm: ${error.message.split("\n")[0]}\n`);
    process.exit(CANNOT_START);
}
// Ready to run: the host over this system, and the program linked to it. A
// program that asks for a call the host lacks, or a standard stream that
// cannot be looked at, cannot start: one line, and 255 as well.
let host;
let instance;
try {
    host = createWasiHost([Buffer.from("tarvok"), ...given.args], [], nodeFiles());
    instance = new WebAssembly.Instance(module, host.imports);
} catch (error) {
    process.stderr.write(`tarvok: cannot start tarvok.wasm: ${String(error.message).split("\n")[0]}\n`);
    process.exit(CANNOT_START);
}
try {
    process.exitCode = host.run(instance);
} catch (error) {
    if (error instanceof WebAssembly.RuntimeError) {
        // The program's own fault (a trap: an abort, a bad access): it stopped
        // there, as a native program that aborts, whose status a shell sees
        // as 134.
        process.stderr.write(`tarvok: the program stopped on a fault: ${error.message}\n`);
        process.exitCode = PROGRAM_FAULT;
    } else {
        // A fault of this runner, not a result of the tool: said as one, with a
        // status of its own, never as the tool's.
        process.stderr.write(`tarvok: internal error of tarvok.mjs, not of the image: ${error.stack ?? error}\n`);
        process.exitCode = RUNNER_FAULT;
    }
}
