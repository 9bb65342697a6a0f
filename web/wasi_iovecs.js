// The read and write loops of fd_read and fd_write, over the buffers that the
// program's iovecs name: what a call moves when the file system takes or
// gives less than asked, or fails midway. A system error after some bytes
// stops the call with their count, and is left for the next call, as POSIX
// has it; with none moved it is the call's result. Any other error goes on up.

import { isSystemError, systemError } from "./wasi_errors.js";

// BUFFERS without their first COUNT bytes: what a short write left.
function after(buffers, count) {
    const rest = [];
    let skip = count;
    for (const buffer of buffers) {
        if (skip < buffer.length) {
            rest.push(buffer.subarray(skip));
        }
        skip = Math.max(0, skip - buffer.length);
    }
    return rest;
}

// The count of bytes that `step(buffer)` read into BUFFERS, one at a time,
// each step returning how many it read into that one; it stops at a buffer
// that a step filled part of, with what there is: the end of a file, or all
// that a stream has now.
export function readIovecs(buffers, step) {
    let moved = 0;
    try {
        for (const buffer of buffers) {
            const got = step(buffer);
            moved += got;
            if (got < buffer.length) {
                break;
            }
        }
    } catch (error) {
        if (moved === 0 || !isSystemError(error)) {
            throw error;
        }
    }
    return moved;
}

// The count of bytes of BUFFERS that `put(buffers)` wrote: they go to it all
// at once, but the empty ones (for which node:fs would make a write of its
// own), and it returns how many bytes it took; what a short write left goes
// again, from where it stopped.
export function writeIovecs(buffers, put) {
    let rest = buffers.filter((buffer) => buffer.length > 0);
    let moved = 0;
    try {
        while (rest.length > 0) {
            const got = put(rest);
            if (got === 0) {
                // A write that takes nothing would be asked again for ever:
                // an I/O error.
                if (moved === 0) {
                    throw systemError("EIO");
                }
                break;
            }
            moved += got;
            rest = after(rest, got);
        }
    } catch (error) {
        if (moved === 0 || !isSystemError(error)) {
            throw error;
        }
    }
    return moved;
}
