// The WASI host's calls (web/wasi_host.js), made as tarvok.wasm makes them, over the test's fake file system.
// The fake (fake_files.mjs) records what it is asked and fails where a case
// says: each case holds a call's result, what it leaves in memory, and what
// reaches the file system. The program is the test: it calls the host's
// imports as tarvok.wasm would, each case with a host of its own.
//
// usage: node --test tests/web/wasi_host_test.mjs

import assert from "node:assert/strict";
import { test } from "node:test";

import { createWasiHost } from "../../web/wasi_host.js";
import { fakeFiles } from "./fake_files.mjs";

const errno = { SUCCESS: 0, EBADF: 8, EFAULT: 21, EINVAL: 28, EIO: 29, ENOSPC: 51, ENOTSUP: 58, EOVERFLOW: 61,
                ESPIPE: 70 };
// WASI's rights that a descriptor of the tool's may have.
const READ = 1n << 1n;
const SEEK = 1n << 2n;
const TELL = 1n << 5n;
const WRITE = 1n << 6n;
const shown = (value) => JSON.stringify(value, (_, v) => (typeof v === "bigint" ? `${v}n` : v));

// Runs `body(call, memory)` as the program: `call(name, ...args)` calls the
// host's import; `memory` is a DataView of the program's memory.
function runProgram(files, body, { args = ["tarvok"], environment = [] } = {}) {
    const host = createWasiHost(args.map((a) => Buffer.from(a)), environment.map((e) => Buffer.from(e)), files);
    const memory = new WebAssembly.Memory({ initial: 1 });
    const wasi = host.imports.wasi_snapshot_preview1;
    const call = (name, ...args) => wasi[name](...args);
    return host.run({ exports: { memory, _start: () => body(call, new DataView(memory.buffer), memory) } });
}

const PATH = 1024;
const OUT = 2048;
const IOVS = 3072;
const BUF = 4096;
// The folders the program finds open: "/" and the current one, ".".
const ROOT = 3;
const CURRENT = 4;
// Opens `name` from the current folder (or `from`) and returns [result, fd];
// by default with the rights to read, seek, tell and write, as the C library
// asks for a file opened for update.
function openAt(call, view, memory, name,
                { oflags = 0, rights = READ | SEEK | TELL | WRITE, fdflags = 0, lookup = 1, from = CURRENT } = {}) {
    new Uint8Array(memory.buffer, PATH, name.length).set(Buffer.from(name));
    const result = call("path_open", from, lookup, PATH, name.length, oflags, rights, 0n, fdflags, OUT);
    return [result, view.getUint32(OUT, true)];
}
// Lays out iovecs at IOVS, each of `len` bytes, from BUF on; `text` fills them.
function iovecs(view, memory, lengths, text = "") {
    let at = BUF;
    lengths.forEach((len, i) => {
        view.setUint32(IOVS + 8 * i, at, true);
        view.setUint32(IOVS + 8 * i + 4, len, true);
        at += len;
    });
    new Uint8Array(memory.buffer, BUF, text.length).set(Buffer.from(text));
}

test("a seek from each origin, and one to before the start", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(100) } });
    runProgram(files, (call, view, memory) => {
        const [opened, fd] = openAt(call, view, memory, "img");
        assert.equal(opened, errno.SUCCESS);
        const seek = (offset, whence) => {
            const result = call("fd_seek", fd, BigInt(offset), whence, OUT);
            return [result, Number(view.getBigUint64(OUT, true))];
        };
        assert.deepEqual(seek(10, 0), [errno.SUCCESS, 10]);
        assert.deepEqual(seek(5, 1), [errno.SUCCESS, 15]);
        assert.deepEqual(seek(-20, 2), [errno.SUCCESS, 80]);
        assert.equal(seek(-81, 1)[0], errno.EINVAL, "a position before the start");
        assert.equal(seek(0, 3)[0], errno.EINVAL, "no such origin");
        assert.deepEqual(seek(0, 1), [errno.SUCCESS, 80], "a refused seek leaves the position");
        assert.equal(call("fd_seek", 1, 0n, 0, OUT), errno.ESPIPE, "standard output is a stream");
    });
});

