// Runs a table of mutants (tests/mutants/mutants.txt for the tool's C++,
// tests/web/mutants.txt for the WASI host's JavaScript): each row's change is
// made to a copy of the tracked files as they stand in the working tree, and
// the case its row names must then fail. Every named case must first pass on
// the unchanged copy, and be one case that runs here. A mutant that its case
// lets live is run against every suite the table names, to say whether it died
// elsewhere or survived; either fails the check.
//
// A row is five fields between bars set off by spaces:
//   name | file | text | what it becomes | the case that must fail
// The file is named from the top of the tree. The text must stand exactly
// once in it; "\n" in the text or what it becomes stands for a line break, so
// that a line that stands twice is told by the one before it. The case is
// FILE.mjs: NAME, the Node test of that whole name in that file; BINARY:NAME,
// the GoogleTest case of that built binary; or NAME, the ctest test of that
// name, whose target bears its name. C++ rows share one build and run one at a
// time; Node rows each get a copy of their own, four at a time.
//
// usage: node tests/mutants/run.mjs TABLE

import { execFile, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// A run that takes this long has hung: a mutant that loops for ever.
const TIMEOUT_MS = 120_000;
const AT_ONCE = 4;

// The rows: {name, file, text, becomes, killer}, the killer {kind, where, test}.
const killerOf = (field) => {
    const colon = field.indexOf(":");
    if (colon === -1) {
        return { kind: "ctest", where: field, test: field };
    }
    const where = field.slice(0, colon);
    return { kind: where.endsWith(".mjs") ? "node" : "gtest", where, test: field.slice(colon + 1).trim() };
};
const table = process.argv[2];
const rows = fs.readFileSync(path.resolve(table), "utf8").split("\n")
    .filter((line) => line.trim() !== "" && !line.startsWith("#"))
    .map((line) => {
        const fields = line.split(/\s+\|\s+/).map((field) => field.trim());
        if (fields.length !== 5) {
            throw new Error(`${table}: not five fields: ${line}`);
        }
        const [name, file, text, becomes, killer] = fields;
        const lines = (field) => field.replaceAll("\\n", "\n");
        return { name, file, text: lines(text), becomes: lines(becomes), killer: killerOf(killer) };
    });

// A copy of the tracked files, as they stand, in a new folder.
function copyOfTree() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-mutant-"));
    const files = execFileSync("git", ["-C", root, "ls-files", "-z"], { encoding: "utf8" }).split("\0");
    for (const file of files.filter((f) => f !== "" && fs.existsSync(path.join(root, f)))) {
        fs.cpSync(path.join(root, file), path.join(copy, file), { recursive: true, verbatimSymlinks: true });
    }
    return copy;
}

// COMMAND ARGS in CWD: {status, output}, status null where it hung.
const run = (command, args, cwd) => new Promise((resolve) => {
    execFile(command, args, { cwd, timeout: TIMEOUT_MS, maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
        resolve({ status: error === null ? 0 : error.killed ? null : (error.code ?? 1), output: stdout + stderr });
    });
});
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// The C++ build of a copy: configured once, each target built when asked.
function cxxBuild(copy) {
    const build = path.join(copy, "build");
    return {
        configure: () => run("cmake", ["-S", copy, "-B", build], copy),
        build: (targets) => run("cmake", ["--build", build, "--parallel", String(os.cpus().length),
                                          "--target", ...targets], copy),
        binary: (name) => execFileSync("find", [path.join(build, "tests"), "-name", name, "-type", "f"],
                                       { encoding: "utf8" }).split("\n")[0],
        folder: build,
    };
}

