// The header as found, under Node: before Prepare and after, each field in
// words as the program says it is, the title and code that Prepare would
// replace or that a press keeps, and the page's layout of it held to the
// tool's.
//
// usage: TARVOK_WASM=.../tarvok.wasm TARVOK_TOOL=.../tarvok node --test tests/web/page_header_test.mjs

import assert from "node:assert/strict";
import { test } from "node:test";

import { examine } from "../../web/examine.js";
import { textOf } from "../../web/fill.js";
import { keptFields } from "../../web/kept_fields.js";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { inputOf, prepared, program, read, tableOf, titled, titledBroken, wordsOf } from "./page_model.mjs";

const rowsOf = (table) => Object.fromEntries(table.rows.map(([label, ...values]) => [label, values.map(textOf)]));
const headerCases = [
    { what: "a build's output: blank fields, no logo", name: "game.gba", bytes: image(0x10000, { fields: "" }),
      rows: { Title: ["blank, all 0x00", "\u201Cgame\u201D, padded with spaces"],
              "Game code": ["blank, all 0x00", "\u201CGAME\u201D"], "Maker code": ["blank, all 0x00", "blank, all 0x00"],
              Logo: ["not the one a GBA checks", "right"] } },
    { what: "prepared already", name: "game-prepared.gba", bytes: titled,
      rows: { Title: ["\u201CMYGAME\u201D, padded with spaces", "\u201Cgame-prepare\u201D"],
              "Game code": ["\u201CAMGE\u201D", "\u201CGAME\u201D"], Logo: ["right", "right"] } },
    { what: "prepared, then its check byte changed", name: "game-prepared.gba", bytes: titledBroken,
      rows: { Title: ["\u201CMYGAME\u201D, padded with spaces", "\u201CMYGAME\u201D, padded with spaces"],
              Logo: ["right", "right"],
              "Check byte": [`0x${titledBroken[0xbd].toString(16).toUpperCase().padStart(2, "0")}: the program ` +
                             `says 0x${titled[0xbd].toString(16).toUpperCase().padStart(2, "0")}`] } },
    { what: "a broken check byte, no logo", name: "broken.gba", bytes: image(0x8000, { broken: true }),
      rows: { Logo: ["not the one a GBA checks", "not the one a GBA checks"] } },
    { what: "unprintable bytes, a maker code and a version", name: "odd.gba",
      bytes: image(0x10000, { fields: "AB\x01\xffCD\x00\x00\x00\x00\x00\x00\xe9XYZ01" }),
      rows: { Title: ["\u201CAB\\x01\\xFFCD\u201D, padded with 0x00", "\u201Codd\u201D, padded with spaces"], "Game code": ["\u201C\\xE9XYZ\u201D", "\u201CODD\\x00\u201D"],
              "Maker code": ["\u201C01\u201D", "\u201C01\u201D"], Version: [String(image(0x10000)[0xbc]), String(image(0x10000)[0xbc])] } },
    // Titles and codes whose bytes differ read differently: padded with zero
    // bytes, with spaces, with both; blank in each way; a backslash, which
    // the escapes of other bytes begin with.
    { what: "a title padded with zeros", name: "DRAGAO FOGO.gba", bytes: image(0x10000, { fields: "DRAGAO FOGO\0" }),
      rows: { Title: ["\u201CDRAGAO FOGO\u201D, padded with 0x00", "\u201CDRAGAO FOGO\u201D, padded with spaces"] } },
    { what: "padded with both, runs of spaces, a tab", name: "game.gba",
      bytes: image(0x10000, { fields: "A  B\tC \0 \0\0 \0\0  \0\0" }),
      rows: { Title: ["\u201CA  B\\x09C\u201D, padded with the bytes 20 00 20 00 00 20", "\u201Cgame\u201D, padded with spaces"],
              "Game code": ["blank: the bytes 00 00 20 20", "\u201CGAME\u201D"] } },
    { what: "blank, all spaces", name: "game.gba", bytes: image(0x10000, { fields: " ".repeat(18) }),
      rows: { Title: ["blank, all spaces", "\u201Cgame\u201D, padded with spaces"],
              "Maker code": ["blank, all spaces", "blank, all spaces"] } },
    { what: "a backslash", name: "game.gba", bytes: image(0x10000, { fields: "A\\x01\x01" }),
      rows: { Title: ["\u201CA\\x5Cx01\\x01\u201D, padded with 0x00", "\u201Cgame\u201D, padded with spaces"] } },
];

