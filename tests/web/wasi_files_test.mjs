// The WASI host's three file systems, held to the rules of web/wasi_files.js.
// Node's own (web/node_files.mjs) over a folder of the test's, the page's
// in-memory image (web/memory_image.js) and the host test's fake
// (fake_files.mjs) are each made with the same names: a file "img" of ten
// bytes, a folder "dir", a link "lnk" to img and a FIFO "fifo", where it can
// hold them. Each row is a rule; where an implementation departs from it on
// purpose, the row says what that one does instead, and why: each is held to
// its own answer, not to the others'.
//
// usage: node --test tests/web/wasi_files_test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { memoryImage } from "../../web/memory_image.js";
import { nodeFiles } from "../../web/node_files.mjs";
import { isSystemError } from "../../web/wasi_errors.js";
import { OPEN_FLAGS } from "../../web/wasi_files.js";
import { fakeFiles } from "./fake_files.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const BYTES = "0123456789";
// A sparse file's size past 2^53, as a system holds one on tmpfs.
const HUGE = 2n ** 53n + 0x123n;
const SHM = "/dev/shm";

// An open's `how`: the flags named, the others false.
const how = (...named) => Object.fromEntries(OPEN_FLAGS.map((flag) => [flag, named.includes(flag)]));
class Skip extends Error {}
// What a call gave, or the system error it threw ({error: code}), or the
// fault ({fault: the error's class}); a case that cannot run here goes on up.
function outcome(body) {
    try {
        return body();
    } catch (error) {
        if (error instanceof Skip) {
            throw error;
        }
        return isSystemError(error) ? { error: error.code } : { fault: error.constructor.name };
    }
}
const text = (bytes, count) => Buffer.from(bytes.subarray(0, count)).toString();
// Reads COUNT bytes of HANDLE from AT: [the count, the bytes as text].
function readAt(files, handle, at, count) {
    const bytes = new Uint8Array(count);
    const got = files.read(handle, bytes, at);
    return [got, text(bytes, got)];
}

// What the standard streams are and take, from each file system: what stdio
// says of each, what a read of standard input gives, and the counts of a write
// on standard output and one on standard error. Given the input "input".
function streamSteps(files) {
    const input = new Uint8Array(16);
    const read = files.read(0, input, null);
    return {
        stdio: [0, 1, 2].map((fd) => files.stdio(fd)),
        input: new TextDecoder().decode(input.subarray(0, read)),
        written: [files.writev(1, [Buffer.from("out"), Buffer.from("put")], null), files.writev(2, [Buffer.from("error")], null)],
    };
}

