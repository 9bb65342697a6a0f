// What the page knows of an image for a given TITLE and CODE: the program's
// run on it, the outcome of the run in no language (outcome.js), and the
// header as found before and after. The same for the preview and for
// Prepare: both run on the file's first bytes; only the tense of the words
// (words.js) differs, and the language they are said in.

import { headersOf } from "./header_found.js";
import { outcomeOfRun } from "./outcome.js";
import { runTarvok } from "./tarvok_run.js";

// INPUT: {name, head, size, title, code}. Returns {run, outcome, headers}:
// headers is null for an image without a header.
export function examine(module, input) {
    const run = runTarvok(module, input);
    return {
        run,
        outcome: outcomeOfRun(run, { name: input.name, head: input.head }),
        headers: headersOf(module, input, run),
    };
}
