// What the page knows of an image: tarvok.wasm run on a copy of it in memory,
// and the words that say what that run did or would do. No rule of the tool
// is kept here: what the page says of a header comes from the program's lines,
// the bytes it wrote at 0xA0-0xAF and the size it left. Pure functions, no
// page: the page's script renders what they give, and Node's tests call them.

/* exported loadProgram, memoryImage, runTarvok, looksLikeGbaProgram, describeRun, describeUnreadable,
            describeUnstartable, shownBytes, hexBytes, sized */

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The program, from its bytes: a WebAssembly.Module, or the error that says
// why this browser cannot compile it.
function loadProgram(bytes) {
    try {
        return { module: new WebAssembly.Module(bytes) };
    } catch (error) {
        return { error };
    }
}

// The image as a file system for the WASI host: one file under its own name,
// in the folder the program starts in, of `size` bytes, of which the first
// `head.length` are here (all of them for a whole copy, the first few KiB for
// a preview, since the program reads only the header and takes the size).
// What the program writes is kept where it joins the bytes here; past them (a
// preview's padding at the end) it changes only the size. A read of a byte that
// is not here is a fault of the page, not an answer. Flags it cannot carry out
// are refused.
function memoryImage(name, head, size, out, err) {
    const nameBytes = encoder.encode(name);
    const image = {
        data: new Uint8Array(head), // a copy of the loaded bytes, as the program leaves them
        loaded: head.length,
        size,
        changed: false,
    };
    const same = (path) => path.length === nameBytes.length && path.every((b, i) => b === nameBytes[i]);
    const write = (from, at) => {
        if (at + from.length > image.size) {
            image.changed = true;
        }
        if (at <= image.loaded) {
            // Within the loaded bytes, or right after them: kept there.
            const end = at + from.length;
            if (end > image.data.length) {
                const larger = new Uint8Array(Math.max(end, image.data.length * 2));
                larger.set(image.data.subarray(0, image.loaded));
                image.data = larger;
            }
            image.changed ||= from.some((b, i) => at + i >= image.loaded || image.data[at + i] !== b);
            image.data.set(from, at);
            image.loaded = Math.max(image.loaded, end);
        } else {
            image.changed = true;
        }
        image.size = Math.max(image.size, at + from.length);
    };
    const files = {
        open(path, how) {
            if (how.append || how.dsync || how.nonblock || how.sync) {
                throw systemError("ENOTSUP");
            }
            if (path.length === 0) {
                throw systemError(how.write ? "EISDIR" : "ENOENT");
            }
            if (!same(path)) {
                throw systemError(how.create ? "EACCES" : "ENOENT");
            }
            if (how.create && how.exclusive) {
                throw systemError("EEXIST");
            }
            if (how.directory) {
                throw systemError("ENOTDIR");
            }
            if (how.truncate) {
                image.changed ||= image.size > 0;
                image.size = 0;
                image.loaded = 0;
            }
            return "image";
        },
        stat(path) {
            if (path.length === 0) {
                return { type: "directory", size: 0 };
            }
            if (!same(path)) {
                throw systemError("ENOENT");
            }
            return { type: "file", size: image.size };
        },
        type: () => "file",
        read(handle, into, position) {
            if (handle !== "image") {
                return 0; // standard input is empty
            }
            const count = Math.max(0, Math.min(into.length, image.size - position));
            if (position + count > image.loaded) {
                throw new Error(`the program read bytes of the image that the page did not load (at ${position})`);
            }
            into.set(image.data.subarray(position, position + count));
            return count;
        },
        write(handle, from, position) {
            if (handle === 1 || handle === 2) {
                (handle === 1 ? out : err).push(from.slice());
            } else {
                write(from, position);
            }
            return from.length;
        },
        size: () => image.size,
        seekable: (handle) => handle === "image",
        close() {},
        stdio: () => ({ tty: false, type: "fifo" }),
    };
    return { files, image };
}

function joined(chunks) {
    const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
    let at = 0;
    for (const c of chunks) {
        all.set(c, at);
        at += c.length;
    }
    return all;
}

