// The page tarvok-web.html in Chromium, opened from disk as a person would open
// it, with a person's files: each is chosen, what the page says of it before
// Prepare is read, then it is prepared, and what the page says after, the
// program's lines, its status and the downloaded bytes are compared with the
// native tool's run on the same bytes and arguments. Then what a person meets
// around a run: the header as found, a file rebuilt and chosen again or
// changed before Prepare, a download that cannot be read, a checksums'
// worker lost, drops of one file, of two and of a folder, names in another
// script or direction, a program the browser cannot start, the keyboard
// alone, edits while a file is read, the page's refusal of every request, and
// axe-core's checks in each state, light and dark. Beside them, in pages of
// their own, every language of the page's table, each core case prepared
// once and the page switched through them all by its menu: the main outcomes
// said as the page's modules say them in each language (TARVOK_WASM, the
// program they run), within the column, the header's words whole, with a
// glyph for each character; each as a browser's language; the menu by the
// keyboard and after a reload; the file box in the page's words; a local
// storage that the browser refuses. The page may make no request beyond
// itself, and no error may happen in it. Where TARVOK_SCREENSHOTS is set,
// screenshots of each state go beside TARVOK_SCREENSHOT, and of each
// language's outcomes at 1,100 and 375 pixels wide.
//
// usage: TARVOK_PAGE=... TARVOK_TOOL=... TARVOK_WASM=... TARVOK_CHROMIUM=... TARVOK_SCREENSHOT=... \
//        [TARVOK_SCREENSHOTS=1] node --test tests/web/page_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, suite, test } from "node:test";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

import { commandLine } from "../../web/command_line.js";
import { examine } from "../../web/examine.js";
import { textOf } from "../../web/fill.js";
import { shownText } from "../../web/bytes_words.js";
import { LANGUAGES, language } from "../../web/languages.js";
import { HEAD_BYTES, loadProgram } from "../../web/tarvok_run.js";
import { choiceWords, commandWords, describe, downloadWords, pageWords, printedWords, statusWords, verdictWords }
    from "../../web/words.js";
import { checksumsOf } from "./checksums.mjs";
import { image } from "./images.mjs";
import { nativeRun } from "./native.mjs";
import { pageCases, twoFiles } from "./page_cases.mjs";

const pagePath = process.env.TARVOK_PAGE;
// Screenshots are taken where TARVOK_SCREENSHOTS asks for them (any value),
// beside TARVOK_SCREENSHOT, named after it: a look at them is a person's,
// not a run's.
const screenshot = process.env.TARVOK_SCREENSHOT;
const shotsWanted = (process.env.TARVOK_SCREENSHOTS ?? "") !== "";
// TARGET (a page or an element) as the screenshot NAME ("" the run's own).
const shoot = (target, name, fullPage = true) => (shotsWanted
    ? target.screenshot({ path: screenshot.replace(/\.png$/, name === "" ? ".png" : `-${name}.png`), fullPage })
    : undefined);
const pageUrl = pathToFileURL(pagePath).href;
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-page-"));

let browser;
let page;
const requests = [];
const errors = [];

function watch(p) {
    p.on("request", (request) => requests.push(request.url()));
    p.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
    p.on("console", (message) => {
        if (message.type() === "error") {
            errors.push(`console error: ${message.text()}`);
        }
    });
}

before(async () => {
    browser = await chromium.launch({ executablePath: process.env.TARVOK_CHROMIUM, headless: true });
    const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1100, height: 800 },
                                               locale: "en-US" });
    page = await context.newPage();
    watch(page);
    await page.goto(pageUrl);
});

after(async () => {
    await browser?.close();
    fs.rmSync(scratch, { recursive: true, force: true });
});

const text = (selector) => page.locator(selector).textContent();
const visible = (selector) => page.locator(selector).isVisible();
const shot = (name) => shoot(page, name);

// A file on disk, as a person's build writes it (NAME may begin with a folder).
const onDisk = (name, bytes) => {
    const file = path.join(scratch, name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, bytes);
    return file;
};

// Chooses the file (bytes, or a file on disk by its path) and waits for what
// the page says of it. Bytes go through the debugging protocol, seconds for
// 32 MiB, where the browser reads a file on disk itself: a large image is
// given from disk.
async function choose(name, bytes) {
    await page.setInputFiles("#file", typeof bytes === "string" ? bytes
                                      : { name, mimeType: "application/octet-stream", buffer: bytes });
    await page.waitForFunction((n) => document.getElementById("chosen").textContent.startsWith(`Chosen: ${n},`) ||
                                      document.getElementById("headline").textContent.includes("cannot read"),
                               shownText(name));
}

// Presses Prepare (or Enter) and waits for the page's verdict, and for the
// checksums where it offers a download.
async function pressPrepare(how = "click") {
    if (how === "click") {
        await page.click("#run");
    } else {
        await page.keyboard.press("Enter");
    }
    await page.waitForFunction(() => {
        const said = document.getElementById("headline").textContent;
        const sums = document.getElementById("download-digests");
        return said !== "" && !said.startsWith("Preparing") && (sums.hidden || !sums.textContent.includes("being"));
    });
}

// The checksums shown in the table ID once worked out, by their names.
async function digestsShown(id) {
    await page.waitForFunction((table) => !document.getElementById(table).hidden &&
                                          !document.getElementById(table).textContent.includes("being"), id);
    return Object.fromEntries(await page.locator(`#${id} tr`).evaluateAll(
        (rows) => rows.map((row) => [row.cells[0].textContent, row.cells[1].textContent])));
}

// Downloads what the link offers; its name and bytes.
async function download(keyboard = false) {
    const link = page.locator("#download");
    const [got] = await Promise.all([
        page.waitForEvent("download"),
        keyboard ? link.focus().then(() => page.keyboard.press("Enter")) : link.click(),
    ]);
    return { name: got.suggestedFilename(), bytes: fs.readFileSync(await got.path()), path: await got.path() };
}

// The program's lines and status that the page shows, against the native run.
async function sameRunAsNative(native) {
    assert.equal(await page.locator("#printed").evaluate((d) => d.open), false, "the lines are folded away");
    // Its lines as the page shows them: a control byte or a direction control
    // in them as its \xHH.
    assert.equal(await text("#stdout"), printedWords(native.out));
    assert.equal(await text("#stderr"), printedWords(native.err));
    assert.equal(await page.locator("#stderr").evaluate((e) => e.hidden), native.err === "",
                 "the error lines show only where there are some");
    assert.match(await text("#status"), new RegExp(`^It ended with status ${native.status}\\b`));
}

// The browser's own words for an error: passed on in a details element,
// folded away, and nowhere in the sentences the page shows; what they were.
async function browserSaid(p = page) {
    const said = await p.locator("#browser-said").textContent();
    assert.notEqual(said, "", "the browser's words are passed on");
    assert.equal(await p.locator("#browser").evaluate((d) => d.open), false, "folded away");
    assert.equal((await p.locator("#outcome").innerText()).includes(said), false,
                 "the sentences shown are the page's own");
    return said;
}