test("a read that ends at the end of the file comes short", () => {
    const files = fakeFiles({ files: { "img": Buffer.from("0123456789") } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        call("fd_seek", fd, 8n, 0, OUT);
        iovecs(view, memory, [4, 4]);
        assert.equal(call("fd_read", fd, IOVS, 2, OUT), errno.SUCCESS);
        assert.equal(view.getUint32(OUT, true), 2);
        assert.equal(Buffer.from(memory.buffer, BUF, 2).toString(), "89");
        assert.equal(call("fd_read", fd, IOVS, 2, OUT), errno.SUCCESS);
        assert.equal(view.getUint32(OUT, true), 0, "at the end, nothing");
    });
});

test("a write that fails midway gives the count it wrote", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(0) }, fail: { write: [2, "ENOSPC"] }, most: 3 });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        iovecs(view, memory, [3, 3], "abcdef");
        view.setUint32(OUT, 99, true);
        assert.equal(call("fd_write", fd, IOVS, 2, OUT), errno.SUCCESS, "as POSIX write: the count");
        assert.equal(view.getUint32(OUT, true), 3);
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), 3n, "the position after what was written");
    });
    assert.equal(Buffer.from(files.data.img).toString(), "abc");
});

// The C library writes the rest again; the system fails it at once.
test("a write that fails with nothing written gives the error", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(0) }, fail: { write: [1, "ENOSPC"] } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        iovecs(view, memory, [3], "def");
        assert.equal(call("fd_write", fd, IOVS, 1, OUT), errno.ENOSPC, "nothing written: the error");
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), 0n, "the position where it was");
    });
    assert.equal(files.data.img.length, 0);
});

test("a write that takes nothing ends with an I/O error, not a loop", () => {
    for (const [before, expect] of [[0, errno.EIO], [2, errno.SUCCESS]]) {
        const files = fakeFiles({ files: { "img": new Uint8Array(0) } });
        let calls = 0;
        const writev = files.writev;
        // Takes `before` bytes, then nothing, as a device that stopped would.
        files.writev = (handle, buffers, position) => {
            calls += 1;
            return calls === 1 && before > 0 ? writev(handle, [buffers[0].subarray(0, before)], position) : 0;
        };
        runProgram(files, (call, view, memory) => {
            const [, fd] = openAt(call, view, memory, "img");
            iovecs(view, memory, [4], "abcd");
            assert.equal(call("fd_write", fd, IOVS, 1, OUT), expect, `${before} bytes taken first`);
            if (expect === errno.SUCCESS) {
                assert.equal(view.getUint32(OUT, true), before, "the count it took");
            }
        });
        assert.ok(calls <= 2, `asked ${calls} times`);
    }
});

test("a read that fails midway gives the count it read", () => {
    const files = fakeFiles({ files: { "img": Buffer.from("0123456789") }, fail: { read: [2, "EIO"] } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        iovecs(view, memory, [4, 4]);
        assert.equal(call("fd_read", fd, IOVS, 2, OUT), errno.SUCCESS);
        assert.equal(view.getUint32(OUT, true), 4);
        assert.equal(Buffer.from(memory.buffer, BUF, 4).toString(), "0123");
    });
});

test("a descriptor has the rights it was opened with: no write on one opened to read, and so on", () => {
    for (const [rights, readable, writable] of [[READ | SEEK | TELL, true, false], [WRITE | SEEK | TELL, false, true],
                                                 [READ | WRITE | SEEK | TELL, true, true]]) {
        const files = fakeFiles({ files: { "img": Buffer.from("0123") } });
        runProgram(files, (call, view, memory) => {
            const [, fd] = openAt(call, view, memory, "img", { rights });
            assert.equal(call("fd_fdstat_get", fd, OUT), errno.SUCCESS);
            assert.equal(view.getBigUint64(OUT + 8, true), rights, "fdstat tells the rights it was opened with");
            assert.equal(view.getBigUint64(OUT + 16, true), 0n, "and that it hands none on");
            iovecs(view, memory, [2], "ab");
            assert.equal(call("fd_write", fd, IOVS, 1, OUT), writable ? errno.SUCCESS : errno.EBADF, `write, ${rights}`);
            assert.equal(call("fd_read", fd, IOVS, 1, OUT), readable ? errno.SUCCESS : errno.EBADF, `read, ${rights}`);
        });
        assert.equal(Buffer.from(files.data.img).toString(), writable ? "ab23" : "0123");
    }
});

