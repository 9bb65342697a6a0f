// The WASI host's mutants (tests/web/mutants.txt), each killed by the case that its row names.
// Each row's change is made to a copy of web/ beside a copy of tests/web/, as
// the test files import the modules, and the case it names, run alone with
// Node's test runner, must then fail. Every named case must first pass on the
// unchanged copy, and be one case that runs here (not skipped). A mutant that
// its case lets live is run against all the host's test files, to say whether
// it died elsewhere or survived; either fails the check, as
// tests/mutants/run.sh has it for the C++ code. Four cases run at a time.
//
// usage: node tests/web/mutants.mjs

import { execFile } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const HOST_TESTS = ["tests/web/wasi_host_test.mjs", "tests/web/wasi_iovecs_test.mjs", "tests/web/wasi_files_test.mjs"];
// A run that takes this long has hung: a mutant that loops for ever.
const TIMEOUT_MS = 60_000;
const AT_ONCE = 4;

// The rows: {name, file, text, becomes, testFile, testCase}.
const rows = fs.readFileSync(path.join(root, "tests/web/mutants.txt"), "utf8").split("\n")
    .filter((line) => line.trim() !== "" && !line.startsWith("#"))
    .map((line) => {
        const fields = line.split(/\s+\|\s+/);
        if (fields.length !== 6) {
            throw new Error(`mutants.txt: not six fields: ${line}`);
        }
        const [name, file, text, becomes, testFile, testCase] = fields.map((field) => field.trim());
        const lines = (field) => field.replaceAll("\\n", "\n");
        return { name, file, text: lines(text), becomes: lines(becomes), testFile, testCase };
    });

// A copy of web/ and tests/web/ under a folder of its own.
function copyOfTree() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "tarvok-web-mutant-"));
    for (const folder of ["web", "tests/web"]) {
        fs.cpSync(path.join(root, folder), path.join(copy, folder), { recursive: true });
    }
    return copy;
}

// The test files run in COPY, each case of them or the one whose whole name is
// CASE: {pass, fail, skipped} as Node counts them, and `hung` if it did not end.
function runTests(copy, files, testCase) {
    const pattern = testCase === undefined ? [] : [`--test-name-pattern=^${testCase.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`];
    const args = ["--test", "--test-reporter=tap", ...pattern, ...files.map((file) => path.join(copy, file))];
    return new Promise((resolve) => {
        execFile(process.execPath, args, { cwd: copy, timeout: TIMEOUT_MS, maxBuffer: 64 << 20 }, (error, stdout) => {
            const count = (what) => Number(new RegExp(`^# ${what} (\\d+)$`, "m").exec(stdout)?.[1] ?? 0);
            resolve({ pass: count("pass"), fail: count("fail"), skipped: count("skipped"), hung: error?.killed === true,
                      output: stdout });
        });
    });
}

// BODY for each of ITEMS, AT_ONCE at a time; the results in their order.
async function eachAtOnce(items, body) {
    const results = [];
    let next = 0;
    const worker = async () => {
        while (next < items.length) {
            const at = next++;
            results[at] = await body(items[at]);
        }
    };
    await Promise.all(Array.from({ length: AT_ONCE }, worker));
    return results;
}

// Makes ROW's change in COPY, its text replaced where it stands once;
// whether it did.
function mutate(copy, row) {
    const file = path.join(copy, row.file);
    const source = fs.readFileSync(file, "utf8");
    if (source.split(row.text).length !== 2) {
        return false;
    }
    fs.writeFileSync(file, source.replace(row.text, () => row.becomes));
    return true;
}

const started = Date.now();
const unchanged = copyOfTree();
let failed = false;
try {
    // Every named case exists, runs here and passes on the unchanged copy.
    const killers = [...new Map(rows.map((row) => [`${row.testFile}\n${row.testCase}`, row])).values()];
    const checked = await eachAtOnce(killers, (row) => runTests(unchanged, [row.testFile], row.testCase));
    checked.forEach((run, i) => {
        const { testFile, testCase } = killers[i];
        // Node counts the cases that the name leaves out as skipped too.
        const skip = /# SKIP (?!test name does not match pattern)(.*)$/m.exec(run.output);
        if (skip !== null) {
            console.error(`${testFile}: "${testCase}" cannot run here: ${skip[1]}`);
            failed = true;
        } else if (run.pass + run.fail !== 1) {
            console.error(`${testFile}: "${testCase}" names no one case`);
            failed = true;
        } else if (run.fail !== 0) {
            console.error(`${testFile}: "${testCase}" fails unchanged\n${run.output}`);
            failed = true;
        }
    });
    if (failed) {
        process.exit(1);
    }
    console.log(`unchanged: the ${killers.length} named cases pass`);

    const results = await eachAtOnce(rows, async (row) => {
        const copy = copyOfTree();
        try {
            if (!mutate(copy, row)) {
                failed = true;
                return `NOT MADE  ${row.name}: its text does not stand once in ${row.file}; update mutants.txt`;
            }
            const run = await runTests(copy, [row.testFile], row.testCase);
            if (run.fail > 0 || run.hung) {
                return `killed    ${row.name} by "${row.testCase}"${run.hung ? " (it hung, and was stopped)" : ""}`;
            }
            failed = true;
            const all = await runTests(copy, HOST_TESTS);
            if (all.fail > 0 || all.hung) {
                const elsewhere = [...all.output.matchAll(/^not ok \d+ - (.*)$/gm)].map((m) => `"${m[1]}"`);
                return `ELSEWHERE ${row.name}: not killed by "${row.testCase}", but by ${elsewhere.join(", ") || "a hang"}`;
            }
            return `SURVIVED  ${row.name}: no case of the host's fails with it`;
        } finally {
            fs.rmSync(copy, { recursive: true, force: true });
        }
    });
    results.forEach((line) => console.log(line));
} finally {
    fs.rmSync(unchanged, { recursive: true, force: true });
}
const took = ((Date.now() - started) / 1000).toFixed(1);
if (failed) {
    console.error(`some of the ${rows.length} mutants were not killed by the case they name (${took} s)`);
    process.exit(1);
}
console.log(`every one of the ${rows.length} mutants was killed by the case it names (${took} s)`);
