// The WASI calls that tarvok.wasm makes, over a file system that the caller
// gives (wasi_files.js): Node's own (tarvok.mjs) or one file in memory (the web
// page). Paths go to it as the bytes the tool gave, never joined to a folder's
// name, so that they name what the system would name for the native tool: the
// tool takes an absolute path from the folder "/" and a relative one from the
// current folder "." (web/wasi_paths.cpp), and the file system gets the one as
// "/" and the rest, the other as the tool gave it.
//
// Positions are BigInts here, as the program's are 64 bits; a read or write at
// one that a JavaScript number does not hold exactly is refused (EOVERFLOW),
// since node:fs would take it as the current offset. A descriptor has the
// rights it was opened with, less seeking on a stream, and a read or write
// without its right fails as on a system (EBADF). A read or write that stops
// midway, on an error or on a write that takes nothing, returns the count it
// moved, as POSIX's do; with nothing moved, it fails. An error that is not a
// system error (a fault of the host or of the file system) is not the tool's
// to report: it ends the run, out of run(), and a trap of the program's own
// (WebAssembly.RuntimeError) goes out the same way.

import { descriptorTable } from "./wasi_descriptors.js";
import { WasiExit, guarded, isSystemError, systemError } from "./wasi_errors.js";
import { fileSystem, fileTypes } from "./wasi_files.js";
import { programMemory } from "./wasi_memory.js";
import {
    EBADF, EINVAL, ENOTSUP, ESPIPE, FDFLAGS_ALL, FDFLAGS_APPEND, FDFLAGS_DSYNC, FDFLAGS_NONBLOCK, FDFLAGS_RSYNC,
    FDFLAGS_SYNC, LOOKUP_SYMLINK_FOLLOW, OFLAGS_ALL, OFLAGS_CREAT, OFLAGS_DIRECTORY, OFLAGS_EXCL, OFLAGS_TRUNC,
    PREOPENTYPE_DIR, RIGHT_FD_READ, RIGHT_FD_SEEK, RIGHT_FD_TELL, RIGHT_FD_WRITE, SUCCESS, WHENCE_CUR, WHENCE_END,
    WHENCE_SET,
} from "./wasi_numbers.js";

export { WasiExit, systemError };

// The last position a JavaScript number holds exactly, 2^53 - 1.
const LAST_EXACT_POSITION = BigInt(Number.MAX_SAFE_INTEGER);

// BUFFERS without their first COUNT bytes: what a short write left.
function after(buffers, count) {
    const rest = [];
    let skip = count;
    for (const buffer of buffers) {
        if (skip < buffer.length) {
            rest.push(buffer.subarray(skip));
        }
        skip = Math.max(0, skip - buffer.length);
    }
    return rest;
}