test("each kind of file has its own type: a link, a FIFO, a folder, a device; a stream does not seek", () => {
    const types = { lnk: "link", fifo: "fifo", dir: "directory", tty: "character", disk: "block", sock: "socket" };
    const expected = { img: 4, lnk: 7, fifo: 6, dir: 3, tty: 2, disk: 1, sock: 6 };
    const files = fakeFiles({ files: Object.fromEntries(Object.keys(expected).map((n) => [n, []])), types });
    runProgram(files, (call, view, memory) => {
        for (const [name, type] of Object.entries(expected)) {
            new Uint8Array(memory.buffer, PATH, name.length).set(Buffer.from(name));
            assert.equal(call("path_filestat_get", CURRENT, 0, PATH, name.length, OUT), errno.SUCCESS);
            assert.equal(view.getUint8(OUT + 16), type, `stat of ${name}`);
            // To read and seek: a folder is opened to write by no one.
            const [, fd] = openAt(call, view, memory, name, { rights: SEEK | TELL | READ });
            assert.equal(call("fd_fdstat_get", fd, OUT), errno.SUCCESS);
            assert.equal(view.getUint8(OUT), type, `fdstat of ${name}`);
            const stream = name === "fifo" || name === "sock";
            assert.equal(view.getBigUint64(OUT + 8, true) & (SEEK | TELL), stream ? 0n : SEEK | TELL,
                         `${name}: a stream has no seek or tell right`);
            assert.equal(call("fd_seek", fd, 0n, 1, OUT), stream ? errno.ESPIPE : errno.SUCCESS, `a seek on ${name}`);
        }
    });
});

test("the iovecs of a write land one after another, and a short write goes on where it stopped", () => {
    for (const most of [Infinity, 2]) {
        const files = fakeFiles({ files: { "img": Buffer.from("0123456789") }, most });
        runProgram(files, (call, view, memory) => {
            const [, fd] = openAt(call, view, memory, "img");
            call("fd_seek", fd, 2n, 0, OUT);
            iovecs(view, memory, [3, 3], "abcdef");
            assert.equal(call("fd_write", fd, IOVS, 2, OUT), errno.SUCCESS);
            assert.equal(view.getUint32(OUT, true), 6, `at most ${most} a write: the count`);
            assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
            assert.equal(view.getBigUint64(OUT, true), 8n, `at most ${most} a write: the position`);
        });
        assert.equal(Buffer.from(files.data.img).toString(), "01abcdef89", `at most ${most} a write`);
        assert.deepEqual(files.calls.filter((c) => "write" in c).map((c) => [c.write, c.position]),
                         most === 2 ? [["abcdef", 2], ["cdef", 4], ["ef", 6]] : [["abcdef", 2]],
                         `at most ${most} a write: all the iovecs in each write, from where the last stopped`);
    }
});

// The C library hands over a line as what it held and the rest (["argv=2",
// "\n"]), a line on an unbuffered stream after its empty buffer: each reaches
// the file system as one write, so that a pipe gets it at once.
test("one fd_write is one write of the file system's, all its iovecs; nothing to write asks nothing", () => {
    const files = fakeFiles();
    const given = [];
    const writev = files.writev;
    files.writev = (handle, buffers, position) => {
        given.push(buffers.map((b) => b.length));
        return writev(handle, buffers, position);
    };
    runProgram(files, (call, view, memory) => {
        for (const [fd, lengths, text] of [[1, [6, 1], "argv=2\n"], [2, [0, 12], "write error\n"],
                                           [1, [3, 0, 2], "abcde"]]) {
            iovecs(view, memory, lengths, text);
            assert.equal(call("fd_write", fd, IOVS, lengths.length, OUT), errno.SUCCESS);
            assert.equal(view.getUint32(OUT, true), text.length, shown(lengths));
        }
        iovecs(view, memory, [0, 0]);
        view.setUint32(OUT, 99, true);
        assert.equal(call("fd_write", 1, IOVS, 2, OUT), errno.SUCCESS, "iovecs that hold nothing");
        assert.equal(view.getUint32(OUT, true), 0);
    });
    assert.deepEqual(files.calls, [{ write: "argv=2\n", position: null, handle: 1 },
                                   { write: "write error\n", position: null, handle: 2 },
                                   { write: "abcde", position: null, handle: 1 }]);
    // node:fs makes a write of its own for an empty buffer: none is given.
    assert.deepEqual(given, [[6, 1], [12], [3, 2]]);
});

