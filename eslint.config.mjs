// eslint's rules for the project's JavaScript, run from the top of the tree
// (`eslint .`, after `npm ci`): the WASI host's modules, which the Node runner
// and the page import; the page's model and the page's script, which
// web/assemble.cmake puts into the page as one classic script after the host;
// the Node runner; and the tests, which run under Node. Beside the lock that
// pins eslint, so that its imports resolve.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["**/node_modules/", "build*/"] },
    js.configs.recommended,
    {
        files: ["web/wasi_*.js"],
        languageOptions: { globals: globals["shared-node-browser"] },
    },
    {
        files: ["web/page_model.js", "web/page.js"],
        languageOptions: { sourceType: "script", globals: globals.browser },
    },
    {
        files: ["web/page_model.js"],
        languageOptions: { globals: { createWasiHost: "readonly", systemError: "readonly" } },
    },
    {
        files: ["web/page.js"],
        languageOptions: {
            globals: Object.fromEntries(["loadProgram", "runTarvok", "describeRun", "describeUnreadable",
                                         "describeUnstartable", "sized"].map((name) => [name, "readonly"])),
        },
    },
    {
        files: ["web/node_main.mjs"],
        languageOptions: { globals: globals.node },
    },
    { files: ["tests/web/*.mjs"], languageOptions: { globals: globals.node } },
    // Its callbacks to page.evaluate run in the page.
    { files: ["tests/web/page_test.mjs"], languageOptions: { globals: globals.browser } },
];