test("the header as found, before Prepare and after, each field in words, the logo as the program says", () => {
    for (const c of headerCases) {
        const table = tableOf(examine(program.module, inputOf(c.name, c.bytes)), c.name, "preview");
        assert.deepEqual(table.columns, ["Field", "In the file", "After Prepare"], c.what);
        const rows = rowsOf(table);
        assert.deepEqual(Object.keys(rows), ["Title", "Game code", "Maker code", "Version", "Logo", "Check byte"]);
        for (const [label, values] of Object.entries(c.rows)) {
            assert.deepEqual(rows[label].slice(0, values.length), values, `${c.what}: ${label}`);
        }
        assert.equal(rows["Check byte"][1].endsWith(", right") || c.bytes === titledBroken ||
                     c.name === "broken.gba", true, `${c.what}: the check byte after`);
    }
    assert.equal(examine(program.module, inputOf("short.gba", image(27))).headers, null, "no header, no table");
});

// After Prepare, the last column is headed as the download's only where the
// page offers one: an image prepared already, or a text file, gets none.
test("after Prepare, the header's last column names the download only where there is one", () => {
    for (const [what, name, bytes, last] of [
        ["a first build, prepared", "game.gba", image(0x10000), "In the download"],
        ["a broken header, offered anyway", "broken.gba", image(0x8000, { broken: true }), "In the download"],
        ["prepared already", "MYGAME.gba", prepared("MYGAME.gba", image(0x10000)), "After Prepare"],
        ["a text file", "letter.txt", Buffer.from("Dear Ann, the cartridge came today.\n".repeat(30)), "After Prepare"],
    ]) {
        assert.deepEqual(tableOf(examine(program.module, inputOf(name, bytes)), name, "result").columns,
                         ["Field", "In the file before", last], what);
    }
});

// The C library's first read of the header asks for 191 bytes, then 1,024:
// more than these images hold, the example game's raw image (240 bytes) among
// them. The header the run left is read all the same, with its padding.
test("the header after Prepare of an image smaller than the first read is read, not \"not known\"", () => {
    for (const size of [0xc0, 240, 1214, 1215]) {
        const bytes = image(size);
        const check = nativeRun("game.gba", bytes).bytes[0xbd].toString(16).toUpperCase().padStart(2, "0");
        const rows = rowsOf(tableOf(examine(program.module, inputOf("game.gba", bytes)), "game.gba", "result"));
        assert.deepEqual([rows.Title[1], rows.Logo[1], rows["Check byte"][1]],
                         ["\u201Cgame\u201D, padded with spaces", "right", `0x${check}, right`], `${size} bytes`);
    }
});

// TITLE and CODE as typed, over a header that holds a title and a code: when
// the page warns that Prepare replaces them, and what it says to keep them.
const replaceCases = [
    { what: "both replaced", name: "game-prepared.gba", bytes: titled, title: "", code: "",
      headline: "Prepare will make game-prepared.gba a cartridge image, but it will replace the title " +
                "\u201CMYGAME\u201D that the file holds and it will replace the game code \u201CAMGE\u201D that the " +
                "file holds.",
      advice: "To keep \u201CMYGAME\u201D, type it in TITLE. To keep \u201CAMGE\u201D, type it in CODE, and the title " +
              "in TITLE: as on a command line, a CODE comes after a TITLE." },
    { what: "TITLE typed as the header holds it", name: "game-prepared.gba", bytes: titled, title: "MYGAME", code: "",
      headline: "Prepare will make game-prepared.gba a cartridge image, but it will replace the game code " +
                "\u201CAMGE\u201D that the file holds.",
      advice: "To keep \u201CAMGE\u201D, type it in CODE." },
    { what: "both typed as held", name: "game-prepared.gba", bytes: titled, title: "MYGAME", code: "AMGE",
      headline: "Nothing to do: game-prepared.gba is prepared already, and Prepare would leave every byte as it is." },
    { what: "the file named as its title", name: "MYGAME.gba", bytes: prepared("MYGAME.gba", image(0x10000)),
      title: "", code: "",
      headline: "Nothing to do: MYGAME.gba is prepared already, and Prepare would leave every byte as it is." },
    // What the header held but no TITLE or CODE can give (a 0x00 inside it,
    // bytes that are not UTF-8) is not advised to be typed.
    ...[["a 0x00 inside the title", "MY\0GAME\0\0\0\0\0AMGE", "\u201CMY\\x00GAME\u201D", "\u201CAMGE\u201D",
         "To keep \u201CAMGE\u201D, type it in CODE, and the title in TITLE: as on a command line, a CODE comes " +
         "after a TITLE."],
        ["a title that is not UTF-8", "MY\xffGAME     AMGE", "\u201CMY\\xFFGAME\u201D", "\u201CAMGE\u201D",
         "To keep \u201CAMGE\u201D, type it in CODE, and the title in TITLE: as on a command line, a CODE comes " +
         "after a TITLE."],
        ["a 0x00 inside the code", "MYGAME      A\0GE", "\u201CMYGAME\u201D", "\u201CA\\x00GE\u201D",
         "To keep \u201CMYGAME\u201D, type it in TITLE."],
        ["a 0x00 inside both", "MY\0GAME\0\0\0\0\0A\0GE", "\u201CMY\\x00GAME\u201D", "\u201CA\\x00GE\u201D", ""],
    ].map(([what, fields, oldTitle, oldCode, advice]) => ({
        what, name: "game-prepared.gba", bytes: image(0x10000, { fields }), title: "", code: "", advice,
        headline: `Prepare will make game-prepared.gba a cartridge image, but it will replace the title ${oldTitle} ` +
                  `that the file holds and it will replace the game code ${oldCode} that the file holds.`,
    })),
    { what: "a title of blanks", name: "game.gba", bytes: image(0x10000, { fields: "            " }), title: "",
      code: "", headline: "Prepare will make game.gba a cartridge image with the title \u201Cgame\u201D and the game " +
                          "code \u201CGAME\u201D." },
];

