// The page's one render step: the page's state (page.js) shown in the
// document, every element set from it on every change, so that nothing shown
// outlives what it says, in the state's language: the page's own text, the
// outcome's and the header's words (words.js), <html lang> and the
// document's title. The words come in parts (fill.js), each put in an
// element of its own: a file name or a typed value in a <bdi>, which isolates
// its direction from the text around it, bytes in a <span>, a command in a
// <code>.

import { KINDS } from "./kinds.js";
import { commandLine } from "./command_line.js";
import { HEADER_SIZE } from "./header_layout.js";
import { mendOf } from "./mend.js";
import { choiceWords, commandWords, describe, digestWords, downloadWords, headerTable, keptWords, mendOfferWords,
         mendedWords, pageWords, printedWords, statusWords, verdictWords } from "./words.js";

const $ = (id) => document.getElementById(id);

// The element each part stands in, by the part's name.
const ELEMENTS = { name: "bdi", typed: "bdi", bytes: "span", command: "code" };

// PARTS (or a text) as nodes.
const nodes = (parts) => (typeof parts === "string" ? [document.createTextNode(parts)] : parts.map((part) => {
    if (typeof part === "string") {
        return document.createTextNode(part);
    }
    const element = document.createElement(ELEMENTS[part.part]);
    element.className = part.part;
    element.append(...(part.parts === undefined ? [part.text] : nodes(part.parts)));
    return element;
}));

// Sets ELEMENT's children to NODES, where they differ from those it has: a
// render that changes nothing elsewhere leaves a selection in place, and a
// link that a click is pressing.
function replace(element, fresh) {
    const now = element.childNodes;
    if (fresh.length !== now.length || fresh.some((node, i) => !node.isEqualNode(now[i]))) {
        element.replaceChildren(...fresh);
    }
}

// Sets ELEMENT's content to PARTS.
const put = (element, parts) => replace(element, nodes(parts));

// A table's row: LABEL as its heading, then a cell for each of CELLS, each
// cell's parts in it.
function headedRow(label, cells) {
    const tr = document.createElement("tr");
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = label;
    tr.append(th, ...cells.map((parts) => {
        const td = document.createElement("td");
        put(td, parts);
        return td;
    }));
    return tr;
}

function renderHeader(table) {
    $("header").hidden = table === null;
    if (table === null) {
        return;
    }
    put($("header-caption"), table.caption);
    replace($("header-columns"), table.columns.map((column) => {
        const th = document.createElement("th");
        th.scope = "col";
        th.textContent = column;
        return th;
    }));
    replace($("header-rows"), table.rows.map(([label, ...values]) => headedRow(label, values)));
}

// A table of checksums, SAID (digestWords), or none where SAID is null: a
// row for each, its name and its value, which a click selects whole.
function renderDigests(table, said) {
    table.hidden = said === null;
    if (said === null) {
        return;
    }
    put(table.caption, said.caption);
    replace(table.tBodies[0], said.rows.map(([name, value]) => headedRow(name, [value])));
}

// The page's own text, in LANGUAGE.
function renderPage(language) {
    const words = pageWords(language);
    document.documentElement.lang = language.code;
    document.title = words.title;
    $("language-label").textContent = words.language;
    $("language").value = language.code;
    $("intro").textContent = words.intro;
    $("privacy-lead").textContent = words.privacyLead;
    // Between the lead and the rest, what the language puts between two parts
    // of a paragraph: a space, or none after Chinese and Japanese full-width
    // punctuation.
    $("privacy-gap").textContent = language.catalogue.join;
    $("privacy").textContent = words.privacy;
    $("file-label").textContent = words.file;
    $("file-button").textContent = words.fileButton;
    $("fields-help").textContent = words.fieldsHelp;
    $("keep").textContent = words.keep;
    $("run").textContent = words.prepare;
    $("browser-summary").textContent = words.browserSaid;
    $("printed-summary").textContent = words.printed;
}

// The page's own mend of the check byte: offered where the run calls for
// one, and, once made, what changed and its copy; and whether a GBA starts
// the image chosen as it is, before anything is pressed.
function renderMend(state, words) {
    const { verdict, head, busy, mended, language } = state;
    const before = verdict?.headers?.before ?? null;
    const mend = busy || words === undefined ? null : mendOf(verdict, head);
    $("mend-offer").hidden = mend === null;
    if (mend !== null) {
        const offer = mendOfferWords(language, mend, verdict.name, before?.logoRight ?? null);
        put($("mend-said"), offer.said);
        $("mend").textContent = offer.button;
    }
    $("mended").hidden = mended === null;
    if (mended !== null) {
        const done = mendedWords(language, mended);
        put($("mended-said"), done.said);
        put($("mended-link"), done.link);
        $("mended-link").href = mended.url;
        $("mended-link").download = mended.name;
    }
    const said = before === null || busy ? null : verdictWords(language, before, verdict.name, verdict.run.sizeBefore);
    $("verdict").hidden = said === null;
    $("verdict").className = said === null ? "" : said.starts ? "good" : "bad";
    put($("verdict"), said?.words ?? []);
}

export function render(state) {
    const { file, head, busy, verdict, download, dropped, program, language } = state;
    renderPage(language);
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
    put($("chosen"), choiceWords(language, file, file !== null && head === null && verdict === null, dropped));
    $("keep").disabled = head === null || head.length < HEADER_SIZE || busy;
    put($("keep-said"), state.kept === null ? [] : keptWords(language, state.kept));

    const words = verdict === null ? undefined : describe(verdict.outcome, verdict.when, language);
    $("outcome").className = words === undefined ? "" : KINDS[words.kind].tone;
    put($("headline"), busy ? pageWords(language).preparing : words?.headline ?? "");
    $("more").hidden = busy || words === undefined;
    put($("detail"), words?.detail ?? []);
    $("detail").hidden = !words?.detail.length;
    put($("advice"), words?.advice ?? []);
    $("advice").hidden = !words?.advice.length;
    $("browser").hidden = !words?.browser;
    $("browser-said").textContent = words?.browser ?? "";
    renderMend(state, words);
    const headers = busy ? null : verdict?.headers ?? null;
    renderHeader(headers === null ? null
                                  : headerTable(headers, verdict.name, verdict.when, language, words.download !== undefined));

    const link = $("download");
    link.hidden = download === null;
    if (download !== null) {
        link.href = download.url;
        link.download = download.name;
        put(link, downloadWords(language, download.what, download.name));
    }
    renderDigests($("download-digests"),
                  download === null ? null : digestWords(language, "download", download.name, download.sums));
    const { chosen } = state;
    renderDigests($("chosen-digests"),
                  chosen === null ? null : digestWords(language, "chosen", chosen.file.name, chosen.sums));

    const run = verdict?.run;
    $("printed").hidden = run === undefined || run.status === null;
    if (run !== undefined && run.status !== null) {
        put($("command"), commandWords(language, commandLine(run.args)));
        $("stdout").textContent = printedWords(run.out);
        $("stderr").textContent = printedWords(run.err);
        $("stderr").hidden = run.err === "";
        $("status").textContent = statusWords(language, run.status);
    }
}
