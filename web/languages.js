// The languages the page speaks, and the one it speaks: the table below, one
// line a language, and the choice among them: a choice made in the page's
// menu, kept in its local storage, goes first; then the browser's languages
// in their order, the first that the page has, matched by language where the
// region or script differs (pt-PT and pt take pt-BR, es-419 takes es), by
// script first (zh-TW, zh-HK and zh-MO take zh-Hant, zh-CN and zh-SG
// zh-Hans); else English.

import en from "./catalogues/en.js";
import zhHans from "./catalogues/zh-Hans.js";
import zhHant from "./catalogues/zh-Hant.js";
import ja from "./catalogues/ja.js";
import ptBR from "./catalogues/pt-BR.js";
import es from "./catalogues/es.js";
import ru from "./catalogues/ru.js";
import fr from "./catalogues/fr.js";
import de from "./catalogues/de.js";
import it from "./catalogues/it.js";
import id from "./catalogues/id.js";
import { languageOf } from "./fill.js";

// Each language: its code (BCP 47, as Intl takes it), its name in itself, for
// the menu, and its catalogue. English comes first: it is the one said where
// the browser asks for none the page has.
export const LANGUAGES = [
    { code: "en", name: "English", catalogue: en },
    { code: "zh-Hans", name: "简体中文", catalogue: zhHans },
    { code: "zh-Hant", name: "繁體中文", catalogue: zhHant },
    { code: "ja", name: "日本語", catalogue: ja },
    { code: "pt-BR", name: "Português (Brasil)", catalogue: ptBR },
    { code: "es", name: "Español", catalogue: es },
    { code: "ru", name: "Русский", catalogue: ru },
    { code: "fr", name: "Français", catalogue: fr },
    { code: "de", name: "Deutsch", catalogue: de },
    { code: "it", name: "Italiano", catalogue: it },
    { code: "id", name: "Bahasa Indonesia", catalogue: id },
];

// The code's language, script and region, as Intl fills them in where the
// code leaves them out (zh-TW: zh-Hant-TW; pt: pt-Latn-BR); null for a code
// Intl refuses.
function subtagsOf(code) {
    try {
        const { language, script, region } = new Intl.Locale(code).maximize();
        return { language, script, region };
    } catch {
        return null;
    }
}

// Of CODES (the table's, in its order), the first language of WANTED (the
// browser's, in its order) that there is: the same language, script and
// region first, then the same script, then the same language. Else CODES'
// first.
function pickLanguage(wanted, codes) {
    const offered = codes.map((code) => ({ code, ...subtagsOf(code) }));
    for (const tag of wanted) {
        const want = subtagsOf(tag);
        const same = offered.filter((o) => want !== null && o.language === want.language);
        const found = same.find((o) => o.script === want.script && o.region === want.region) ??
                      same.find((o) => o.script === want.script) ?? same[0];
        if (found !== undefined) {
            return found.code;
        }
    }
    return codes[0];
}

// Where the menu's choice is kept: the page's local storage, on this machine
// alone. A browser may refuse it to a page from disk, by throwing at any
// touch of it: the page then works on without it, and says nothing of it.
const KEY = "tarvok-language";
export function storedChoice() {
    try {
        return globalThis.localStorage?.getItem(KEY) ?? null;
    } catch {
        return null;
    }
}
export function storeChoice(code) {
    try {
        globalThis.localStorage?.setItem(KEY, code);
    } catch {
        // Not kept: the choice holds until the page is closed.
    }
}

const made = new Map();
// The language of CODE, one of the table's, with its formats, made once.
export function language(code) {
    if (!made.has(code)) {
        const entry = LANGUAGES.find((l) => l.code === code);
        made.set(code, languageOf(entry.code, entry.catalogue));
    }
    return made.get(code);
}

// Of CODES, the one STORED (the menu's choice, kept) if there is one, its
// letters' case aside as a browser's codes are, else the first of WANTED
// (navigator.languages) there is (pickLanguage).
export const chosenCode = (stored, wanted, codes) =>
    codes.find((code) => code.toLowerCase() === stored?.toLowerCase()) ?? pickLanguage(wanted, codes);

// The language the page speaks first, of the table's.
export const firstLanguage = (stored, wanted) => language(chosenCode(stored, wanted, LANGUAGES.map((l) => l.code)));
