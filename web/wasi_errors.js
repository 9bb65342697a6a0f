// The two ways a WASI call ends other than with its result: the program's own
// end (proc_exit), and a system error, which the program is told as its WASI
// number; any other error is a fault of the host and goes on up, out of the run.

import { SUCCESS, wasiErrno } from "./wasi_numbers.js";

// Thrown by proc_exit to end the run; `code` is the status the tool gave.
export class WasiExit extends Error {
    constructor(code) {
        super(`exit ${code}`);
        this.code = code;
    }
}

// A system error as a file system throws it: an Error whose `code` is the
// error's name, as Node's have.
export const systemError = (code, message = code) => Object.assign(new Error(message), { code });
// A system error: the system's (Node's, with its name in `code`) or a file
// system's own, named the same way.
export const isSystemError = (error) => error instanceof Error && /^E[A-Z0-9]+$/.test(error.code ?? "");

// The result of `body()`, SUCCESS where it gives none; a system error that it
// throws becomes its WASI number (EIO for one WASI has no number for).
export function guarded(body) {
    try {
        return body() ?? SUCCESS;
    } catch (error) {
        if (!isSystemError(error)) {
            throw error;
        }
        return wasiErrno[error.code] ?? wasiErrno.EIO;
    }
}
