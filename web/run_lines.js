// The lines a run of the program prints, read once a run, as the tool prints
// them: the check byte it found wrong, the size it found too short.

// {checkByte, tooShort} of OUT, a run's standard output: checkByte the byte
// the header holds and the one its bytes call for, {found, calledFor}, where
// the program found the check byte wrong, else null; tooShort the size it
// found too short for a header, else null. Each is a line of its own: a file
// name or a title that holds the same words is not one.
export function readLines(out) {
    const check = /^GBA file head broken\. \(cheksum error data=([0-9A-F]+) sum=([0-9A-F]+)\)/m.exec(out);
    const short = /^GBA file too short !! size=(\d+)/m.exec(out);
    return {
        checkByte: check === null ? null : { found: parseInt(check[1], 16), calledFor: parseInt(check[2], 16) },
        tooShort: short === null ? null : Number(short[1]),
    };
}