// args: the arguments, program name first, each a Uint8Array of its bytes;
// environment: "NAME=value" entries, likewise.
export function createWasiHost(args, environment, given) {
    const files = fileSystem(given);
    const memory = programMemory();
    const fds = descriptorTable(files);

    // A call on the open file or standard stream `fd`: guarded(body(entry)).
    function onFile(fd, body) {
        const entry = fds.file(fd);
        return entry ? guarded(() => body(entry)) : EBADF;
    }
    // A call on the folder `fd`: guarded(body(folder)).
    function onFolder(fd, body) {
        const folder = fds.folder(fd);
        return folder ? guarded(() => body(folder)) : EBADF;
    }
    // The path at `ptr`, a copy (the bytes are the tool's, as it gave them),
    // as the file system takes it from the folder.
    const pathAt = (folder, ptr, len) => folder.path(memory.bytes(ptr, len).slice());
    // The file's position as node:fs takes one: a number, null for a stream.
    function positionOf(entry) {
        if (entry.position === null) {
            return null;
        }
        if (entry.position > LAST_EXACT_POSITION) {
            throw systemError("EOVERFLOW");
        }
        return Number(entry.position);
    }
    // Moves a file's position past `count` bytes; a stream has none.
    const advance = (entry, count) => {
        if (entry.position !== null) {
            entry.position += BigInt(count);
        }
    };
    // Reads into the iovecs at `iovs`, `step(ptr, len)` reading into some of
    // one and returning how many, and puts the count read in all at
    // `countPtr`; it stops at an iovec that a step filled part of, with what
    // there is. A system error after some bytes stops the read with their
    // count, and is left for the next call, as POSIX has it; with none read it
    // is the call's result.
    function readIovecs(iovs, count, countPtr, step) {
        let moved = 0;
        try {
            for (const { ptr, len } of memory.iovecs(iovs, count)) {
                const got = step(ptr, len);
                moved += got;
                if (got < len) {
                    break;
                }
            }
        } catch (error) {
            if (moved === 0 || !isSystemError(error)) {
                throw error;
            }
        }
        memory.view().setUint32(countPtr, moved, true);
    }
    // Writes the iovecs at `iovs` as one write: `put(buffers)` gives them to
    // the file system all at once, but the empty ones (for which node:fs
    // would make a write of its own), and returns how many bytes it took;
    // what a short write left goes again, from where it stopped. The count
    // written goes at `countPtr`; a system error after some bytes is as for a
    // read.
    function writeIovecs(iovs, count, countPtr, put) {
        let buffers = memory.iovecs(iovs, count).filter(({ len }) => len > 0)
            .map(({ ptr, len }) => memory.bytes(ptr, len));
        let left = buffers.reduce((sum, b) => sum + b.length, 0);
        let moved = 0;
        try {
            while (left > 0) {
                const got = put(buffers);
                if (got === 0) {
                    // A write that takes nothing would be asked again for
                    // ever: an I/O error.
                    if (moved === 0) {
                        throw systemError("EIO");
                    }
                    break;
                }
                moved += got;
                left -= got;
                buffers = after(buffers, got);
            }
        } catch (error) {
            if (moved === 0 || !isSystemError(error)) {
                throw error;
            }
        }
        memory.view().setUint32(countPtr, moved, true);
    }

    const imports = {
        args_sizes_get: (countPtr, sizePtr) => guarded(() => memory.listSizes(args, countPtr, sizePtr)),
        args_get: (argvPtr, bufPtr) => guarded(() => memory.copyList(args, argvPtr, bufPtr)),
        environ_sizes_get: (countPtr, sizePtr) => guarded(() => memory.listSizes(environment, countPtr, sizePtr)),
        environ_get: (environPtr, bufPtr) => guarded(() => memory.copyList(environment, environPtr, bufPtr)),
        fd_prestat_get: (fd, ptr) =>
            onFolder(fd, (folder) => {
                const v = memory.view();
                v.setUint8(ptr, PREOPENTYPE_DIR);
                v.setUint32(ptr + 4, folder.name.length, true);
            }),
        fd_prestat_dir_name: (fd, ptr, len) =>
            onFolder(fd, (folder) => memory.bytes(ptr, len).set(folder.name.subarray(0, len))),
        fd_fdstat_get(fd, ptr) {
            const entry = fds.any(fd);
            if (!entry) {
                return EBADF;
            }
            const v = memory.view();
            v.setUint8(ptr, entry.type);
            v.setUint16(ptr + 2, entry.flags ?? 0, true);
            v.setBigUint64(ptr + 8, entry.rights, true);
            v.setBigUint64(ptr + 16, entry.inheriting, true);
            return SUCCESS;
        },
        // The flags stay as opened: a change would need fcntl, which node:fs
        // lacks, so it is refused rather than reported done.
        fd_fdstat_set_flags(fd, flags) {
            const entry = fds.file(fd);
            if (!entry) {
                return EBADF;
            }
            return flags === entry.flags ? SUCCESS : ENOTSUP;
        },
        path_open: (dirFd, lookupFlags, pathPtr, pathLen, oflags, rightsBase, _rightsInheriting, fdflags, fdPtr) =>
            onFolder(dirFd, (folder) => {
                if ((lookupFlags & ~LOOKUP_SYMLINK_FOLLOW) !== 0 || (oflags & ~OFLAGS_ALL) !== 0 ||
                    (fdflags & ~FDFLAGS_ALL) !== 0) {
                    return EINVAL;
                }
                if ((fdflags & FDFLAGS_RSYNC) !== 0) {
                    return ENOTSUP; // node:fs has no O_RSYNC
                }
                const handle = files.open(pathAt(folder, pathPtr, pathLen), {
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
                // The rights asked for, and so granted, but seeking on a stream.
                const seekable = files.seekable(handle);
                const rights = seekable ? rightsBase : rightsBase & ~(RIGHT_FD_SEEK | RIGHT_FD_TELL);
                const fd = fds.add({ handle, position: seekable ? 0n : null, flags: fdflags, rights,
                                     type: fileTypes[files.type(handle)] ?? 0 });
                memory.view().setUint32(fdPtr, fd, true);
            }),
        // A filestat: dev, ino (u64), filetype (u8), nlink, size, atim, mtim,
        // ctim (u64), 64 bytes; what the host does not know is 0.
        path_filestat_get: (dirFd, lookupFlags, pathPtr, pathLen, statPtr) =>
            onFolder(dirFd, (folder) => {
                const stat = files.stat(pathAt(folder, pathPtr, pathLen), (lookupFlags & LOOKUP_SYMLINK_FOLLOW) !== 0);
                const v = memory.view();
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
                readIovecs(iovs, count, nreadPtr, (ptr, len) => {
                    const got = files.read(fds.handleOf(entry), memory.bytes(ptr, len), positionOf(entry));
                    advance(entry, got);
                    return got;
                });
            }),
        // All of a call's iovecs in one write of the system's: the program's
        // C library hands over, in one call, what it wrote at once (a report
        // in its buffer, a line on standard error), and a pipe gets it so.
        fd_write: (fd, iovs, count, nwrittenPtr) =>
            onFile(fd, (entry) => {
                if ((entry.rights & RIGHT_FD_WRITE) === 0n) {
                    return EBADF;
                }
                // Appending, the system puts the bytes at the end, and the
                // position is the end after them.
                const append = (entry.flags & FDFLAGS_APPEND) !== 0 && entry.position !== null;
                writeIovecs(iovs, count, nwrittenPtr, (buffers) => {
                    const handle = fds.handleOf(entry);
                    const put = files.writev(handle, buffers, append ? null : positionOf(entry));
                    if (append) {
                        entry.position = BigInt(files.size(handle));
                    } else {
                        advance(entry, put);
                    }
                    return put;
                });
            }),
        fd_seek: (fd, offset, whence, newOffsetPtr) =>
            onFile(fd, (entry) => {
                if (entry.position === null) {
                    return ESPIPE;
                }
                // The file's size is asked for only where the seek is from its end.
                const origins = {
                    [WHENCE_SET]: () => 0n,
                    [WHENCE_CUR]: () => entry.position,
                    [WHENCE_END]: () => BigInt(files.size(fds.handleOf(entry))),
                };
                const position = origins[whence] === undefined ? -1n : origins[whence]() + offset;
                if (position < 0n) {
                    return EINVAL;
                }
                entry.position = position;
                memory.view().setBigUint64(newOffsetPtr, position, true);
                return SUCCESS;
            }),
        fd_close: (fd) =>
            onFile(fd, (entry) => {
                fds.remove(fd);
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
        memory.attach(instance.exports.memory);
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
