// Times the page's Prepare in Chromium: from the press of Prepare to the
// download offered, for images of 1 MiB, 32 MiB and 64 MiB, in one run of one
// browser, each the median of several presses; then the ratio of the 64 MiB
// time to the 1 MiB time, which must be at most 3, since Prepare runs on the
// first bytes alone and the download takes the rest from the file on disk.
// Also the time until the SHA-256 is shown, which reads the download once.
//
// usage: node bench/page.mjs [PAGE]     (PAGE: build-wasm/tarvok-web.html; it needs Chromium on the PATH, or
//                                        TARVOK_CHROMIUM, and playwright-core from `npm ci` at the top of the tree)

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

import { image } from "../tests/web/images.mjs";

const root = path.dirname(path.dirname(new URL(import.meta.url).pathname));
const pagePath = path.resolve(process.argv[2] ?? path.join(root, "build-wasm", "tarvok-web.html"));
const presses = Number(process.env.BENCH_RUNS ?? 7);
const MiB = 1024 * 1024;
const sizes = [1, 32, 64];

const work = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-bench-page-"));
const browser = await chromium.launch({ executablePath: process.env.TARVOK_CHROMIUM ?? "/usr/bin/chromium" });
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
try {
    // In English, whatever this machine's language: the page's words, which
    // the waits below read, follow the browser's.
    const page = await browser.newPage({ locale: "en-US" });
    await page.goto(pathToFileURL(pagePath).href);
    // The press of Prepare (the form's submit, seen before the page's own
    // handler) and the link shown, then the SHA-256, timed in the page.
    await page.evaluate(() => {
        globalThis.times = {};
        document.addEventListener("submit", () => {
            globalThis.times = { pressed: performance.now() };
        }, { capture: true });
        new MutationObserver(() => {
            const { times } = globalThis;
            if (times.pressed !== undefined && times.offered === undefined && !document.getElementById("download").hidden) {
                times.offered = performance.now();
            }
            if (times.offered !== undefined && times.hashed === undefined &&
                /^SHA-256 of the download: [0-9a-f]{64}$/.test(document.getElementById("sha").textContent)) {
                times.hashed = performance.now();
            }
        }).observe(document.getElementById("outcome"), { attributes: true, childList: true, subtree: true,
                                                          characterData: true });
    });
    const results = [];
    for (const size of sizes) {
        const file = path.join(work, `game-${size}.gba`);
        fs.writeFileSync(file, image(size * MiB - 0x123));
        await page.setInputFiles("#file", file);
        await page.waitForFunction(() => document.getElementById("chosen").textContent.startsWith("Chosen:"));
        const offered = [];
        const hashed = [];
        for (let i = 0; i < presses; ++i) {
            await page.click("#run");
            await page.waitForFunction(() => globalThis.times.hashed !== undefined);
            const times = await page.evaluate(() => globalThis.times);
            offered.push(times.offered - times.pressed);
            hashed.push(times.hashed - times.pressed);
        }
        results.push({ size, offered: median(offered), hashed: median(hashed) });
        fs.rmSync(file);
    }
    console.log(`${"image".padEnd(8)}${"download offered (ms)".padStart(24)}${"SHA-256 shown (ms)".padStart(22)}`);
    for (const { size, offered, hashed } of results) {
        console.log(`${`${size} MiB`.padEnd(8)}${offered.toFixed(1).padStart(24)}${hashed.toFixed(1).padStart(22)}`);
    }
    const ratio = results.at(-1).offered / results[0].offered;
    console.log(`download offered, 64 MiB / 1 MiB: ${ratio.toFixed(2)} (at most 3)`);
    process.exitCode = ratio <= 3 ? 0 : 1;
} finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
}
