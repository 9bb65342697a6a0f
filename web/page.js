// The page's part: one state, changed by what a person does and by what the
// browser gives back, and one render step that shows it. What the words say
// comes from runs of tarvok.wasm (page_model.js): on a copy of the file's first
// bytes as soon as a file is chosen or TITLE or CODE changes, and on a copy of
// the whole file when Prepare is pressed, whose bytes are the download. The
// build puts the WASI host and page_model.js above it, and the program's
// bytes, in base64, into TARVOK_WASM_BASE64.

const TARVOK_WASM_BASE64 = "@TARVOK_WASM_BASE64@";
// What a preview loads of a file: the program reads only the header, then
// seeks to the end for the size.
const PREVIEW_BYTES = 64 * 1024;

const $ = (id) => document.getElementById(id);
const program = loadProgram(Uint8Array.from(atob(TARVOK_WASM_BASE64), (c) => c.charCodeAt(0)));

const state = {
    file: null, // the File chosen
    head: null, // its first bytes, once read
    reading: null, // {loaded, total} while Prepare reads the whole file
    outcome: null, // {words, run}: the preview, or the result of Prepare
    download: null, // {url, name, text, sha}
    turn: 0, // bumped by every choice and edit, so that a late answer to an earlier one is dropped
};

// The program's run as a reader copies a command line.
const commandLine = (args) => args.map((a) => (/^[\w./-]+$/.test(a) ? a : `'${a.replaceAll("'", "'\\''")}'`)).join(" ");
// A kind of outcome as the border's colour says it.
const tones = { prepared: "good", unchanged: "plain", "left-alone": "warn", "not-gba": "warn", "too-short": "warn" };

function render() {
    const { file, reading, outcome, download } = state;
    $("run").disabled = file === null || state.head === null || reading !== null || program.error !== undefined;
    $("progress").hidden = reading === null;
    if (reading !== null) {
        $("progress").max = reading.total;
        $("progress").value = reading.loaded;
    }
    let chosen = "Choose the image your build made, or drop it anywhere on this page.";
    if (reading !== null) {
        const part = reading.total > 0 ? `: ${Math.floor((100 * reading.loaded) / reading.total)} %` : "";
        chosen = `Reading ${file.name}, ${sized(file.size)}${part}.`;
    } else if (file !== null && state.head === null && outcome === null) {
        chosen = `Reading the start of ${file.name}, ${sized(file.size)}.`;
    } else if (file !== null) {
        chosen = `Chosen: ${file.name}, ${sized(file.size)}.`;
    }
    $("chosen").textContent = chosen;

    const words = outcome?.words;
    $("outcome").className = words === undefined ? "" : (words.warned ? "warn" : tones[words.kind] ?? "bad");
    $("headline").textContent = reading !== null ? `Reading ${file.name}…` : words?.headline ?? "";
    $("more").hidden = reading !== null || words === undefined;
    $("detail").textContent = words?.detail ?? "";
    $("detail").hidden = !words?.detail;
    $("advice").textContent = words?.advice ?? "";
    $("advice").hidden = !words?.advice;

    const link = $("download");
    link.hidden = download === null;
    $("sha").hidden = download === null;
    if (download !== null) {
        link.href = download.url;
        link.download = download.name;
        link.textContent = download.text;
        $("sha").textContent = download.sha === null ? "SHA-256 of the download: being worked out…"
                                                     : `SHA-256 of the download: ${download.sha}`;
    }

    const run = outcome?.run;
    $("printed").hidden = run === undefined || run.status === null;
    if (run !== undefined && run.status !== null) {
        $("command").textContent = `The page ran: ${commandLine(run.args)}`;
        $("stdout").textContent = run.out;
        $("stderr").textContent = run.err;
        $("stderr").hidden = run.err === "";
        $("status").textContent = run.status === 0 ? "It ended with status 0."
                                                   : `It ended with status ${run.status}, which a shell shows as ` +
                                                     `${run.status & 0xff}.`;
    }
}

