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
import { RUNNER_LINES, runnerLine } from "./runner_lines.mjs";
import { createWasiHost } from "./wasi_host.js";

// One of the runner's own lines, and its status: ended there, or when Node
// has written what the program wrote before it.
function said(line, ...values) {
    process.stderr.write(runnerLine(line, ...values));
    process.exitCode = line.status;
}
function stop(line, ...values) {
    said(line, ...values);
    process.exit();
}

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
    stop(RUNNER_LINES.argumentLost, given.refused);
}

// The program beside this file. Missing, unreadable or not a program: one
// line, and the status of a failed run.
let module;
try {
    module = new WebAssembly.Module(fs.readFileSync(new URL("./tarvok.wasm", import.meta.url)));
} catch (error) {
    stop(RUNNER_LINES.cannotLoad, error.message.split("\n")[0]);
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
    stop(RUNNER_LINES.cannotStart, String(error.message).split("\n")[0]);
}
try {
    process.exitCode = host.run(instance);
} catch (error) {
    if (error instanceof WebAssembly.RuntimeError) {
        // The program's own fault (a trap: an abort, a bad access): it stopped
        // there, as a native program that aborts, whose status a shell sees
        // as 134.
        said(RUNNER_LINES.programFault, error.message);
    } else {
        // A fault of this runner, not a result of the tool: said as one, with a
        // status of its own, never as the tool's.
        said(RUNNER_LINES.runnerFault, error.stack ?? error);
    }
}