// axe-core's checks on the page as it stands, in the SCHEMES (the light and
// the dark); no violation allowed. Run through the debugging protocol, which
// the page's policy does not govern; put into a document once (a sixth of
// a second each time).
async function accessible(state, p = page, schemes = ["dark", "light"]) {
    if (!await p.evaluate(() => "axe" in globalThis)) {
        await p.evaluate(axeSource);
    }
    for (const colorScheme of schemes) {
        await p.emulateMedia({ colorScheme });
        const found = await p.evaluate(async () => (await globalThis.axe.run(document, {
            resultTypes: ["violations"],
        })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
        assert.deepEqual(found, [], `axe-core in the state: ${state}, ${colorScheme}`);
    }
}

// The cases go in two rows, which run at once in one browser, each row in
// windows of its own, each case after the one before it in its row: the
// English page's, on one page, which each case leaves as the next finds it,
// and those in pages of their own, the languages' among them. Then the
// record of requests and errors.
const rows = { "on one page, in English": [], "in pages of their own": [] };
const onePage = (...testArguments) => rows["on one page, in English"].push(testArguments);
const ownPages = (...testArguments) => rows["in pages of their own"].push(testArguments);

onePage("fresh: nothing chosen, said once, and the verdict's live region there, empty", async () => {
    assert.equal(await page.locator("#run").isDisabled(), true, "Prepare without a file");
    assert.equal(await text("#headline"), "");
    assert.equal(await page.locator("#headline").getAttribute("role"), "status");
    assert.equal(await page.evaluate(() => {
        for (let e = document.getElementById("headline"); e !== null; e = e.parentElement) {
            if (e.hidden || getComputedStyle(e).display === "none") {
                return false;
            }
        }
        return true;
    }), true, "the live region is shown, so that a change to it is announced");
    // The file box says "No file chosen" itself; the page's own words do not.
    assert.doesNotMatch(await page.evaluate(() => document.body.innerText), /No file chosen/);
    await shot("fresh");
    await accessible("fresh");
});

// A person's files (page_cases.mjs): what the page must say before Prepare
// and after it, and what it offers to download.
const cases = pageCases;
// Each on disk, written once, in a folder of its own (some share a name).
const caseFiles = new Map(cases.map((c) => [c, onDisk(path.join(c.id, c.name), c.bytes)]));

for (const c of cases) {
    onePage(`a person's file, ${c.id}: said when chosen, and in words after Prepare`, async () => {
        await page.fill("#title", c.title ?? "");
        await page.fill("#code", c.code ?? "");
        await choose(c.name, caseFiles.get(c));
        assert.equal(await text("#headline"), c.preview, "before Prepare");
        if (c.verdict) {
            assert.equal(await text("#verdict"), c.verdict, "whether a GBA starts it, before anything is pressed");
        }
        await shot(`${c.id}-preview`);
        await accessible(`${c.id}, before Prepare`);
        await pressPrepare();
        const native = nativeRun(c.name, c.bytes, ...(c.args ?? []));
        await sameRunAsNative(native);
        assert.equal(await text("#headline"), c.result, "after Prepare");
        if (c.detail) {
            assert.match(await text("#detail"), c.detail);
        }
        if (c.advice) {
            assert.match(await text("#advice"), c.advice);
        }
        if (c.noAdvice) {
            assert.doesNotMatch(await page.evaluate(() => document.getElementById("outcome").innerText), c.noAdvice);
        }
        await shot(c.id);
        await accessible(`${c.id}, after Prepare`);
        if (c.link === null) {
            assert.equal(await visible("#download"), false, "nothing to download");
            return;
        }
        assert.equal(await text("#download"), c.link);
        const got = await download();
        assert.equal(got.name, c.name);
        assert.ok(got.bytes.equals(native.bytes), "the downloaded bytes are the native tool's");
        assert.deepEqual(await digestsShown("download-digests"), checksumsOf(got.bytes),
                         "the download's checksums are Node's and the CRC32's definition's");
        assert.equal(await text("#download-digests caption"), "Checksums of the download");
        assert.deepEqual(await digestsShown("chosen-digests"), checksumsOf(c.bytes), "the file's as chosen");
        assert.equal(await text("#chosen-digests caption"), `Checksums of ${shownText(c.name)}, as chosen`);
        if (c.id === "code-AB12") {
            // The bytes the warning names are those the program wrote.
            const named = /the bytes ((?:[0-9A-F]{2} ){3}[0-9A-F]{2})/.exec(await text("#headline"))[1];
            assert.equal(named, [...got.bytes.subarray(0xac, 0xb0)].map((b) => b.toString(16).toUpperCase()
                                                                                       .padStart(2, "0")).join(" "));
        }
        if (c.id === "good") {
            await shoot(page, "");
            await inColumnAtTwoWidths(page, "checksums");
        }
    });
}

onePage("a 0xC0-byte image padded to 64 KiB, a name in another script, a 32 MiB image", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    for (const [name, bytes] of [["tiny.gba", image(0xc0)], [`${"ゲーム".repeat(26)}.gba`, image(0x10000)],
                                 ["large.gba", image(0x2000000 - 0x123)]]) {
        await choose(name, onDisk(name, bytes));
        await pressPrepare();
        const native = nativeRun(name, bytes);
        await sameRunAsNative(native);
        assert.ok((await download()).bytes.equals(native.bytes), name);
    }
});

// The download is offered under the chosen file's own name, which a type the
// browser guesses would give an extension of its own ("game.txt").
onePage("the download's name is the chosen file's, with an extension or none", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    for (const name of ["game", "game.bin", "game.GBA", "my game.gba"]) {
        const bytes = image(0x8123);
        await choose(name, bytes);
        await pressPrepare();
        const got = await download();
        assert.equal(got.name, name);
        assert.ok(got.bytes.equals(nativeRun(name, bytes).bytes), name);
    }
});

// The header table as the page shows it: {caption, columns, rows by label}.
const headerShown = () => page.evaluate(() => ({
    caption: document.getElementById("header-caption").textContent,
    columns: [...document.querySelectorAll("#header-columns th")].map((th) => th.textContent),
    rows: Object.fromEntries([...document.querySelectorAll("#header-rows tr")].map((tr) =>
        [tr.cells[0].textContent, [...tr.cells].slice(1).map((td) => td.textContent)])),
}));

onePage("the header as found, before Prepare and after, as a table in words", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    const bytes = nativeRun("game-prepared.gba", image(0x10000), "MYGAME", "AMGE").bytes;
    const check = (b) => `0x${b.toString(16).toUpperCase().padStart(2, "0")}`;
    await choose("game-prepared.gba", bytes);
    const after = nativeRun("game-prepared.gba", bytes).bytes;
    const expected = (columns, last) => ({
        caption: "The header of game-prepared.gba", columns,
        rows: { Title: ["\u201CMYGAME\u201D, padded with spaces", "\u201Cgame-prepare\u201D"],
                "Game code": ["\u201CAMGE\u201D", "\u201CGAME\u201D"],
                "Maker code": ["blank, all 0x00", "blank, all 0x00"],
                Version: [String(bytes[0xbc]), String(bytes[0xbc])], Logo: ["right", "right"],
                "Check byte": [`${check(bytes[0xbd])}, right`, `${check(last[0xbd])}, right`] },
    });
    assert.deepEqual(await headerShown(), expected(["Field", "In the file", "After Prepare"], after));
    await shoot(page.locator("#header"), "header-table", false);
    await pressPrepare();
    assert.deepEqual(await headerShown(), expected(["Field", "In the file before", "In the download"], after));
    // A broken check byte: what the program says it should be, and the logo
    // as a run on a copy with that byte says it is.
    const broken = Buffer.from(bytes);
    broken[0xbd] ^= 1;
    await choose("game-prepared.gba", broken);
    assert.deepEqual((await headerShown()).rows["Check byte"],
                     [`${check(broken[0xbd])}: the program says ${check(bytes[0xbd])}`,
                      `${check(broken[0xbd])}: the program says ${check(bytes[0xbd])}`]);
    assert.deepEqual((await headerShown()).rows.Logo, ["right", "right"]);
    await shot("header-broken");
    await accessible("the header of a broken image");
});

onePage("the same file rebuilt and chosen again is read again: its new size and header", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    const file = onDisk("game.gba", image(0x10000));
    await choose("game.gba", file);
    assert.equal(await page.evaluate(() => document.getElementById("file").files.length), 0,
                 "the box is emptied, so that the same file chosen again is a change");
    assert.match(await text("#chosen"), /^Chosen: game\.gba, 65,536 bytes \(0x10000\)\.$/);
    await pressPrepare();
    onDisk("game.gba", nativeRun("game.gba", image(0x20000), "MYGAME", "AMGE").bytes); // rebuilt
    await choose("game.gba", file);
    assert.match(await text("#chosen"), /^Chosen: game\.gba, 131,072 bytes \(0x20000\)\.$/);
    assert.deepEqual((await headerShown()).rows.Title, ["\u201CMYGAME\u201D, padded with spaces",
                                                        "\u201Cgame\u201D, padded with spaces"]);
});

onePage("a file changed on disk before Prepare is said to have changed; chosen again, it is prepared", async () => {
    const file = onDisk("changing.gba", image(0x10000));
    await choose("changing.gba", file);
    await new Promise((resolve) => setTimeout(resolve, 20)); // a later time stamp
    const rebuilt = image(0x30000);
    onDisk("changing.gba", rebuilt);
    await pressPrepare();
    assert.equal(await text("#headline"), "changing.gba changed on disk after it was chosen, so the page did not " +
                                         "prepare it.");
    assert.equal(await text("#detail"), "The browser no longer reads it as it was chosen. Nothing was changed, and " +
                                       "there is nothing to download.");
    await browserSaid();
    assert.equal(await visible("#download"), false);
    assert.equal(await page.locator("#run").isDisabled(), false, "Prepare may be pressed again");
    await shot("changed");
    await accessible("a file changed on disk before Prepare");
    await choose("changing.gba", file);
    await pressPrepare();
    assert.ok((await download()).bytes.equals(nativeRun("changing.gba", rebuilt).bytes));
});