test("a closed descriptor is gone: EBADF for every call on it", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(10) } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        assert.equal(call("fd_close", fd), errno.SUCCESS);
        iovecs(view, memory, [4]);
        assert.equal(call("fd_read", fd, IOVS, 1, OUT), errno.EBADF);
        assert.equal(call("fd_write", fd, IOVS, 1, OUT), errno.EBADF);
        assert.equal(call("fd_seek", fd, 0n, 0, OUT), errno.EBADF);
        assert.equal(call("fd_fdstat_get", fd, OUT), errno.EBADF);
        assert.equal(call("fd_close", fd), errno.EBADF);
        assert.equal(call("fd_fdstat_set_flags", fd, 0), errno.EBADF);
    });
    assert.equal(files.calls.filter((c) => "close" in c).length, 1, "closed once");
});

test("each flag of an open reaches the file system, or the open is refused", () => {
    const cases = [
        { oflags: 1, expect: { create: true } },
        { oflags: 2, rights: READ, name: "dir", expect: { directory: true, write: false } },
        { oflags: 4, expect: { exclusive: true } },
        { oflags: 8, expect: { truncate: true } },
        { fdflags: 1, expect: { append: true } },
        { fdflags: 2, expect: { dsync: true } },
        { fdflags: 4, expect: { nonblock: true } },
        { fdflags: 16, expect: { sync: true } },
        { lookup: 0, expect: { noFollow: true } },
        { rights: READ, expect: { read: true, write: false } },
        { rights: WRITE, expect: { read: false, write: true } },
    ];
    for (const c of cases) {
        const files = fakeFiles({ files: { "img": new Uint8Array(4), "dir": [] }, types: { dir: "directory" } });
        runProgram(files, (call, view, memory) => {
            const [result] = openAt(call, view, memory, c.name ?? "img", c);
            assert.equal(result, errno.SUCCESS, shown(c));
        });
        const how = files.calls[0].how;
        const plain = { read: true, write: true, create: false, exclusive: false, truncate: false, directory: false,
                        append: false, dsync: false, nonblock: false, sync: false, noFollow: false };
        assert.deepEqual(how, { ...plain, ...c.expect }, shown(c));
    }
    const refused = [
        { fdflags: 8, result: errno.ENOTSUP, why: "RSYNC, which node:fs has not" },
        { fdflags: 32, result: errno.EINVAL, why: "an fdflag WASI has not" },
        { oflags: 16, result: errno.EINVAL, why: "an oflag WASI has not" },
        { lookup: 3, result: errno.EINVAL, why: "a lookup flag WASI has not" },
    ];
    for (const c of refused) {
        const files = fakeFiles({ files: { "img": new Uint8Array(4) } });
        runProgram(files, (call, view, memory) => {
            assert.equal(openAt(call, view, memory, "img", c)[0], c.result, c.why);
        });
        assert.equal(files.calls.length, 0, `${c.why}: the file system was not asked`);
    }
    // A file system that cannot carry out a flag refuses it, and so does the call.
    const files = fakeFiles({ files: { "img": new Uint8Array(4) }, fail: { open: [1, "ENOTSUP"] } });
    runProgram(files, (call, view, memory) => {
        assert.equal(openAt(call, view, memory, "img", { fdflags: 2 })[0], errno.ENOTSUP);
    });
});

test("writes on a file opened to append go to its end", () => {
    const files = fakeFiles({ files: { "log": Buffer.from("old.") } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "log", { fdflags: 1 });
        iovecs(view, memory, [4], "new.");
        assert.equal(call("fd_write", fd, IOVS, 1, OUT), errno.SUCCESS);
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), 8n, "the position is the end");
    });
    assert.equal(Buffer.from(files.data.log).toString(), "old.new.");
    assert.equal(files.calls.find((c) => "write" in c).position, null, "the system chose where");
});

test("the flags of a descriptor stay as opened: a change is refused", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(4) } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img", { fdflags: 1 });
        assert.equal(call("fd_fdstat_get", fd, OUT), errno.SUCCESS);
        assert.equal(view.getUint16(OUT + 2, true), 1, "fdstat tells the flags");
        assert.equal(call("fd_fdstat_set_flags", fd, 1), errno.SUCCESS, "the flags it has");
        assert.equal(call("fd_fdstat_set_flags", fd, 0), errno.ENOTSUP);
        assert.equal(call("fd_fdstat_set_flags", fd, 4), errno.ENOTSUP);
        assert.equal(call("fd_fdstat_set_flags", ROOT, 0), errno.EBADF, "the root folder");
    });
});

