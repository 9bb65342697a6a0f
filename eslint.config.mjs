// eslint's rules for the project's JavaScript, run from the top of the tree
// (`eslint .`, after `npm ci`): the WASI host's modules, which the Node runner
// and the page import; the page's modules, which esbuild bundles into the
// page; the Node runner's modules (.mjs); and the tests and the page's
// benchmark, which run under Node. Beside the lock that pins eslint, so that its imports resolve.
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
        files: ["web/**/*.js"],
        ignores: ["web/wasi_*.js"],
        languageOptions: { globals: globals.browser },
    },
    // The runner's own modules, which run under Node alone.
    {
        files: ["web/**/*.mjs"],
        languageOptions: { globals: globals.node },
    },
    { files: ["tests/web/*.mjs", "tests/mutants/*.mjs", "bench/*.mjs"], languageOptions: { globals: globals.node } },
    // Their callbacks to page.evaluate run in the page.
    { files: ["tests/web/page_test.mjs", "bench/page.mjs"], languageOptions: { globals: globals.browser } },
];
