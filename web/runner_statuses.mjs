// The Node runner's own exit statuses, where the program cannot run to its
// end: node_main.mjs ends with them, and the manual gives them under EXIT STATUS.

// The program could not start: tarvok.wasm is missing or no program, it asks
// for a call the host lacks, or an argument's bytes were lost. The tool's own
// failure status, for Make and scripts to stop on.
export const CANNOT_START = 255;
// The program stopped on a fault of its own (a trap), as a shell sees a native
// program that aborts: 128 and SIGABRT's 6.
export const PROGRAM_FAULT = 134;
// A fault of the runner, not a result of the tool: sysexits.h's EX_SOFTWARE.
export const RUNNER_FAULT = 70;
