// WebAssembly programs of a few bytes that fail in the ways tarvok.wasm could,
// for the tests of what the runner and the page say of them.

const text = (s) => [s.length, ...Buffer.from(s)];
const section = (id, bytes) => [id, bytes.length, ...bytes];
const magic = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];

// One that writes one empty iovec and hands the host a place for the count
// written past the end of its memory: a fault of the host's, which no system
// error stands for (a system hands back its count, and has no such place).
export function faultyProgram() {
    const body = [0x00, 0x41, 0x01, 0x41, 0x00, 0x41, 0x01, 0x41, 0xff, 0xff, 0x03, 0x10, 0x00, 0x1a, 0x0b];
    return Uint8Array.from([
        ...magic,
        ...section(1, [2, 0x60, 4, 0x7f, 0x7f, 0x7f, 0x7f, 1, 0x7f, 0x60, 0, 0]),
        ...section(2, [1, ...text("wasi_snapshot_preview1"), ...text("fd_write"), 0x00, 0]),
        ...section(3, [1, 1]),
        ...section(5, [1, 0, 1]),
        ...section(7, [2, ...text("memory"), 0x02, 0, ...text("_start"), 0x00, 1]),
        ...section(10, [1, body.length, ...body]),
    ]);
}

// One whose _start traps at once (`unreachable`), as an abort inside
// tarvok.wasm does: the program's own fault.
export function trappingProgram() {
    const body = [0x00, 0x00, 0x0b];
    return Uint8Array.from([
        ...magic,
        ...section(1, [1, 0x60, 0, 0]),
        ...section(3, [1, 0]),
        ...section(5, [1, 0, 1]),
        ...section(7, [2, ...text("memory"), 0x02, 0, ...text("_start"), 0x00, 0]),
        ...section(10, [1, body.length, ...body]),
    ]);
}

// One that asks for a WASI call that the host does not give (sock_accept): it
// cannot be linked, and so cannot start.
export function unlinkableProgram() {
    return Uint8Array.from([
        ...magic,
        ...section(1, [1, 0x60, 3, 0x7f, 0x7f, 0x7f, 1, 0x7f]),
        ...section(2, [1, ...text("wasi_snapshot_preview1"), ...text("sock_accept"), 0x00, 0]),
    ]);
}
