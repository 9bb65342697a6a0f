// The runner's arguments as the bytes the system gave the process, so that the
// tool opens the file it was named and writes TITLE and CODE as given.
//
// Node decodes each argument as UTF-8 and puts U+FFFD for each sequence that is
// not, so that a Latin-1 name (caf\xE9.gba) would open another file
// (caf\xEF\xBF\xBD.gba). On Linux the process's own command line,
// /proc/self/cmdline, still holds the bytes: its last entries are the
// arguments, each of which Node's decoding must give back, or it is not
// theirs. Where it cannot be read, or where npm started the command (npx, npm
// exec and npm run pass the arguments through npm's own JavaScript, as text,
// and npm sets npm_command), the bytes are gone before the runner starts, and
// an argument that holds U+FFFD may stand for some: it is refused.

const REPLACEMENT = "\u{FFFD}";

// The arguments after the script's path, each a Buffer, from ARGV (Node's
// process.argv), COMMAND_LINE (the bytes of /proc/self/cmdline, or null) and
// ENVIRONMENT; or {refused: N} for the first argument, from 1, whose bytes
// cannot be had and which holds U+FFFD.
export function argumentBytes(argv, commandLine, environment) {
    const given = argv.slice(2);
    const entries = commandLine === null ? [] : entriesOf(commandLine);
    const own = entries.slice(entries.length - given.length);
    if (environment.npm_command === undefined && own.length === given.length &&
        own.every((bytes, i) => bytes.toString("utf8") === given[i])) {
        return { args: own };
    }
    const refused = given.findIndex((arg) => arg.includes(REPLACEMENT));
    return refused < 0 ? { args: given.map((arg) => Buffer.from(arg, "utf8")) } : { refused: refused + 1 };
}

// The NUL-ended entries of a command line.
function entriesOf(commandLine) {
    const entries = [];
    let from = 0;
    for (let nul = commandLine.indexOf(0); nul >= 0; nul = commandLine.indexOf(0, from)) {
        entries.push(commandLine.subarray(from, nul));
        from = nul + 1;
    }
    return entries;
}
