// The WASI calls that tarvok.wasm makes, over a file system that the caller
// gives: Node's own (tarvok.mjs) or one file in memory (the web page). Paths go
// to it as the bytes the tool was given, never rewritten, so that they name
// what the system would name for the native tool.
//
// The tool's C library takes every path from the one folder it is given, "/",
// and passes the rest on: an absolute path without its first "/", a relative
// one after the folder the tool started in (PWD in its environment, which the
// start-up code moves to). Each file system is an object with
//   open(path, {read, write, create, exclusive, truncate, directory,
//               append, dsync, nonblock, sync, noFollow})
//       path is a Uint8Array, taken from "/". Returns a handle, or throws an
//       error whose `code` is a system error name; a flag that it cannot
//       carry out throws ENOTSUP, so that no call succeeds doing less;
//   stat(path, follow) -> {type, size}, or throws as open does; type is one of
//       "file", "directory", "link", "fifo", "socket", "character", "block"
//       (what the path names, or with follow false a link itself);
//   type(handle): the same of an open file;
//   read(handle, bytes, position), write(handle, bytes, position)
//       position null for a stream that cannot seek; return the count;
//   size(handle), seekable(handle), close(handle);
//   stdio(fd) -> {tty, type}: what standard input, output and error are (a
//       terminal, or of a type as above).
// A descriptor has the rights it was opened with, less seeking on a stream,
// and a read or write without its right fails as on a system (EBADF). A read
// or write that stops midway, on an error or on a write that takes nothing,
// returns the count it moved, as POSIX's do; with nothing moved, it fails.
// An error that is not a system error (a fault of the host or of the file
// system) is not the tool's to report: it ends the run, out of run(), and a
// trap of the program's own (WebAssembly.RuntimeError) goes out the same way.

/* exported createWasiHost, WasiExit, systemError */

// The WASI error numbers of the system errors a file system may report.
const wasiErrno = {
    E2BIG: 1, EACCES: 2, EAGAIN: 6, EBADF: 8, EBUSY: 10, EEXIST: 20, EFAULT: 21, EFBIG: 22,
    EINTR: 27, EINVAL: 28, EIO: 29, EISDIR: 31, ELOOP: 32, EMFILE: 33, ENAMETOOLONG: 37,
    ENFILE: 41, ENODEV: 43, ENOENT: 44, ENOMEM: 48, ENOSPC: 51, ENOSYS: 52, ENOTDIR: 54,
    ENOTSUP: 58, ENXIO: 60, EPERM: 63, EPIPE: 64, EROFS: 69, ESPIPE: 70, ETXTBSY: 74,
    EDQUOT: 19,
};
const SUCCESS = 0;
const { EBADF, EINVAL, ENOTSUP, ESPIPE } = wasiErrno;

// WASI's file types; it has none for a FIFO, which it names a stream socket,
// as Node's own WASI does.
const FILETYPE_CHARACTER_DEVICE = 2;
const FILETYPE_DIRECTORY = 3;
const FILETYPE_REGULAR_FILE = 4;
const fileTypes = {
    file: FILETYPE_REGULAR_FILE, directory: FILETYPE_DIRECTORY, link: 7, fifo: 6, socket: 6,
    character: FILETYPE_CHARACTER_DEVICE, block: 1,
};
const RIGHT_FD_READ = 1n << 1n;
const RIGHT_FD_SEEK = 1n << 2n;
const RIGHT_FD_TELL = 1n << 5n;
const RIGHT_FD_WRITE = 1n << 6n;
const ALL_RIGHTS = (1n << 30n) - 1n;
const OFLAGS_CREAT = 1;
const OFLAGS_DIRECTORY = 2;
const OFLAGS_EXCL = 4;
const OFLAGS_TRUNC = 8;
const FDFLAGS_APPEND = 1;
const FDFLAGS_DSYNC = 2;
const FDFLAGS_NONBLOCK = 4;
const FDFLAGS_RSYNC = 8;
const FDFLAGS_SYNC = 16;
const LOOKUP_SYMLINK_FOLLOW = 1;
// Every flag WASI defines of each kind; a bit beyond them is no flag at all.
const OFLAGS_ALL = OFLAGS_CREAT | OFLAGS_DIRECTORY | OFLAGS_EXCL | OFLAGS_TRUNC;
const FDFLAGS_ALL = FDFLAGS_APPEND | FDFLAGS_DSYNC | FDFLAGS_NONBLOCK | FDFLAGS_RSYNC | FDFLAGS_SYNC;