test("a fault that is no system error ends the run instead of passing for EIO", () => {
    const bug = new TypeError("a fault of the host");
    const files = fakeFiles({ files: { "img": new Uint8Array(4) }, fail: { read: [1, bug] } });
    assert.throws(() => runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        iovecs(view, memory, [4]);
        call("fd_read", fd, IOVS, 1, OUT);
        assert.fail("the read returned");
    }), bug);
    // A system error the host has no number for is an I/O error.
    const odd = fakeFiles({ files: { "img": new Uint8Array(4) }, fail: { read: [1, "EWHATEVER"] } });
    runProgram(odd, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        iovecs(view, memory, [4]);
        assert.equal(call("fd_read", fd, IOVS, 1, OUT), errno.EIO);
    });
});

// A file system missing a call is a fault of whoever made it: said before
// the program starts, not when it first makes that call.
test("a file system that lacks a call is refused before the program starts, with the calls it lacks", () => {
    const lacking = { ...fakeFiles() };
    delete lacking.writev;
    delete lacking.stdio;
    assert.throws(() => createWasiHost([Buffer.from("tarvok")], [], lacking),
                  { name: "TypeError", message: "the file system lacks writev, stdio" });
});

test("the status: proc_exit's, as a signed number; 0 when _start returns", () => {
    assert.equal(runProgram(fakeFiles(), () => {}), 0);
    assert.equal(runProgram(fakeFiles(), (call) => call("proc_exit", 0xffffffff)), -1);
    assert.equal(runProgram(fakeFiles(), (call) => call("proc_exit", 3)), 3);
});

// What the standard streams are, as the file system tells (stdio), and so
// what the C library sees of them: their type, a terminal's a character
// device, which the C library buffers by the line; the right to read standard
// input and to write the other two, and no other (no seek or tell on a
// stream), and none handed on; but a device that is no terminal (/dev/null)
// has the seek and tell rights, so that the C library does not take it for
// one, and still does not seek. A read of standard input, and a write of the
// others, go to the file system at no position.
const standardStreams = [
    { what: "pipes", stdio: { tty: false, type: "fifo" }, type: 6, rights: [READ, WRITE, WRITE] },
    { what: "sockets", stdio: { tty: false, type: "socket" }, type: 6, rights: [READ, WRITE, WRITE] },
    { what: "files", stdio: { tty: false, type: "file" }, type: 4, rights: [READ, WRITE, WRITE] },
    { what: "terminals", stdio: { tty: true, type: "character" }, type: 2, rights: [READ, WRITE, WRITE] },
    { what: "devices that are no terminal", stdio: { tty: false, type: "character" }, type: 2,
      rights: [READ | SEEK | TELL, WRITE | SEEK | TELL, WRITE | SEEK | TELL] },
];
for (const c of standardStreams) {
    test(`the standard streams, ${c.what}: their type and rights; input read, output and error written`, () => {
        const files = fakeFiles({ stdio: c.stdio });
        runProgram(files, (call, view, memory) => {
            for (const fd of [0, 1, 2]) {
                assert.equal(call("fd_fdstat_get", fd, OUT), errno.SUCCESS);
                assert.equal(view.getUint8(OUT), c.type, `fd ${fd}'s type`);
                assert.equal(view.getBigUint64(OUT + 8, true), c.rights[fd], `fd ${fd}'s rights`);
                assert.equal(view.getBigUint64(OUT + 16, true), 0n, `fd ${fd} hands none on`);
                assert.equal(call("fd_seek", fd, 0n, 0, OUT), errno.ESPIPE, `fd ${fd} does not seek`);
                iovecs(view, memory, [3], `to${fd}`);
                const [written, read] = fd === 0 ? [errno.EBADF, errno.SUCCESS] : [errno.SUCCESS, errno.EBADF];
                view.setUint32(OUT, 99, true);
                assert.equal(call("fd_write", fd, IOVS, 1, OUT), written, `a write on fd ${fd}`);
                assert.equal(view.getUint32(OUT, true), written === errno.SUCCESS ? 3 : 99, `fd ${fd}: what it wrote`);
                view.setUint32(OUT, 99, true);
                assert.equal(call("fd_read", fd, IOVS, 1, OUT), read, `a read of fd ${fd}`);
                assert.equal(view.getUint32(OUT, true), read === errno.SUCCESS ? 0 : 99, `fd ${fd}: what it read`);
            }
        });
        assert.deepEqual(files.calls, [{ read: 0, position: null }, { write: "to1", position: null, handle: 1 },
                                       { write: "to2", position: null, handle: 2 }]);
    });
}