// Node's file system, over a folder of the test's (on tmpfs for a file past
// 2^53 bytes), on a system without the open flag `without` where a row asks.
function nodeWorld({ without, huge }) {
    let root;
    try {
        root = fs.mkdtempSync(path.join(huge ? SHM : os.tmpdir(), "tarvok-files-"));
    } catch (error) {
        throw new Skip(`no sparse file of 2^53 bytes here: no folder on ${SHM} (${error.code})`);
    }
    const at = (name) => path.join(root, name);
    fs.writeFileSync(at("img"), BYTES);
    fs.mkdirSync(at("dir"));
    fs.symlinkSync("img", at("lnk"));
    const fifo = spawnSync("mkfifo", [at("fifo")]);
    assert.equal(fifo.status, 0, `mkfifo: ${fifo.stderr}`);
    if (huge) {
        const grown = spawnSync("truncate", ["-s", String(HUGE), at("img")]);
        if (grown.status !== 0) {
            fs.rmSync(root, { recursive: true });
            throw new Skip(`no sparse file of 2^53 bytes here: ${grown.stderr.toString().trim()}`);
        }
    }
    return {
        files: nodeFiles(without ? { ...fs.constants, [without]: undefined } : fs.constants),
        path: (name) => Buffer.from(at(name)),
        unnamed: () => nodeFiles(), // no system holds a file of no name
        streams: (onTerminal) => nodeStreams(onTerminal),
        done: () => fs.rmSync(root, { recursive: true }),
    };
}
// streamSteps in a Node of its own over node_files.mjs, its standard input a
// file that holds "input", its output a pipe and its error /dev/null; or, on
// a terminal, all three a terminal that `script` makes. What it wrote on
// standard output comes back as `output`.
function nodeStreams(onTerminal) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-files-"));
    try {
        const result = path.join(dir, "result.json");
        const program = `import fs from "node:fs"; import { nodeFiles } from ${JSON.stringify(
            pathToFileURL(path.join(here, "../../web/node_files.mjs")).href)};
            fs.writeFileSync(${JSON.stringify(result)}, JSON.stringify((${streamSteps})(nodeFiles())));`;
        const command = [process.execPath, "--input-type=module", "-e", program];
        let output;
        if (onTerminal) {
            const quoted = command.map((word) => `'${word.replaceAll("'", "'\\''")}'`).join(" ");
            const run = spawnSync("script", ["-qec", quoted, "/dev/null"], { input: "input\n" });
            if (run.error?.code === "ENOENT") {
                throw new Skip("no terminal to run on here: no script(1) (apt-get install bsdutils)");
            }
            assert.equal(run.status, 0, `script: ${run.stderr}`);
            output = run.stdout.toString();
        } else {
            fs.writeFileSync(path.join(dir, "in"), "input");
            const input = fs.openSync(path.join(dir, "in"), "r");
            const nothing = fs.openSync("/dev/null", "w");
            try {
                // Through cat, so that its output is a pipe: Node's own would be a socket.
                const run = spawnSync("bash", ["-o", "pipefail", "-c", '"$@" | cat', "bash", ...command], { stdio: [input, "pipe", nothing] });
                assert.equal(run.status, 0, `node: ${run.stderr}`);
                output = run.stdout.toString();
            } finally {
                fs.closeSync(input);
                fs.closeSync(nothing);
            }
        }
        return { ...JSON.parse(fs.readFileSync(result, "utf8")), output };
    } finally {
        fs.rmSync(dir, { recursive: true });
    }
}

// The page's image: the file "img" alone, in the folder that "." names, the
// one path besides its name that it knows.
function imageWorld({ huge }) {
    const out = [];
    const { files } = memoryImage("img", Buffer.from(BYTES), huge ? Number(HUGE) : BYTES.length, out, []);
    return {
        files,
        path: (name) => Buffer.from(name === "dir" ? "." : name),
        unnamed: () => memoryImage("", Buffer.from(BYTES), BYTES.length, [], []).files,
        streams: () => ({ ...streamSteps(files), output: Buffer.concat(out).toString() }),
        done: () => {},
    };
}

function fakeWorld({ huge }) {
    const files = fakeFiles({ files: { img: Buffer.from(BYTES), dir: [], lnk: [], fifo: [] },
                              types: { dir: "directory", lnk: "link", fifo: "fifo" }, sizes: huge ? { img: HUGE } : {} });
    return {
        files,
        path: (name) => Buffer.from(name),
        unnamed: () => fakeFiles({ files: { "": Buffer.from(BYTES) } }),
        streams: () => ({ ...streamSteps(files),
                          output: files.calls.filter((c) => c.handle === 1).map((c) => c.write).join("") }),
        done: () => {},
    };
}

const subjects = [
    { id: "node", name: "node:fs", make: nodeWorld },
    { id: "image", name: "the page's image", make: imageWorld },
    { id: "fake", name: "the host test's fake", make: fakeWorld },
];

const streamsAsGiven = {
    stdio: [{ tty: false, type: "file" }, { tty: false, type: "fifo" }, { tty: false, type: "character" }],
    input: "input", written: [6, 5], output: "output",
};
const streamsOfItsOwn = { ...streamsAsGiven, stdio: Array(3).fill({ tty: false, type: "fifo" }), input: "" };
const ownStreams = "its standard streams are the page's, pipes as the program sees them, and no one types into them";

