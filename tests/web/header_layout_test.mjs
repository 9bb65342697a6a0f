// The page's header layout (web/header_layout.js) held to the tool's
// (header/header_layout.hpp, written at build time as tarvok-layout.tsv): each
// field the page names lies where the tool's table puts it, and each field of
// the table is one the page names.
//
// usage: TARVOK_LAYOUT=.../tarvok-layout.tsv node --test tests/web/header_layout_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";

import * as layout from "../../web/header_layout.js";

// The tool's fields, by name: {at, size}.
const tool = Object.fromEntries(fs.readFileSync(process.env.TARVOK_LAYOUT, "utf8").split("\n")
    .filter((row) => row !== "").map((row) => {
        const [name, at, size] = row.split("\t");
        return [name, { at: Number(at), size: Number(size) }];
    }));

// The page's fields, by name, as the same {at, size}: the header itself is
// HEADER_SIZE bytes from the first, the checked bytes are named by their
// first and last.
const page = Object.fromEntries(Object.entries(layout).flatMap(([name, value]) => {
    if (name === "HEADER_SIZE") {
        return [["HEADER", { at: 0, size: value }]];
    }
    if (value?.first !== undefined) {
        return [[name, { at: value.first, size: value.last - value.first + 1 }]];
    }
    return value?.at !== undefined ? [[name, { at: value.at, size: value.size }]] : [];
}));

test("the page's header fields are the tool's, each where the tool puts it", () => {
    assert.ok(Object.keys(tool).length > 0, "tarvok-layout.tsv holds no field");
    assert.deepEqual(page, tool);
});
