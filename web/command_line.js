// The command line a run stands for: the arguments the page passes, by the
// command line's own rule, and the same arguments as a reader copies them
// to a shell, in parts (fill.js) for the page to isolate.

import { characters, escapedChar } from "./bytes_words.js";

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

// A character inside bash's $'...', which gives the bytes of each \xHH.
const inDollarQuotes = ({ char, unshowable }) =>
    (unshowable ? escapedChar(char) : char === "\\" || char === "'" ? `\\${char}` : char);

// An argument as bash takes it, which is what the page shows and a reader
// copies: as it is where bash would take it so; where it holds a character
// that cannot be shown as a glyph, in $'...' with that character as the \xHH
// of its bytes; else in single quotes, which keep every other character,
// whitespace too, as it is.
export function shellWord(arg) {
    if (/^[\w./-]+$/.test(arg)) {
        return arg;
    }
    const chars = characters(arg);
    return chars.some((c) => c.unshowable) ? `$'${chars.map(inDollarQuotes).join("")}'`
                                            : `'${arg.replaceAll("'", "'\\''")}'`;
}

// The arguments as a reader copies them to bash, as parts (fill.js): the file
// name and the typed values each a part of its own; the same in every
// language.
export const commandLine = (args) => args.flatMap((arg, i) => {
    const word = shellWord(arg);
    return i === 0 ? [word] : [" ", { part: i === 1 ? "name" : "typed", text: word }];
});
