// Times the page in Chromium, in one run of one browser, each figure the
// median of several tries: from the press of Prepare to the download offered,
// for images of 1 MiB, 32 MiB and 64 MiB, whose ratio of the 64 MiB time to
// the 1 MiB time must be at most 3, since Prepare runs on the first bytes
// alone and the download takes the rest from the file on disk; to the four
// checksums of the download shown, which at 64 MiB must take at most twice
// what Chromium's own File.arrayBuffer and Web Crypto's SHA-256 of the same
// file take, timed in the same page between the presses; and, at 64 MiB, from
// the file chosen to its preview painted, at most 40 ms, its checksums
// worked out after it.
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
    // The choice of a file and the press of Prepare (the events, seen before
    // the page's own handlers), the preview painted (the frame after its
    // headline, and the task after that frame), the link shown, and each
    // table of checksums once it holds four values, timed in the page.
    await page.evaluate(() => {
        globalThis.times = {};
        const filled = (id) => !document.getElementById(id).hidden &&
            Array.from(document.querySelectorAll(`#${id} td`)).filter((td) => /^[0-9a-f]+$/.test(td.textContent))
                .length === 4;
        document.addEventListener("change", () => {
            globalThis.times = { chosen: performance.now() };
        }, { capture: true });
        document.addEventListener("submit", () => {
            globalThis.times = { pressed: performance.now() };
        }, { capture: true });
        new MutationObserver(() => {
            const { times } = globalThis;
            if (times.chosen !== undefined && times.shown === undefined &&
                document.getElementById("headline").textContent.startsWith("Prepare will")) {
                times.shown = performance.now();
                requestAnimationFrame(() => setTimeout(() => {
                    times.painted = performance.now();
                }));
            }
            if (times.chosen !== undefined && times.summed === undefined && filled("chosen-digests")) {
                times.summed = performance.now();
            }
            if (times.pressed !== undefined && times.offered === undefined && !document.getElementById("download").hidden) {
                times.offered = performance.now();
            }
            if (times.offered !== undefined && times.hashed === undefined && filled("download-digests")) {
                times.hashed = performance.now();
            }
        }).observe(document.body, { attributes: true, childList: true, subtree: true, characterData: true });
        // The same file again, in a box of the benchmark's own, for Chromium's
        // own read and SHA-256.
        const own = document.createElement("input");
        own.type = "file";
        own.id = "bench-file";
        own.hidden = true;
        document.body.append(own);
    });
    // Chromium's own time for the file in the benchmark's box.
    const ownSha256 = () => page.evaluate(async () => {
        const file = document.getElementById("bench-file").files[0];
        const start = performance.now();
        await crypto.subtle.digest("SHA-256", await file.arrayBuffer());
        return performance.now() - start;
    });
    const results = [];
    for (const size of sizes) {
        const file = path.join(work, `game-${size}.gba`);
        fs.writeFileSync(file, image(size * MiB - 0x123));
        await page.locator("#bench-file").setInputFiles(file);
        const painted = [];
        const summed = [];
        for (let i = 0; i < (size === sizes.at(-1) ? presses : 1); ++i) {
            await page.setInputFiles("#file", file);
            await page.waitForFunction(() => globalThis.times.painted !== undefined &&
                                             globalThis.times.summed !== undefined);
            const times = await page.evaluate(() => globalThis.times);
            painted.push(times.painted - times.chosen);
            summed.push(times.summed - times.chosen);
        }
        const offered = [];
        const hashed = [];
        const own = [];
        for (let i = 0; i < presses; ++i) {
            await page.click("#run");
            await page.waitForFunction(() => globalThis.times.hashed !== undefined);
            const times = await page.evaluate(() => globalThis.times);
            offered.push(times.offered - times.pressed);
            hashed.push(times.hashed - times.pressed);
            own.push(await ownSha256());
        }
        results.push({ size, painted: median(painted), summed: median(summed), offered: median(offered),
                       hashed: median(hashed), own: median(own) });
        fs.rmSync(file);
    }
    const columns = [["image", 8], ["preview painted", 17], ["its checksums", 15], ["download offered", 18],
                     ["its checksums", 15], ["Chromium's SHA-256", 20], ["ratio", 7]];
    console.log(columns.map(([name, width], i) => (i === 0 ? name.padEnd(width) : name.padStart(width))).join(""));
    for (const { size, painted, summed, offered, hashed, own } of results) {
        const figures = [painted, summed, offered, hashed, own].map((ms) => `${ms.toFixed(1)} ms`);
        console.log([`${size} MiB`, ...figures, (hashed / own).toFixed(2)]
            .map((text, i) => (i === 0 ? text.padEnd(columns[i][1]) : text.padStart(columns[i][1]))).join(""));
    }
    const last = results.at(-1);
    const ratio = last.offered / results[0].offered;
    const checksums = last.hashed / last.own;
    console.log(`download offered, 64 MiB / 1 MiB: ${ratio.toFixed(2)} (at most 3)`);
    console.log(`the download's four checksums / Chromium's read and SHA-256, 64 MiB: ${checksums.toFixed(2)} ` +
                "(at most 2)");
    console.log(`preview painted, 64 MiB: ${last.painted.toFixed(1)} ms (at most 40)`);
    process.exitCode = ratio <= 3 && checksums <= 2 && last.painted <= 40 ? 0 : 1;
} finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
}
