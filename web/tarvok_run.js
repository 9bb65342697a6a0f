// A run of tarvok.wasm on the page: the program compiled once from its bytes,
// then run on an in-memory image with the arguments a command line would give
// it (command_line.js); and what its lines say (run_lines.js).

import { commandArgs } from "./command_line.js";
import { createWasiHost } from "./wasi_host.js";
import { HEADER_SIZE } from "./header_layout.js";
import { joinedBytes, memoryImage } from "./memory_image.js";
import { readLines } from "./run_lines.js";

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

// Runs tarvok.wasm on the image NAME, of SIZE bytes whose first ones are HEAD,
// with TITLE and CODE. What the run printed and what its lines say, its
// status (or the fault that stopped it: a trap of the program's, a fault of
// the page's), the header before and after, and the image it left
// (memory_image.js).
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
    const printed = decoder.decode(joinedBytes(out));
    return {
        args, status, fault, trapped: fault instanceof WebAssembly.RuntimeError,
        out: printed, err: decoder.decode(joinedBytes(err)), lines: readLines(printed),
        sizeBefore: size, sizeAfter: image.size, changed: image.changed,
        given: { title: args[2] ?? "", code: args[3] ?? "", titleGiven: args.length > 2, codeGiven: args.length > 3 },
        headerBefore: Uint8Array.from(head.subarray(0, HEADER_SIZE)),
        headerAfter: image.head.subarray(0, HEADER_SIZE),
        image,
    };
}

// Whether a run ended as the tool does when it has done its work.
export const finished = (run) => run.fault === null && run.status === 0;
