// The program's memory as the WASI calls read and fill it: little-endian
// numbers, byte strings, iovec arrays (checked as a system checks them), and
// the lists of NUL-ended strings in which the C library takes its arguments
// and environment.

import { systemError } from "./wasi_errors.js";

// The most iovecs one call takes, as Linux's writev and readv take them
// (IOV_MAX); more are refused with EINVAL there.
const IOV_MAX = 1024;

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
        // {buf: u32, buf_len: u32}: views of the memory. As a system answers
        // a program: more than IOV_MAX of them, EINVAL; an array or a buffer
        // past the memory's end, EFAULT, before any byte moves.
        iovecs(iovs, count) {
            const [at, n] = [iovs >>> 0, count >>> 0];
            if (n > IOV_MAX) {
                throw systemError("EINVAL");
            }
            const end = memory.buffer.byteLength;
            if (at + 8 * n > end) {
                throw systemError("EFAULT");
            }
            const v = view();
            return Array.from({ length: n }, (_, i) => {
                const [buf, len] = [v.getUint32(at + 8 * i, true), v.getUint32(at + 8 * i + 4, true)];
                if (buf + len > end) {
                    throw systemError("EFAULT");
                }
                return bytes(buf, len);
            });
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