// Runs tarvok.wasm on the image NAME, of SIZE bytes whose first ones are HEAD,
// with TITLE and CODE as a command line gives them: TITLE when either is
// typed, CODE after it when it is. What the run printed, its status (or the
// fault that stopped it: a trap of the program's, a fault of the page's), and
// the image it left: its size, whether a byte changed, and its bytes.
function runTarvok(module, { name, head, size, title, code }) {
    const args = ["tarvok", name];
    if (title !== "" || code !== "") {
        args.push(title);
    }
    if (code !== "") {
        args.push(code);
    }
    const out = [];
    const err = [];
    const { files, image } = memoryImage(name, head, size, out, err);
    let status = null;
    let fault = null;
    try {
        const host = createWasiHost(args.map((a) => encoder.encode(a)), [], files);
        status = host.run(new WebAssembly.Instance(module, host.imports));
    } catch (error) {
        fault = error;
    }
    // The bytes the image holds from AT on, as far as the page has them.
    const bytesAt = (at, count) => image.data.slice(at, Math.min(at + count, image.loaded));
    return {
        args, status, fault, trapped: fault instanceof WebAssembly.RuntimeError,
        out: decoder.decode(joined(out)), err: decoder.decode(joined(err)),
        sizeBefore: size, sizeAfter: image.size, changed: image.changed,
        given: { title, code, titleGiven: args.length > 2, codeGiven: args.length > 3 },
        fieldsAfter: bytesAt(0xa0, 16),
        // A whole copy's bytes after the run (a preview has only its first ones).
        bytes: () => image.data.subarray(0, image.size),
    };
}

// Whether the file begins as a GBA program does: with a 32-bit ARM branch
// (its top byte 0xEA for "always", the condition a start-up file uses, or
// another condition) to the program past the header.
function looksLikeGbaProgram(head) {
    return head.length >= 4 && (head[3] & 0x0e) === 0x0a;
}

