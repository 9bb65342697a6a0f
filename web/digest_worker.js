// A worker that works out a file's checksums: given {asked, blob}, it reads
// the blob once and answers {asked, sums}, by the checksums' names, or
// {asked, error} where the browser could not read it. The build bundles it
// into a script of its own, which the page starts from its text
// (digest_threads.js).

import { DIGESTS, digestOf } from "./digests.js";

globalThis.onmessage = async ({ data: { asked, blob } }) => {
    try {
        const bytes = new Uint8Array(await blob.arrayBuffer());
        const sums = {};
        for (const name of DIGESTS) {
            sums[name] = await digestOf(name, bytes);
        }
        // The worker stays, idle till the next file: its bytes are let go
        // now, not at a collection that an idle worker may never run.
        bytes.buffer.transfer?.(0);
        globalThis.postMessage({ asked, sums });
    } catch (error) {
        globalThis.postMessage({ asked, error: String(error) });
    }
};
