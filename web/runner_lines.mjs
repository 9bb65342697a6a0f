// The Node runner's own lines on standard error, one for each way the program
// cannot run to its end: node_main.mjs prints them from here, with the status
// each goes with, and the manual's EXIT STATUS quotes them.

import { CANNOT_START, PROGRAM_FAULT, RUNNER_FAULT } from "./runner_statuses.mjs";

// Each line's printf-style format (%d the argument's number, from 1; %s the
// reason, an error's message) and the status the runner ends with after it.
export const RUNNER_LINES = Object.freeze({
    argumentLost: {
        format: "tarvok: argument %d holds U+FFFD, which may stand for bytes lost before tarvok.mjs started " +
                "(npx, or no /proc/self/cmdline)",
        status: CANNOT_START,
    },
    cannotLoad: { format: "tarvok: cannot load tarvok.wasm: %s", status: CANNOT_START },
    cannotStart: { format: "tarvok: cannot start tarvok.wasm: %s", status: CANNOT_START },
    programFault: { format: "tarvok: the program stopped on a fault: %s", status: PROGRAM_FAULT },
    runnerFault: { format: "tarvok: internal error of tarvok.mjs, not of the image: %s", status: RUNNER_FAULT },
});

// LINE with its conversions filled by VALUES in order, and its line break.
export function runnerLine(line, ...values) {
    let next = 0;
    return `${line.format.replace(/%[ds]/g, () => String(values[next++]))}\n`;
}
