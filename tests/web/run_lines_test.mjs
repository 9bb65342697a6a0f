// The page's reader of the program's lines (web/run_lines.js) held to the table
// the tool prints them from (tarvok-lines.tsv, from tool/lines.hpp): each
// declared line, printed as the tool prints it, is read as what it says, the
// head-broken line as its two bytes, the too-short line as its size, and every
// other line as neither. A line changed in the table that the page would no
// longer read, or would read where it should not, fails here.
//
// usage: TARVOK_LINES=.../tarvok-lines.tsv node --test tests/web/run_lines_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";

import { readLines } from "../../web/run_lines.js";

// The table's lines: {name, stream, format}, its escapes undone.
const table = fs.readFileSync(process.env.TARVOK_LINES, "utf8").split("\n").filter((row) => row !== "")
    .map((row) => {
        const [name, stream, format] = row.split("\t");
        return { name, stream, format: format.replace(/\\(.)/g, (_, c) => ({ n: "\n", t: "\t" })[c] ?? c) };
    });

// FORMAT printed as printf prints it, each conversion given the value that
// VALUE(KIND) gives for its kind, d, X or s.
function printed(format, value) {
    return format.replace(/%([-+ #0]*)(\d*)(?:hh|h|ll|l|j|z|t|L|I64)?([dXs%])/g, (_, flags, width, kind) => {
        if (kind === "%") {
            return "%";
        }
        const given = value(kind);
        const text = kind === "X" ? given.toString(16).toUpperCase() : String(given);
        return text.padStart(Number(width || 0), flags.includes("0") && kind !== "s" ? "0" : " ");
    });
}
// VALUES, one a conversion in turn.
const inTurn = (values) => {
    let next = 0;
    return () => values[next++];
};

const line = (name) => {
    const found = table.find((row) => row.name === name);
    assert.ok(found, `tarvok-lines.tsv declares no ${name} line`);
    return found;
};

// Values as a run gives them: the check byte's two values at its ends, sizes
// from an empty file to one byte short of a header.
const checkBytes = [[0x00, 0xFF], [0x5A, 0x3], [0xC4, 0xC5]];
const sizes = [0, 1, 191];

test("the head-broken line is read as the byte found and the byte called for", () => {
    const { stream, format } = line("head-broken");
    assert.equal(stream, "stdout", "the page reads standard output alone");
    for (const [found, calledFor] of checkBytes) {
        const out = `argv=2\nfile open:'game.gba'\n${printed(format, inTurn([found, calledFor]))}`;
        assert.deepEqual(readLines(out), { checkByte: { found, calledFor }, tooShort: null }, out);
    }
});

test("the too-short line is read as its size", () => {
    const { stream, format } = line("too-short");
    assert.equal(stream, "stdout", "the page reads standard output alone");
    for (const size of sizes) {
        const out = `argv=2\nfile open:'game.gba'\n${printed(format, inTurn([size]))}`;
        assert.deepEqual(readLines(out), { checkByte: null, tooShort: size }, out);
    }
});

// Each of the others, its text conversions (a file's name, a title) given
// what the two read lines print, so that a pattern that finds them anywhere in
// a line, not as a line of their own, is caught.
test("every other line is read as neither", () => {
    const lookalikes = ["GBA file head broken. (cheksum error data=1 sum=2) ", "GBA file too short !! size=3 "];
    for (const { name, format } of table.filter((row) => !["head-broken", "too-short"].includes(row.name))) {
        for (const lookalike of lookalikes) {
            const out = printed(format, (kind) => (kind === "s" ? lookalike : 4));
            assert.deepEqual(readLines(out), { checkByte: null, tooShort: null }, `${name}: ${JSON.stringify(out)}`);
        }
    }
});