// The C library asks for the sizes, makes room, then has the strings copied in:
// each one's bytes and a NUL, one after another, a pointer to each.
test("the arguments and the environment, as the C library takes them", () => {
    const lists = { args: ["tarvok", "caf\u00e9.gba", ""], environment: ["A=1", "LANG=C.UTF-8"] };
    for (const [what, sizes, get] of [["args", "args_sizes_get", "args_get"],
                                      ["environment", "environ_sizes_get", "environ_get"]]) {
        const list = lists[what].map((s) => Buffer.from(s));
        runProgram(fakeFiles(), (call, view, memory) => {
            assert.equal(call(sizes, OUT, OUT + 4), errno.SUCCESS);
            assert.equal(view.getUint32(OUT, true), list.length, `${what}: the count`);
            const size = list.reduce((n, s) => n + s.length + 1, 0);
            assert.equal(view.getUint32(OUT + 4, true), size, `${what}: the bytes, a NUL after each`);
            // Memory that is not zero already, so that each NUL is the host's.
            new Uint8Array(memory.buffer, BUF, size + 8).fill(0xff);
            assert.equal(call(get, PATH, BUF), errno.SUCCESS);
            assert.deepEqual(Buffer.from(memory.buffer, BUF, size + 1),
                             Buffer.concat([...list.flatMap((s) => [s, Buffer.from([0])]), Buffer.from([0xff])]),
                             `${what}: the strings, each ended, and nothing after them`);
            let at = BUF;
            list.forEach((s, i) => {
                assert.equal(view.getUint32(PATH + 4 * i, true), at, `${what}: the pointer to ${i}`);
                at += s.length + 1;
            });
        }, lists);
    }
});

// "/" for absolute paths, which the C library gives without their first "/";
// "." for relative ones, which go to the file system as given.
test("the two folders: their names, and a path from each as the file system takes it", () => {
    const files = fakeFiles({ files: { "/abs.gba": [], "rel.gba": [], "../up.gba": [] } });
    runProgram(files, (call, view, memory) => {
        for (const [fd, name] of [[ROOT, "/"], [CURRENT, "."]]) {
            view.setUint32(OUT + 4, 99, true);
            assert.equal(call("fd_prestat_get", fd, OUT), errno.SUCCESS);
            assert.equal(view.getUint8(OUT), 0, `${name}: a folder`);
            assert.equal(view.getUint32(OUT + 4, true), name.length, `${name}: the name's length`);
            new Uint8Array(memory.buffer, BUF, 4).fill(0xff);
            assert.equal(call("fd_prestat_dir_name", fd, BUF, name.length), errno.SUCCESS);
            assert.deepEqual(Buffer.from(memory.buffer, BUF, name.length + 1), Buffer.from(`${name}\xff`, "latin1"));
            assert.equal(call("fd_fdstat_get", fd, OUT), errno.SUCCESS);
            assert.equal(view.getUint8(OUT), 3, `${name}: a folder's type`);
        }
        assert.equal(call("fd_prestat_get", 5, OUT), errno.EBADF, "no third folder");
        assert.equal(call("fd_prestat_get", 1, OUT), errno.EBADF, "a stream is no folder");
        assert.equal(openAt(call, view, memory, "abs.gba", { from: ROOT })[0], errno.SUCCESS);
        assert.equal(openAt(call, view, memory, "rel.gba")[0], errno.SUCCESS);
        assert.equal(openAt(call, view, memory, "../up.gba")[0], errno.SUCCESS);
        assert.equal(openAt(call, view, memory, "rel.gba", { from: 1 })[0], errno.EBADF, "a stream is no folder");
    });
    assert.deepEqual(files.calls.filter((c) => "open" in c).map((c) => c.open), ["/abs.gba", "rel.gba", "../up.gba"]);
});