// The file changed on disk after Prepare: the download, made of its bytes
// on disk, would be cancelled by the browser without a word. Pressed, the
// link says so and is withdrawn; the mended copy's link too.
onePage("a file changed on disk after Prepare: the link pressed says so, and the download is withdrawn", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    // The mended copy was shown as the file chosen: it changed after that,
    // not after a Prepare that was never pressed. The download last, whose
    // state the column holds below.
    for (const [name, bytes, link, press, said] of [
        ["mendlater.gba", image(0x10000, { broken: true }), "#mended-link", () => page.click("#mend"),
         "mendlater.gba changed on disk after it was chosen, so the page did not prepare it."],
        ["later.gba", image(0x10000), "#download", pressPrepare,
         "The download is withdrawn: later.gba changed on disk after Prepare, and the browser no longer reads it as " +
         "it was."],
    ]) {
        const file = onDisk(name, bytes);
        await choose(name, file);
        await press();
        await page.waitForFunction((id) => !document.querySelector(id).hidden, link);
        await new Promise((resolve) => setTimeout(resolve, 20)); // a later time stamp
        onDisk(name, image(0x20000));
        const downloads = [];
        const noted = (d) => downloads.push(d);
        page.on("download", noted);
        await page.click(link);
        await page.waitForFunction((id) => !document.querySelector(id).checkVisibility(), link);
        assert.equal(await text("#headline"), said);
        await browserSaid();
        assert.equal(await visible(link), false, `${link}: withdrawn`);
        assert.equal(await visible("#download"), false);
        await new Promise((resolve) => setTimeout(resolve, 200));
        page.off("download", noted);
        assert.deepEqual(downloads, [], "nothing downloaded");
    }
    await inColumnAtTwoWidths(page, "download-gone");
    await accessible("a download withdrawn when pressed");
});

// A person copies a checksum to compare it: one click selects it whole, and
// the selection outlasts what the page says meanwhile. The file's checksums
// are shown after its preview, which they never hold up.
onePage("each checksum, of the file as chosen and of its download, selected whole by a click and kept", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    const bytes = image(0x3a123);
    await choose("game.gba", bytes);
    assert.match(await text("#headline"), /^Prepare will make game\.gba a cartridge image/);
    const chosen = await digestsShown("chosen-digests");
    assert.deepEqual(chosen, checksumsOf(bytes));
    const selected = () => page.evaluate(() => String(getSelection()));
    await page.click("#chosen-digests tr:nth-child(4) td");
    assert.equal(await selected(), chosen["SHA-256"], "the file's SHA-256, whole");
    await pressPrepare();
    const downloaded = await digestsShown("download-digests");
    assert.deepEqual(downloaded, checksumsOf(nativeRun("game.gba", bytes).bytes));
    assert.equal(await selected(), chosen["SHA-256"], "still selected once the download's are shown");
    await page.click("#download-digests tr:nth-child(1) td");
    assert.equal(await selected(), downloaded.CRC32, "the download's CRC32, whole");
    await inColumnAtTwoWidths(page, "checksums-selected");
    await page.evaluate(() => getSelection().removeAllRanges());
});

onePage("a download the browser cannot read for its SHA-256 is withdrawn, and said to be", async () => {
    // 2.6 GB, sparse, beginning as a GBA image: more than Chromium reads into memory.
    const huge = onDisk("huge.gba", image(0x10000));
    fs.truncateSync(huge, 2_600_000_000);
    await choose("huge.gba", huge);
    assert.match(await text("#headline"), /^Prepare will make huge\.gba a cartridge image/);
    await pressPrepare();
    assert.equal(await text("#headline"), "The download is withdrawn: the browser could not read huge.gba again " +
                                         "to work out its SHA-256.");
    await page.waitForFunction(() => !document.getElementById("chosen-digests").textContent.includes("being"));
    assert.equal(await text("#chosen-digests"), "The checksums of huge.gba are not worked out: the browser could " +
                                                "not read the file.");
    await browserSaid();
    assert.equal(await visible("#download"), false);
    await shot("withdrawn");
    await accessible("a download withdrawn");
    fs.rmSync(huge);
});

// The page's checksums' worker lost while it reads a file (here it fails in
// a timer of its own): the file is said to have none, and the next file's
// are worked out by a worker started anew.
onePage("a checksums' worker that fails: said for its file, and the next file's worked out", async () => {
    const [worker] = page.workers();
    assert.notEqual(worker, undefined, "the page keeps a worker for the checksums");
    await worker.evaluate(() => {
        Blob.prototype.arrayBuffer = () => {
            setTimeout(() => {
                throw new Error("lost");
            });
            return new Promise(() => undefined);
        };
    });
    await choose("first.gba", image(0x10000));
    await page.waitForFunction(() => !document.getElementById("chosen-digests").textContent.includes("being"));
    assert.equal(await text("#chosen-digests"), "The checksums of first.gba are not worked out: the browser could " +
                                                "not read the file.");
    const second = image(0x14000);
    await choose("second.gba", second);
    assert.deepEqual(await digestsShown("chosen-digests"), checksumsOf(second), "a new worker's");
});

onePage("an edit typed while the first bytes are read is previewed when they arrive", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    // A slow disk: each read of a file waits half a second.
    await page.evaluate(() => {
        const read = Blob.prototype.arrayBuffer;
        globalThis.fastRead = read;
        Blob.prototype.arrayBuffer = function slowly() {
            return new Promise((resolve) => setTimeout(resolve, 500)).then(() => read.call(this));
        };
    });
    try {
        await page.setInputFiles("#file", { name: "slow.gba", mimeType: "application/octet-stream",
                                            buffer: image(0x10000) });
        assert.match(await text("#chosen"), /^Reading the start of slow\.gba/);
        await page.fill("#title", "TYPED");
        await page.fill("#code", "TYPE");
        assert.match(await text("#chosen"), /^Reading the start of slow\.gba/);
        await page.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen:"));
        assert.equal(await text("#headline"), "Prepare will make slow.gba a cartridge image with the title " +
                                             "\u201CTYPED\u201D and the game code \u201CTYPE\u201D.");
        assert.equal(await page.locator("#run").isDisabled(), false);
    } finally {
        await page.evaluate(() => {
            Blob.prototype.arrayBuffer = globalThis.fastRead;
        });
    }
    await page.fill("#title", "");
    await page.fill("#code", "");
});

onePage("a file the browser cannot read at all: said when it is chosen, Prepare off", async () => {
    await page.evaluate(() => {
        globalThis.fastRead = Blob.prototype.arrayBuffer;
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException("The file could not be read.",
                                                                           "NotReadableError"));
    });
    try {
        await page.setInputFiles("#file", { name: "gone.gba", mimeType: "application/octet-stream",
                                            buffer: image(0x10000) });
        await page.waitForFunction(() => document.getElementById("headline").textContent !== "");
        assert.equal(await text("#headline"), "The browser cannot read gone.gba, 65,536 bytes (0x10000), so the page " +
                                             "cannot prepare it.");
        assert.equal(await text("#detail"), "Nothing was changed, and there is nothing to download.");
        assert.equal(await browserSaid(), "The file could not be read.");
        assert.equal(await page.locator("#run").isDisabled(), true);
        await accessible("a file the browser cannot read");
    } finally {
        await page.evaluate(() => {
            Blob.prototype.arrayBuffer = globalThis.fastRead;
        });
    }
});

