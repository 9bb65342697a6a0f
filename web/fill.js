// A catalogue's sentences filled in: each message a whole sentence (or a
// label) with named placeholders, {name}, filled from facts in the language's
// own ways: numbers through Intl.NumberFormat, counted things (sizes, bytes,
// files, folders) in the catalogue's form for Intl.PluralRules' category of
// the number (or its exact form for 0, where it has one), lists through
// Intl.ListFormat or the catalogue's own separators, quotations in its own
// marks, sentences joined as the catalogue joins them. Bytes and hexadecimal
// values come as text, the same in every language. A placeholder without a
// fact is a fault of the page's, not a blank: it throws.
//
// What is filled in is a list of parts, for the render step to put each in an
// element of its own: text, and the parts a sentence only carries, {part,
// text}, where part is "name" (a file name), "typed" (a value typed in TITLE or
// CODE), "bytes" (bytes or hexadecimal values, as the program shows them) or
// "command" (a command line, {part, parts}, its own parts inside).

import { shownText } from "./bytes_words.js";

// A count of UNIT (a key of the catalogue's `counted`: "size", "bytes",
// "files", "folders"), said in the form for its plural category.
export const counted = (count, unit) => ({ count, unit });

// FACTS as a list of WHAT ("warnings" or "names"), as Intl.ListFormat lists,
// or as the catalogue's `lists[what]` does where it has one.
export const listed = (facts, what) => ({ list: facts, what });

// FACT between the catalogue's quotation marks.
export const quoted = (fact) => ({ quoted: fact });

// TEXT as a part of its own: a file name or a typed value, each character
// that cannot be shown as a glyph as its bytes (bytes_words.js); bytes.
export const named = (text) => ({ part: "name", text: shownText(text) });
export const typedValue = (text) => ({ part: "typed", text: shownText(text) });
export const bytesPart = (text) => ({ part: "bytes", text });

// PARTS with neighbouring texts joined, and no empty text.
function merged(parts) {
    const out = [];
    for (const part of parts) {
        if (typeof part !== "string") {
            out.push(part);
        } else if (part !== "" && typeof out.at(-1) === "string") {
            out[out.length - 1] += part;
        } else if (part !== "") {
            out.push(part);
        }
    }
    return out;
}

// PARTS as a person reads them: their text, one after another.
export const textOf = (parts) => (typeof parts === "string" ? parts
    : parts.map((part) => (typeof part === "string" ? part : part.text ?? textOf(part.parts))).join(""));

// The language of CODE (BCP 47) with its CATALOGUE, and Intl's formats for
// it, made once.
export function languageOf(code, catalogue) {
    return {
        code,
        catalogue,
        numbers: new Intl.NumberFormat(code),
        plurals: new Intl.PluralRules(code),
        lists: new Intl.ListFormat(code, { type: "conjunction" }),
    };
}

// MESSAGE with each {placeholder} replaced by its fact, as LANGUAGE writes
// it: a list of parts.
export function fill(language, message, facts = {}) {
    if (typeof message !== "string") {
        throw new Error(`no sentence in ${language.code}: ${JSON.stringify(message)}`);
    }
    return merged(message.split(/\{(\w+)\}/).flatMap((piece, i) => {
        if (i % 2 === 0) {
            return [piece];
        }
        if (facts[piece] === undefined || facts[piece] === null) {
            throw new Error(`no fact for {${piece}} in ${language.code}: "${message}"`);
        }
        return shown(language, facts[piece]);
    }));
}

// TEXT between LANGUAGE's quotation marks, as its catalogue writes them.
export const inQuotes = (language, text) => fill(language, language.catalogue.quote, { text });

// A list of facts as LANGUAGE lists WHAT, each item's parts in its place:
// between two items the catalogue's `between`, before the last its `last`,
// where it sets them (Intl's 和 reads as "and" between two verb phrases in
// Chinese); else Intl lays the list out around one letter an item, from the
// Private Use Area, which no sentence holds.
function listItems(language, facts, what) {
    const items = facts.map((fact) => shown(language, fact));
    const own = language.catalogue.lists?.[what];
    if (own !== undefined) {
        return items.flatMap((item, i) => (i === 0 ? item : [i === items.length - 1 ? own.last : own.between,
                                                              ...item]));
    }
    const places = items.map((_, i) => String.fromCodePoint(0xe000 + i));
    let next = 0;
    return language.lists.formatToParts(places).flatMap((piece) =>
        (piece.type === "element" ? items[next++] : [piece.value]));
}

// A fact as parts: a number as the language writes it, a list as it lists,
// a count or a quotation in the catalogue's words; text, a part and a list
// of parts as they are.
function shown(language, fact) {
    if (typeof fact === "string") {
        return [fact];
    }
    if (typeof fact === "number") {
        return [language.numbers.format(fact)];
    }
    if (Array.isArray(fact)) {
        return fact;
    }
    if (fact.list !== undefined) {
        return listItems(language, fact.list, fact.what);
    }
    if (fact.part !== undefined) {
        return [fact];
    }
    if (fact.quoted !== undefined) {
        return inQuotes(language, fact.quoted);
    }
    // A language whose plural rules put 0 with 1 (Brazilian Portuguese) may
    // still write it as a plural: "0 bytes".
    const category = language.plurals.select(fact.count);
    const form = (fact.count === 0 ? language.catalogue.zero?.[fact.unit] : undefined) ??
                 language.catalogue.counted[fact.unit][category];
    if (form === undefined) {
        throw new Error(`no form of counted.${fact.unit} for the plural category "${category}" in ${language.code}`);
    }
    return fill(language, form, { count: fact.count, hex: `0x${fact.count.toString(16).toUpperCase()}` });
}

// SENTENCES (each a list of parts), those that say something, as one
// paragraph of LANGUAGE's.
export const joined = (language, sentences) => merged(sentences.filter((s) => s.length > 0)
    .flatMap((s, i) => (i === 0 ? s : [language.catalogue.join, ...s])));
