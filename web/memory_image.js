// The in-memory image: the file system tarvok.wasm sees on the page, one file
// under its own name, of which the page holds the first bytes (the header and
// more) and whatever the program writes past the file's end (the padding), and
// never the bytes between: those stay in the file on disk, and the download
// takes them from there (File.slice), so that no copy of the whole file is
// made. A read or a write of a byte the page does not hold is a fault of the
// page, not an answer; flags it cannot carry out are refused. It is a file
// system as the WASI host takes one (wasi_files.js), with the departures that
// tests/web/wasi_files_test.mjs names.

import { systemError } from "./wasi_errors.js";

const encoder = new TextEncoder();

// CHUNKS of bytes, one after another, as one Uint8Array.
export function joinedBytes(chunks) {
    const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const c of chunks) {
        all.set(c, at);
        at += c.length;
    }
    return all;
}

// An image named NAME of SIZE bytes, of which HEAD are the first; what the
// program prints to standard output and error goes into OUT and ERR, a copy
// of each write. Returns {files, image}: the file system for the WASI host,
// and the image as the program leaves it:
//   head: the first bytes, as the program left them;
//   end: where the file ended when the run began;
//   tail: the bytes from `end` on, which the program wrote;
//   size: the size now; changed: whether any byte or the size changed.
export function memoryImage(name, head, size, out, err) {
    const nameBytes = encoder.encode(name);
    const image = { head: Uint8Array.from(head.subarray(0, size)), end: size, tail: new Uint8Array(0), size,
                    changed: false };
    // A fault of the page's, which the page says in its own words from
    // `unloaded` (outcome.js); the message is for a developer's console.
    const unloaded = (at, doing) => Object.assign(
        new Error(`the program ${doing} bytes of the image that the page did not load (at ${at})`),
        { unloaded: { at, doing } });

    // Moves COUNT bytes between the image at AT and BYTES: into BYTES for a
    // read, from them for a write.
    function move(at, bytes, writing) {
        const count = bytes.length;
        const inHead = Math.max(0, Math.min(count, image.head.length - at));
        if (inHead > 0) {
            const part = image.head.subarray(at, at + inHead);
            if (writing) {
                image.changed ||= part.some((b, i) => b !== bytes[i]);
                part.set(bytes.subarray(0, inHead));
            } else {
                bytes.set(part);
            }
        }
        if (inHead === count) {
            return;
        }
        const from = at + inHead; // the first byte past the head
        if (from < image.end) {
            throw unloaded(from, writing ? "wrote" : "read");
        }
        const offset = from - image.end;
        const rest = bytes.subarray(inHead);
        if (writing) {
            if (offset + rest.length > image.tail.length) {
                const larger = new Uint8Array(Math.max(offset + rest.length, image.tail.length * 2));
                larger.set(image.tail);
                image.tail = larger;
            }
            const part = image.tail.subarray(offset, offset + rest.length);
            image.changed ||= from + rest.length > image.size || part.some((b, i) => b !== rest[i]);
            part.set(rest);
        } else {
            rest.set(image.tail.subarray(offset, offset + rest.length));
        }
    }

    const same = (path) => path.length === nameBytes.length && path.every((b, i) => b === nameBytes[i]);
    // The folder the image lies in, as the program names it from there.
    const folder = (path) => path.length === 1 && path[0] === 0x2e;
    const files = {
        open(path, how) {
            if (how.append || how.dsync || how.nonblock || how.sync) {
                throw systemError("ENOTSUP");
            }
            // As a system answers: an empty path names nothing, though the
            // file chosen have no name, and the folder cannot be opened to
            // write.
            if (path.length === 0) {
                throw systemError("ENOENT");
            }
            if (folder(path) && how.write) {
                throw systemError("EISDIR");
            }
            if (!same(path)) {
                throw systemError(how.create ? "EACCES" : "ENOENT");
            }
            if (how.create && how.exclusive) {
                throw systemError("EEXIST");
            }
            if (how.directory) {
                throw systemError("ENOTDIR");
            }
            if (how.truncate) {
                image.changed ||= image.size > 0;
                image.head = new Uint8Array(0);
                image.tail = new Uint8Array(0);
                image.end = 0;
                image.size = 0;
            }
            return "image";
        },
        stat(path) {
            if (folder(path)) {
                return { type: "directory", size: 0 };
            }
            if (!same(path)) {
                throw systemError("ENOENT");
            }
            return { type: "file", size: image.size };
        },
        type: () => "file",
        read(handle, into, position) {
            if (handle !== "image") {
                return 0; // standard input is empty
            }
            const at = Number(position);
            const count = Math.max(0, Math.min(into.length, image.size - at));
            move(at, into.subarray(0, count), false);
            return count;
        },
        writev(handle, buffers, position) {
            if (handle === 1 || handle === 2) {
                const copy = joinedBytes(buffers);
                (handle === 1 ? out : err).push(copy);
                return copy.length;
            }
            // No image comes near 2^53 bytes (wasi_files.js).
            if (position > Number.MAX_SAFE_INTEGER) {
                throw systemError("EOVERFLOW");
            }
            let count = 0;
            const at = Number(position);
            for (const from of buffers) {
                move(at + count, from, true);
                count += from.length;
                image.size = Math.max(image.size, at + count);
            }
            return count;
        },
        size: () => image.size,
        seekable: (handle) => handle === "image",
        close() {},
        stdio: () => ({ tty: false, type: "fifo" }),
    };
    return { files, image };
}

// The bytes of the image the program left, as parts of a Blob: the head it
// rewrote, then the file's own bytes after it (a slice of FILE, read only when
// the Blob is), then what the program wrote past the file's end.
export function imageParts(image, file) {
    const parts = [image.head];
    if (image.end > image.head.length) {
        parts.push(file.slice(image.head.length, image.end));
    }
    parts.push(image.tail.subarray(0, image.size - image.end));
    return parts;
}

// The first COUNT bytes of the image the program left, or all of them where
// it has fewer, as far as the page holds them: where the head is the whole
// file as it was, imageParts' head and then its padding, with no part of the
// file between them to slice; where the file goes on past the head, the head
// alone.
export function heldStart(image, count) {
    if (image.head.length < image.end) {
        return image.head;
    }
    const [head, padding] = imageParts(image, null);
    return joinedBytes([head, padding.subarray(0, Math.max(0, count - head.length))]);
}