test("Prepare that would replace a title or code the header holds says so, and how to keep them", () => {
    for (const c of replaceCases) {
        const words = wordsOf(examine(program.module, inputOf(c.name, c.bytes, c)), "preview");
        assert.equal(read(words).headline, c.headline, c.what);
        if (c.advice !== undefined) {
            assert.equal(words.advice, c.advice, c.what);
        }
    }
    const words = wordsOf(examine(program.module, inputOf("game-prepared.gba", titled)), "result");
    assert.match(read(words).headline, /^Prepared, but it replaced the title \u201CMYGAME\u201D that the file held/);
});

// The press that keeps the title and code as found: what it types, or the
// byte it cannot, and what Prepare then says of the bytes.
test("keeping the title and code as found: typed as the header holds them, or neither, and why", () => {
    const header = (fields) => image(0x10000, { fields });
    for (const [what, fields, kept] of [
        ["padded with zeros", "DRAGAO FOGO\0DRFG01", { title: "DRAGAO FOGO", code: "DRFG" }],
        ["padded with spaces", "MY GAME     AMGE", { title: "MY GAME", code: "AMGE" }],
        ["a blank code", "MYGAME", { title: "MYGAME", code: "" }],
        ["UTF-8 letters", "DRAG\xc3\x83O\0\0\0\0\0DRFG", { title: "DRAG\u00C3O", code: "DRFG" }],
        ["a 0x00 before the title's end", "AB\0CD", { at: 0xa2, byte: 0x00 }],
        ["a byte that begins no UTF-8 character", "ABC\xff", { at: 0xa3, byte: 0xff }],
        ["a cut UTF-8 character in the code", "MYGAME\0\0\0\0\0\0AB\xc3", { at: 0xae, byte: 0xc3 }],
        ["an encoded surrogate", "A\xed\xa0\x80", { at: 0xa1, byte: 0xed }],
        ["a blank title", "\0".repeat(12) + "AMGE", { blank: true }],
    ]) {
        assert.deepEqual(keptFields(header(fields)), kept, what);
    }
    // Kept from a title padded with zeros: the headline says that its bytes
    // change, and the table shows the two paddings apart.
    const bytes = header("DRAGAO FOGO\0DRFG01");
    const examined = examine(program.module, inputOf("dragao.gba", bytes, keptFields(bytes)));
    assert.equal(wordsOf(examined, "preview").headline, "Prepare will make dragao.gba a cartridge image, but keeping " +
                                                      "the title will change its bytes.");
    assert.match(wordsOf(examined, "preview").detail, /its bytes change from 44 52 41 47 41 4F 20 46 4F 47 4F 00 to 44 52 41 47 41 4F 20 46 4F 47 4F 20:/);
    assert.deepEqual(rowsOf(tableOf(examined, "dragao.gba", "preview")).Title,
                     ["\u201CDRAGAO FOGO\u201D, padded with 0x00", "\u201CDRAGAO FOGO\u201D, padded with spaces"]);
    // Kept from a header the program wrote: nothing changes.
    const written = prepared("g.gba", image(0x10000), "MY GAME", "AMGE");
    assert.equal(examine(program.module, inputOf("g.gba", written, keptFields(written))).outcome.kind, "unchanged");
});

