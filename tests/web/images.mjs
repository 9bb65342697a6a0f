// The images the Node tests run on: `size` bytes that differ from byte to byte,
// with a header whose check byte is right, or off by one.

export function image(size, { broken = false } = {}) {
    const bytes = Buffer.alloc(size);
    let state = 0x1234567 + size;
    for (let i = 0; i < size; ++i) {
        state = (Math.imul(state, 1103515245) + 12345) >>> 0;
        bytes[i] = state >>> 16;
    }
    if (size >= 0xc0) {
        let sum = 0;
        for (let i = 0xa0; i <= 0xbc; ++i) {
            sum += bytes[i];
        }
        bytes[0xbd] = (-sum - 0x19 + (broken ? 1 : 0)) & 0xff;
    }
    return bytes;
}
