// The four checksums the page shows, as the tests work them out apart from
// it: MD5, SHA-1 and SHA-256 by Node's own crypto, the CRC32 from its
// definition, each in lowercase hexadecimal.

import crypto from "node:crypto";

// The CRC32 of BYTES as its definition has it: the reflected polynomial
// 0xEDB88320, from all ones, inverted at the end; written as its 32-bit
// value. A byte at a time, through a table of each byte's eight steps of a
// bit, worked out here: a bit at a time took half a second for 32 MiB.
const STEPS = Uint32Array.from({ length: 256 }, (_, byte) => {
    let crc = byte;
    for (let bit = 0; bit < 8; ++bit) {
        crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
    }
    return crc;
});

function crc32Of(bytes) {
    let crc = 0xffffffff;
    for (let i = 0; i < bytes.length; ++i) {
        crc = STEPS[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    }
    return ((crc ^ 0xffffffff) >>> 0).toString(16).padStart(8, "0");
}

export const checksumsOf = (bytes) => ({
    CRC32: crc32Of(bytes), MD5: crypto.createHash("md5").update(bytes).digest("hex"),
    "SHA-1": crypto.createHash("sha1").update(bytes).digest("hex"),
    "SHA-256": crypto.createHash("sha256").update(bytes).digest("hex"),
});