// KILLER run in COPY (BUILD for C++): {pass, fail, hung, output, failed}, the
// counts of the cases that ran and the names of those that failed. TEST
// undefined runs its whole suite.
async function runKiller(copy, build, { kind, where }, test) {
    if (kind === "node") {
        const pattern = test === undefined ? [] : [`--test-name-pattern=^${escaped(test)}$`];
        const r = await run(process.execPath, ["--test", "--test-reporter=tap", ...pattern, path.join(copy, where)], copy);
        const count = (what) => Number(new RegExp(`^# ${what} (\\d+)$`, "m").exec(r.output)?.[1] ?? 0);
        // Node counts the cases that the name leaves out as skipped too.
        const skip = /# SKIP (?!test name does not match pattern)(.*)$/m.exec(r.output);
        return { pass: count("pass"), fail: count("fail"), hung: r.status === null, output: r.output,
                 skipped: skip?.[1], failed: [...r.output.matchAll(/^not ok \d+ - (.*)$/gm)].map((m) => m[1]) };
    }
    if (kind === "gtest") {
        const filter = test === undefined ? [] : [`--gtest_filter=${test}`];
        const r = await run(build.binary(where), ["--gtest_brief=1", ...filter], copy);
        const ran = Number(/^\[==========\] (\d+) tests? /m.exec(r.output)?.[1] ?? 0);
        const failed = [...new Set([...r.output.matchAll(/^\[ {2}FAILED {2}\] ([^ ,]+)(,| \()/gm)].map((m) => m[1]))];
        return { pass: ran - failed.length, fail: r.status === 0 ? 0 : Math.max(failed.length, 1), hung: r.status === null,
                 output: r.output, failed: failed.map((name) => `${where}:${name}`) };
    }
    const r = await run("ctest", ["--test-dir", build.folder, "-R", `^${escaped(where)}$`, "--output-on-failure"], copy);
    const ran = Number(/tests? failed out of (\d+)$/m.exec(r.output)?.[1] ?? 0);
    return { pass: r.status === 0 ? ran : 0, fail: r.status === 0 ? 0 : 1, hung: r.status === null, output: r.output,
             skipped: /\*\*\*Skipped/.test(r.output) ? "ctest skipped it" : undefined, failed: [where] };
}

// ROW's change made in COPY, its text replaced where it stands once; the
// file's former text, or null where the text does not stand once.
function mutate(copy, row) {
    const file = path.join(copy, row.file);
    const source = fs.readFileSync(file, "utf8");
    if (source.split(row.text).length !== 2) {
        return null;
    }
    fs.writeFileSync(file, source.replace(row.text, () => row.becomes));
    return source;
}

// BODY for each of ITEMS, AT most at a time; the results in their order.
async function eachAtOnce(items, at, body) {
    const results = [];
    let next = 0;
    const worker = async () => {
        while (next < items.length) {
            const i = next++;
            results[i] = await body(items[i]);
        }
    };
    await Promise.all(Array.from({ length: at }, worker));
    return results;
}

// The suites, whole, that the table names for a killer of KIND: its Node test
// files, or its GoogleTest binaries for a C++ row.
const suitesOf = (kind) => {
    const suite = kind === "node" ? "node" : "gtest";
    return [...new Map(rows.filter((row) => row.killer.kind === suite)
        .map((row) => [row.killer.where, row.killer])).values()];
};
const killerName = ({ kind, where, test }) => (kind === "ctest" ? where : `${where}: ${test}`);

// The row's verdict, once its change is made in COPY: its killer run, then,
// if that lets it live, every suite of its kind.
async function verdict(copy, build, row) {
    const killed = await runKiller(copy, build, row.killer, row.killer.test);
    if (killed.fail > 0 || killed.hung) {
        return { killed: true, line: `killed    ${row.name} by ${killerName(row.killer)}${killed.hung ? " (it hung)" : ""}` };
    }
    if (build !== null) {
        const built = await build.build(suitesOf(row.killer.kind).map(({ where }) => where));
        if (built.status !== 0) {
            return { killed: false, line: `NOT BUILT ${row.name}: the suites do not build with it\n${built.output}` };
        }
    }
    const elsewhere = [];
    for (const suite of suitesOf(row.killer.kind)) {
        const all = await runKiller(copy, build, suite, undefined);
        elsewhere.push(...all.failed, ...(all.hung ? [`${suite.where} (hung)`] : []));
    }
    return { killed: false, line: elsewhere.length > 0
        ? `ELSEWHERE ${row.name}: not killed by ${killerName(row.killer)}, but by ${elsewhere.join(", ")}`
        : `SURVIVED  ${row.name}: no case fails with it` };
}

const started = Date.now();
const cxxRows = rows.filter((row) => row.killer.kind !== "node");
const nodeRows = rows.filter((row) => row.killer.kind === "node");
// The verdict of each row, or null where the unchanged copy fails already.
async function verdicts(unchanged) {
    // The C++ build of the unchanged copy, with every killer's target.
    let build = null;
    if (cxxRows.length > 0) {
        build = cxxBuild(unchanged);
        const targets = [...new Set(cxxRows.map((row) => row.killer.where))];
        for (const step of [build.configure, () => build.build(targets)]) {
            const done = await step();
            if (done.status !== 0) {
                console.error(`${done.output}\nthe unchanged tree does not build`);
                return null;
            }
        }
    }
    // Every named case exists, runs here and passes on the unchanged copy.
    const killers = [...new Map(rows.map((row) => [killerName(row.killer), row.killer])).values()];
    const checked = await eachAtOnce(killers, build === null ? AT_ONCE : 1,
                                     (killer) => runKiller(unchanged, build, killer, killer.test));
    let failed = false;
    checked.forEach((r, i) => {
        const problem = r.skipped !== undefined ? `cannot run here: ${r.skipped}`
            : r.pass + r.fail !== 1 ? "names no one case" : r.fail !== 0 ? `fails unchanged\n${r.output}` : null;
        if (problem !== null) {
            console.error(`${killerName(killers[i])} ${problem}`);
            failed = true;
        }
    });
    if (failed) {
        return null;
    }
    console.log(`unchanged: the ${killers.length} named cases pass`);

    const results = [];
    // The C++ rows, one at a time in the one build, each file put back after.
    for (const row of cxxRows) {
        const before = mutate(unchanged, row);
        if (before === null) {
            results.push({ killed: false, line: `NOT MADE  ${row.name}: its text does not stand once in ${row.file}` });
            continue;
        }
        const built = await build.build([row.killer.where]);
        results.push(built.status !== 0
            ? { killed: false, line: `NOT BUILT ${row.name}: it does not build\n${built.output}` }
            : await verdict(unchanged, build, row));
        // Written anew, so that the file is newer than the mutant's object.
        fs.writeFileSync(path.join(unchanged, row.file), before);
    }
    // The Node rows, each in a copy of its own.
    results.push(...await eachAtOnce(nodeRows, AT_ONCE, async (row) => {
        const copy = copyOfTree();
        try {
            return mutate(copy, row) === null
                ? { killed: false, line: `NOT MADE  ${row.name}: its text does not stand once in ${row.file}` }
                : await verdict(copy, null, row);
        } finally {
            fs.rmSync(copy, { recursive: true, force: true });
        }
    }));
    return results;
}

const unchanged = copyOfTree();
let results = null;
try {
    results = await verdicts(unchanged);
} finally {
    fs.rmSync(unchanged, { recursive: true, force: true });
}
if (results === null) {
    process.exit(1);
}
results.forEach(({ line }) => console.log(line));
const took = ((Date.now() - started) / 1000).toFixed(1);
if (results.some(({ killed }) => !killed)) {
    console.error(`some of the ${rows.length} mutants of ${table} were not killed by the case they name (${took} s)`);
    process.exit(1);
}
console.log(`every one of the ${rows.length} mutants of ${table} was killed by the case it names (${took} s)`);
