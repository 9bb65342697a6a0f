// What the page knows of an image for a given TITLE and CODE: the program's
// run on it, the header as found before and after, and the words for both.
// The same for the preview and for Prepare: both run on the file's first
// bytes; only the tense of the words differs.

import { headersOf } from "./header_found.js";
import { runTarvok } from "./tarvok_run.js";
import { describeRun, headerTable } from "./words.js";

// INPUT: {name, head, size, title, code}; WHEN: "preview" or "result".
// Returns {run, words, header}: header is the table's words, or null for an
// image without a header.
export function examine(module, input, when) {
    const run = runTarvok(module, input);
    const headers = headersOf(module, input, run);
    return {
        run,
        words: describeRun(run, { name: input.name, head: input.head, when }),
        header: headers === null ? null : headerTable(headers, { name: input.name, when }),
    };
}
