// Node's own file system, as the WASI host takes one (wasi_files.js), which
// tarvok.mjs runs over: paths go to node:fs as the bytes the tool gave, for the
// system to take a relative one from the current folder, so that they open
// what they would open for the native tool; handles are the system's
// descriptors, and the standard streams the process's own.

import fs from "node:fs";
import tty from "node:tty";

import { systemError } from "./wasi_errors.js";

// The system's flag for each of the host's that asks for one.
const openFlags = {
    create: "O_CREAT", exclusive: "O_EXCL", truncate: "O_TRUNC", directory: "O_DIRECTORY", append: "O_APPEND",
    dsync: "O_DSYNC", nonblock: "O_NONBLOCK", sync: "O_SYNC", noFollow: "O_NOFOLLOW",
};
// What a node:fs Stats names, in the host's words.
function typeOf(stat) {
    const types = [["file", "isFile"], ["directory", "isDirectory"], ["link", "isSymbolicLink"], ["fifo", "isFIFO"],
                   ["socket", "isSocket"], ["character", "isCharacterDevice"], ["block", "isBlockDevice"]];
    return types.find(([, is]) => stat[is]())?.[0] ?? "unknown";
}
// Sizes as the system gives them, BigInts, exact past 2^53.
const exactly = { bigint: true };

// The file system over node:fs, with the open flags of CONSTANTS (this
// system's): where a system has none for a flag that an open asks for, the
// open is refused rather than done without it.
export function nodeFiles(constants = fs.constants) {
    return {
        open(path, how) {
            const c = constants;
            let flags = how.read && how.write ? c.O_RDWR : how.write ? c.O_WRONLY : c.O_RDONLY;
            for (const [wanted, name] of Object.entries(openFlags)) {
                if (how[wanted]) {
                    if (c[name] === undefined) {
                        throw systemError("ENOTSUP", `${name} is not on this system`);
                    }
                    flags |= c[name];
                }
            }
            return fs.openSync(Buffer.from(path), flags);
        },
        stat(path, follow) {
            const stat = (follow ? fs.statSync : fs.lstatSync)(Buffer.from(path), exactly);
            return { type: typeOf(stat), size: stat.size };
        },
        type: (fd) => typeOf(fs.fstatSync(fd)),
        read: (fd, bytes, position) => fs.readSync(fd, bytes, 0, bytes.length, position),
        writev: (fd, buffers, position) => fs.writevSync(fd, buffers, position),
        size: (fd) => fs.fstatSync(fd, exactly).size,
        seekable(fd) {
            const stat = fs.fstatSync(fd);
            return !stat.isFIFO() && !stat.isSocket();
        },
        close: (fd) => fs.closeSync(fd),
        stdio: (fd) => ({ tty: tty.isatty(fd), type: typeOf(fs.fstatSync(fd)) }),
    };
}
