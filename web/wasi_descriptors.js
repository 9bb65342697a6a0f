// The program's descriptors: 0-2 the standard streams, 3 the folder "/" from
// which absolute paths are taken, 4 the current folder ".", from which the
// system takes relative ones as given, then the files the program opens. A
// file has its position (a BigInt; null for a stream, which cannot seek), its
// flags, its type, and the rights it was opened with. Every call looks its
// descriptor up one way (get), by the kind it takes and the right it needs.

import { systemError } from "./wasi_errors.js";
import { fileTypes } from "./wasi_files.js";
import {
    ALL_RIGHTS, FILETYPE_CHARACTER_DEVICE, FILETYPE_DIRECTORY, FILETYPE_REGULAR_FILE, RIGHT_FD_READ, RIGHT_FD_SEEK,
    RIGHT_FD_TELL, RIGHT_FD_WRITE,
} from "./wasi_numbers.js";

const encoder = new TextEncoder();
const SLASH = encoder.encode("/");

// The folders the program finds open, with the name it sees for each and the
// path for the file system of a path taken from it: "/" and the rest (the C
// library gives it without its first "/"), or the path as the program gave it.
export const FIRST_FILE_FD = 5;
const folders = [
    { fd: 3, name: SLASH, path: (bytes) => Uint8Array.from([...SLASH, ...bytes]) },
    { fd: 4, name: encoder.encode("."), path: (bytes) => bytes },
];

// The kinds of descriptor that a call takes: an open file or a standard
// stream; a folder; either.
export const OPEN_FILE = (entry) => entry.folder === undefined;
export const FOLDER = (entry) => entry.folder === true;
export const ANY = () => true;

export function descriptorTable(files) {
    const fds = new Map();
    for (const fd of [0, 1, 2]) {
        const { tty, type } = files.stdio(fd);
        // The C library takes a character device without the seek and tell
        // rights for a terminal, and buffers it by the line: a terminal is
        // one, and a device that is none (/dev/null, /dev/full) has those
        // rights, so that it is buffered fully, as glibc buffers it for the
        // native tool, and as Node's own WASI has it. The host keeps no
        // position for a standard stream: a seek on it fails all the same.
        const device = !tty && type === "character";
        fds.set(fd, { stdio: fd, position: null, flags: 0,
                      type: tty ? FILETYPE_CHARACTER_DEVICE : fileTypes[type] ?? FILETYPE_REGULAR_FILE,
                      rights: (fd === 0 ? RIGHT_FD_READ : RIGHT_FD_WRITE) | (device ? RIGHT_FD_SEEK | RIGHT_FD_TELL : 0n),
                      inheriting: 0n });
    }
    for (const folder of folders) {
        fds.set(folder.fd, { ...folder, folder: true, type: FILETYPE_DIRECTORY, rights: ALL_RIGHTS, inheriting: ALL_RIGHTS });
    }
    let nextFd = FIRST_FILE_FD;
    return {
        // The entry of descriptor FD, which must be of KIND and have RIGHT
        // (none by default): else it is a bad descriptor for the call
        // (EBADF), as a system says of one that is none, or of a file opened
        // to read that is written.
        get(fd, kind, right = 0n) {
            const entry = fds.get(fd);
            if (entry === undefined || !kind(entry) || (entry.rights & right) !== right) {
                throw systemError("EBADF");
            }
            return entry;
        },
        // What the file system knows a file by: its handle, or the number of
        // a standard stream.
        handleOf: (entry) => (entry.stdio !== undefined ? entry.stdio : entry.handle),
        add(entry) {
            fds.set(nextFd, { ...entry, inheriting: 0n });
            return nextFd++;
        },
        remove: (fd) => fds.delete(fd),
    };
}