// Each call looks its descriptor up by the kind it takes: a folder for a
// path, an open file or a standard stream for a read, a write, a seek, its
// flags or a close, any for fdstat; and one that is none is none for all.
test("each call on its own kind of descriptor: a folder is no file, a file no folder, EBADF else", () => {
    const { SUCCESS: OK, EBADF, ESPIPE } = errno;
    // [the current folder, an open file, standard output, none]: each call's result.
    const expected = {
        fd_prestat_get: [OK, EBADF, EBADF, EBADF],
        fd_prestat_dir_name: [OK, EBADF, EBADF, EBADF],
        path_open: [OK, EBADF, EBADF, EBADF],
        path_filestat_get: [OK, EBADF, EBADF, EBADF],
        fd_fdstat_get: [OK, OK, OK, EBADF],
        fd_fdstat_set_flags: [EBADF, OK, OK, EBADF],
        fd_seek: [EBADF, OK, ESPIPE, EBADF],
        fd_read: [EBADF, OK, EBADF, EBADF], // standard output has no right to read
        fd_write: [EBADF, OK, OK, EBADF],
        fd_close: [EBADF, OK, OK, EBADF],
    };
    const files = fakeFiles({ files: { "img": Buffer.from("0123") } });
    runProgram(files, (call, view, memory) => {
        const [, file] = openAt(call, view, memory, "img");
        new Uint8Array(memory.buffer, PATH, 3).set(Buffer.from("img"));
        const calls = {
            fd_prestat_get: (fd) => call("fd_prestat_get", fd, OUT),
            fd_prestat_dir_name: (fd) => call("fd_prestat_dir_name", fd, BUF, 1),
            path_open: (fd) => call("path_open", fd, 1, PATH, 3, 0, READ, 0n, 0, OUT),
            path_filestat_get: (fd) => call("path_filestat_get", fd, 1, PATH, 3, OUT),
            fd_fdstat_get: (fd) => call("fd_fdstat_get", fd, OUT),
            fd_fdstat_set_flags: (fd) => call("fd_fdstat_set_flags", fd, 0),
            fd_seek: (fd) => call("fd_seek", fd, 0n, 0, OUT),
            fd_read: (fd) => call("fd_read", fd, IOVS, 1, OUT),
            fd_write: (fd) => call("fd_write", fd, IOVS, 1, OUT),
            fd_close: (fd) => call("fd_close", fd),
        };
        for (const [name, results] of Object.entries(expected)) {
            [CURRENT, file, 1, 99].forEach((fd, i) => {
                iovecs(view, memory, [1], "x");
                assert.equal(calls[name](fd), results[i], `${name} on ${["the folder", "a file", "a stream", "none"][i]}`);
            });
        }
    });
    assert.deepEqual(files.calls.filter((c) => "close" in c), [{ close: 100 }], "the file closed, once");
});

// A filestat: dev, ino, filetype, nlink, size, atim, mtim, ctim, 64 bytes.
test("a path's filestat gives its size, past 2^53 as the system gives it", () => {
    const huge = 2n ** 53n + 0x123n;
    const files = fakeFiles({ files: { "img": new Uint8Array(0x3a123), "big": [] }, sizes: { big: huge } });
    runProgram(files, (call, view, memory) => {
        for (const [name, size] of [["img", 0x3a123n], ["big", huge]]) {
            new Uint8Array(memory.buffer, OUT, 64).fill(0xff);
            new Uint8Array(memory.buffer, PATH, name.length).set(Buffer.from(name));
            assert.equal(call("path_filestat_get", CURRENT, 1, PATH, name.length, OUT), errno.SUCCESS);
            assert.equal(view.getBigUint64(OUT + 32, true), size, `${name}'s size`);
            assert.equal(view.getUint8(OUT + 16), 4, `${name}: a file`);
            assert.equal(view.getBigUint64(OUT + 24, true), 1n, `${name}: one link`);
            assert.equal(view.getBigUint64(OUT + 40, true), 0n, `${name}: no time known`);
        }
    });
});

