// The images the Node tests run on: `size` bytes that differ from byte to byte,
// beginning as a GBA program does (a branch past the header) unless `program`
// is false, with a header whose check byte is right, or off by one. Its title,
// game code and maker code are zero bytes, as a start-up file leaves them,
// or the text given in `fields` (from 0xA0 on: title, code, maker code).
// Also the check byte itself, for every test that needs it.

export function image(size, { broken = false, program = true, fields = "" } = {}) {
    const bytes = Buffer.alloc(size);
    let state = 0x1234567 + size;
    for (let i = 0; i < size; ++i) {
        state = (Math.imul(state, 1103515245) + 12345) >>> 0;
        bytes[i] = state >>> 16;
    }
    if (program && size >= 4) {
        bytes.set([0x2e, 0x00, 0x00, 0xea]); // b 0xC0
    }
    if (size >= 0xc0) {
        bytes.fill(0, 0xa0, 0xb2);
        bytes.write(fields, 0xa0, "latin1");
        bytes[0xbd] = (checkByteOf(bytes) + (broken ? 1 : 0)) & 0xff;
    }
    return bytes;
}

// The check byte that the header's bytes 0xA0-0xBC call for, worked out here
// alone for the JavaScript tests.
export function checkByteOf(bytes) {
    let sum = 0;
    for (let i = 0xa0; i <= 0xbc; ++i) {
        sum += bytes[i];
    }
    return (-sum - 0x19) & 0xff;
}