// Words for bytes.
const hexBytes = (bytes) => Array.from(bytes, (b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");
const plainAscii = (bytes) => bytes.length > 0 && bytes.every((b) => b >= 0x20 && b <= 0x7e);
// The bytes as text, those that are not printable ASCII as \xHH: never a box
// glyph or a replacement character.
const shownBytes = (bytes) =>
    Array.from(bytes, (b) => (b >= 0x20 && b <= 0x7e ? String.fromCharCode(b) : `\\x${hexBytes([b])}`)).join("");
const quoted = (text) => `\u201C${text}\u201D`;
const sized = (n) => `${n.toLocaleString("en")} bytes (0x${n.toString(16).toUpperCase()})`;
// A message of the browser's or the program's as a sentence: one full stop.
const sentence = (message) => `${String(message).replace(/\.+$/, "")}.`;
function trimmed(bytes) {
    let end = bytes.length;
    while (end > 0 && bytes[end - 1] === 0x20) {
        --end;
    }
    return bytes.subarray(0, end);
}
const isCapital = (b) => b >= 0x41 && b <= 0x5a;
const listed = (parts) => (parts.length < 2 ? parts.join("") : `${parts.slice(0, -1).join(", ")} and ${parts.at(-1)}`);

// What the title and code that the run wrote will be (WILL) or are, where a
// person would not expect it; each {short, long, advice}: `short` fits in the
// headline after "but", `long` says more.
function fieldWarnings(run, title, code, will) {
    const said = [];
    const { given } = run;
    const is = will ? "will be" : "is";
    if (trimmed(title).length === 0) {
        said.push({
            short: `the title ${is} empty`,
            long: given.codeGiven && given.title === ""
                ? `The title ${is} empty, all spaces: CODE is given and TITLE is empty, and, as on a command line, ` +
                  "a CODE comes after a TITLE, so the TITLE given is the empty one."
                : `The title ${is} empty, all spaces.`,
            advice: "Give a TITLE.",
        });
    } else if (given.titleGiven) {
        // As typed: the typed bytes, then spaces. Cut: the title is where
        // the typed bytes begin. Else written some other way.
        const typed = encoder.encode(given.title);
        const starts = (long, short) => short.every((b, i) => long[i] === b);
        const asTyped = starts(title, typed) && title.subarray(typed.length).every((b) => b === 0x20);
        if (!asTyped && starts(typed, title)) {
            said.push({
                short: `TITLE ${will ? "will be" : "was"} cut`,
                long: `TITLE is longer than the header holds: the title ${is} ${quoted(shownBytes(title))}, ` +
                      `without ${quoted(shownBytes(typed.subarray(title.length)))}.`,
                advice: "Give a shorter TITLE.",
            });
        } else if (!asTyped) {
            said.push({
                short: `the title ${will ? "will not be" : "is not"} TITLE as typed`,
                long: `The title ${is} ${quoted(shownBytes(trimmed(title)))}, not ${quoted(shownBytes(typed))} as ` +
                      "typed.",
                advice: "",
            });
        }
    } else if (!plainAscii(trimmed(title))) {
        said.push({
            short: "the title taken from the file name is not plain ASCII",
            long: `The title, taken from the file name, ${is} ${quoted(shownBytes(trimmed(title)))}: the bytes ` +
                  `${hexBytes(trimmed(title))}, not all plain ASCII, as a cartridge title is.`,
            advice: "Give a TITLE.",
        });
    }
    if (!code.every(isCapital)) {
        const from = given.codeGiven ? `from CODE ${quoted(given.code)}` : "from the title's first bytes";
        said.push({
            short: `the game code ${is} the bytes ${hexBytes(code)}, not four letters`,
            long: `The game code ${is} the bytes ${hexBytes(code)}, ${from}: not four capital letters, as a game ` +
                  "code is.",
            advice: "Give CODE four letters.",
        });
    }
    return said;
}

// "from A to B", or where the size stays, null.
const growth = (run) => (run.sizeAfter > run.sizeBefore ? `from ${sized(run.sizeBefore)} to ${sized(run.sizeAfter)}`
                                                         : null);
const plural = (n, word) => `${n.toLocaleString("en")} ${word}${n === 1 ? "" : "s"}`;

// The run in words: {kind, headline, detail, advice, download} where kind is
// "prepared", "unchanged", "left-alone", "not-gba", "too-short", "failed",
// "trapped" or "page-fault"; headline is the one sentence a person reads
// first, detail says more, advice what to do, download what the page may
// offer ("prepared", "anyway" or none), warned whether the headline says
// "but". WHEN is "preview" (what Prepare will do, from a run on a copy) or
// "result" (what the run did, to the copy that the download holds).
function describeRun(run, { name, head, when }) {
    const will = when === "preview";
    const untouched = will ? "" : " The file on your disk is unchanged.";
    const nothing = will ? "Prepare would change nothing." : "Nothing was written, and there is nothing to download.";
    const grown = growth(run);
    if (run.trapped) {
        return { kind: "trapped", headline: `The program stopped on a fault of its own while it worked on ${name}.`,
                 detail: `${sentence(run.fault.message)}${untouched}`,
                 advice: "This is a fault of tarvok, not of your image: please report it, with the image." };
    }
    if (run.fault !== null) {
        return { kind: "page-fault", headline: `The page could not run the program on ${name}.`,
                 detail: `${sentence(run.fault.message)}${untouched}`,
                 advice: "This is a fault of the page, not of your image: please report it." };
    }
    if (run.status !== 0) {
        const short = /^GBA file too short !! size=(\d+)/m.exec(run.out);
        if (short) {
            return { kind: "too-short",
                     headline: `${name} is too short to be a cartridge image: it holds ` +
                               `${plural(Number(short[1]), "byte")}, too few for a cartridge header.`,
                     detail: nothing, advice: "Choose the image your build made." };
        }
        const last = (run.err || run.out).trim().split("\n").pop();
        return { kind: "failed", headline: `tarvok ${will ? "would stop" : "stopped"} on ${name}: ${quoted(last)}.`,
                 detail: nothing, advice: "" };
    }
    const gba = looksLikeGbaProgram(head);
    const broken = /GBA file head broken\. \(cheksum error data=([0-9A-F]+) sum=([0-9A-F]+)\)/.exec(run.out);
    const notGba = `${name} does not look like a GBA image: a GBA image begins with a jump to its program, and ` +
                   "this file does not.";
    const onlyPadded = grown === null
        ? `${will ? "would change" : "changed"} nothing`
        : `${will ? "would only pad" : "only padded"} it with 0xFF, ${grown}`;
    if (broken && !gba) {
        return { kind: "not-gba", headline: notGba,
                 detail: `tarvok ${will ? "would find" : "found"} no header it may write there, so it ` +
                         `${onlyPadded}.${untouched}`,
                 advice: "Choose the image your build made (a .gba file)." };
    }
    if (broken) {
        const byte = (text) => `0x${text.padStart(2, "0")}`;
        return { kind: "left-alone",
                 headline: will
                     ? `Prepare would leave the header of ${name} alone: it fails the check that tarvok makes ` +
                       "before it writes one."
                     : `Not prepared: the header of ${name} failed the check that tarvok makes before it writes ` +
                       "one, so tarvok left it as it was.",
                 detail: `The header's check byte, at 0xBD, is ${byte(broken[1])}, where the header as it is ` +
                         `calls for ${byte(broken[2])}. tarvok ${onlyPadded}.${untouched}`,
                 advice: "If your start-up file (crt0.s) lays out the header, give it the check byte that is right " +
                         "for its placeholder values: with 0xA0 to 0xBC all zero but the fixed value 0x96 at 0xB2, " +
                         "that is 0x51. Then build the image again and prepare it.",
                 download: will ? undefined : "anyway" };
    }
    if (!run.changed) {
        return { kind: "unchanged",
                 headline: will ? `Nothing to do: ${name} is prepared already, and Prepare would leave every byte ` +
                                  "as it is."
                                : `Nothing changed: ${name} was prepared already, and tarvok left every byte as it ` +
                                  "was.",
                 detail: will ? "" : "There is nothing to download.", advice: "" };
    }
    const title = run.fieldsAfter.subarray(0, 12);
    const code = run.fieldsAfter.subarray(12, 16);
    const warnings = fieldWarnings(run, title, code, will);
    const but = listed(warnings.map((w) => w.short));
    const titleWords = trimmed(title).length === 0 ? "an empty title" : `the title ${quoted(shownBytes(trimmed(title)))}`;
    const named = `${titleWords} and the game code ${quoted(shownBytes(code))}`;
    const headline = warnings.length > 0
        ? (will ? `Prepare will make ${name} a cartridge image, but ${but}.` : `Prepared, but ${but}.`)
        : (will ? `Prepare will make ${name} a cartridge image with ${named}.`
                : `Prepared: the download holds ${name} as a cartridge image with ${named}.`);
    const detail = [
        ...(warnings.length > 0 ? [`${will ? "It will hold" : "It holds"} ${named}.`] : []),
        `tarvok ${will ? "fills" : "filled"} in the logo block, the title, the game code and a new check byte` +
        (grown === null ? `, and ${will ? "leaves" : "left"} the size as it is, ${sized(run.sizeAfter)}.`
                        : `, and ${will ? "pads" : "padded"} the file with 0xFF, ${grown}.`),
        ...warnings.map((w) => w.long),
        ...(gba ? [] : [notGba]),
        ...(will ? [] : [`The download holds the prepared copy.${untouched}`]),
    ].join(" ");
    return { kind: "prepared", headline, detail, advice: [...new Set(warnings.map((w) => w.advice).filter((a) => a !== ""))].join(" "),
             warned: warnings.length > 0, download: will ? undefined : "prepared" };
}

// A file the browser would not give the page, in words.
function describeUnreadable(name, size, error) {
    return { kind: "unreadable",
             headline: `The browser cannot read ${name}, ${sized(size)}, so the page cannot prepare it.`,
             detail: `${sentence(error?.message ?? error)} Nothing was changed, and there is nothing to download.`,
             advice: "If the file changed or moved after you chose it, choose it again. A browser reads into " +
                     "memory no file larger than it can hold there (Chromium: 2 GiB), and a GBA image is at most " +
                     "32 MiB: choose the image your build made." };
}

// The program that this browser cannot start, in words.
function describeUnstartable(error) {
    return { kind: "unstartable", headline: "The program cannot be started in this browser, so the page cannot " +
                                            "prepare an image.",
             detail: sentence(error?.message ?? error),
             advice: "Use a browser that runs WebAssembly, or tarvok on the command line." };
}
