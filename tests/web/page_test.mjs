// The page tarvok-web.html in Chromium, opened from disk as a person would open
// it: each case chooses a file, fills TITLE and CODE, prepares it, and compares
// the lines, the status and the downloaded bytes with the native tool's run on
// the same bytes and arguments, and what the page says of the run with what the
// run did. Then what a person meets around a run: warnings, edits after a run,
// a drop, a cancelled picker, Enter in a field, a small window, the page's
// refusal of every request, and axe-core's checks in each state, light and dark.
// The page may make no request beyond itself, and no error may happen in it.
//
// usage: TARVOK_PAGE=... TARVOK_TOOL=... TARVOK_CHROMIUM=... TARVOK_SCREENSHOT=... \
//        node --test tests/web/page_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

import { image } from "./images.mjs";

const pagePath = process.env.TARVOK_PAGE;
const nativeTool = process.env.TARVOK_TOOL;
const screenshot = process.env.TARVOK_SCREENSHOT;
const pageUrl = pathToFileURL(pagePath).href;
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The native tool on the same bytes, under the same name, with the same
// arguments as the page gives: TITLE when TITLE or CODE is given, CODE after it.
function nativeRun(name, bytes, title, code) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-web-"));
    try {
        fs.writeFileSync(path.join(dir, name), bytes);
        const args = [name];
        if (title !== "" || code !== "") {
            args.push(title);
        }
        if (code !== "") {
            args.push(code);
        }
        const run = spawnSync(nativeTool, args, { cwd: dir });
        return {
            out: run.stdout.toString("utf8"),
            err: run.stderr.toString("utf8"),
            status: run.status === 255 ? -1 : run.status,
            bytes: fs.readFileSync(path.join(dir, name)),
        };
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

let browser;
let context;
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
    context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1100, height: 800 } });
    page = await context.newPage();
    watch(page);
    await page.goto(pageUrl);
});

after(async () => {
    await browser?.close();
});

const text = (selector) => page.locator(selector).textContent();
const visible = (selector) => page.locator(selector).isVisible();

async function choose(name, bytes) {
    await page.setInputFiles("#file", { name, mimeType: "application/octet-stream", buffer: bytes });
    await page.waitForFunction(() => !document.getElementById("run").disabled);
}

// Downloads what the link offers; its bytes.
async function download(keyboard = false) {
    const link = page.locator("#download");
    const [got] = await Promise.all([
        page.waitForEvent("download"),
        keyboard ? link.focus().then(() => page.keyboard.press("Enter")) : link.click(),
    ]);
    return { name: got.suggestedFilename(), bytes: fs.readFileSync(await got.path()) };
}

// Chooses the file, fills the fields (by keyboard when asked), prepares it, and
// checks what the page shows against the native run.
async function prepare({ name, bytes, title = "", code = "", keyboard = false }) {
    await choose(name, bytes);
    if (keyboard) {
        await page.focus("#file");
        await page.keyboard.press("Tab");
        await page.keyboard.press("Control+A");
        await page.keyboard.type(title);
        await page.keyboard.press("Tab");
        await page.keyboard.press("Control+A");
        await page.keyboard.type(code);
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.id), "run");
        await page.keyboard.press("Enter");
    } else {
        await page.fill("#title", title);
        await page.fill("#code", code);
        await page.click("#run");
    }
    const native = nativeRun(name, bytes, title, code);
    assert.equal(await text("#stdout"), native.out);
    assert.equal(await text("#stderr"), native.err);
    assert.equal(await visible("#stderr"), native.err !== "", "the error box shows only with errors");
    assert.match(await text("#status"), new RegExp(`^Exit status: ${native.status}\\b`));
    // The verdict is in view and has the focus, so that a screen reader reads it.
    assert.ok(await page.locator("#verdict").isVisible());
    assert.ok(await inView("#verdict"), "the verdict is in view");
    assert.equal(await page.evaluate(() => document.activeElement.id), "result");
    const link = page.locator("#download");
    if (native.status !== 0) {
        assert.equal(await link.isVisible(), false, "a failed run offers no download");
        return { native, verdict: await text("#verdict") };
    }
    const got = await download(keyboard);
    assert.equal(got.name, name);
    assert.equal(got.bytes.length, native.bytes.length, "the downloaded file's size");
    assert.ok(got.bytes.equals(native.bytes), "the downloaded bytes are the native tool's");
    return { native, verdict: await text("#verdict"), link: await link.textContent() };
}

