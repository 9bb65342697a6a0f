// The page's kinds of outcome and its warnings, one row each, in no language:
// what a kind's result offers to download, its tone, and which of the
// catalogue's sentences it says; when a warning applies, and its sentences.
// outcome.js finds the kind and the warnings, words.js says them, render.js
// shows the tone.

// The sentences of a kind, by their keys in the catalogue, chosen by the
// facts F in the tense WHEN: {headline, detail: [...], advice: [...]}; a key
// that is false says nothing, "warnings" says each warning's sentence.
const inResult = (when, ...keys) => (when === "result" ? keys : []);
const padding = (f) => (f.grown ? "padded" : "unpadded");
const filledIn = (f) => (f.grown ? "filledPadded" : "filledSized");
const notGba = (f) => !f.gba && "notGba";
const unloaded = (f) => f.unloaded !== undefined && (f.unloaded === "read" ? "unloadedRead" : "unloadedWrote");
const pageState = () => ({ detail: ["detail"], advice: ["advice"] });

// Each kind: run, whether a run of the program has it (else it is a state of
// the page's own: a file the browser would not read, or read again as
// chosen, a download withdrawn, or withdrawn when pressed, a program this
// browser cannot start, a folder dropped); download, what its result offers: the prepared image, or the file
// as the program left it, its header unchanged ("anyway"); tone, the border's
// colour; says, its sentences.
export const KINDS = {
    trapped: { run: true, tone: "bad",
               says: (f, when) => ({ detail: ["nothing", ...inResult(when, "untouched")], advice: ["advice"] }) },
    "page-fault": { run: true, tone: "bad",
                    says: (f, when) => ({ detail: [unloaded(f), "nothing", ...inResult(when, "untouched")],
                                          advice: ["advice"] }) },
    "too-short": { run: true, tone: "warn", says: () => ({ detail: ["nothing"], advice: ["advice"] }) },
    failed: { run: true, tone: "bad", says: () => ({ detail: ["nothing"], advice: [] }) },
    "not-gba": { run: true, tone: "warn",
                 says: (f, when) => ({ headline: "notGba",
                                       detail: [padding(f), f.grown && "noDownload", ...inResult(when, "untouched")],
                                       advice: ["advice"] }) },
    "left-alone": { run: true, tone: "warn", download: "anyway",
                    says: (f, when) => ({ detail: ["checkByte", padding(f), ...inResult(when, "untouched")],
                                          advice: ["adviceRom", "advice"] }) },
    unchanged: { run: true, tone: "plain", says: (f, when) => ({ detail: inResult(when, "nothing"), advice: [] }) },
    prepared: { run: true, tone: "good", download: "prepared",
                says: (f, when) => ({ detail: [filledIn(f), notGba(f), ...inResult(when, "preparedCopy", "untouched")],
                                      advice: [] }) },
    "prepared-but": { run: true, tone: "warn", download: "prepared",
                      says: (f, when) => ({ detail: [f.titleEmpty ? "holdsEmpty" : "holds", filledIn(f), "warnings",
                                                     notGba(f), ...inResult(when, "preparedCopy", "untouched")],
                                            advice: ["warnings"] }) },
    unreadable: { run: false, tone: "bad", says: pageState },
    changed: { run: false, tone: "bad", says: pageState },
    withdrawn: { run: false, tone: "bad", says: pageState },
    "download-gone": { run: false, tone: "bad", says: pageState },
    unstartable: { run: false, tone: "bad", says: pageState },
    folder: { run: false, tone: "warn",
              says: (f) => ({ headline: f.several ? "headlineSeveral" : "headline", detail: [], advice: ["advice"] }) },
};

// The warnings of a prepared image, where a person would not expect what the
// run wrote, in the order they are said. Each: applies, from what the run
// wrote against what was typed and what the header held before (W,
// outcome.js's fieldFacts); says, its sentence for the detail and its
// advice, by their keys in the catalogue's `warnings[name]`, chosen by the
// facts F.
export const WARNINGS = {
    titleEmpty: { applies: (w) => w.titleEmpty,
                  says: (f) => ({ long: f.codeFirst ? "longCodeFirst" : "long", advice: "advice" }) },
    titleCut: { applies: (w) => !w.titleEmpty && w.titleGiven && !w.asTyped && w.cut,
                says: () => ({ long: "long", advice: "advice" }) },
    titleOtherwise: { applies: (w) => !w.titleEmpty && w.titleGiven && !w.asTyped && !w.cut,
                      says: () => ({ long: "long" }) },
    titlePadding: { applies: (w) => !w.titleEmpty && w.titleGiven && w.asTyped && w.typedAsFound && !w.titleSame,
                    says: () => ({ long: "long" }) },
    titleNotAscii: { applies: (w) => !w.titleEmpty && !w.titleGiven && !w.titleAscii,
                     says: () => ({ long: "long", advice: "advice" }) },
    titleTypedNotAscii: { applies: (w) => !w.titleEmpty && w.titleGiven && !w.titleAscii,
                          says: () => ({ long: "long", advice: "advice" }) },
    // The advice to type what the header held, where it can be typed.
    titleReplaced: { applies: (w) => !w.titleEmpty && !w.titleGiven && !w.oldTitleBlank && !w.titleKept,
                     says: (f) => ({ long: "long", advice: f.oldTitleTypable ? "advice" : undefined }) },
    codeNotLetters: { applies: (w) => !w.codeLetters,
                      says: (f) => ({ long: f.codeGiven ? "longFromCode" : "longFromTitle", advice: "advice" }) },
    codeReplaced: { applies: (w) => !w.codeGiven && !w.oldCodeBlank && !w.codeKept,
                    says: (f) => ({ long: "long", advice: !f.oldCodeTypable ? undefined
                                                          : f.titleGiven ? "advice" : "adviceNoTitle" }) },
};
