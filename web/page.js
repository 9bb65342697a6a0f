// The page's part: one chosen file in memory, tarvok.wasm run on it with the
// arguments a command line would give, then what happened in a sentence (the
// verdict), the tool's own lines and status below it, and the file to download.
// Warnings name what the arguments will become before the run. The build puts
// the WASI host above it and the program's bytes, as hexadecimal, into
// TARVOK_WASM_HEX.

const TARVOK_WASM_HEX = "@TARVOK_WASM_HEX@";

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const $ = (id) => document.getElementById(id);
let chosen = null; // {name, bytes}
let choosing = 0; // the latest choice, so that an earlier one read later is dropped
let downloadUrl = null;

function wasmBytes() {
    const bytes = new Uint8Array(TARVOK_WASM_HEX.length / 2);
    for (let i = 0; i < bytes.length; ++i) {
        bytes[i] = parseInt(TARVOK_WASM_HEX.substr(2 * i, 2), 16);
    }
    return bytes;
}
const wasmModule = new WebAssembly.Module(wasmBytes());

// The one file, under its own name, in the folder the tool starts in. Flags it
// cannot carry out (appending, synchronous writes) are refused.
function memoryFiles(name, bytes, out, err) {
    const nameBytes = encoder.encode(name);
    const file = { data: bytes, size: bytes.length };
    const same = (path) => path.length === nameBytes.length && path.every((b, i) => b === nameBytes[i]);
    const fail = (code) => Object.assign(new Error(code), { code });
    const grow = (needed) => {
        if (needed > file.data.length) {
            const larger = new Uint8Array(Math.max(needed, file.data.length * 2));
            larger.set(file.data.subarray(0, file.size));
            file.data = larger;
        }
    };
    return {
        file,
        open(path, how) {
            if (how.append || how.dsync || how.nonblock || how.sync) {
                throw fail("ENOTSUP");
            }
            if (path.length === 0) {
                throw fail(how.write ? "EISDIR" : "ENOENT");
            }
            if (!same(path)) {
                throw fail(how.create ? "EACCES" : "ENOENT");
            }
            if (how.truncate) {
                file.size = 0;
            }
            return "file";
        },
        stat(path) {
            if (path.length === 0) {
                return { directory: true, size: 0 };
            }
            if (!same(path)) {
                throw fail("ENOENT");
            }
            return { directory: false, size: file.size };
        },
        read(handle, into, position) {
            if (handle !== "file") {
                return 0; // standard input is empty
            }
            const count = Math.max(0, Math.min(into.length, file.size - position));
            into.set(file.data.subarray(position, position + count));
            return count;
        },
        write(handle, from, position) {
            if (handle === 1 || handle === 2) {
                (handle === 1 ? out : err).push(from.slice());
                return from.length;
            }
            grow(position + from.length);
            file.data.set(from, position);
            file.size = Math.max(file.size, position + from.length);
            return from.length;
        },
        size: () => file.size,
        seekable: (handle) => handle === "file",
        close() {},
        stdio: () => ({ tty: false }),
    };
}

function joined(chunks) {
    const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const c of chunks) {
        all.set(c, at);
        at += c.length;
    }
    return decoder.decode(all);
}

// As on a command line: TITLE only when given, CODE only after a TITLE.
function givenFields() {
    const title = $("title").value;
    const code = $("code").value;
    return { title, code, titleGiven: title !== "" || code !== "", codeGiven: code !== "" };
}

