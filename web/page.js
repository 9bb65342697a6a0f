// The page: one state, changed by what a person does and by what the browser
// gives back, shown by one render step (render.js). A file chosen or dropped
// is read for its first bytes, and the program runs on them at once and at
// every edit of TITLE or CODE (the preview); Prepare reads them again, in case
// the file changed, runs the program on them, and offers a download made of
// the bytes it left, the file's own bytes after them and the padding it wrote.
// The checksums of the file as chosen follow its preview, those of the
// download its offer.
// The page speaks the language chosen in its menu, or else the browser's
// (languages.js), and says it all anew when another is chosen. The build
// bundles this module and those it imports into the page's one script, with
// the program's bytes in base64.

import programBase64 from "./tarvok.wasm";
import { digests } from "./digest_threads.js";
import { examine } from "./examine.js";
import { LANGUAGES, firstLanguage, language, storeChoice, storedChoice } from "./languages.js";
import { keptFields } from "./kept_fields.js";
import { mendOf, mendedFile } from "./mend.js";
import { imageParts } from "./memory_image.js";
import { changedOnDisk, downloadGone, foldersDropped, unreadable, unstartable, withdrawn } from "./outcome.js";
import { render } from "./render.js";
import { HEAD_BYTES, loadProgram } from "./tarvok_run.js";

const $ = (id) => document.getElementById(id);

const state = {
    program: loadProgram(Uint8Array.from(atob(programBase64), (c) => c.charCodeAt(0))),
    file: null, // the File chosen
    head: null, // its first bytes, once read
    dropped: { files: 0, folders: 0 }, // what the drop that gave it held
    busy: false, // Prepare is reading the first bytes again
    // The verdict: {when, name, outcome, run, headers} (examine.js), the
    // preview or the result of Prepare; or {outcome} alone, for a state of
    // the page's own (outcome.js)
    verdict: null,
    download: null, // {url, name, what, sums}: sums null until worked out, then digests.js's
    // The file chosen's checksums, {file, sums}: sums null until worked out,
    // then digests.js's, or "unread" where the browser could not read it
    chosen: null,
    kept: null, // why the press to keep the title and code as found filled neither (kept_fields.js)
    // The check byte the page mended in the file chosen, {at, found,
    // calledFor, name, url} (mend.js), or null where the file is one chosen
    mended: null,
    language: firstLanguage(storedChoice(), navigator.languages ?? [navigator.language]),
    turn: 0, // bumped by every choice, edit and Prepare, so that a late answer to an earlier one is dropped
};
const show = () => render(state);

function forget() {
    ++state.turn;
    state.busy = false;
    state.verdict = null;
    state.kept = null;
    if (state.download !== null) {
        URL.revokeObjectURL(state.download.url);
        state.download = null;
    }
}

// The page's mended copy and its link forgotten, where there is one.
function forgetMended() {
    if (state.mended !== null) {
        URL.revokeObjectURL(state.mended.url);
        state.mended = null;
    }
}

// The program's run on FILE's first bytes HEAD, with TITLE and CODE as typed,
// for WHEN ("preview" or "result").
const examined = (file, head, when) => ({
    when, name: file.name,
    ...examine(state.program.module, { name: file.name, head, size: file.size, title: $("title").value,
                                       code: $("code").value }),
});

// What Prepare will do to the file as it stands, from a run on its first bytes.
function preview() {
    forget();
    if (state.program.error !== undefined) {
        state.verdict = { outcome: unstartable(state.program.error) };
    } else if (state.file !== null && state.head !== null) {
        state.verdict = examined(state.file, state.head, "preview");
    }
    show();
}

const readHead = async (file) => new Uint8Array(await file.slice(0, HEAD_BYTES).arrayBuffer());

// A file chosen (or none), or MENDED by the page: its first bytes read, then
// previewed. An edit while they are read is previewed when they arrive.
async function choose(file, dropped = { files: 1, folders: 0 }, mended = null) {
    forget();
    forgetMended();
    state.mended = mended;
    state.file = file;
    state.chosen = null;
    state.head = null;
    state.dropped = dropped;
    show();
    if (file === null) {
        preview();
        return;
    }
    try {
        const head = await readHead(file);
        if (state.file === file) {
            state.head = head;
            preview();
            digestChosen(file);
        }
    } catch (error) {
        if (state.file === file) {
            state.verdict = { outcome: unreadable(file.name, file.size, error) };
            show();
        }
    }
}

// FILE's checksums, worked out once the frame that shows its preview is
// painted, so that they never delay it.
function digestChosen(file) {
    const chosen = { file, sums: null };
    state.chosen = chosen;
    show();
    const said = (sums) => {
        chosen.sums = sums;
        if (state.chosen === chosen) {
            show();
        }
    };
    requestAnimationFrame(() => setTimeout(() => digests(file).then(said, () => said("unread"))));
}

// The download offered, then read once for its checksums; where that read
// fails (the file changed), withdrawn. Its type says bytes, so that the
// browser keeps the chosen name as it is; with none, it guesses text for a
// name without an extension and saves "game" as "game.txt".
function offer(file, verdict) {
    const blob = new Blob(imageParts(verdict.run.image, file), { type: "application/octet-stream" });
    const download = { url: URL.createObjectURL(blob), name: file.name, what: verdict.outcome.download, sums: null };
    state.download = download;
    digests(blob).then((sums) => {
        if (state.download === download) {
            download.sums = sums;
            show();
        }
    }, (error) => {
        if (state.download === download) {
            forget();
            state.verdict = { outcome: withdrawn(file.name, error) };
            show();
        }
    });
}

