// The checksums that ROM databases and patch formats compare a file by: its
// CRC32, MD5, SHA-1 and SHA-256. SHA-1 and SHA-256 come from the browser's
// Web Crypto, native and faster than WebAssembly, where the page has it (from
// disk or a secure host); CRC32 and MD5, which it lacks, and the other two
// elsewhere, from the library hash-wasm.

import { crc32, md5, sha1, sha256 } from "hash-wasm";

// The checksums' names, in the order shown; no language translates them.
export const DIGESTS = ["CRC32", "MD5", "SHA-1", "SHA-256"];

const LIBRARY = { CRC32: crc32, MD5: md5, "SHA-1": sha1, "SHA-256": sha256 };
const WEB_CRYPTO = new Set(["SHA-1", "SHA-256"]);

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");

// The checksum NAME of BYTES in lowercase hexadecimal (a CRC32 as its 32-bit
// value is written), through SUBTLE (Web Crypto's, or undefined) where it can.
export async function digestOf(name, bytes, subtle = globalThis.crypto?.subtle) {
    if (subtle !== undefined && WEB_CRYPTO.has(name)) {
        return hex(await subtle.digest(name, bytes));
    }
    return LIBRARY[name](bytes);
}
