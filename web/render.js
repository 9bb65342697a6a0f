// The page's one render step: the page's state (page.js) shown in the
// document, every element set from it on every change, so that nothing shown
// outlives what it says. File names, which come marked in the words
// (bytes_words.js), go into <bdi> elements of their own.

import { NAME_MARK } from "./bytes_words.js";
import { chooseWords, chosenWords, commandWords, downloadWords, droppedWords, preparingWords, readingWords, shaWords,
         statusWords } from "./words.js";

const $ = (id) => document.getElementById(id);

// Sets ELEMENT's text to TEXT, each marked name in a <bdi>.
function put(element, text) {
    element.replaceChildren(...text.split(NAME_MARK).map((part, i) => {
        if (i % 2 === 0) {
            return document.createTextNode(part);
        }
        const name = document.createElement("bdi");
        name.textContent = part;
        return name;
    }));
}

// A kind of outcome as the border's colour says it; any other is bad.
const tones = { prepared: "good", "prepared-but": "warn", unchanged: "plain", "left-alone": "warn", "not-gba": "warn",
                "too-short": "warn", folder: "warn" };

function renderHeader(table) {
    $("header").hidden = table === null;
    if (table === null) {
        return;
    }
    put($("header-caption"), table.caption);
    $("header-columns").replaceChildren(...table.columns.map((column) => {
        const th = document.createElement("th");
        th.scope = "col";
        th.textContent = column;
        return th;
    }));
    $("header-rows").replaceChildren(...table.rows.map(([label, ...values]) => {
        const tr = document.createElement("tr");
        const th = document.createElement("th");
        th.scope = "row";
        th.textContent = label;
        tr.append(th, ...values.map((value) => {
            const td = document.createElement("td");
            td.textContent = value;
            return td;
        }));
        return tr;
    }));
}

export function render(state) {
    const { file, head, busy, outcome, download, dropped, program } = state;
    // Off without a file read or a program to run. While it runs, Prepare is
    // said to be unavailable but kept enabled: a disabled button loses the
    // focus to the page's body, and a keyboard's or screen reader's place
    // with it.
    $("run").disabled = file === null || head === null || program.error !== undefined;
    if (busy) {
        $("run").setAttribute("aria-disabled", "true");
    } else {
        $("run").removeAttribute("aria-disabled");
    }
    let chosen = chooseWords;
    if (file !== null && head === null && outcome === null) {
        chosen = readingWords(file.name, file.size);
    } else if (file !== null) {
        chosen = chosenWords(file.name, file.size) +
                 (dropped.files + dropped.folders > 1 ? droppedWords(dropped, file.name) : "");
    }
    put($("chosen"), chosen);

    const words = outcome?.words;
    $("outcome").className = words === undefined ? "" : tones[words.kind] ?? "bad";
    put($("headline"), busy ? preparingWords : words?.headline ?? "");
    $("more").hidden = busy || words === undefined;
    put($("detail"), words?.detail ?? "");
    $("detail").hidden = !words?.detail;
    put($("advice"), words?.advice ?? "");
    $("advice").hidden = !words?.advice;
    $("browser").hidden = !words?.browser;
    $("browser-said").textContent = words?.browser ?? "";
    renderHeader(busy ? null : outcome?.header ?? null);

    const link = $("download");
    link.hidden = download === null;
    $("sha").hidden = download === null;
    if (download !== null) {
        link.href = download.url;
        link.download = download.name;
        put(link, downloadWords(download.what, download.name));
        $("sha").textContent = shaWords(download.sha);
    }

    const run = outcome?.run;
    $("printed").hidden = run === undefined || run.status === null;
    if (run !== undefined && run.status !== null) {
        put($("command"), commandWords(run.args));
        $("stdout").textContent = run.out;
        $("stderr").textContent = run.err;
        $("stderr").hidden = run.err === "";
        $("status").textContent = statusWords(run.status);
    }
}
