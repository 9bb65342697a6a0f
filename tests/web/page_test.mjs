// The page tarvok-web.html in Chromium, opened from disk as a person would open
// it: each case chooses a file, fills TITLE and CODE, prepares it, and compares
// the lines, the status and the downloaded bytes with the native tool's run on
// the same bytes and arguments. The page may make no request beyond itself, and
// no error may happen in it.
//
// usage: TARVOK_PAGE=... TARVOK_TOOL=... TARVOK_CHROMIUM=... TARVOK_SCREENSHOT=... \
//        node --test tests/web/page_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const pagePath = process.env.TARVOK_PAGE;
const nativeTool = process.env.TARVOK_TOOL;
const screenshot = process.env.TARVOK_SCREENSHOT;
const pageUrl = pathToFileURL(pagePath).href;

// An image of `size` bytes whose header's check byte is right, or off by one.
function image(size, { broken = false } = {}) {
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
let page;
const requests = [];
const errors = [];

before(async () => {
    browser = await chromium.launch({ executablePath: process.env.TARVOK_CHROMIUM, headless: true });
    const context = await browser.newContext({ acceptDownloads: true });
    page = await context.newPage();
    page.on("request", (request) => requests.push(request.url()));
    page.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
    page.on("console", (message) => {
        if (message.type() === "error") {
            errors.push(`console error: ${message.text()}`);
        }
    });
    await page.goto(pageUrl);
});

after(async () => {
    await browser?.close();
});

// Chooses the file, fills the fields (by keyboard when asked), prepares it, and
// checks what the page shows against the native run.
async function prepare({ name, bytes, title = "", code = "", keyboard = false }) {
    await page.setInputFiles("#file", { name, mimeType: "application/octet-stream", buffer: bytes });
    await page.waitForFunction(() => !document.getElementById("run").disabled);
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
    assert.equal(await page.textContent("#stdout"), native.out);
    assert.equal(await page.textContent("#stderr"), native.err);
    assert.match(await page.textContent("#status"), new RegExp(`^Exit status: ${native.status}\\b`));
    const link = page.locator("#download");
    if (native.status !== 0) {
        assert.equal(await link.isVisible(), false, "a failed run offers no download");
        return native;
    }
    assert.equal(await link.textContent(), `Download ${name}`);
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        keyboard ? link.focus().then(() => page.keyboard.press("Enter")) : link.click(),
    ]);
    assert.equal(download.suggestedFilename(), name);
    const got = fs.readFileSync(await download.path());
    assert.equal(got.length, native.bytes.length, "the downloaded file's size");
    assert.ok(got.equals(native.bytes), "the downloaded bytes are the native tool's");
    return native;
}

test("a valid image", async () => {
    const run = await prepare({ name: "game.gba", bytes: image(0x3a123) });
    assert.match(run.out, /size fix \$3A123 -> \$40000 \n/);
    await page.screenshot({ path: screenshot, fullPage: true });
});

test("TITLE and CODE, typed with the keyboard alone", async () => {
    const run = await prepare({ name: "game.gba", bytes: image(0x10000), title: "My Title", code: "abcd",
                                keyboard: true });
    assert.match(run.out, /TITLE='My Title    ' CODE='ABCD'/);
});

test("a header whose check byte is wrong: left alone, padded, status 0", async () => {
    const run = await prepare({ name: "broken.gba", bytes: image(0x8000, { broken: true }) });
    assert.match(run.out, /head broken/);
});

test("a file too short for a header: status -1, no download", async () => {
    const run = await prepare({ name: "short.gba", bytes: image(100) });
    assert.equal(run.status, -1);
});

test("a 0xC0-byte image padded to 64 KiB", async () => {
    const run = await prepare({ name: "tiny.gba", bytes: image(0xc0) });
    assert.equal(run.bytes.length, 0x10000);
});

test("a name that is not ASCII", async () => {
    const run = await prepare({ name: "ゲーム.gba", bytes: image(0x10000) });
    assert.match(run.out, /TITLE='ゲーム   '/);
});

test("a long name in another script, which the page passes whole", async () => {
    const run = await prepare({ name: `${"ゲーム".repeat(26)}.gba`, bytes: image(0x10000), code: "LONG" });
    assert.match(run.out, /CODE='LONG'/);
});

test("a 32 MiB image", async () => {
    await prepare({ name: "large.gba", bytes: image(0x2000000 - 0x123) });
});

test("no request beyond the page, no error in it", () => {
    const beyond = requests.filter((url) => url !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:"));
    assert.deepEqual(beyond, []);
    assert.deepEqual(errors, []);
});
