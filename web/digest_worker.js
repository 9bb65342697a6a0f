// A worker that works out one checksum of a file: given {blob, name}, it reads
// the blob and answers {hex}, or {error} where the browser could not read it.
// The build bundles it into a script of its own, which the page starts from
// its text (digest_threads.js).

import { digestOf } from "./digests.js";

globalThis.onmessage = async ({ data: { blob, name } }) => {
    try {
        globalThis.postMessage({ hex: await digestOf(name, new Uint8Array(await blob.arrayBuffer())) });
    } catch (error) {
        globalThis.postMessage({ error: String(error) });
    }
};
