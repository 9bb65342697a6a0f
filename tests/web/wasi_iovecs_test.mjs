// The read and write loops of the WASI host (web/wasi_iovecs.js) alone, over buffers and steps of the test's.
// Each case gives a call's buffers and what the file system does at each step
// (takes or gives so many bytes, or throws), and holds the loop to the count
// it returns or the error it throws, and to what each step was given.
//
// usage: node --test tests/web/wasi_iovecs_test.mjs

import assert from "node:assert/strict";
import { test } from "node:test";

import { systemError } from "../../web/wasi_errors.js";
import { readIovecs, writeIovecs } from "../../web/wasi_iovecs.js";

const fault = new TypeError("a fault of the file system");
// Buffers of these lengths, filled with "abcdef..." one after another.
function buffersOf(lengths) {
    let next = 0;
    return lengths.map((length) => Uint8Array.from({ length }, () => 0x61 + next++));
}
// What step n does: a number is the most it moves, a string the system error
// it throws, an Error that error; past the script, a step is one too many
// (a loop that would go on for ever).
function scripted(script) {
    let n = 0;
    return () => {
        if (n >= script.length) {
            throw new Error(`asked ${n + 1} times, past the case's ${script.length} steps`);
        }
        const does = script[n++];
        if (typeof does === "string") {
            throw systemError(does);
        }
        if (does instanceof Error) {
            throw does;
        }
        return does;
    };
}
// The loop's count, or what it threw ({error: code} or the error).
function outcome(body) {
    try {
        return body();
    } catch (error) {
        return error.code === undefined ? error : { error: error.code };
    }
}

// A read: each step is given one buffer and reads `most` of it.
const reads = [
    { what: "every buffer filled, one step each", lengths: [4, 4], script: [4, 4], got: 8, asked: [4, 4] },
    { what: "a buffer filled in part: the end, or all a stream has now; no further step", lengths: [4, 4, 4],
      script: [4, 2], got: 6, asked: [4, 4] },
    { what: "nothing at the first: the end", lengths: [4, 4], script: [0], got: 0, asked: [4] },
    { what: "a system error after some bytes: their count, the error left for the next call", lengths: [4, 4],
      script: [4, "EIO"], got: 4, asked: [4, 4] },
    { what: "a system error with nothing read: the error", lengths: [4, 4], script: ["EIO"], got: { error: "EIO" },
      asked: [4] },
    { what: "a fault after some bytes: the fault", lengths: [4, 4], script: [4, fault], got: fault, asked: [4, 4] },
];
for (const c of reads) {
    test(`a read: ${c.what}`, () => {
        const step = scripted(c.script);
        const asked = [];
        const got = outcome(() => readIovecs(buffersOf(c.lengths), (bytes) => {
            asked.push(bytes.length);
            return Math.min(bytes.length, step());
        }));
        assert.deepEqual(got, c.got);
        assert.deepEqual(asked, c.asked, "the buffers the steps were given");
    });
}

// A write: each step is given the buffers left, and takes `most` bytes of
// them; `asked` is what each step was given, a text for each buffer.
const writes = [
    { what: "all the buffers in one step", lengths: [3, 3], script: [6], got: 6, asked: [["abc", "def"]] },
    { what: "a short write goes on from where it stopped, inside a buffer", lengths: [3, 3], script: [4, 2], got: 6,
      asked: [["abc", "def"], ["ef"]] },
    { what: "short writes, one after another", lengths: [3, 3], script: [2, 2, 2], got: 6,
      asked: [["abc", "def"], ["c", "def"], ["ef"]] },
    { what: "empty buffers given to no step", lengths: [0, 3, 0, 2], script: [5], got: 5, asked: [["abc", "de"]] },
    { what: "nothing to write: no step", lengths: [0, 0], script: [], got: 0, asked: [] },
    { what: "a step that takes nothing, first: an I/O error, not a loop", lengths: [4], script: [0],
      got: { error: "EIO" }, asked: [["abcd"]] },
    { what: "a step that takes nothing, after some bytes: their count", lengths: [4], script: [2, 0], got: 2,
      asked: [["abcd"], ["cd"]] },
    { what: "a system error after some bytes: their count, the error left for the next call", lengths: [4],
      script: [1, "ENOSPC"], got: 1, asked: [["abcd"], ["bcd"]] },
    { what: "a system error with nothing written: the error", lengths: [4], script: ["ENOSPC"],
      got: { error: "ENOSPC" }, asked: [["abcd"]] },
    { what: "a fault after some bytes: the fault", lengths: [4], script: [1, fault], got: fault,
      asked: [["abcd"], ["bcd"]] },
];
for (const c of writes) {
    test(`a write: ${c.what}`, () => {
        const step = scripted(c.script);
        const asked = [];
        const got = outcome(() => writeIovecs(buffersOf(c.lengths), (buffers) => {
            asked.push(buffers.map((b) => Buffer.from(b).toString()));
            return Math.min(buffers.reduce((sum, b) => sum + b.length, 0), step());
        }));
        assert.deepEqual(got, c.got);
        assert.deepEqual(asked, c.asked, "the buffers each step was given");
    });
}
