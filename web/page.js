// The page's part: one chosen file in memory, tarvok.wasm run on it with the
// arguments a command line would give, its lines, its status, and the prepared
// file to download when the status is 0. The build puts the WASI host above it
// and the program's bytes, as hexadecimal, into TARVOK_WASM_HEX.

const TARVOK_WASM_HEX = "@TARVOK_WASM_HEX@";

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const $ = (id) => document.getElementById(id);
let chosen = null; // {name, bytes}
let downloadUrl = null;

function wasmBytes() {
    const bytes = new Uint8Array(TARVOK_WASM_HEX.length / 2);
    for (let i = 0; i < bytes.length; ++i) {
        bytes[i] = parseInt(TARVOK_WASM_HEX.substr(2 * i, 2), 16);
    }
    return bytes;
}
const wasmModule = new WebAssembly.Module(wasmBytes());

// The one file, under its own name, in the folder the tool starts in.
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
        seekable: () => true,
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

function run() {
    if (chosen === null) {
        return;
    }
    const out = [];
    const err = [];
    const files = memoryFiles(chosen.name, chosen.bytes.slice(), out, err);
    // As on a command line: TITLE only when given, CODE only after a TITLE.
    const args = ["tarvok", chosen.name];
    const title = $("title").value;
    const code = $("code").value;
    if (title !== "" || code !== "") {
        args.push(title);
    }
    if (code !== "") {
        args.push(code);
    }
    const host = createWasiHost(args.map((a) => encoder.encode(a)), [], files);
    const status = host.run(new WebAssembly.Instance(wasmModule, host.imports));
    $("stdout").textContent = joined(out);
    $("stderr").textContent = joined(err);
    $("status").textContent =
        status === 0 ? "Exit status: 0" : `Exit status: ${status} (255 in a shell): failed, nothing to download`;
    const link = $("download");
    if (downloadUrl !== null) {
        URL.revokeObjectURL(downloadUrl);
        downloadUrl = null;
    }
    if (status === 0) {
        downloadUrl = URL.createObjectURL(new Blob([files.file.data.subarray(0, files.file.size)]));
        link.href = downloadUrl;
        link.download = chosen.name;
        link.textContent = `Download ${chosen.name}`;
        link.hidden = false;
    } else {
        link.hidden = true;
        link.removeAttribute("href");
    }
}

async function choose(file) {
    chosen = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    $("chosen").textContent = `Chosen: ${file.name}, ${file.size} bytes.`;
    $("run").disabled = false;
    $("download").hidden = true;
}

$("file").addEventListener("change", () => {
    if ($("file").files.length > 0) {
        choose($("file").files[0]);
    }
});
$("run").addEventListener("click", run);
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
        choose(event.dataTransfer.files[0]);
    }
});