// node:fs takes a position that a number does not hold exactly as the current
// offset (and writeSync a BigInt one as none): such a read or write is
// refused, and the file system is not asked.
test("positions past 2^53 - 1: a seek goes there, a read or write there is refused", () => {
    const huge = 2n ** 53n + 0x123n;
    const files = fakeFiles({ files: { "big": new Uint8Array(16) }, sizes: { big: huge } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "big");
        assert.equal(call("fd_seek", fd, 0n, 2, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), huge, "the end, exactly");
        iovecs(view, memory, [4], "abcd");
        assert.equal(call("fd_write", fd, IOVS, 1, OUT), errno.EOVERFLOW);
        assert.equal(call("fd_read", fd, IOVS, 1, OUT), errno.EOVERFLOW);
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), huge, "a refused call leaves the position");
        // A write from the last exact position is one node:fs takes, all of
        // it; the next, from past it, is refused.
        const last = 2n ** 53n - 1n;
        assert.equal(call("fd_seek", fd, last - 1n, 0, OUT), errno.SUCCESS);
        iovecs(view, memory, [2, 2], "abcd");
        assert.equal(call("fd_write", fd, IOVS, 2, OUT), errno.SUCCESS);
        assert.equal(view.getUint32(OUT, true), 4, "both iovecs, in one write from a position it holds");
        assert.equal(call("fd_write", fd, IOVS, 2, OUT), errno.EOVERFLOW);
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), last + 3n, "the position after the write");
    });
    const writes = files.calls.filter((c) => "write" in c || "read" in c);
    assert.deepEqual(writes, [{ write: "abcd", position: Number.MAX_SAFE_INTEGER - 1, handle: 100 }]);
});

// Iovecs as a system takes them from a program: an array or a buffer past the
// memory's end is EFAULT, and more than 1,024 of them EINVAL, as writev and
// readv answer, with nothing read or written; 1,024 are taken.
test("iovecs past the memory's end: EFAULT; more than 1,024: EINVAL; nothing moved", () => {
    const files = fakeFiles({ files: { "img": new Uint8Array(8) } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        const end = memory.buffer.byteLength;
        const cases = [
            { what: "an array past the end", iovs: end - 4, count: 1, want: errno.EFAULT },
            { what: "an array of 2^32 - 1, a count the program passes as -1", iovs: IOVS, count: -1, want: errno.EINVAL },
            { what: "1,025 iovecs", iovs: IOVS, count: 1025, want: errno.EINVAL },
            { what: "a buffer past the end", iovs: IOVS, count: 1, buf: [end - 4, 8], want: errno.EFAULT },
            { what: "a buffer of 2^32 - 1 bytes", iovs: IOVS, count: 1, buf: [BUF, 0xffffffff], want: errno.EFAULT },
        ];
        for (const c of cases) {
            new Uint8Array(memory.buffer, IOVS, 8 * 1025).fill(0);
            if (c.buf !== undefined) {
                view.setUint32(IOVS, c.buf[0], true);
                view.setUint32(IOVS + 4, c.buf[1], true);
            }
            for (const name of ["fd_write", "fd_read"]) {
                assert.equal(call(name, fd, c.iovs, c.count, OUT), c.want, `${name}: ${c.what}`);
            }
        }
        // 1,024 iovecs, the last of them 4 bytes past the array: taken, one
        // write of them all.
        const past = IOVS + 8 * 1024;
        new Uint8Array(memory.buffer, IOVS, 8 * 1025).fill(0);
        view.setUint32(IOVS + 8 * 1023, past, true);
        view.setUint32(IOVS + 8 * 1023 + 4, 4, true);
        new Uint8Array(memory.buffer, past, 4).set(Buffer.from("abcd"));
        assert.equal(call("fd_write", fd, IOVS, 1024, OUT), errno.SUCCESS, "1,024 iovecs");
        assert.equal(view.getUint32(OUT, true), 4);
    });
    assert.deepEqual(files.calls.filter((c) => "write" in c || "read" in c),
                     [{ write: "abcd", position: 0, handle: 100 }], "the one write");
});

// A position past 2^63 - 1 is none a file has: the seek is refused with
// EINVAL, as lseek refuses it, and the position stays.
test("a seek past 2^63 - 1: EINVAL, the position as it was", () => {
    const last = 2n ** 63n - 1n;
    const files = fakeFiles({ files: { "img": new Uint8Array(16) } });
    runProgram(files, (call, view, memory) => {
        const [, fd] = openAt(call, view, memory, "img");
        assert.equal(call("fd_seek", fd, last, 0, OUT), errno.SUCCESS, "to 2^63 - 1");
        assert.equal(view.getBigUint64(OUT, true), last);
        assert.equal(call("fd_seek", fd, 1n, 1, OUT), errno.EINVAL, "one past it, from there");
        assert.equal(call("fd_seek", fd, last, 2, OUT), errno.EINVAL, "2^63 - 1 past the end of 16 bytes");
        assert.equal(call("fd_seek", fd, 0n, 1, OUT), errno.SUCCESS);
        assert.equal(view.getBigUint64(OUT, true), last, "the position as it was");
    });
});