async function inView(selector) {
    const box = await page.locator(selector).boundingBox();
    const size = page.viewportSize();
    return box !== null && box.y >= 0 && box.y + box.height <= size.height;
}

// axe-core's checks on the page as it stands; no violation allowed. Run through
// the debugging protocol, which the page's policy does not govern.
async function accessible(state) {
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => (await globalThis.axe.run(document)).violations.map(
        (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
    assert.deepEqual(found, [], `axe-core in the state: ${state}`);
}

test("fresh: nothing to prepare yet, no result, no empty error box", async () => {
    assert.equal(await page.locator("#run").isDisabled(), true, "Prepare without a file");
    assert.equal(await visible("#result"), false);
    assert.equal(await visible("#stderr"), false);
    assert.equal(await text("#chosen"), "No file chosen.");
    await accessible("fresh");
});

test("a valid image: prepared, in words", async () => {
    const { verdict, link } = await prepare({ name: "game.gba", bytes: image(0x3a123) });
    assert.equal(verdict, "Prepared: game.gba now holds the title \u201Cgame\u201D and the game code \u201CGAME\u201D, " +
                          "the logo block and a new check byte. It was padded from 237,859 bytes (0x3A123) to " +
                          "262,144 bytes (0x40000).");
    assert.equal(link, "Download game.gba");
    await page.screenshot({ path: screenshot, fullPage: true });
    await accessible("prepared");
});

test("TITLE and CODE, typed with the keyboard alone", async () => {
    const { native, verdict } = await prepare({ name: "game.gba", bytes: image(0x10000), title: "My Title",
                                                code: "abcd", keyboard: true });
    assert.ok(native.out.includes("TITLE='My Title    ' CODE='ABCD'"), native.out);
    assert.match(verdict, /the title \u201CMy Title\u201D and the game code \u201CABCD\u201D/);
    assert.match(verdict, /Its size, 65,536 bytes \(0x10000\), is a multiple of 64 KiB already/);
});

test("a header whose check byte is wrong: not prepared, said so, no plain download", async () => {
    const bytes = image(0x8000, { broken: true });
    const { native, verdict, link } = await prepare({ name: "broken.gba", bytes });
    const found = /data=([0-9A-F]+) sum=([0-9A-F]+)/.exec(native.out);
    const byte = (t) => `0x${t.padStart(2, "0")}`;
    assert.equal(verdict, "Not prepared: the header's check byte is wrong, so tarvok left the header exactly as it " +
                          `was and only padded the file. It found ${byte(found[1])} at 0xBD, where the header as ` +
                          `found calls for ${byte(found[2])}. It was padded from 32,768 bytes (0x8000) to 65,536 ` +
                          "bytes (0x10000).");
    assert.match(await text("#advice"), /crt0\.s.*0x51/);
    assert.equal(link, "Download broken.gba anyway (header unchanged)");
    assert.equal(native.status, 0, "the tool's status stays 0");
    await page.screenshot({ path: screenshot.replace(/\.png$/, "-broken.png"), fullPage: true });
    await accessible("not prepared");
});

test("a file too short for a header: failed, in plain words, no download", async () => {
    const { native, verdict } = await prepare({ name: "short.gba", bytes: image(100) });
    assert.equal(native.status, -1);
    assert.equal(verdict, "Failed: the file is shorter than a cartridge header: it holds 100 bytes, and the header " +
                          "alone takes 192. Nothing was written: your file is unchanged, and there is nothing to " +
                          "download.");
    await accessible("failed");
});

test("a 0xC0-byte image padded to 64 KiB", async () => {
    const { native } = await prepare({ name: "tiny.gba", bytes: image(0xc0) });
    assert.equal(native.bytes.length, 0x10000);
});

test("a name that is not ASCII", async () => {
    const { native } = await prepare({ name: "ゲーム.gba", bytes: image(0x10000) });
    assert.ok(native.out.includes("TITLE='ゲーム   '"), native.out);
});

test("a long name in another script, which the page passes whole", async () => {
    const { native } = await prepare({ name: `${"ゲーム".repeat(26)}.gba`, bytes: image(0x10000), code: "LONG" });
    assert.match(native.out, /CODE='LONG'/);
});

test("a 32 MiB image", async () => {
    await prepare({ name: "large.gba", bytes: image(0x2000000 - 0x123) });
});

// Each warning names what the value becomes, and the run still goes as the
// tool's would.
test("warnings: a code that is not four letters, a long TITLE, a title from a name of odd bytes", async () => {
    await choose("game.gba", image(0x10000));
    await page.fill("#title", "MYGAME");
    await page.fill("#code", "AB12");
    assert.match(await text("#warnings"), /The game code will be the bytes 41 42 11 12, from CODE \u201CAB12\u201D/);
    await page.fill("#code", "AMGE");
    assert.equal(await text("#warnings"), "", "four letters: no warning");
    await page.fill("#title", "ABCDEFGHIJKLMN");
    assert.match(await text("#warnings"),
                 /TITLE is 14 bytes, and the header holds 12: tarvok keeps \u201CABCDEFGHIJKL\u201D, and drops \u201CMN\u201D/);
    await page.fill("#title", "");
    await page.fill("#code", "");
    await choose("ゲーム.gba", image(0x10000));
    const said = await text("#warnings");
    assert.match(said, /the title is taken from the file name: \u201Cゲーム\u201D, the bytes E3 82 B2 E3 83 BC E3 83 A0/);
    assert.match(said, /The game code will be the bytes C3 82 92 C3, from the first 4 bytes of the title taken from/);
    // The run is the tool's all the same.
    await page.click("#run");
    assert.equal(await text("#stdout"), nativeRun("ゲーム.gba", image(0x10000), "", "").out);
    await accessible("warnings");
});

test("no stale result: an edit or another file clears it, and the next run is of what is there", async () => {
    await prepare({ name: "game.gba", bytes: image(0x10000), title: "MYGAME", code: "AMGE" });
    await page.fill("#code", "OTHR");
    assert.equal(await visible("#result"), false, "an edit clears the result");
    assert.equal(await visible("#download"), false, "and the download");
    const { native } = await prepare({ name: "game.gba", bytes: image(0x10000), title: "MYGAME", code: "OTHR" });
    assert.equal(native.bytes.subarray(0xac, 0xb0).toString(), "OTHR");
    await choose("other.gba", image(0x20000));
    assert.equal(await visible("#result"), false, "another file clears the result");
});

test("a cancelled picker empties the box, the line and Prepare alike", async () => {
    await choose("game.gba", image(0x10000));
    await page.setInputFiles("#file", []);
    assert.equal(await page.evaluate(() => document.getElementById("file").files.length), 0);
    assert.equal(await text("#chosen"), "No file chosen.");
    assert.equal(await page.locator("#run").isDisabled(), true);
});

test("a dropped file is the one the box names", async () => {
    const bytes = image(0x10000);
    const dataTransfer = await page.evaluateHandle((data) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(data)], "dropped.gba"));
        return transfer;
    }, [...bytes]);
    await page.dispatchEvent("#drop", "drop", { dataTransfer });
    await page.waitForFunction(() => !document.getElementById("run").disabled);
    assert.equal(await page.evaluate(() => document.getElementById("file").files[0]?.name), "dropped.gba");
    assert.equal(await text("#chosen"), "Chosen: dropped.gba, 65,536 bytes.");
    await page.fill("#title", "DROP");
    await page.fill("#code", "DROP");
    await page.click("#run");
    assert.ok((await download()).bytes.equals(nativeRun("dropped.gba", bytes, "DROP", "DROP").bytes));
});

