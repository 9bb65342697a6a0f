// A file's four checksums, each worked out in a worker of its own: Chromium's
// Web Crypto digests on the thread that asks, so that on the page's thread
// one came after another, and the page stood still meanwhile. Each worker
// reads the file itself; a Blob passes to it without a copy of its bytes.

import workerScript from "./digest_worker.iife";
import { DIGESTS } from "./digests.js";

let workerUrl = null;

// The checksum NAME of BLOB, in a worker ended once it answers.
function inWorker(blob, name) {
    workerUrl ??= URL.createObjectURL(new Blob([workerScript], { type: "text/javascript" }));
    return new Promise((resolve, reject) => {
        const worker = new Worker(workerUrl);
        worker.onmessage = ({ data }) => {
            worker.terminate();
            if (data.error === undefined) {
                resolve(data.hex);
            } else {
                reject(new Error(data.error));
            }
        };
        worker.onerror = (event) => {
            worker.terminate();
            reject(new Error(event.message));
        };
        worker.postMessage({ blob, name });
    });
}

// BLOB's checksums, {CRC32, MD5, "SHA-1", "SHA-256"}; rejected where the
// browser could not read it.
export async function digests(blob) {
    const sums = await Promise.all(DIGESTS.map((name) => inWorker(blob, name)));
    return Object.fromEntries(DIGESTS.map((name, i) => [name, sums[i]]));
}
