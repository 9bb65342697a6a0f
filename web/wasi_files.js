// The file system that the WASI host runs over, declared once: the calls the
// host makes of it, what each is given and gives back, and the errors it may
// throw. Three implement it: Node's own system for tarvok.mjs
// (node_files.mjs), the page's one file in memory (memory_image.js) and the
// host test's fake (tests/web/fake_files.mjs); tests/web/wasi_files_test.mjs
// holds each of them to these rules, and names where each departs from them.
//
// A path is a Uint8Array: the bytes the tool gave, never joined to a folder's
// name, "/" and the rest for an absolute one and as given for a relative one
// (web/wasi_paths.cpp), for the system to take from its current folder. A
// handle is what open gave; the standard streams are the numbers 0, 1 and 2,
// which no open gave. A position is the host's, which keeps each file's: a
// number that JavaScript holds exactly, from which a read or write goes, or
// null for a stream and for a file opened to append, where the system
// chooses. The host refuses a read or write from past 2^53 - 1 (EOVERFLOW)
// before a file system sees it, since node:fs would take such a position as
// the current offset; given one all the same, a file system refuses a write
// from it with EOVERFLOW too, and writes nothing. A size is a number or a BigInt, exact: a file past
// 2^53 - 1 bytes has a BigInt, so that the tool's size line is the native
// tool's.
//
// An error is a system error (systemError, wasi_errors.js): an Error whose
// `code` is the system's name for it, as Node's own are, which the program is
// told as its WASI number. Any other error is a fault of the host or of the
// file system: it ends the run.
//
//   open(path, how) -> handle
//       how: each of OPEN_FLAGS, true or false. A name that is not there and
//       is not to be made, or the empty path: ENOENT; one that is, made
//       exclusively: EEXIST; a folder opened to write, "." among them: EISDIR; a file opened as a folder, or a path
//       through a file: ENOTDIR; a flag that it cannot carry out: ENOTSUP, so
//       that no open succeeds doing less than it was asked.
//   stat(path, follow) -> {type, size}
//       what the path names, or with follow false a link itself; errors as
//       for open.
//   type(handle) -> type, the same of an open file.
//   read(handle, bytes, position) -> the count read into `bytes`; 0 at the
//       end, or for a stream that has nothing more.
//   writev(handle, buffers, position) -> the count written
//       the Uint8Arrays one after another, none of them empty, in one write
//       of the system's, as writev(2) takes them, so that what the program
//       wrote at once reaches a pipe at once. The count may be short (a pipe
//       may take part); the host gives the rest again.
//   size(handle) -> the file's size now.
//   seekable(handle) -> false for a stream (a FIFO, a socket), whose
//       positions are null.
//   close(handle): the host asks nothing of the handle after it.
//   stdio(fd) -> {tty, type}: what standard input (0), output (1) and error
//       (2) are: a terminal, and of which type.
// A type is one of the words of fileTypes; another is WASI's "unknown".

import {
    FILETYPE_BLOCK_DEVICE, FILETYPE_CHARACTER_DEVICE, FILETYPE_DIRECTORY, FILETYPE_REGULAR_FILE, FILETYPE_SOCKET_STREAM,
    FILETYPE_SYMBOLIC_LINK,
} from "./wasi_numbers.js";

// What an open asks for: to read, to write, and each of the system's flags.
export const OPEN_FLAGS = ["read", "write", "create", "exclusive", "truncate", "directory", "append", "dsync",
                           "nonblock", "sync", "noFollow"];

// The file system's words for a type, as WASI numbers them. WASI has none for
// a FIFO, which it names a stream socket, as Node's own WASI does.
export const fileTypes = {
    file: FILETYPE_REGULAR_FILE, directory: FILETYPE_DIRECTORY, link: FILETYPE_SYMBOLIC_LINK,
    fifo: FILETYPE_SOCKET_STREAM, socket: FILETYPE_SOCKET_STREAM, character: FILETYPE_CHARACTER_DEVICE,
    block: FILETYPE_BLOCK_DEVICE,
};

const CALLS = ["open", "stat", "type", "read", "writev", "size", "seekable", "close", "stdio"];

// FILES, once it has every call: one it lacks is a fault of whoever made it,
// found before the program starts rather than at the call.
export function fileSystem(files) {
    const missing = CALLS.filter((call) => typeof files?.[call] !== "function");
    if (missing.length > 0) {
        throw new TypeError(`the file system lacks ${missing.join(", ")}`);
    }
    return files;
}