async function prepare() {
    const { file, program } = state;
    if (file === null || state.head === null || program.error !== undefined || state.busy) {
        return;
    }
    forget();
    const turn = state.turn;
    state.busy = true;
    show();
    let head;
    try {
        head = await readHead(file);
    } catch (error) {
        if (turn === state.turn) {
            state.busy = false;
            state.verdict = { outcome: changedOnDisk(file.name, error) };
            show();
        }
        return;
    }
    if (turn !== state.turn) {
        return;
    }
    state.busy = false;
    state.head = head;
    state.verdict = examined(file, head, "result");
    if (state.verdict.outcome.download !== undefined) {
        offer(file, state.verdict);
    }
    show();
    $("outcome").scrollIntoView({ block: "nearest" });
}

// What a drop held: each item a file or a folder. The first file is taken,
// and the page says so where there were more; folders alone are said to be
// folders, by their names. Read from the drop's items where the browser gives them, for only they
// tell a folder from a file.
function dropped(transfer) {
    const items = Array.from(transfer.items ?? []).filter((item) => item.kind === "file");
    const entries = items.length > 0
        ? items.map((item) => {
            const file = item.getAsFile();
            const entry = item.webkitGetAsEntry?.() ?? null;
            return { file, folder: entry?.isDirectory === true, name: entry?.name ?? file?.name ?? "" };
        })
        : Array.from(transfer.files, (file) => ({ file, folder: false, name: file.name }));
    const files = entries.filter((entry) => !entry.folder);
    if (files.length > 0) {
        choose(files[0].file, { files: files.length, folders: entries.length - files.length });
    } else if (entries.length > 0) {
        choose(null);
        state.verdict = { outcome: foldersDropped(entries.map((entry) => entry.name)) };
        show();
    }
}

// A link to a copy made of slices of the file on disk (the download, the
// mended copy): the browser cancels its download without a word where the
// file changed since. So a press reads the file first; where it still reads
// as it was, the download goes on; where not, the page says so and
// withdraws the link: the download's file changed after Prepare, the mended
// copy's after it was shown as the file chosen.
for (const [id, gone] of [["download", downloadGone], ["mended-link", changedOnDisk]]) {
    $(id).addEventListener("click", async (event) => {
        const link = event.currentTarget;
        if (link.dataset.checked === "yes") {
            delete link.dataset.checked;
            return;
        }
        event.preventDefault();
        const { file } = state;
        const turn = state.turn;
        try {
            await file.slice(0, 1).arrayBuffer();
        } catch (error) {
            if (turn === state.turn) {
                forget();
                forgetMended();
                state.verdict = { outcome: gone(file.name, error) };
                show();
            }
            return;
        }
        if (turn === state.turn) {
            link.dataset.checked = "yes";
            link.click();
        }
    });
}
// The box is emptied after each choice, so that choosing the same file again
// (rebuilt since) is a change, and it is read again; the line below the box
// names the file.
$("file").addEventListener("change", () => {
    const input = $("file");
    if (input.files.length > 0) {
        choose(input.files[0]);
        input.value = "";
    }
});
$("form").addEventListener("submit", (event) => {
    event.preventDefault(); // Prepare, or Enter in a field
    prepare();
});
for (const id of ["title", "code"]) {
    $(id).addEventListener("input", preview);
}
// The check byte mended by the page, alone: the copy is offered, and shown
// as a file newly chosen.
$("mend").addEventListener("click", () => {
    const mend = mendOf(state.verdict, state.head);
    if (mend === null || state.busy) {
        return;
    }
    const file = mendedFile(state.file, mend);
    choose(file, { files: 1, folders: 0 }, { ...mend, name: file.name, url: URL.createObjectURL(file) });
});
// TITLE and CODE filled with what the header holds, or neither, and why.
$("keep").addEventListener("click", () => {
    const kept = keptFields(state.head);
    if (kept.title === undefined) {
        state.kept = kept;
        show();
        return;
    }
    $("title").value = kept.title;
    $("code").value = kept.code;
    preview();
});
// The menu names each language in itself; a choice made there is kept for
// the next visit, and everything shown is said again in it.
$("language").replaceChildren(...LANGUAGES.map(({ code, name }) => {
    const option = document.createElement("option");
    option.value = code;
    option.lang = code;
    option.textContent = name;
    return option;
}));
$("language").addEventListener("change", () => {
    state.language = language($("language").value);
    storeChoice(state.language.code);
    show();
});
// A file dropped anywhere on the page is the one chosen, and the browser opens
// or downloads none itself.
document.addEventListener("dragover", (event) => {
    event.preventDefault();
    document.body.classList.add("over");
});
document.addEventListener("dragleave", (event) => {
    if (event.relatedTarget === null) {
        document.body.classList.remove("over");
    }
});
document.addEventListener("drop", (event) => {
    event.preventDefault();
    document.body.classList.remove("over");
    dropped(event.dataTransfer);
});
preview();
