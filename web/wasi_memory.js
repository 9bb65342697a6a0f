// The program's memory as the WASI calls read and fill it: little-endian
// numbers, byte strings, iovec arrays, and the lists of NUL-ended strings in
// which the C library takes its arguments and environment.

export function programMemory() {
    let memory = null;
    const view = () => new DataView(memory.buffer);
    const bytes = (ptr, len) => new Uint8Array(memory.buffer, ptr, len);
    return {
        // The memory that the instance exports; it is there only once the
        // program is instantiated, and its buffer changes as it grows.
        attach(instanceMemory) {
            memory = instanceMemory;
        },
        view,
        bytes,
        // The buffers that the iovec array at `iovs` names, `count` of
        // {buf: u32, buf_len: u32}: views of the memory.
        iovecs(iovs, count) {
            const v = view();
            return Array.from({ length: count },
                              (_, i) => bytes(v.getUint32(iovs + 8 * i, true), v.getUint32(iovs + 8 * i + 4, true)));
        },
        // args_sizes_get and environ_sizes_get: the count of LIST, and the
        // bytes it takes with a NUL after each.
        listSizes(list, countPtr, sizePtr) {
            const v = view();
            v.setUint32(countPtr, list.length, true);
            v.setUint32(sizePtr, list.reduce((sum, a) => sum + a.length + 1, 0), true);
        },
        // args_get and environ_get: each string's bytes and a NUL, one after
        // another from `bufPtr`, and a pointer to each at `pointersPtr`.
        copyList(list, pointersPtr, bufPtr) {
            const v = view();
            let at = bufPtr;
            list.forEach((string, i) => {
                v.setUint32(pointersPtr + 4 * i, at, true);
                bytes(at, string.length).set(string);
                v.setUint8(at + string.length, 0);
                at += string.length + 1;
            });
        },
    };
}