// Thrown by proc_exit to end the run; `code` is the status the tool gave.
class WasiExit extends Error {
    constructor(code) {
        super(`exit ${code}`);
        this.code = code;
    }
}

// A system error as a file system throws it: an Error whose `code` is the
// error's name, as Node's have.
const systemError = (code, message = code) => Object.assign(new Error(message), { code });
// A system error: the system's (Node's, with its name in `code`) or a file
// system's own, named the same way.
const isSystemError = (error) => error instanceof Error && /^E[A-Z0-9]+$/.test(error.code ?? "");

// The result of `body()`, SUCCESS where it gives none; a system error that it
// throws becomes its WASI number (EIO for one WASI has no number for). Any other
// error is a fault of the host, not a result: it goes on up, out of the run.
function guarded(body) {
    try {
        return body() ?? SUCCESS;
    } catch (error) {
        if (!isSystemError(error)) {
            throw error;
        }
        return wasiErrno[error.code] ?? wasiErrno.EIO;
    }
}

// args: the arguments, program name first, each a Uint8Array of its bytes;
// environment: "NAME=value" entries, likewise.
function createWasiHost(args, environment, files) {
    let memory = null;
    const view = () => new DataView(memory.buffer);
    const bytesAt = (ptr, len) => new Uint8Array(memory.buffer, ptr, len);

    // Open descriptors: 0-2 the standard streams, 3 the one folder that paths
    // start from, "/", then the files the tool opens.
    const ROOT_FD = 3;
    const ROOT_NAME = new TextEncoder().encode("/");
    const fds = new Map();
    for (const fd of [0, 1, 2]) {
        const { tty, type } = files.stdio(fd);
        fds.set(fd, { stdio: fd, position: null, flags: 0, tty, type: fileTypes[type] ?? FILETYPE_REGULAR_FILE,
                      rights: fd === 0 ? RIGHT_FD_READ : RIGHT_FD_WRITE });
    }
    fds.set(ROOT_FD, { folder: true });
    let nextFd = ROOT_FD + 1;

    const handleOf = (entry) => (entry.stdio !== undefined ? entry.stdio : entry.handle);
    // A call on the open file or standard stream `fd`: guarded(body(entry)).
    function onFile(fd, body) {
        const entry = fds.get(fd);
        return entry && !entry.folder ? guarded(() => body(entry)) : EBADF;
    }
    // A call on the folder `fd`, which must be the root: guarded(body()).
    const onRoot = (fd, body) => (fd === ROOT_FD ? guarded(body) : EBADF);
    // Moves a file's position past `count` bytes; a stream has none.
    const advance = (entry, count) => {
        if (entry.position !== null) {
            entry.position += count;
        }
    };
    // Moves bytes through the iovecs at `iovs`, `step(ptr, len)` moving some
    // of one and returning how many, and puts the count moved in all at
    // `countPtr`. A write goes on with the rest of an iovec that a step moved
    // part of; a read stops there, with what there is. A system error after
    // some bytes stops the transfer with their count, and is left for the
    // next call, as POSIX has it; with none moved it is the call's result.
    function transfer(iovs, count, countPtr, step, writing) {
        let moved = 0;
        try {
            for (const { ptr, len } of iovecs(iovs, count)) {
                let done = 0;
                let got;
                do {
                    got = step(ptr + done, len - done);
                    done += got;
                    moved += got;
                } while (writing && got > 0 && done < len);
                if (done < len) {
                    // A write that takes nothing would be asked again for
                    // ever: an I/O error.
                    if (writing && moved === 0) {
                        throw systemError("EIO");
                    }
                    break;
                }
            }
        } catch (error) {
            if (moved === 0 || !isSystemError(error)) {
                throw error;
            }
        }
        view().setUint32(countPtr, moved, true);
    }

    // The iovec array at `iovs`: [{ptr, len}].
    function iovecs(iovs, count) {
        const list = [];
        const v = view();
        for (let i = 0; i < count; ++i) {
            list.push({ ptr: v.getUint32(iovs + 8 * i, true), len: v.getUint32(iovs + 8 * i + 4, true) });
        }
        return list;
    }

    // A list of byte strings as the C library takes its arguments and
    // environment: the count and size, then the pointers and the bytes.
    function sizesOf(list, countPtr, sizePtr) {
        const v = view();
        v.setUint32(countPtr, list.length, true);
        v.setUint32(sizePtr, list.reduce((sum, a) => sum + a.length + 1, 0), true);
        return SUCCESS;
    }
    function copyOut(list, pointersPtr, bufPtr) {
        const v = view();
        let at = bufPtr;
        list.forEach((bytes, i) => {
            v.setUint32(pointersPtr + 4 * i, at, true);
            bytesAt(at, bytes.length).set(bytes);
            v.setUint8(at + bytes.length, 0);
            at += bytes.length + 1;
        });
        return SUCCESS;
    }

    const imports = {
        args_sizes_get: (countPtr, sizePtr) => sizesOf(args, countPtr, sizePtr),
        args_get: (argvPtr, bufPtr) => copyOut(args, argvPtr, bufPtr),
        environ_sizes_get: (countPtr, sizePtr) => sizesOf(environment, countPtr, sizePtr),
        environ_get: (environPtr, bufPtr) => copyOut(environment, environPtr, bufPtr),
        fd_prestat_get: (fd, ptr) =>
            onRoot(fd, () => {
                const v = view();
                v.setUint8(ptr, 0); // a folder
                v.setUint32(ptr + 4, ROOT_NAME.length, true);
            }),
        fd_prestat_dir_name: (fd, ptr, len) =>
            onRoot(fd, () => bytesAt(ptr, len).set(ROOT_NAME.subarray(0, len))),
        fd_fdstat_get(fd, ptr) {
            const entry = fds.get(fd);
            if (!entry) {
                return EBADF;
            }
            // The folder may do anything; a standard stream that is a
            // terminal is a character device, as the C library takes it.
            let type = entry.folder ? FILETYPE_DIRECTORY : entry.type;
            if (entry.tty) {
                type = FILETYPE_CHARACTER_DEVICE;
            }
            const v = view();
            v.setUint8(ptr, type);
            v.setUint16(ptr + 2, entry.flags ?? 0, true);
            v.setBigUint64(ptr + 8, entry.folder ? ALL_RIGHTS : entry.rights, true);
            v.setBigUint64(ptr + 16, entry.folder ? ALL_RIGHTS : 0n, true);
            return SUCCESS;
        },
        // The flags stay as opened: a change would need fcntl, which node:fs
        // lacks, so it is refused rather than reported done.
        fd_fdstat_set_flags(fd, flags) {
            const entry = fds.get(fd);
            if (!entry || entry.folder) {
                return EBADF;
            }
            return flags === entry.flags ? SUCCESS : ENOTSUP;
        },
        path_open: (dirFd, lookupFlags, pathPtr, pathLen, oflags, rightsBase, _rightsInheriting, fdflags, fdPtr) =>
            onRoot(dirFd, () => {
                if ((lookupFlags & ~LOOKUP_SYMLINK_FOLLOW) !== 0 || (oflags & ~OFLAGS_ALL) !== 0 ||
                    (fdflags & ~FDFLAGS_ALL) !== 0) {
                    return EINVAL;
                }
                if ((fdflags & FDFLAGS_RSYNC) !== 0) {
                    return ENOTSUP; // node:fs has no O_RSYNC
                }
                // A copy: the bytes are the tool's, as it gave them.
                const handle = files.open(bytesAt(pathPtr, pathLen).slice(), {
                    read: (rightsBase & RIGHT_FD_READ) !== 0n,
                    write: (rightsBase & RIGHT_FD_WRITE) !== 0n,
                    create: (oflags & OFLAGS_CREAT) !== 0,
                    exclusive: (oflags & OFLAGS_EXCL) !== 0,
                    truncate: (oflags & OFLAGS_TRUNC) !== 0,
                    directory: (oflags & OFLAGS_DIRECTORY) !== 0,
                    append: (fdflags & FDFLAGS_APPEND) !== 0,
                    dsync: (fdflags & FDFLAGS_DSYNC) !== 0,
                    nonblock: (fdflags & FDFLAGS_NONBLOCK) !== 0,
                    sync: (fdflags & FDFLAGS_SYNC) !== 0,
                    noFollow: (lookupFlags & LOOKUP_SYMLINK_FOLLOW) === 0,
                });
                const fd = nextFd++;
                // The rights asked for, and so granted, but seeking on a stream.
                const seekable = files.seekable(handle);
                const rights = seekable ? rightsBase : rightsBase & ~(RIGHT_FD_SEEK | RIGHT_FD_TELL);
                fds.set(fd, { handle, position: seekable ? 0 : null, flags: fdflags, rights,
                              type: fileTypes[files.type(handle)] ?? 0 });
                view().setUint32(fdPtr, fd, true);
            }),
        path_filestat_get: (dirFd, lookupFlags, pathPtr, pathLen, statPtr) =>
            onRoot(dirFd, () => {
                const stat = files.stat(bytesAt(pathPtr, pathLen).slice(), (lookupFlags & LOOKUP_SYMLINK_FOLLOW) !== 0);
                const v = view();
                for (let at = 0; at < 64; at += 8) {
                    v.setBigUint64(statPtr + at, 0n, true);
                }
                v.setUint8(statPtr + 16, fileTypes[stat.type] ?? 0);
                v.setBigUint64(statPtr + 24, 1n, true);
                v.setBigUint64(statPtr + 32, BigInt(stat.size), true);
            }),
        // A read that comes short has reached the end of the file, or all
        // that a stream has now.
        fd_read: (fd, iovs, count, nreadPtr) =>
            onFile(fd, (entry) => {
                if ((entry.rights & RIGHT_FD_READ) === 0n) {
                    return EBADF;
                }
                transfer(iovs, count, nreadPtr, (ptr, len) => {
                    const got = files.read(handleOf(entry), bytesAt(ptr, len), entry.position);
                    advance(entry, got);
                    return got;
                }, false);
            }),
        // A pipe may take part of a write; the rest follows.
        fd_write: (fd, iovs, count, nwrittenPtr) =>
            onFile(fd, (entry) => {
                if ((entry.rights & RIGHT_FD_WRITE) === 0n) {
                    return EBADF;
                }
                // Appending, the system puts the bytes at the end, and the
                // position is the end after them.
                const append = (entry.flags & FDFLAGS_APPEND) !== 0 && entry.position !== null;
                transfer(iovs, count, nwrittenPtr, (ptr, len) => {
                    const put = files.write(handleOf(entry), bytesAt(ptr, len), append ? null : entry.position);
                    if (append) {
                        entry.position = files.size(handleOf(entry));
                    } else {
                        advance(entry, put);
                    }
                    return put;
                }, true);
            }),
        fd_seek: (fd, offset, whence, newOffsetPtr) =>
            onFile(fd, (entry) => {
                if (entry.position === null) {
                    return ESPIPE;
                }
                // The file's size is asked for only where the seek is from its end.
                const from = [() => 0n, () => BigInt(entry.position), () => BigInt(files.size(handleOf(entry)))][whence];
                const position = from === undefined ? -1n : from() + offset;
                if (position < 0n) {
                    return EINVAL;
                }
                entry.position = Number(position);
                view().setBigUint64(newOffsetPtr, position, true);
                return SUCCESS;
            }),
        fd_close: (fd) =>
            onFile(fd, (entry) => {
                fds.delete(fd);
                if (entry.stdio === undefined) {
                    files.close(entry.handle);
                }
            }),
        proc_exit(code) {
            throw new WasiExit(code);
        },
    };

    // Runs the tool's _start to its end; returns the status it gave, as the
    // signed 32-bit number that main returned (-1 for a failure).
    function run(instance) {
        memory = instance.exports.memory;
        try {
            instance.exports._start();
            return 0;
        } catch (error) {
            if (error instanceof WasiExit) {
                return error.code | 0;
            }
            throw error;
        }
    }

    return { imports: { wasi_snapshot_preview1: imports }, run };
}
