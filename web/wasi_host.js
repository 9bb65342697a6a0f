// The WASI calls that tarvok.wasm makes, over a file system that the caller
// gives (wasi_files.js): Node's own (tarvok.mjs) or one file in memory (the web
// page). Paths go to it as the bytes the tool gave, never joined to a folder's
// name, so that they name what the system would name for the native tool: the
// tool takes an absolute path from the folder "/" and a relative one from the
// current folder "." (web/wasi_paths.cpp), and the file system gets the one as
// "/" and the rest, the other as the tool gave it.
//
// Each call is a function of one record, the host: the program's memory
// (wasi_memory.js), its descriptors (wasi_descriptors.js), the file system,
// the arguments and the environment; they come in groups: the arguments and
// the environment, the descriptors, the paths, reads and writes, and the
// program's end. createWasiHost makes the record and gives the program each
// call, guarded: a system error that a call throws is its WASI number.
//
// Positions are BigInts here, as the program's are 64 bits; a read or write at
// one that a JavaScript number does not hold exactly is refused (EOVERFLOW),
// since node:fs would take it as the current offset. A descriptor has the
// rights it was opened with, less seeking on a stream, and a read or write
// without its right fails as on a system (EBADF). A read or write that stops
// midway returns the count it moved, as POSIX's do (wasi_iovecs.js). An error
// that is not a system error (a fault of the host or of the file system) is
// not the tool's to report: it ends the run, out of run(), and a trap of the
// program's own (WebAssembly.RuntimeError) goes out the same way.

import { ANY, FOLDER, OPEN_FILE, descriptorTable } from "./wasi_descriptors.js";
import { WasiExit, guarded, systemError } from "./wasi_errors.js";
import { fileSystem, fileTypes } from "./wasi_files.js";
import { readIovecs, writeIovecs } from "./wasi_iovecs.js";
import { programMemory } from "./wasi_memory.js";
import {
    EINVAL, ENOTSUP, ESPIPE, FDFLAGS_ALL, FDFLAGS_APPEND, FDFLAGS_DSYNC, FDFLAGS_NONBLOCK, FDFLAGS_RSYNC,
    FDFLAGS_SYNC, LOOKUP_SYMLINK_FOLLOW, OFLAGS_ALL, OFLAGS_CREAT, OFLAGS_DIRECTORY, OFLAGS_EXCL, OFLAGS_TRUNC,
    PREOPENTYPE_DIR, RIGHT_FD_READ, RIGHT_FD_SEEK, RIGHT_FD_TELL, RIGHT_FD_WRITE, SUCCESS, WHENCE_CUR, WHENCE_END,
    WHENCE_SET,
} from "./wasi_numbers.js";

// The last position a JavaScript number holds exactly, 2^53 - 1.
const LAST_EXACT_POSITION = BigInt(Number.MAX_SAFE_INTEGER);
// The last position a file has, 2^63 - 1 (a system's off_t): a seek past it
// is refused with EINVAL, as lseek refuses it.
const LAST_POSITION = 2n ** 63n - 1n;

// The arguments and the environment, as the C library takes them: their
// sizes, then the strings.
const listCalls = {
    args_sizes_get: ({ memory, args }, countPtr, sizePtr) => memory.listSizes(args, countPtr, sizePtr),
    args_get: ({ memory, args }, argvPtr, bufPtr) => memory.copyList(args, argvPtr, bufPtr),
    environ_sizes_get: ({ memory, environment }, countPtr, sizePtr) =>
        memory.listSizes(environment, countPtr, sizePtr),
    environ_get: ({ memory, environment }, environPtr, bufPtr) => memory.copyList(environment, environPtr, bufPtr),
};

// The descriptors: the folders the program finds open, what a descriptor is,
// a seek, a close.
const descriptorCalls = {
    fd_prestat_get({ memory, fds }, fd, ptr) {
        const folder = fds.get(fd, FOLDER);
        const v = memory.view();
        v.setUint8(ptr, PREOPENTYPE_DIR);
        v.setUint32(ptr + 4, folder.name.length, true);
    },
    fd_prestat_dir_name({ memory, fds }, fd, ptr, len) {
        const folder = fds.get(fd, FOLDER);
        memory.bytes(ptr, len).set(folder.name.subarray(0, len));
    },
    fd_fdstat_get({ memory, fds }, fd, ptr) {
        const entry = fds.get(fd, ANY);
        const v = memory.view();
        v.setUint8(ptr, entry.type);
        v.setUint16(ptr + 2, entry.flags ?? 0, true);
        v.setBigUint64(ptr + 8, entry.rights, true);
        v.setBigUint64(ptr + 16, entry.inheriting, true);
    },
    // The flags stay as opened: a change would need fcntl, which node:fs
    // lacks, so it is refused rather than reported done.
    fd_fdstat_set_flags({ fds }, fd, flags) {
        const entry = fds.get(fd, OPEN_FILE);
        return flags === entry.flags ? SUCCESS : ENOTSUP;
    },
    fd_seek({ memory, fds, files }, fd, offset, whence, newOffsetPtr) {
        const entry = fds.get(fd, OPEN_FILE);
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
        if (position < 0n || position > LAST_POSITION) {
            return EINVAL;
        }
        entry.position = position;
        memory.view().setBigUint64(newOffsetPtr, position, true);
        return SUCCESS;
    },
    fd_close({ fds, files }, fd) {
        const entry = fds.get(fd, OPEN_FILE);
        fds.remove(fd);
        if (entry.stdio === undefined) {
            files.close(entry.handle);
        }
    },
};

