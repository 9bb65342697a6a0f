// A file's four checksums, worked out in a worker that the page keeps, one
// file after another: Chromium's Web Crypto digests on the thread that asks,
// where the page would stand still meanwhile. The worker reads each file once
// for all four; a Blob passes to it without a copy of its bytes.

import workerScript from "./digest_worker.iife";

let worker = null;
const waiting = new Map(); // asked number -> {resolve, reject}
let asked = 0;

// The worker, started now where none runs: at the first file, and after one
// that failed, whose files still waiting are rejected.
function running() {
    if (worker !== null) {
        return worker;
    }
    worker = new Worker(URL.createObjectURL(new Blob([workerScript], { type: "text/javascript" })));
    worker.onmessage = ({ data }) => {
        const { resolve, reject } = waiting.get(data.asked);
        waiting.delete(data.asked);
        if (data.error === undefined) {
            resolve(data.sums);
        } else {
            reject(new Error(data.error));
        }
    };
    worker.onerror = (event) => {
        worker.terminate();
        worker = null;
        for (const { reject } of waiting.values()) {
            reject(new Error(event.message));
        }
        waiting.clear();
    };
    return worker;
}

// BLOB's checksums, {CRC32, MD5, "SHA-1", "SHA-256"}; rejected where the
// browser could not read it, or start the worker.
export function digests(blob) {
    return new Promise((resolve, reject) => {
        asked += 1;
        waiting.set(asked, { resolve, reject });
        running().postMessage({ asked, blob });
    });
}