// The direction controls the page must never hold but as \xHH.
const directionControl = /[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/;
const pageHoldsNoDirectionControl = async (what) =>
    assert.doesNotMatch(await page.evaluate(() => document.body.textContent), directionControl, what);

onePage("a name in a right-to-left script or with direction controls turns nothing around it", async () => {
    for (const [name, shown] of [["\u202Eexe.gba", "\\xE2\\x80\\xAEexe.gba"],
                                 ["\u05DE\u05E9\u05D7\u05E7 (1).gba", "\u05DE\u05E9\u05D7\u05E7 (1).gba"]]) {
        await choose(name, image(0x10000));
        const isolated = await page.evaluate(() => ["chosen", "headline", "header-caption"].map((id) =>
            [...document.getElementById(id).querySelectorAll("bdi")].map((b) => b.textContent)));
        assert.deepEqual(isolated, [[shown], [shown], [shown]], name);
        assert.equal(await text("#chosen"), `Chosen: ${shown}, 65,536 bytes (0x10000).`);
        await pageHoldsNoDirectionControl(name);
    }
    await shot("right-to-left");
});

// The command as a person selects and copies it from the page: its text as
// the selection gives it, spaces and all.
const copiedCommand = () => page.evaluate(() => {
    document.getElementById("printed").open = true;
    const selection = getSelection();
    selection.selectAllChildren(document.querySelector("#command code"));
    const copied = selection.toString();
    selection.removeAllRanges();
    return copied;
});
const foldPrinted = () => page.evaluate(() => {
    document.getElementById("printed").open = false;
});

// Runs COMMAND through bash in a folder that holds the file NAME of BYTES,
// with the native tool as `tarvok`: the file's bytes after.
function ranByBash(command, name, bytes) {
    const dir = fs.mkdtempSync(path.join(scratch, "bash-"));
    const bin = path.join(dir, "bin");
    fs.mkdirSync(bin);
    fs.symlinkSync(path.resolve(process.env.TARVOK_TOOL), path.join(bin, "tarvok"));
    fs.writeFileSync(path.join(dir, name), bytes);
    const run = spawnSync("bash", ["-c", command], { cwd: dir, env: { ...process.env, PATH: `${bin}:${process.env.PATH}` } });
    assert.equal(run.status, 0, `${command}: ${run.stdout}${run.stderr}`);
    return fs.readFileSync(path.join(dir, name));
}

// What the page shows, selected and copied, is the command it ran: runs of
// spaces kept, a direction control or a control character written as bash
// gives its bytes, and nothing on the page turned around.
onePage("the command as copied from the page, run by bash, makes the download's bytes", async () => {
    for (const [name, title, code, command] of [
        ["two  spaces.gba", "MY   GAME", "", "tarvok 'two  spaces.gba' 'MY   GAME'"],
        ["g.gba", "MYGAME", "AB\u202E1", "tarvok g.gba MYGAME $'AB\\xE2\\x80\\xAE1'"],
        ["g.gba", "\u202EMY", "\x01\x02\x03\x04", "tarvok g.gba $'\\xE2\\x80\\xAEMY' $'\\x01\\x02\\x03\\x04'"],
    ]) {
        const bytes = image(0x10000);
        await page.fill("#title", title);
        await page.fill("#code", code);
        await choose(name, bytes);
        await pressPrepare();
        assert.equal(await copiedCommand(), command);
        await pageHoldsNoDirectionControl(command);
        assert.ok((await download()).bytes.equals(ranByBash(command, name, bytes)), command);
    }
    await shot("command-as-run");
    await foldPrinted();
    await page.fill("#title", "");
    await page.fill("#code", "");
});

// One press keeps the title and code as the header holds them: TITLE and
// CODE filled, and the headline says where keeping the title changes its
// bytes; where a byte cannot be typed, neither is filled, and the page says
// which byte.
onePage("keeping the title and code as found", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    assert.equal(await page.locator("#keep").isDisabled(), false);
    const bytes = image(0x10000, { fields: "DRAGAO FOGO\0DRFG01" });
    await choose("dragao.gba", bytes);
    await page.click("#keep");
    assert.deepEqual([await page.inputValue("#title"), await page.inputValue("#code")], ["DRAGAO FOGO", "DRFG"]);
    assert.equal(await text("#headline"), "Prepare will make dragao.gba a cartridge image, but keeping the title " +
                                         "will change its bytes.");
    assert.deepEqual((await headerShown()).rows.Title, ["\u201CDRAGAO FOGO\u201D, padded with 0x00",
                                                        "\u201CDRAGAO FOGO\u201D, padded with spaces"]);
    await inColumnAtTwoWidths(page, "kept");
    await page.fill("#title", "MINE");
    await choose("odd.gba", image(0x10000, { fields: "AB\0CD" }));
    await page.click("#keep");
    assert.equal(await page.inputValue("#title"), "MINE", "TITLE left as it was");
    assert.equal(await text("#keep-said"), "The header holds the byte 0x00 at 0xA2, which cannot be typed in TITLE " +
                                          "or CODE, so both are left as they were.");
    await accessible("a byte that cannot be typed");
    await page.fill("#title", "");
    assert.equal(await text("#keep-said"), "", "said until the next edit");
    await page.fill("#code", "");
});

// An image larger than a GBA's 32 MiB of cartridge space: said as soon as it
// is chosen, before Prepare.
onePage("an image over 32 MiB is said to be, before Prepare", async () => {
    await page.fill("#title", "BIG");
    await page.fill("#code", "BIGG");
    const big = image(40 * 1024 * 1024);
    await choose("big.gba", onDisk("big.gba", nativeRun("big.gba", big, "BIG", "BIGG").bytes));
    assert.equal(await text("#verdict"), "A GBA accepts the header of big.gba: its logo is the one a GBA checks, and " +
                                        "its header checksum is right. At 41,943,040 bytes (0x2800000), it is larger " +
                                        "than a GBA's cartridge space, 32\u00A0MiB.");
    assert.equal(await page.locator("#verdict").getAttribute("class"), "bad");
    await inColumnAtTwoWidths(page, "over-32-mib");
    await page.fill("#title", "");
    await page.fill("#code", "");
});

// A patched ROM whose check byte its patch broke: the page says before
// anything is pressed that a GBA does not start it, and why; offers to mend
// the check byte alone, as its own step; and once mended, offers the copy,
// which differs in that byte alone, and shows it as a file newly chosen.
onePage("a check byte a patch broke: the verdict, the mend alone, and the mended copy as chosen", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    const good = nativeRun("patched.gba", image(0x10000, { fields: "DRAGAO FOGO\0DRFG01" }), "DRAGAO FOGO", "DRFG")
        .bytes;
    const broken = Buffer.from(good);
    broken[0xbd] ^= 0x60;
    const hex = (b) => `0x${b.toString(16).toUpperCase().padStart(2, "0")}`;
    await choose("patched.gba", broken);
    assert.equal(await text("#verdict"), "A GBA does not start patched.gba as it is: its header checksum, the byte at " +
                                        "0xBD, is wrong, though its logo is the one a GBA checks.");
    assert.equal(await visible("#mend-offer"), true);
    assert.match(await text("#mend-said"), new RegExp(`differs from the file in the byte at 0xBD alone, ` +
                                                      `${hex(good[0xbd])} in place of ${hex(broken[0xbd])}.*` +
                                                      "so a GBA then accepts the header\\.$"));
    assert.match(await text("#advice"), /^If patched\.gba is a patched or translated ROM, mend its header checksum alone, below\. If your start-up file \(crt0\.s\)/);
    await inColumnAtTwoWidths(page, "mend-offered");
    assert.deepEqual(await digestsShown("chosen-digests"), checksumsOf(broken), "the file's checksums, as chosen");
    await page.click("#mend");
    await page.waitForFunction(() => !document.getElementById("mended").hidden &&
                                     document.getElementById("verdict").textContent.startsWith("A GBA starts"));
    // The checksums a patched ROM's database holds are those of the copy.
    assert.deepEqual(await digestsShown("chosen-digests"), checksumsOf(good), "the mended copy's, as the file chosen");
    assert.equal(await text("#verdict"), "A GBA starts patched.gba as it is: its logo is the one a GBA checks, and " +
                                        "its header checksum is right.");
    assert.equal(await text("#mended-said"), `Mended by the page, not by tarvok: in this copy of patched.gba, the byte ` +
                                             `at 0xBD is ${hex(good[0xbd])} where the file holds ${hex(broken[0xbd])}; ` +
                                             "every other byte, and the size, are as in the file. The page now shows " +
                                             "the copy as the file chosen.");
    assert.equal(await visible("#mend-offer"), false, "mended, it is offered no more");
    assert.match(await text("#headline"), /^Prepare will make patched\.gba a cartridge image, but it will replace the title \u201CDRAGAO FOGO\u201D/,
                 "what Prepare would do next, as for a file newly chosen");
    await accessible("a mended copy");
    await inColumnAtTwoWidths(page, "mended");
    const [got] = await Promise.all([page.waitForEvent("download"), page.click("#mended-link")]);
    assert.equal(got.suggestedFilename(), "patched.gba");
    assert.ok(fs.readFileSync(await got.path()).equals(good), "the file with its check byte alone mended");
    // A build's image with no logo: a GBA still refuses the mended copy.
    await choose("broken.gba", image(0x8000, { broken: true }));
    assert.equal(await visible("#mended"), false, "another file chosen: the mend is forgotten");
    assert.match(await text("#mend-said"), /so a GBA still refuses the mended copy: prepare it then/);
    assert.match(await text("#verdict"), /its logo is not the one a GBA checks, and its header checksum/);
    // A file that does not begin as a GBA program: none offered.
    await choose("data.bin", image(0x10000, { program: false, broken: true }));
    assert.equal(await visible("#mend-offer"), false);
});

// FILES ([name, bytes], bytes null for a folder) as a page is handed them at
// little cost: the bytes in base64, where a list of numbers would take the
// debugging protocol half a second for 192 KiB.
const inBase64 = (files) => files.map(([name, bytes]) => [name, bytes === null ? null : bytes.toString("base64")]);