function forget() {
    ++state.turn;
    state.reading = null;
    state.outcome = null;
    if (state.download !== null) {
        URL.revokeObjectURL(state.download.url);
        state.download = null;
    }
}

const fields = () => ({ title: $("title").value, code: $("code").value });

// What Prepare will do to the file as it stands, from a run on a copy of its
// first bytes.
function preview() {
    forget();
    if (program.error !== undefined) {
        state.outcome = { words: describeUnstartable(program.error) };
    } else if (state.file !== null && state.head !== null) {
        const { name, size } = state.file;
        const run = runTarvok(program.module, { name, head: state.head, size, ...fields() });
        state.outcome = { words: describeRun(run, { name, head: state.head, when: "preview" }), run };
    }
    render();
}

async function choose(file) {
    forget();
    state.file = file;
    state.head = null;
    const turn = state.turn;
    render();
    try {
        const head = new Uint8Array(await file.slice(0, PREVIEW_BYTES).arrayBuffer());
        if (turn === state.turn) {
            state.head = head;
            preview();
        }
    } catch (error) {
        if (turn === state.turn) {
            state.outcome = { words: describeUnreadable(file.name, file.size, error) };
            render();
        }
    }
}

function unchoose() {
    forget();
    state.file = null;
    state.head = null;
    preview();
}

// The whole file, read with the progress the browser gives.
function readWhole(file, turn) {
    return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onprogress = (event) => {
            if (turn === state.turn && event.lengthComputable) {
                state.reading = { loaded: event.loaded, total: event.total };
                render();
            }
        };
        reader.onload = () => resolve(new Uint8Array(reader.result));
        reader.onerror = () => reject(reader.error);
        reader.readAsArrayBuffer(file);
    });
}

async function sha256(bytes) {
    if (globalThis.crypto?.subtle === undefined) {
        return "not available here (the browser gives Web Crypto only to a page from disk or a secure host)";
    }
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

async function prepare() {
    const { file } = state;
    if (file === null || state.head === null || program.error !== undefined) {
        return;
    }
    forget();
    const turn = state.turn;
    state.reading = { loaded: 0, total: file.size };
    render();
    let bytes;
    try {
        bytes = await readWhole(file, turn);
    } catch (error) {
        if (turn === state.turn) {
            state.reading = null;
            state.outcome = { words: describeUnreadable(file.name, file.size, error) };
            render();
        }
        return;
    }
    if (turn !== state.turn) {
        return;
    }
    state.reading = null;
    const run = runTarvok(program.module, { name: file.name, head: bytes, size: bytes.length, ...fields() });
    const words = describeRun(run, { name: file.name, head: bytes, when: "result" });
    state.outcome = { words, run };
    if (words.download !== undefined) {
        const prepared = run.bytes();
        state.download = {
            url: URL.createObjectURL(new Blob([prepared])), name: file.name, sha: null,
            text: words.download === "prepared" ? `Download the prepared ${file.name}`
                                                : `Download ${file.name} anyway (header unchanged)`,
        };
        const download = state.download;
        sha256(prepared).then((sha) => {
            download.sha = sha;
            render();
        });
    }
    render();
    $("outcome").scrollIntoView({ block: "nearest" });
}

$("file").addEventListener("change", () => {
    if ($("file").files.length > 0) {
        choose($("file").files[0]);
    } else {
        unchoose(); // the picker was cancelled, and the box is empty again
    }
});
$("form").addEventListener("submit", (event) => {
    event.preventDefault(); // Prepare, or Enter in a field
    prepare();
});
for (const id of ["title", "code"]) {
    $(id).addEventListener("input", preview);
}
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
    if (event.dataTransfer.files.length > 0) {
        $("file").files = event.dataTransfer.files; // the box then names the dropped file too
        choose(event.dataTransfer.files[0]);
    }
});
preview();