// The path at `ptr`, a copy (the bytes are the tool's, as it gave them), as
// the file system takes it from the folder.
const pathAt = ({ memory }, folder, ptr, len) => folder.path(memory.bytes(ptr, len).slice());

// The paths, each taken from a folder: an open, a stat.
const pathCalls = {
    path_open(host, dirFd, lookupFlags, pathPtr, pathLen, oflags, rightsBase, _rightsInheriting, fdflags, fdPtr) {
        const { memory, fds, files } = host;
        const folder = fds.get(dirFd, FOLDER);
        if ((lookupFlags & ~LOOKUP_SYMLINK_FOLLOW) !== 0 || (oflags & ~OFLAGS_ALL) !== 0 ||
            (fdflags & ~FDFLAGS_ALL) !== 0) {
            return EINVAL;
        }
        if ((fdflags & FDFLAGS_RSYNC) !== 0) {
            return ENOTSUP; // node:fs has no O_RSYNC
        }
        const handle = files.open(pathAt(host, folder, pathPtr, pathLen), {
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
    },
    // A filestat: dev, ino (u64), filetype (u8), nlink, size, atim, mtim,
    // ctim (u64), 64 bytes; what the host does not know is 0.
    path_filestat_get(host, dirFd, lookupFlags, pathPtr, pathLen, statPtr) {
        const { memory, fds, files } = host;
        const folder = fds.get(dirFd, FOLDER);
        const stat = files.stat(pathAt(host, folder, pathPtr, pathLen), (lookupFlags & LOOKUP_SYMLINK_FOLLOW) !== 0);
        const v = memory.view();
        for (let at = 0; at < 64; at += 8) {
            v.setBigUint64(statPtr + at, 0n, true);
        }
        v.setUint8(statPtr + 16, fileTypes[stat.type] ?? 0);
        v.setBigUint64(statPtr + 24, 1n, true);
        v.setBigUint64(statPtr + 32, BigInt(stat.size), true);
    },
};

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
function advance(entry, count) {
    if (entry.position !== null) {
        entry.position += BigInt(count);
    }
}

// Reads and writes, each of all of a call's iovecs; the count moved goes where
// the program asked.
const transferCalls = {
    // A read that comes short has reached the end of the file, or all that a
    // stream has now.
    fd_read({ memory, fds, files }, fd, iovs, count, nreadPtr) {
        const entry = fds.get(fd, OPEN_FILE, RIGHT_FD_READ);
        const handle = fds.handleOf(entry);
        const read = readIovecs(memory.iovecs(iovs, count), (bytes) => {
            const got = files.read(handle, bytes, positionOf(entry));
            advance(entry, got);
            return got;
        });
        memory.view().setUint32(nreadPtr, read, true);
    },
    // All of a call's iovecs in one write of the system's: the program's C
    // library hands over, in one call, what it wrote at once (a report in its
    // buffer, a line on standard error), and a pipe gets it so.
    fd_write({ memory, fds, files }, fd, iovs, count, nwrittenPtr) {
        const entry = fds.get(fd, OPEN_FILE, RIGHT_FD_WRITE);
        const handle = fds.handleOf(entry);
        // Appending, the system puts the bytes at the end, and the position
        // is the end after them.
        const append = (entry.flags & FDFLAGS_APPEND) !== 0 && entry.position !== null;
        const written = writeIovecs(memory.iovecs(iovs, count), (buffers) => {
            const put = files.writev(handle, buffers, append ? null : positionOf(entry));
            if (append) {
                entry.position = BigInt(files.size(handle));
            } else {
                advance(entry, put);
            }
            return put;
        });
        memory.view().setUint32(nwrittenPtr, written, true);
    },
};

// The program's end, with the status it gave: no call that returns.
function proc_exit(code) {
    throw new WasiExit(code);
}

// Runs the tool's _start to its end; returns the status it gave, as the
// signed 32-bit number that main returned (-1 for a failure).
function run({ memory }, instance) {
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

// args: the arguments, program name first, each a Uint8Array of its bytes;
// environment: "NAME=value" entries, likewise; files: the file system.
export function createWasiHost(args, environment, files) {
    const checked = fileSystem(files);
    const host = { args, environment, files: checked, memory: programMemory(), fds: descriptorTable(checked) };
    const calls = { ...listCalls, ...descriptorCalls, ...pathCalls, ...transferCalls };
    const imports = Object.fromEntries(Object.entries(calls).map(
        ([name, call]) => [name, (...given) => guarded(() => call(host, ...given))]));
    imports.proc_exit = proc_exit;
    return { imports: { wasi_snapshot_preview1: imports }, run: (instance) => run(host, instance) };
}