// Drops FILES ([name, bytes]) on the page's heading (of P, or the page), as a
// drag from a file manager would; whether the page took the drag and the drop
// from the browser.
const drop = (files, p = page) => p.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const [name, data] of list) {
        transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    }
    const target = document.querySelector("h1");
    const over = target.dispatchEvent(new DragEvent("dragover", { dataTransfer: transfer, bubbles: true,
                                                                  cancelable: true }));
    const dropped = target.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true,
                                                                 cancelable: true }));
    return { over: !over, drop: !dropped };
}, inBase64(files));

onePage("a file dropped beside the box is taken, and the browser opens nothing itself", async () => {
    const bytes = image(0x10000);
    assert.deepEqual(await drop([["dropped.gba", bytes]]), { over: true, drop: true },
                     "the page takes the drag and the drop from the browser");
    await page.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen: dropped.gba"));
    assert.equal(await text("#chosen"), "Chosen: dropped.gba, 65,536 bytes (0x10000).");
    assert.equal(page.url(), pageUrl, "still the page");
    await page.fill("#title", "DROP");
    await page.fill("#code", "DROP");
    assert.equal(await text("#headline"), "Prepare will make dropped.gba a cartridge image with the title " +
                                         "\u201CDROP\u201D and the game code \u201CDROP\u201D.");
    await shot("dropped-preview");
    await accessible("a file dropped beside the box, before Prepare");
    await pressPrepare();
    assert.match(await text("#headline"), /^Prepared: the download holds dropped\.gba /);
    assert.ok((await download()).bytes.equals(nativeRun("dropped.gba", bytes, "DROP", "DROP").bytes));
    await shot("dropped");
    await accessible("a file dropped beside the box, after Prepare");
    await page.fill("#title", "");
    await page.fill("#code", "");
});

onePage("two files dropped: the page says which one it took", async () => {
    await drop(twoFiles.files);
    await page.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen: first.gba"));
    assert.equal(await text("#chosen"), twoFiles.chosen);
    assert.match(await text("#headline"), /^Prepare will make first\.gba /);
    await shoot(page.locator("#form"), "two-files", false);
    await accessible("two files dropped");
});

// Playwright cannot drop a folder, and a DataTransfer made in a page holds
// none: the page's own drop handler is given a drop whose items are folders
// (ITEMS: [name, null]) and files ([name, bytes]), as Chromium gives them.
const dropItems = (items) => page.evaluate((list) => {
    const made = list.map(([name, data]) => {
        const file = new File(data === null ? [] : [Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name);
        return { kind: "file", getAsFile: () => file, webkitGetAsEntry: () => ({ isDirectory: data === null, name }),
                 file };
    });
    const event = new Event("drop", { bubbles: true, cancelable: true });
    Object.defineProperty(event, "dataTransfer", { value: { items: made, files: made.map((m) => m.file) } });
    document.querySelector("h1").dispatchEvent(event);
}, inBase64(items));

onePage("folders dropped: said to be folders, by their names, nothing chosen", async () => {
    await dropItems([["build", null]]);
    assert.equal(await text("#headline"), "build is a folder: the page prepares one image file at a time.");
    assert.equal(await text("#advice"), "Drop or choose the image itself, the .gba file your build made.");
    assert.equal(await page.locator("#run").isDisabled(), true);
    assert.equal(await text("#chosen"), "Choose the image your build made, or drop it anywhere on this page.");
    await shot("folder");
    await accessible("a folder dropped");
    await dropItems([["build", null], ["src", null], ["assets", null]]);
    assert.equal(await text("#headline"), "build, src, and assets are folders: the page prepares one image file at a " +
                                         "time.");
    assert.deepEqual(await page.locator("#headline bdi").allTextContents(), ["build", "src", "assets"]);
    assert.equal(await page.locator("#run").isDisabled(), true);
});

onePage("folders and files dropped together: what they were, said, and the first file taken", async () => {
    for (const [items, said] of [
        [[["build", null], ["game.gba", image(0x10000)]], "The drop held a folder and a file"],
        [[["a", null], ["game.gba", image(0x10000)], ["b", null], ["x.gba", image(0x100)], ["y.gba", image(0x100)]],
         "The drop held 2 folders and 3 files"],
    ]) {
        await dropItems(items);
        await page.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen: game.gba"));
        assert.equal(await text("#chosen"), `Chosen: game.gba, 65,536 bytes (0x10000). ${said}; the page prepares ` +
                                           "one image file at a time, and took game.gba.");
        assert.match(await text("#headline"), /^Prepare will make game\.gba /);
    }
    await shoot(page.locator("#form"), "folders-and-files", false);
    await accessible("a folder and a file dropped");
});

onePage("TITLE and CODE typed with the keyboard alone, and Enter prepares", async () => {
    await choose("game.gba", image(0x10000));
    await page.focus("#file");
    for (const value of ["My Title", "abcd"]) {
        await page.keyboard.press("Tab");
        await page.keyboard.press("Control+A");
        await page.keyboard.type(value);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), "code");
    await pressPrepare("Enter");
    const native = nativeRun("game.gba", image(0x10000), "My Title", "abcd");
    assert.ok(native.out.includes("TITLE='My Title    ' CODE='ABCD'"), native.out);
    await sameRunAsNative(native);
    assert.equal(await text("#headline"), "Prepared: the download holds game.gba as a cartridge image with the title " +
                                         "\u201CMy Title\u201D and the game code \u201CABCD\u201D.");
    assert.match(await text("#detail"), /and left the size as it is, 65,536 bytes \(0x10000\)\./);
    assert.ok((await download(true)).bytes.equals(native.bytes), "the link, by the keyboard");
});

// A NUL pasted into CODE: the program gets CODE up to it, as from a command
// line, and the command shown is the one it got, the name and each value
// isolated.
onePage("a NUL pasted into CODE: the command shown is what the program got", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "A\u0000B");
    assert.equal(await page.inputValue("#code"), "A\u0000B", "the field holds the NUL");
    await choose("game.gba", image(0x10000));
    await pressPrepare();
    const native = nativeRun("game.gba", image(0x10000), "", "A");
    await sameRunAsNative(native);
    assert.equal(await text("#command"), "The page ran: tarvok game.gba '' A");
    assert.deepEqual(await page.locator("#command bdi").allTextContents(), ["game.gba", "''", "A"]);
    assert.match(await text("#detail"), /from CODE \u201CA\u201D:/);
    assert.ok((await download()).bytes.equals(native.bytes));
    await page.fill("#code", "");
});

// Generated names, TITLE and CODE, as they are pasted: direction controls,
// control characters, runs of spaces, combining marks, CJK. The page holds
// no direction control but as \xHH, and the command as copied, run by bash
// with the native tool, leaves the bytes of the download.
onePage("generated names, TITLE and CODE: nothing turned around, and the command copied makes the download", async () => {
    const { fc, imageBytes } = await import("./generated.mjs");
    const piece = fc.constantFrom("\u202E", "\u2067", "\u200F", "\u061C", "\x01", "\x1B", "\x7F", "\t", " ", "   ",
                                  "\u65E5\u672C", "\u30B2\u30FC\u30E0", "'", "$", "\\", "\u0301", "\u00E9", "A", "Z",
                                  "7", "-", ".");
    const text = (min, max) => fc.array(piece, { minLength: min, maxLength: max }).map((a) => a.join(""));
    const cases = fc.sample(fc.tuple(text(1, 6).map((stem) => `${stem}.gba`), text(0, 5), text(0, 3),
                                     fc.integer({ min: 0, max: 0x7fffffff })), { seed: 20270104, numRuns: 12 });
    for (const [name, title, code, seed] of cases) {
        const bytes = imageBytes({ size: 0x2000 + (seed % 0x3000), seed, branch: true, check: "right", off: 1 });
        await page.fill("#title", title);
        await page.fill("#code", code);
        await choose(name, bytes);
        await pageHoldsNoDirectionControl(`${JSON.stringify(name)}, before Prepare`);
        await pressPrepare();
        await pageHoldsNoDirectionControl(`${JSON.stringify([name, title, code])}, after Prepare`);
        const command = await copiedCommand();
        assert.doesNotMatch(command, directionControl, command);
        const got = await download();
        assert.ok(got.bytes.equals(ranByBash(command, name, bytes)), `${JSON.stringify([name, title, code])}: ${command}`);
    }
    await foldPrinted();
    await inColumnAtTwoWidths(page, "generated-names");
    await page.fill("#title", "");
    await page.fill("#code", "");
});

