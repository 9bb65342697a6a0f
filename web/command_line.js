// The command line a run stands for: the arguments the page passes, by the
// command line's own rule, and the same arguments as a reader copies them
// to a shell, in parts (fill.js) for the page to isolate.

import { named, typedValue } from "./fill.js";

// A command line passes no NUL: each argument ends at its first one, and the
// page passes TITLE and CODE that way too, so that what it shows and says of
// them is what the program got.
const beforeNul = (text) => text.split("\0")[0];

// The arguments, as a command line gives them: TITLE when either is typed,
// CODE after it when it is; each up to its first NUL.
export function commandArgs(name, typedTitle, typedCode) {
    const [title, code] = [typedTitle, typedCode].map(beforeNul);
    const args = ["tarvok", name];
    if (title !== "" || code !== "") {
        args.push(title);
    }
    if (code !== "") {
        args.push(code);
    }
    return args;
}

// An argument as a shell takes it: as it is where a shell would take it so,
// else in single quotes.
export const shellWord = (arg) => (/^[\w./-]+$/.test(arg) ? arg : `'${arg.replaceAll("'", "'\\''")}'`);

// The arguments as a reader copies them to a shell, as parts: the file name
// and the typed values each a part of its own; the same in every language.
export const commandLine = (args) => args.flatMap((arg, i) => {
    const word = shellWord(arg);
    return i === 0 ? [word] : [" ", i === 1 ? named(word) : typedValue(word)];
});