test("Enter in a field prepares", async () => {
    await choose("game.gba", image(0x10000));
    await page.fill("#title", "ENTER");
    await page.fill("#code", "ENTR");
    await page.focus("#code");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#result:not([hidden])");
    assert.match(await text("#verdict"), /^Prepared: .*\u201CENTR\u201D/);
});

test("dark: the page follows the system's scheme and passes axe-core there too", async () => {
    await page.emulateMedia({ colorScheme: "dark" });
    await prepare({ name: "broken.gba", bytes: image(0x8000, { broken: true }) });
    const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(background, "rgb(18, 18, 18)");
    await page.screenshot({ path: screenshot.replace(/\.png$/, "-dark.png"), fullPage: true });
    await accessible("dark, not prepared");
    await prepare({ name: "game.gba", bytes: image(0x10000) });
    await accessible("dark, prepared");
    await page.emulateMedia({ colorScheme: "light" });
});

// The page's own policy refuses a request from the page's own context, to a
// server on this machine, which sees none.
test("the page forbids itself every request", async () => {
    const seen = [];
    const server = http.createServer((request, response) => {
        seen.push(request.url);
        response.end("x");
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    const other = await context.newPage();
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
        await other.close();
        server.close();
    }
});

test("no request beyond the page, no error in it", () => {
    const beyond = requests.filter((url) => url !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:"));
    assert.deepEqual(beyond, []);
    assert.deepEqual(errors, []);
});