// Prepare pressed from the keyboard: the focus stays on it while the first
// bytes are read again (slowly here, so that the run is seen under way) and
// after the verdict, which the status region reads out; pressed again while
// under way, it starts nothing.
onePage("the focus stays on Prepare while it runs and after", async () => {
    await page.fill("#title", "");
    await page.fill("#code", "");
    await choose("game.gba", image(0x10000));
    await page.evaluate(() => {
        const read = Blob.prototype.arrayBuffer;
        globalThis.fastRead = read;
        globalThis.reads = 0;
        Blob.prototype.arrayBuffer = function slowly() {
            ++globalThis.reads;
            return new Promise((resolve) => setTimeout(resolve, 500)).then(() => read.call(this));
        };
    });
    try {
        await page.focus("#run");
        await page.keyboard.press("Enter");
        assert.equal(await text("#headline"), "Preparing…");
        assert.equal(await page.evaluate(() => document.activeElement.id), "run", "while the run is under way");
        assert.equal(await page.locator("#run").getAttribute("aria-disabled"), "true", "said to be unavailable");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("headline").textContent.startsWith("Preparing"));
        // Read once here: the first bytes, again (the worker reads the download for its checksums).
        assert.equal(await page.evaluate(() => globalThis.reads), 1, "pressed again while under way: no second run");
    } finally {
        await page.evaluate(() => {
            Blob.prototype.arrayBuffer = globalThis.fastRead;
        });
    }
    assert.match(await text("#headline"), /^Prepared: the download holds game\.gba /);
    assert.equal(await page.evaluate(() => document.activeElement.id), "run", "after the verdict");
    assert.equal(await page.locator("#run").getAttribute("aria-disabled"), null);
    await shot("focus-after-prepare");
    await accessible("Prepare done, the focus on it");
});

onePage("no stale result: an edit says anew what Prepare will do, and another file too", async () => {
    await page.fill("#title", "MYGAME");
    await page.fill("#code", "AMGE");
    await choose("game.gba", image(0x10000));
    await pressPrepare();
    assert.equal(await visible("#download"), true);
    await page.fill("#code", "OTHR");
    assert.equal(await visible("#download"), false, "an edit takes the download away");
    assert.match(await text("#headline"), /^Prepare will make .*\u201COTHR\u201D\.$/, "and says what Prepare will do");
    await choose("other.gba", image(0x20000));
    assert.match(await text("#headline"), /^Prepare will make other\.gba /, "another file: said of it");
    await page.fill("#title", "ABCDEFGHIJKLMN");
    assert.equal(await text("#headline"), "Prepare will make other.gba a cartridge image, but TITLE will be cut.");
    assert.match(await text("#detail"), /the title \u201CABCDEFGHIJKL\u201D .*TITLE is longer than the header holds: \u201CMN\u201D will be left out\./);
    await page.fill("#title", "");
    await page.fill("#code", "");
});

onePage("a cancelled picker leaves the file chosen before, and what is said of it", async () => {
    await choose("game.gba", image(0x10000));
    const said = await text("#headline");
    await page.setInputFiles("#file", []);
    assert.equal(await text("#chosen"), "Chosen: game.gba, 65,536 bytes (0x10000).");
    assert.equal(await text("#headline"), said);
    assert.equal(await page.locator("#run").isDisabled(), false);
});

onePage("dark: the page follows the system's scheme", async () => {
    await page.emulateMedia({ colorScheme: "dark" });
    try {
        const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        assert.equal(background, "rgb(18, 18, 18)");
        for (const c of cases.filter((c) => ["broken", "code-AB12"].includes(c.id))) {
            await page.fill("#title", c.title ?? "");
            await page.fill("#code", c.code ?? "");
            await choose(c.name, caseFiles.get(c));
            await pressPrepare();
            await shot(`${c.id}-dark`);
        }
    } finally {
        await page.emulateMedia({ colorScheme: "light" });
    }
});

// A page in a window of its own, which a tab beside the English page's would
// hide, its timers slowed meanwhile; its browser's locale LOCALE, where given.
const otherWindow = async (locale) => (await browser.newContext({ viewport: { width: 1100, height: 800 }, locale }))
    .newPage();

// Set before a page's script runs: navigator.languages, LIST.
const languagesAre = (list) => {
    Object.defineProperty(Navigator.prototype, "languages", { get: () => list });
};

// The page with a program that this browser cannot compile: its bytes
// replaced, and its policy's script hash made anew for the changed script.
ownPages("a program the browser cannot start: said in words, Prepare off, no page error", async () => {
    // The program, in base64: it begins with "\0asm", version 1.
    let html = fs.readFileSync(pagePath, "utf8").replace(/"AGFzbQEAAAA[A-Za-z0-9+/=]*"/, '"AGFzbQ=="');
    const script = /<script>([\s\S]*)<\/script>/.exec(html)[1];
    const hash = crypto.createHash("sha256").update(script).digest("base64");
    html = html.replace(/script-src 'sha256-[^']*'/, `script-src 'sha256-${hash}'`);
    const broken = path.join(scratch, "tarvok-web-broken-program.html");
    fs.writeFileSync(broken, html);
    const other = await otherWindow();
    const seen = [];
    other.on("pageerror", (error) => seen.push(error.message));
    try {
        await other.goto(pathToFileURL(broken).href);
        assert.match(await other.locator("#headline").textContent(),
                     /^The program cannot be started in this browser, so the page cannot prepare an image\.$/);
        assert.match(await other.locator("#detail").textContent(), /WebAssembly/);
        assert.match(await browserSaid(other), /WebAssembly\.Module\(\)/);
        await other.setInputFiles("#file", { name: "game.gba", mimeType: "application/octet-stream",
                                             buffer: image(0x10000) });
        await other.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen:"));
        assert.equal(await other.locator("#run").isDisabled(), true, "Prepare stays off");
        assert.match(await other.locator("#headline").textContent(), /cannot be started/);
        await shoot(other, "unstartable");
        await accessible("a program the browser cannot start", other);
        assert.deepEqual(seen, []);
    } finally {
        await other.context().close();
    }
});