const hex = (bytes) => Array.from(bytes, (b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");
const plainAscii = (bytes) => bytes.every((b) => b >= 0x20 && b <= 0x7e);
const quoted = (text) => `\u201C${text}\u201D`;

// The title bytes the tool takes from a file name: after the last backslash,
// up to the first dot or 12 bytes.
function titleFromName(nameBytes) {
    const start = nameBytes.lastIndexOf(0x5c) + 1;
    const rest = nameBytes.subarray(start);
    const dot = rest.indexOf(0x2e);
    return rest.subarray(0, Math.min(dot === -1 ? rest.length : dot, 12));
}

// What the arguments will become, where that is not what a person would
// expect: a TITLE longer than the header holds, a title taken from a file name
// with bytes a cartridge title has not, a game code that is not four letters.
function warnings() {
    const { title, code, titleGiven, codeGiven } = givenFields();
    const said = [];
    let titleBytes = null;
    let titleFrom = "TITLE";
    if (titleGiven) {
        const all = encoder.encode(title);
        titleBytes = all.subarray(0, 12);
        if (all.length > 12) {
            const kept = decoder.decode(titleBytes);
            const cut = kept.endsWith("\uFFFD") ? ", the last character cut in the middle" : "";
            said.push(`TITLE is ${all.length} bytes, and the header holds 12: tarvok keeps ${quoted(kept)}${cut}, ` +
                      `and drops ${quoted(decoder.decode(all.subarray(12)))}.`);
        }
    } else if (chosen !== null) {
        titleBytes = titleFromName(encoder.encode(chosen.name));
        titleFrom = "the title taken from the file name";
        if (!plainAscii(titleBytes)) {
            said.push(`With TITLE empty, the title is taken from the file name: ${quoted(decoder.decode(titleBytes))}, ` +
                      `the bytes ${hex(titleBytes)}, which are not all plain ASCII, as a cartridge title is. ` +
                      `Give a TITLE.`);
        }
    }
    if (titleBytes !== null) {
        // The code's four bytes: from CODE, unwritten ones staying spaces, or
        // from the title field's first four, spaces and all; bit 5 cleared in
        // each taken.
        const fromTitle = new Uint8Array(4).fill(0x20);
        fromTitle.set(titleBytes.subarray(0, 4));
        const source = codeGiven ? encoder.encode(code).subarray(0, 4) : fromTitle;
        const bytes = new Uint8Array(4).fill(0x20);
        source.forEach((b, i) => {
            bytes[i] = b & 0xdf;
        });
        if (!bytes.every((b) => b >= 0x41 && b <= 0x5a)) {
            const from = codeGiven ? `CODE ${quoted(code)}` : `the first 4 bytes of ${titleFrom}`;
            said.push(`The game code will be the bytes ${hex(bytes)}, from ${from}: tarvok clears bit 5 of each ` +
                      `byte, which makes a digit a control byte and a space 0x00, and a code holds only capitals. ` +
                      `Give CODE four letters.`);
        }
    }
    const box = $("warnings");
    box.replaceChildren(...said.map((text) => Object.assign(document.createElement("p"), { textContent: text })));
}

// The result of an earlier run, gone: it described other input.
function clearResult() {
    $("result").hidden = true;
    const link = $("download");
    link.hidden = true;
    link.removeAttribute("href");
    if (downloadUrl !== null) {
        URL.revokeObjectURL(downloadUrl);
        downloadUrl = null;
    }
}

const sized = (n) => `${n.toLocaleString("en")} bytes (0x${n.toString(16).toUpperCase()})`;
function paddingSentence(before, after) {
    return after > before
        ? `It was padded from ${sized(before)} to ${sized(after)}.`
        : `Its size, ${sized(before)}, is a multiple of 64 KiB already: nothing was appended.`;
}

// The tool's failure in plain words, from its lines.
function failureInWords(out, err) {
    const short = /GBA file too short !! size=(\d+)/.exec(out);
    if (short) {
        return `the file is shorter than a cartridge header: it holds ${short[1]} bytes, and the header alone ` +
               `takes 192`;
    }
    if (/file open err/.test(out)) {
        return "the file could not be opened";
    }
    const last = (err || out).trim().split("\n").pop();
    return `tarvok stopped with ${quoted(last)}`;
}

function offer(name, bytes, text) {
    downloadUrl = URL.createObjectURL(new Blob([bytes]));
    const link = $("download");
    link.href = downloadUrl;
    link.download = name;
    link.textContent = text;
    link.hidden = false;
}

function show({ kind, verdict, advice = "", out = "", err = "", status = "" }) {
    const result = $("result");
    result.className = kind;
    $("verdict").textContent = verdict;
    $("advice").textContent = advice;
    $("advice").hidden = advice === "";
    $("stdout").textContent = out;
    $("stderr").textContent = err;
    $("stderr-box").hidden = err === "";
    $("status").textContent = status;
    result.hidden = false;
    result.scrollIntoView({ block: "start" });
    result.focus({ preventScroll: true });
}

function run() {
    if (chosen === null) {
        return;
    }
    clearResult();
    const out = [];
    const err = [];
    const files = memoryFiles(chosen.name, chosen.bytes.slice(), out, err);
    const { title, code, titleGiven, codeGiven } = givenFields();
    const args = ["tarvok", chosen.name];
    if (titleGiven) {
        args.push(title);
    }
    if (codeGiven) {
        args.push(code);
    }
    let status;
    try {
        const host = createWasiHost(args.map((a) => encoder.encode(a)), [], files);
        status = host.run(new WebAssembly.Instance(wasmModule, host.imports));
    } catch (error) {
        show({ kind: "failed", out: joined(out), err: joined(err), status: "No exit status: the run did not end.",
               verdict: `The page failed: ${error.message}. This is a fault of the page, not of your image, ` +
                        `which is unchanged; there is nothing to download.` });
        return;
    }
    const printed = joined(out);
    const errors = joined(err);
    const statusLine = status === 0 ? "Exit status: 0" : `Exit status: ${status} (255 in a shell)`;
    const before = chosen.bytes.length;
    const after = files.file.size;
    const result = files.file.data.subarray(0, after);
    if (status !== 0) {
        show({ kind: "failed", out: printed, err: errors, status: statusLine,
               verdict: `Failed: ${failureInWords(printed, errors)}. Nothing was written: your file is unchanged, ` +
                        `and there is nothing to download.` });
        return;
    }
    const broken = /GBA file head broken\. \(cheksum error data=([0-9A-F]+) sum=([0-9A-F]+)\)/.exec(printed);
    if (broken) {
        const byte = (text) => `0x${text.padStart(2, "0")}`;
        show({ kind: "unprepared", out: printed, err: errors, status: statusLine,
               verdict: `Not prepared: the header's check byte is wrong, so tarvok left the header exactly as it ` +
                        `was and only padded the file. It found ${byte(broken[1])} at 0xBD, where the header as ` +
                        `found calls for ${byte(broken[2])}. ${paddingSentence(before, after)}`,
               advice: "The file is not ready for a cartridge or an emulator. A header whose check byte is wrong " +
                       "may not be a cartridge header at all, so it is left alone. If your start-up file (crt0.s) " +
                       "lays out an empty header, give it the check byte that is right for its placeholder " +
                       "values: with 0xA0 to 0xBC all zero but the fixed value 0x96 at 0xB2, that is 0x51. Then " +
                       "build the image again and prepare it." });
        offer(chosen.name, result, `Download ${chosen.name} anyway (header unchanged)`);
        return;
    }
    const fields = /^TITLE='(.*?)' CODE='(.*)'$/m.exec(printed);
    const [shownTitle, shownCode] = fields ? [fields[1].trimEnd(), fields[2]] : ["?", "?"];
    show({ kind: "prepared", out: printed, err: errors, status: statusLine,
           verdict: `Prepared: ${chosen.name} now holds the title ${quoted(shownTitle)} and the game code ` +
                    `${quoted(shownCode)}, the logo block and a new check byte. ${paddingSentence(before, after)}` });
    offer(chosen.name, result, `Download ${chosen.name}`);
}

// No file: nothing to prepare, and the box and the line say the same.
function unchoose() {
    ++choosing;
    chosen = null;
    $("chosen").textContent = "No file chosen.";
    $("run").disabled = true;
    clearResult();
    warnings();
}

async function choose(file) {
    const mine = ++choosing;
    chosen = null;
    $("run").disabled = true;
    clearResult();
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (mine !== choosing) {
        return; // another file was chosen meanwhile
    }
    chosen = { name: file.name, bytes };
    $("chosen").textContent = `Chosen: ${file.name}, ${file.size.toLocaleString("en")} bytes.`;
    $("run").disabled = false;
    warnings();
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
    run();
});
for (const id of ["title", "code"]) {
    $(id).addEventListener("input", () => {
        clearResult();
        warnings();
    });
}
const drop = $("drop");
drop.addEventListener("dragover", (event) => {
    event.preventDefault();
    drop.classList.add("over");
});
drop.addEventListener("dragleave", () => drop.classList.remove("over"));
drop.addEventListener("drop", (event) => {
    event.preventDefault();
    drop.classList.remove("over");
    if (event.dataTransfer.files.length > 0) {
        $("file").files = event.dataTransfer.files; // the box then names the dropped file too
        choose(event.dataTransfer.files[0]);
    }
});
