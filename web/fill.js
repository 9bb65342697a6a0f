// A catalogue's sentences filled in: each message a whole sentence (or a
// label) with named placeholders, {name}, filled from facts in the language's
// own ways: numbers through Intl.NumberFormat, counted things (sizes, bytes,
// files, folders) in the catalogue's form for Intl.PluralRules' category of
// the number, lists through Intl.ListFormat, quotations in the catalogue's own
// marks, sentences joined as the catalogue joins them. Bytes and hexadecimal
// values come as text, the same in every language. A placeholder without a
// fact is a fault of the page's, not a blank: it throws.

// A count of UNIT (a key of the catalogue's `counted`: "size", "bytes",
// "files", "folders"), said in the form for its plural category.
export const counted = (count, unit) => ({ count, unit });

// TEXT between the catalogue's quotation marks.
export const quoted = (text) => ({ quoted: text });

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

// MESSAGE with each {placeholder} replaced by its fact, as LANGUAGE writes it.
export function fill(language, message, facts = {}) {
    if (typeof message !== "string") {
        throw new Error(`no sentence in ${language.code}: ${JSON.stringify(message)}`);
    }
    return message.replace(/\{(\w+)\}/g, (_, key) => {
        if (facts[key] === undefined || facts[key] === null) {
            throw new Error(`no fact for {${key}} in ${language.code}: "${message}"`);
        }
        return shown(language, facts[key]);
    });
}

// TEXT between LANGUAGE's quotation marks, as its catalogue writes them.
export const inQuotes = (language, text) => fill(language, language.catalogue.quote, { text });

// A fact as text: a number as the language writes it, a list as it lists,
// a count or a quotation in the catalogue's words; text as it is.
function shown(language, fact) {
    if (typeof fact === "string") {
        return fact;
    }
    if (typeof fact === "number") {
        return language.numbers.format(fact);
    }
    if (Array.isArray(fact)) {
        return language.lists.format(fact.map((item) => shown(language, item)));
    }
    if (fact.quoted !== undefined) {
        return inQuotes(language, fact.quoted);
    }
    const category = language.plurals.select(fact.count);
    const form = language.catalogue.counted[fact.unit][category];
    if (form === undefined) {
        throw new Error(`no form of counted.${fact.unit} for the plural category "${category}" in ${language.code}`);
    }
    return fill(language, form, { count: fact.count, hex: `0x${fact.count.toString(16).toUpperCase()}` });
}

// SENTENCES, those that say something, as one paragraph of LANGUAGE's.
export const joined = (language, sentences) => sentences.filter((s) => s !== "").join(language.catalogue.join);
