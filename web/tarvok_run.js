// A run of tarvok.wasm on the page: the program compiled once from its bytes,
// then run on an in-memory image with the arguments a command line would give
// it; and what its lines say, read as the tool prints them.

import { createWasiHost } from "./wasi_host.js";
import { isolated } from "./bytes_words.js";
import { HEADER_SIZE } from "./header_layout.js";
import { joinedBytes, memoryImage } from "./memory_image.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What the page reads of a file to run the program on: its first 64 KiB, a
// header and more. The program reads only the header, then seeks to the end
// for the size and writes its padding there.
export const HEAD_BYTES = 64 * 1024;

// The program, from its bytes: a WebAssembly.Module, or the error that says
// why this browser cannot compile it.
export function loadProgram(bytes) {
    try {
        return { module: new WebAssembly.Module(bytes) };
    } catch (error) {
        return { error };
    }
}

// A command line passes no NUL: each argument ends at its first one, and the
// page passes TITLE and CODE that way too, so that what it shows and says of
// them is what the program got; and so does the page's own mark of a name in
// a sentence (bytes_words.js), which a NUL in them would break.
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

// The arguments as a reader copies them to a shell: each that a shell would
// take otherwise in single quotes, and the file name marked (bytes_words.js),
// for the page to isolate; the same in every language.
export const commandLine = (args) =>
    args.map((a) => (/^[\w./-]+$/.test(a) ? a : `'${a.replaceAll("'", "'\\''")}'`))
        .map((a, i) => (i === 1 ? isolated(a) : a)).join(" ");

// Runs tarvok.wasm on the image NAME, of SIZE bytes whose first ones are HEAD,
// with TITLE and CODE. What the run printed, its status (or the fault that
// stopped it: a trap of the program's, a fault of the page's), the header
// before and after, and the image it left (memory_image.js).
export function runTarvok(module, { name, head, size, title, code }) {
    const args = commandArgs(name, title, code);
    const out = [];
    const err = [];
    const { files, image } = memoryImage(name, head, size, out, err);
    let status = null;
    let fault = null;
    try {
        const host = createWasiHost(args.map((a) => encoder.encode(a)), [], files);
        status = host.run(new WebAssembly.Instance(module, host.imports));
    } catch (error) {
        fault = error;
    }
    return {
        args, status, fault, trapped: fault instanceof WebAssembly.RuntimeError,
        out: decoder.decode(joinedBytes(out)), err: decoder.decode(joinedBytes(err)),
        sizeBefore: size, sizeAfter: image.size, changed: image.changed,
        given: { title: args[2] ?? "", code: args[3] ?? "", titleGiven: args.length > 2, codeGiven: args.length > 3 },
        headerBefore: Uint8Array.from(head.subarray(0, HEADER_SIZE)),
        headerAfter: image.head.subarray(0, HEADER_SIZE),
        image,
    };
}

// The line a run prints for a header whose check byte is wrong: the byte
// found, and the one the header's bytes call for; or null.
export function checkByteLine(out) {
    const line = /GBA file head broken\. \(cheksum error data=([0-9A-F]+) sum=([0-9A-F]+)\)/.exec(out);
    return line === null ? null : { found: parseInt(line[1], 16), calledFor: parseInt(line[2], 16) };
}

// The size a run found too short for a header, or null.
export function tooShortLine(out) {
    const line = /^GBA file too short !! size=(\d+)/m.exec(out);
    return line === null ? null : Number(line[1]);
}

// Whether a run ended as the tool does when it has done its work.
export const finished = (run) => run.fault === null && run.status === 0;
