// The host test's file system (web/wasi_files.js), in memory: it records what
// the host asks of it and fails where a case says, so that the host's cases see
// each call that reaches a file system; wasi_files_test.mjs names where it
// departs from a system.

import { systemError } from "../../web/wasi_errors.js";

// Files in memory by name; `fail` maps a call name to the error it throws on
// its n-th call, for example {write: [2, "ENOSPC"]}; a write to a file takes
// `most` bytes at the most, as a system may (`calls` has each write's bytes
// as one text, all its buffers); `types` names what a name is other than a
// file ({lnk: "link", dir: "directory"}), as stat and an open descriptor tell;
// `sizes` gives a size other than the bytes' count, as a BigInt, as a sparse
// file's on a system. Standard input is empty; standard output and error take
// every write whole; all three are what `stdio` says, pipes by default.
export function fakeFiles({ files = {}, fail = {}, stdio = { tty: false, type: "fifo" }, most = Infinity, types = {},
                            sizes = {} } = {}) {
    const calls = [];
    const counts = {};
    const open = new Map();
    let nextHandle = 100;
    const failing = (name) => {
        counts[name] = (counts[name] ?? 0) + 1;
        const [n, code] = fail[name] ?? [];
        if (n === counts[name]) {
            throw typeof code === "string" ? systemError(code) : code;
        }
    };
    const data = Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Uint8Array.from(bytes)]));
    const typeOf = (name) => types[name] ?? "file";
    return {
        calls,
        data,
        open(path, how) {
            const name = Buffer.from(path).toString();
            calls.push({ open: name, how });
            failing("open");
            if (!(name in data)) {
                if (!how.create) {
                    throw systemError("ENOENT");
                }
                data[name] = new Uint8Array(0);
            } else if (how.create && how.exclusive) {
                throw systemError("EEXIST");
            }
            if (typeOf(name) === "directory" && how.write) {
                throw systemError("EISDIR");
            }
            if (typeOf(name) !== "directory" && how.directory) {
                throw systemError("ENOTDIR");
            }
            if (how.truncate) {
                data[name] = new Uint8Array(0);
            }
            const handle = nextHandle++;
            open.set(handle, name);
            return handle;
        },
        stat(path) {
            const name = Buffer.from(path).toString();
            if (!(name in data)) {
                throw systemError("ENOENT");
            }
            calls.push({ stat: name });
            return { type: typeOf(name), size: sizes[name] ?? data[name].length };
        },
        type: (handle) => typeOf(open.get(handle)),
        read(handle, into, position) {
            calls.push({ read: handle, position });
            failing("read");
            if (typeof handle !== "number" || handle < 100) {
                return 0;
            }
            const bytes = data[open.get(handle)];
            const got = Math.max(0, Math.min(into.length, bytes.length - position));
            into.set(bytes.subarray(position, position + got));
            return got;
        },
        writev(handle, buffers, position) {
            const all = Buffer.concat(buffers);
            calls.push({ write: all.toString(), position, handle });
            failing("write");
            if (handle < 100) {
                return all.length;
            }
            const from = all.subarray(0, most);
            const name = open.get(handle);
            if (name in sizes) {
                return from.length; // a sparse file's bytes are not kept
            }
            if (position > Number.MAX_SAFE_INTEGER) {
                throw systemError("EOVERFLOW");
            }
            const at = position ?? data[name].length;
            const grown = new Uint8Array(Math.max(data[name].length, at + from.length));
            grown.set(data[name]);
            grown.set(from, at);
            data[name] = grown;
            return from.length;
        },
        size: (handle) => sizes[open.get(handle)] ?? data[open.get(handle)].length,
        seekable: (handle) => !["fifo", "socket"].includes(typeOf(open.get(handle))),
        close(handle) {
            calls.push({ close: handle });
            failing("close");
            open.delete(handle);
        },
        stdio: () => stdio,
    };
}