// The page's own policy refuses a request from the page's own context, to a
// server on this machine, which sees none.
ownPages("the page forbids itself every request", async () => {
    const seen = [];
    const server = http.createServer((request, response) => {
        seen.push(request.url);
        response.end("x");
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    const other = await otherWindow();
    const refused = [];
    other.on("console", (message) => refused.push(message.text()));
    try {
        await other.goto(pageUrl);
        const outcome = await other.evaluate(async (url) => {
            const fetched = await fetch(`${url}/fetch`).then(() => "fetched", (e) => `refused: ${e.name}`);
            const loaded = await new Promise((resolve) => {
                const img = new Image();
                img.onload = () => resolve("loaded");
                img.onerror = () => resolve("refused");
                img.src = `${url}/image.png`;
            });
            return { fetched, loaded };
        }, base);
        assert.deepEqual(outcome, { fetched: "refused: TypeError", loaded: "refused" });
        assert.ok(refused.some((line) => /Content Security Policy/.test(line)), "the policy said why");
        assert.deepEqual(seen, [], "the server saw no request");
    } finally {
        await other.context().close();
        server.close();
    }
});

// What the page must say in each language: what its modules say under Node,
// on the same bytes, in that language (the model test holds them to the
// English of page_cases.mjs), names as the page shows them. Each main case is
// examined once: its run and outcome are the same in every tense and language.
const program = loadProgram(fs.readFileSync(process.env.TARVOK_WASM));
const examined = new Map(cases.filter((c) => c.core).map((c) => [c, examine(program.module, {
    name: c.name, head: c.bytes.subarray(0, HEAD_BYTES), size: c.bytes.length, title: c.title ?? "", code: c.code ?? "",
})]));
function modelSays(c, when, lang) {
    const { outcome, run, headers } = examined.get(c);
    const words = describe(outcome, when, lang);
    const verdict = headers === null ? null : verdictWords(lang, headers.before, c.name, c.bytes.length);
    return { headline: textOf(words.headline), detail: textOf(words.detail), advice: textOf(words.advice),
             verdict: verdict === null ? "" : textOf(verdict.words),
             link: words.download === undefined ? null : textOf(downloadWords(lang, words.download, c.name)),
             command: textOf(commandWords(lang, commandLine(run.args))),
             status: statusWords(lang, run.status) };
}

// A page in a context of its own, whose browser speaks LOCALES: the first as
// the context's locale, which gives navigator.languages that one alone, and
// where there are more, all of them as navigator.languages, set before the
// page's script runs; as is SCRIPT, where given.
async function pageIn(locales, script) {
    const p = await otherWindow(locales[0]);
    if (locales.length > 1) {
        await p.addInitScript(languagesAre, locales);
    }
    if (script !== undefined) {
        await p.addInitScript(script);
    }
    watch(p);
    await p.goto(pageUrl);
    return p;
}

// In a page: what reaches past its column (the body's box, less its
// padding), as a table of long words or long values in monospace would.
function pastTheColumn() {
    const body = document.body;
    const right = body.getBoundingClientRect().right - parseFloat(getComputedStyle(body).paddingRight);
    return Array.from(body.querySelectorAll("*"))
        .filter((e) => e.getClientRects().length > 0 && e.getBoundingClientRect().right > right + 0.5)
        .map((e) => `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ""} ` +
                    `(${Math.round(e.getBoundingClientRect().right - right)} px past)`);
}
const pastColumn = (p) => p.evaluate(pastTheColumn);

// In a page: the words of the header table's cells, outside their bytes
// (which break anywhere rather than widen the table), that a line's end cuts
// in two, in a language whose words stand between spaces; a word may break
// at a soft hyphen (U+00AD) that its catalogue put in it. A part of a word is
// cut where its first and last characters end on different lines (the box
// of a character's last rectangle: the hyphen drawn at a break comes first).
function wordsCut() {
    const { lang } = document.documentElement;
    if (/^(ja|zh)\b/.test(lang)) {
        return [];
    }
    const words = new Intl.Segmenter(lang, { granularity: "word" });
    const cut = [];
    for (const cell of Array.from(document.querySelectorAll("#header td")).filter((e) => e.getClientRects().length)) {
        const texts = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
        for (let text = texts.nextNode(); text !== null; text = texts.nextNode()) {
            if (text.parentElement.closest(".bytes") !== null) {
                continue;
            }
            // The line of TEXT's character CHARACTER at AT.
            const lineOf = (at, character) => {
                const range = document.createRange();
                range.setStart(text, at);
                range.setEnd(text, at + character.length);
                return Math.round(Array.from(range.getClientRects()).at(-1).bottom);
            };
            for (const { segment, index, isWordLike } of words.segment(text.data)) {
                let start = index;
                for (const piece of isWordLike ? segment.split("\u00AD") : []) {
                    const characters = [...piece];
                    const [first, last] = [characters.at(0), characters.at(-1)];
                    if (piece !== "" && lineOf(start, first) !== lineOf(start + piece.length - last.length, last)) {
                        cut.push(segment);
                    }
                    start += piece.length + 1;
                }
            }
        }
    }
    return cut;
}

// P at 1,100 pixels wide and at 375, a phone's: at each, nothing reaches
// past the column; screenshots of each, NAME's.
async function inColumnAtTwoWidths(p, name) {
    for (const width of [1100, 375]) {
        await p.setViewportSize({ width, height: 800 });
        await shoot(p, `${name}-${width}`);
        assert.deepEqual(await pastColumn(p), [], `${name}, ${width} px wide: what reaches past the page's column`);
    }
    await p.setViewportSize({ width: 1100, height: 800 });
}

// The page's own text, in LANG, as P shows it.
async function saysPageIn(p, lang) {
    const words = pageWords(lang);
    assert.equal(await p.evaluate(() => document.documentElement.lang), lang.code, "<html lang>");
    assert.equal(await p.title(), words.title);
    assert.deepEqual(await p.evaluate(() => ["language-label", "intro", "privacy-lead", "privacy", "file-label",
                                             "file-button", "fields-help", "run", "browser-summary", "printed-summary"]
        .map((id) => document.getElementById(id).textContent)),
                     [words.language, words.intro, words.privacyLead, words.privacy, words.file, words.fileButton,
                      words.fieldsHelp, words.prepare, words.browserSaid, words.printed]);
}

// Whether some font of this machine's has a glyph for a code point, as
// fontconfig, through which Chromium finds a font for each, lists them.
function glyphsHere() {
    const listed = spawnSync("fc-list", ["--format", "%{charset}\\n"], { encoding: "utf8" }).stdout ?? "";
    const ranges = listed.split(/\s+/).filter((range) => range !== "").map((range) => {
        const [from, to = from] = range.split("-").map((hex) => parseInt(hex, 16));
        return [from, to];
    });
    assert.notDeepEqual(ranges, [], "fontconfig lists the fonts here");
    return (cp) => ranges.some(([from, to]) => cp >= from && cp <= to);
}

// The main outcomes in every language of the table: each core case chosen and
// prepared once, then the page switched to each language by its menu, which
// says it all anew without a run. At each, before Prepare and after, the
// words shown are those the page's modules say in that language; after
// Prepare, nothing reaches past the column at 1,100 pixels or at 375 (the
// page's parts are those before it, and the link), and each character shown
// has a glyph. axe-core checks one state of each language (those of English
// are each checked above). Two files dropped are said in each as well. The
// downloads' bytes are checked once, above, in English.
ownPages("every language, by the menu: the main outcomes in its words, in the column, with every glyph", async () => {
    const p = await pageIn(["en-US"]);
    const shown = new Map(LANGUAGES.map(({ code }) => [code, new Set()]));
    const core = cases.filter((c) => c.core);
    const ids = ["headline", "detail", "advice", "command", "status", "verdict", "chosen", "download"];
    // The page switched by its menu to each language of CODES in turn, as a
    // choice there does (the change re-renders at once): in each, what the
    // elements of IDS hold (null where hidden), the text shown and, where
    // MEASURED, what reaches past the column. One call in the page for all.
    const inPage = ({ codes, ids, measured }, past, cut) => codes.map((code) => {
        const menu = document.getElementById("language");
        menu.value = code;
        menu.dispatchEvent(new Event("change", { bubbles: true }));
        return {
            texts: ids.map((id) => (document.getElementById(id).hidden ? null
                                                                     : document.getElementById(id).textContent)),
            shown: document.body.innerText,
            past: measured ? past() : [],
            cut: measured ? cut() : [],
        };
    });
    const throughMenu = (codes, measured) =>
        p.evaluate(`(${inPage})(${JSON.stringify({ codes, ids, measured })}, ${pastTheColumn}, ${wordsCut})`);
    // The words of C in the tense WHEN, in LANG, after a drop of DROPPED, as
    // the elements of ids hold them (null where hidden).
    const modelWords = (c, when, lang, dropped = { files: 1, folders: 0 }) => {
        const model = modelSays(c, when, lang);
        // An element with nothing to say is hidden.
        return [model.headline, model.detail, model.advice, model.command, model.status, model.verdict,
                textOf(choiceWords(lang, { name: c.name, size: c.bytes.length }, false, dropped)), model.link]
            .map((text) => (text === "" ? null : text));
    };
    const codes = LANGUAGES.map((l) => l.code);
    // The page in STATE, in each language, says WORDS(lang); where WIDE,
    // within the column at 1,100 and 375 pixels; axe-core checks it in the
    // languages CHECKED names, in the light scheme: the colours are the same
    // in every language.
    const inEachLanguage = async (state, words, { wide = false, checked = [] } = {}) => {
        const widths = wide ? [1100, 375] : [1100];
        for (const width of widths) {
            await p.setViewportSize({ width, height: 800 });
            const got = await throughMenu(codes, wide);
            got.forEach(({ texts, shown: text, past, cut }, i) => {
                assert.deepEqual(texts, words(language(codes[i])), `${codes[i]}, ${state}`);
                assert.deepEqual(past, [], `${codes[i]}, ${state}, ${width} px wide: past the column`);
                assert.deepEqual(cut, [], `${codes[i]}, ${state}, ${width} px wide: the header's words cut at a ` +
                                          "line's end");
                for (const character of text) {
                    shown.get(codes[i]).add(character);
                }
            });
            if (shotsWanted) {
                for (const code of codes) {
                    await p.selectOption("#language", code);
                    await shoot(p, `${code}-${state}-${width}`);
                }
            }
        }
        await p.setViewportSize({ width: 1100, height: 800 });
        for (const code of checked) {
            await p.selectOption("#language", code);
            await accessible(`${code}, ${state}`, p, ["light"]);
        }
    };
    try {
        for (const { code } of LANGUAGES) {
            await p.selectOption("#language", code);
            await saysPageIn(p, language(code));
        }
        for (const [n, c] of core.entries()) {
            await p.selectOption("#language", "en");
            await p.fill("#title", c.title ?? "");
            await p.fill("#code", c.code ?? "");
            await p.setInputFiles("#file", caseFiles.get(c));
            const preview = modelWords(c, "preview", language("en"));
            await p.waitForFunction((line) => document.getElementById("headline").textContent === line, preview[0]);
            await inEachLanguage(`${c.id}-preview`, (lang) => modelWords(c, "preview", lang));
            await p.selectOption("#language", "en");
            await p.click("#run");
            await p.waitForFunction(() => {
                const line = document.getElementById("headline").textContent;
                const sums = document.getElementById("download-digests");
                return line !== "" && !line.startsWith("Preparing") && (sums.hidden || !sums.textContent.includes("being"));
            });
            // axe-core in each language once, each in another case's state.
            await inEachLanguage(c.id, (lang) => modelWords(c, "result", lang), {
                wide: true, checked: LANGUAGES.filter((_, i) => i % core.length === n).map((l) => l.code),
            });
        }
        await p.selectOption("#language", "en");
        await p.fill("#title", "");
        await p.fill("#code", "");
        await drop(twoFiles.files, p);
        const [first, bytes] = twoFiles.files[0];
        const dropped = { id: "two-files", name: first, bytes };
        examined.set(dropped, examine(program.module, { name: first, head: bytes.subarray(0, HEAD_BYTES),
                                                       size: bytes.length, title: "", code: "" }));
        const two = { files: 2, folders: 0 };
        await p.waitForFunction((line) => document.getElementById("headline").textContent === line,
                                modelWords(dropped, "preview", language("en"), two)[0]);
        await inEachLanguage("two-files", (lang) => modelWords(dropped, "preview", lang, two), { wide: true });
    } finally {
        await p.context().close();
    }
    const hasGlyph = glyphsHere();
    for (const [code, characters] of shown) {
        const missing = [...characters].filter((ch) => !/\s/.test(ch) && !hasGlyph(ch.codePointAt(0)));
        assert.deepEqual(missing, [], `${code}: characters shown that no font here has a glyph for`);
    }
});

// Each language by the browser's own: the first of its list that the page has.
// The cases share a tab, the page opened in it anew with each list, set as
// pageIn sets it; the last case closes it.
let listing = null;
for (const [n, { code, name }] of LANGUAGES.entries()) {
    ownPages(`in ${name} (${code}), the first of the browser's languages that the page has`, async () => {
        const list = ["nl-NL", "sv-SE", code];
        if (listing === null) {
            listing = await otherWindow(list[0]);
            watch(listing);
        }
        const languages = await listing.addInitScript(languagesAre, list);
        try {
            await listing.goto(pageUrl);
            assert.deepEqual(await listing.evaluate(() => navigator.languages), list);
            await saysPageIn(listing, language(code));
        } finally {
            await languages.dispose();
            if (n === LANGUAGES.length - 1) {
                await listing.context().close();
            }
        }
    });
}

// The menu: the keyboard's first stop, each language named in itself, in its
// own language; a choice kept in the page's local storage goes before the
// browser's, and one of a language the page no longer has is passed over.
ownPages("the menu of languages: by the keyboard, each named in itself, a choice kept, a lost one passed over",
     async () => {
    const p = await pageIn(["en-US"], () => localStorage.setItem("tarvok-language", "xx"));
    try {
        await saysPageIn(p, language("en"));
        await p.keyboard.press("Tab");
        assert.equal(await p.evaluate(() => document.activeElement.id), "language", "the keyboard's first stop");
        assert.deepEqual(await p.locator("#language option").evaluateAll((options) => options.map((o) =>
            [o.value, o.lang, o.textContent])), LANGUAGES.map((l) => [l.code, l.code, l.name]));
        // The choice of the language shown, kept.
        await p.locator("#language").dispatchEvent("change");
        assert.equal(await p.evaluate(() => localStorage.getItem("tarvok-language")), "en");
        await accessible("the menu of languages", p);
    } finally {
        await p.context().close();
    }
});

ownPages("another language chosen in the menu by the keyboard: said in it, and kept over a reload",
     { skip: LANGUAGES.length < 2 && "the table holds one language: there is no other to choose yet" }, async () => {
    const p = await pageIn(["en-US"]);
    try {
        await p.keyboard.press("Tab");
        // Each other language, each one down from the one before it, kept
        // over the reload; then English again, the first.
        for (const [key, index] of [...LANGUAGES.keys()].slice(1).map((i) => ["ArrowDown", i]).concat([["Home", 0]])) {
            const { code } = LANGUAGES[index];
            await p.keyboard.press(key);
            await saysPageIn(p, language(code));
            assert.equal(await p.evaluate(() => document.activeElement.id), "language", "the focus stays on the menu");
            await p.reload();
            await saysPageIn(p, language(code));
            assert.equal(await p.evaluate(() => localStorage.getItem("tarvok-language")), code);
            await p.keyboard.press("Tab");
        }
    } finally {
        await p.context().close();
    }
});

// The file box: the page's own button in the page's words over the
// browser's, which is unseen; one control all the same, the keyboard's stop
// after the menu, named for a screen reader by the field's label and the
// button's, and opened by a key or by a click where the button shows.
ownPages("the file box: the page's button in its words, one control, by the keyboard, a click and a screen reader",
     async () => {
    for (const code of ["ja", "en"]) {
        const lang = language(code);
        const p = await pageIn([code]);
        // The browser's file box, each as it opens. Listened for from the
        // start: a listener added as a key is pressed may miss the box, which
        // the browser then opens itself.
        const choosers = [];
        p.on("filechooser", (chooser) => choosers.push(chooser));
        const nextChooser = async (how) => {
            // Not yet opened, one is waited for (the listener above, added
            // first, has it before the wait ends).
            if (choosers.length === 0) {
                await p.waitForEvent("filechooser", { timeout: 10_000 }).catch(() => undefined);
            }
            assert.notEqual(choosers.length, 0, `${how}: the file box opens`);
            return choosers.shift();
        };
        try {
            const { file, fileButton } = pageWords(lang);
            assert.equal(await p.locator("#file-button").textContent(), fileButton, code);
            assert.equal(await p.locator("#file").evaluate((e) => getComputedStyle(e).opacity), "0",
                         "the browser's own button out of sight");
            const [box, button] = await Promise.all([p.locator("#file").boundingBox(),
                                                     p.locator("#file-button").boundingBox()]);
            assert.deepEqual(box, button, "the browser's control lies over the page's button, exactly");
            const cdp = await p.context().newCDPSession(p);
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            const named = nodes.filter((n) => !n.ignored && n.name?.value?.includes(fileButton))
                .map((n) => [n.role.value, n.name.value]);
            assert.deepEqual(named, [["button", `${file} ${fileButton}`]], "one control, named by both labels");
            const stops = [];
            for (let i = 0; i < 3; ++i) {
                await p.keyboard.press("Tab");
                stops.push(await p.evaluate(() => document.activeElement.id));
            }
            assert.deepEqual(stops, ["language", "file", "title"], "the file box: one stop of the keyboard's");
            await p.keyboard.press("Shift+Tab");
            assert.equal(await p.locator("#file-button").evaluate((e) => getComputedStyle(e).outlineStyle), "solid",
                         "the page's button shows the focus the browser's control has");
            await accessible(`${code}, the file box focused`, p);
            // Each way in picks a file of its own name, whose words the page then says.
            for (const [how, open] of [["Space", () => p.keyboard.press("Space")],
                                       ["Enter", () => p.keyboard.press("Enter")],
                                       ["a click", async () => {
                                           const at = await p.locator("#file-button").boundingBox();
                                           await p.mouse.click(at.x + at.width / 2, at.y + at.height / 2);
                                       }]]) {
                const name = `game-${how.replace(" ", "-")}.gba`;
                await p.locator("#file").focus();
                await open();
                const chooser = await nextChooser(`${code}, by ${how}`);
                await chooser.setFiles({ name, mimeType: "application/octet-stream", buffer: image(0x10000) });
                const said = textOf(describe(examine(program.module, { name, size: 0x10000, title: "", code: "",
                                                                       head: image(0x10000) }).outcome,
                                             "preview", lang).headline);
                await p.waitForFunction((line) => document.getElementById("headline").textContent === line, said);
            }
        } finally {
            await p.context().close();
        }
    }
});

// Chromium refuses local storage to a page when its settings block a site's
// data: any touch of it throws.
ownPages("a local storage that the browser refuses: the page works on, and says nothing of it", async () => {
    const p = await pageIn(["en-US"], () => {
        Object.defineProperty(globalThis, "localStorage", { get() {
            throw new DOMException("Access is denied for this document.", "SecurityError");
        } });
    });
    try {
        assert.equal(await p.evaluate(() => {
            try {
                return typeof localStorage;
            } catch (error) {
                return error.name;
            }
        }), "SecurityError", "refused");
        await saysPageIn(p, language("en"));
        await p.locator("#language").dispatchEvent("change");
        await p.setInputFiles("#file", { name: "game.gba", mimeType: "application/octet-stream",
                                         buffer: image(0x10000) });
        await p.waitForFunction(() => document.getElementById("headline").textContent !== "");
        assert.match(await p.locator("#headline").textContent(), /^Prepare will make game\.gba /);
    } finally {
        await p.context().close();
    }
});

suite("the page", { concurrency: true }, () => {
    for (const [row, tests] of Object.entries(rows)) {
        suite(row, { concurrency: false }, () => tests.forEach((testArguments) => test(...testArguments)));
    }
});

test("no request beyond the page, no error in it", () => {
    const beyond = requests.filter((url) => url !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:"));
    assert.deepEqual(beyond, []);
    assert.deepEqual(errors, []);
});