// Each rule: `run(world)` gives what a file system did, `want` what the rule
// says; `departs` has, for an implementation that departs from it on purpose,
// what it gives instead and why. `world` asks for a node:fs without one open
// flag (`without`), or a file past 2^53 bytes (`huge`).
const rows = [
    { rule: "open: a name that is not there, and not to be made: ENOENT",
      run: ({ files, path }) => files.open(path("missing"), how("read")),
      want: { error: "ENOENT" } },
    { rule: "open: a name that is not there, to be made: made, empty",
      run: ({ files, path }) => {
          const handle = files.open(path("new"), how("read", "write", "create"));
          return { size: BigInt(files.size(handle)), type: files.stat(path("new"), true).type };
      },
      want: { size: 0n, type: "file" },
      departs: { image: { got: { error: "EACCES" }, why: "it holds the file the page was given, and makes none" } } },
    { rule: "open: a name that is there, made exclusively: EEXIST",
      run: ({ files, path }) => files.open(path("img"), how("write", "create", "exclusive")),
      want: { error: "EEXIST" } },
    { rule: "open: a folder, to write: EISDIR",
      run: ({ files, path }) => files.open(path("dir"), how("write")),
      want: { error: "EISDIR" } },
    { rule: "open: the empty path, and \".\", to write: ENOENT and EISDIR, as Linux answers",
      run: ({ files }) => ["", "."].map((name) => outcome(() => files.open(Buffer.from(name), how("write")))),
      want: [{ error: "ENOENT" }, { error: "EISDIR" }],
      departs: { fake: { got: [{ error: "ENOENT" }, { error: "ENOENT" }],
                         why: "its folders are the names a case gives it, and no case gives it \".\"" } } },
    { rule: "open: the empty path, where a file has no name: ENOENT",
      run: ({ unnamed }) => outcome(() => unnamed().open(new Uint8Array(0), how("read", "write"))),
      want: { error: "ENOENT" },
      departs: { fake: { got: 100, why: "it holds the names a case gives it, the empty one among them" } } },
    { rule: "open: a folder, to read as one: of type directory",
      run: ({ files, path }) => files.type(files.open(path("dir"), how("read", "directory"))),
      want: "directory",
      departs: { image: { got: { error: "ENOENT" }, why: "it holds no folder to open, only one to stat" } } },
    { rule: "open: a file, as a folder: ENOTDIR",
      run: ({ files, path }) => files.open(path("img"), how("read", "directory")),
      want: { error: "ENOTDIR" } },
    { rule: "open: a path through a file: ENOTDIR",
      run: ({ files, path }) => files.open(path("img/x"), how("read")),
      want: { error: "ENOTDIR" },
      departs: { image: { got: { error: "ENOENT" }, why: "it knows one name, and no other is there" },
                 fake: { got: { error: "ENOENT" }, why: "its names are flat, and no other is there" } } },
    { rule: "open: a flag that it cannot carry out (a system without O_DSYNC): ENOTSUP",
      world: { without: "O_DSYNC" },
      run: ({ files, path }) => {
          files.open(path("img"), how("read", "write", "dsync"));
          return "opened";
      },
      want: { error: "ENOTSUP" },
      departs: { fake: { got: "opened", why: "it takes every flag, so that the host's cases see each reach it" } } },
    { rule: "open: to truncate: emptied",
      run: ({ files, path }) => BigInt(files.size(files.open(path("img"), how("read", "write", "truncate")))),
      want: 0n },
    { rule: "open: to append: each write at the end, from no position",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("read", "write", "append"));
          return [files.writev(handle, [Buffer.from("ab")], null), readAt(files, handle, 0, 16)];
      },
      want: [2, [12, "0123456789ab"]],
      departs: { image: { got: { error: "ENOTSUP" }, why: "the page writes the file it was given in place, or not" } } },
    { rule: "stat: a file, its type and size",
      run: ({ files, path }) => {
          const { type, size } = files.stat(path("img"), true);
          return { type, size: BigInt(size) };
      },
      want: { type: "file", size: 10n } },
    { rule: "stat: a folder",
      run: ({ files, path }) => files.stat(path("dir"), true).type,
      want: "directory" },
    { rule: "stat: a link, followed, and itself",
      run: ({ files, path }) => [files.stat(path("lnk"), true).type, files.stat(path("lnk"), false).type],
      want: ["file", "link"],
      departs: { image: { got: { error: "ENOENT" }, why: "it holds no link" },
                 fake: { got: ["link", "link"], why: "a name is of its type however it is looked up" } } },
    { rule: "stat: a name that is not there: ENOENT",
      run: ({ files, path }) => files.stat(path("missing"), true),
      want: { error: "ENOENT" } },
    { rule: "type, seekable: an open file, which seeks",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("read"));
          return [files.type(handle), files.seekable(handle)];
      },
      want: ["file", true] },
    // Opened both ways, a FIFO opens without waiting for the other end.
    { rule: "type, seekable: an open FIFO, a stream",
      run: ({ files, path }) => {
          const handle = files.open(path("fifo"), how("read", "write"));
          return [files.type(handle), files.seekable(handle)];
      },
      want: ["fifo", false],
      departs: { image: { got: { error: "ENOENT" }, why: "it holds no FIFO" } } },
    { rule: "read: the count from the position, short at the end, 0 past it",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("read"));
          return [readAt(files, handle, 2, 4), readAt(files, handle, 8, 4), readAt(files, handle, 10, 4)];
      },
      want: [[4, "2345"], [2, "89"], [0, ""]] },
    { rule: "writev: the buffers one after another from the position, the file grown, the count",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("read", "write"));
          const count = files.writev(handle, [Buffer.from("ab"), Buffer.from("cd")], 8);
          return [count, BigInt(files.size(handle)), readAt(files, handle, 0, 16)];
      },
      want: [4, 12n, [12, "01234567abcd"]] },
    // What the host's EOVERFLOW keeps from the file, where a file system is
    // asked all the same.
    { rule: "writev: from past 2^53 - 1, which the host never asks: EOVERFLOW, and nothing written",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("read", "write"));
          const written = outcome(() => files.writev(handle, [Buffer.from("ab")], 2 ** 53));
          return [written.fault ?? written, readAt(files, handle, 0, 16)];
      },
      want: [{ error: "EOVERFLOW" }, [10, BYTES]],
      departs: { node: { got: [2, [10, "ab23456789"]],
                         why: "node:fs takes a position past 2^53 - 1 as none, and writes at the current offset" } } },
    { rule: "size, stat: past 2^53 - 1, exact",
      world: { huge: true },
      run: ({ files, path }) => [BigInt(files.stat(path("img"), true).size),
                                 BigInt(files.size(files.open(path("img"), how("read"))))],
      want: [HUGE, HUGE],
      departs: { image: { got: [BigInt(Number(HUGE)), BigInt(Number(HUGE))],
                          why: "its size is a File's, a number, and no file a browser reads comes near 2^53 bytes" } } },
    { rule: "close: the file let go, what was written kept",
      run: ({ files, path }) => {
          const handle = files.open(path("img"), how("write"));
          files.writev(handle, [Buffer.from("ab")], 0);
          files.close(handle);
          return readAt(files, files.open(path("img"), how("read")), 0, 16);
      },
      want: [10, "ab23456789"] },
    { rule: "stdio: each standard stream as the system has it, the handles 0, 1 and 2 read and written",
      run: ({ streams }) => streams(false),
      want: streamsAsGiven,
      departs: { image: { got: streamsOfItsOwn, why: ownStreams },
                 fake: { got: streamsOfItsOwn, why: "its standard streams are pipes, and standard input is empty" } } },
    { rule: "stdio: a terminal, a character device",
      run: ({ streams }) => streams(true).stdio,
      want: Array(3).fill({ tty: true, type: "character" }),
      departs: { image: { got: streamsOfItsOwn.stdio, why: ownStreams },
                 fake: { got: streamsOfItsOwn.stdio, why: "its standard streams are terminals only where a case asks" } } },
];

for (const row of rows) {
    for (const subject of subjects) {
        const departure = row.departs?.[subject.id];
        test(`${row.rule} (${subject.name})`, (t) => {
            let world;
            try {
                world = subject.make(row.world ?? {});
            } catch (error) {
                if (error instanceof Skip) {
                    t.skip(error.message);
                    return;
                }
                throw error;
            }
            try {
                const got = outcome(() => row.run(world));
                if (departure) {
                    assert.notDeepEqual(departure.got, row.want, "a departure that is none");
                    assert.deepEqual(got, departure.got, `it departs from the rule: ${departure.why}`);
                } else {
                    assert.deepEqual(got, row.want);
                }
            } catch (error) {
                if (!(error instanceof Skip)) {
                    throw error;
                }
                t.skip(error.message);
            } finally {
                world.done();
            }
        });
    }
}
