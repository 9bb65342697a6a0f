// The page's words in English: every sentence and label the page shows, whole,
// with named placeholders ({name}) that words.js fills from the facts of a
// run (outcome.js) through fill.js. A catalogue of another language has the
// same keys, each sentence written anew in that language (CONTRIBUTING.md
// says how to add one). What stays as it is in every language: the program's
// lines, TITLE and CODE (the names of the command line's arguments), file
// names, bytes and hexadecimal values, which come filled in.
//
// The facts: {name} a file name; {size}, {from}, {to} a size, in the form of
// `counted.size`; {bytes}, {files}, {folders} counts, in their forms; {title},
// {code}, {oldTitle}, {oldCode}, {typed}, {cutOff}, {typedCode}, {line} text
// in the language's quotation marks; {padByte}, {at}, {offset}, {found},
// {calledFor}, {byte} a byte or an offset, as 0xBD; {codeHex}, {oldFieldHex}, {fieldHex}
// bytes, as "41 42 11 12"; {warnings}, {names} a list, as Intl.ListFormat
// lists; {command}, {status}, {shell} as the program and a shell give
// them.

export default {
    // How English writes what is filled in: its quotation marks, and what
    // stands between two sentences of a paragraph.
    quote: "\u201C{text}\u201D",
    join: " ",
    // Counts, in a form for each of the language's plural categories
    // (Intl.PluralRules: English has "one" and "other"). {count} is the number
    // as the language writes it; a size also has {hex}, as the tool prints it.
    // English's "one" is 1 alone, so its forms may say "a"; a language whose
    // "one" holds other numbers too (21 in Russian) says {count} there.
    counted: {
        size: { one: "{count} byte ({hex})", other: "{count} bytes ({hex})" },
        bytes: { one: "{count} byte", other: "{count} bytes" },
        files: { one: "a file", other: "{count} files" },
        folders: { one: "a folder", other: "{count} folders" },
    },

    // The page around a run.
    page: {
        title: "tarvok: prepare a GBA cartridge image",
        language: "Language",
        intro: "Prepares a Game Boy Advance cartridge image, a fresh build or a ROM you patched or " +
               "translated: it fills in the header's logo block, game title, game code and header checksum, " +
               "and pads the image to a multiple of 64\u00A0KiB, as a GBA and an emulator need. This page " +
               "runs the same program as the command-line tool. As soon as you choose an image, it says " +
               "whether a GBA starts it as it is and what the program will do; it can also mend a header " +
               "checksum that a patch broke, changing that byte alone.",
        privacyLead: "Your image never leaves this machine:",
        privacy: "the program runs here in the browser, on a copy of the file's first bytes, and the page forbids " +
                 "itself every request. The file on your disk is never changed: the prepared image is a download, " +
                 "made of those bytes as the program left them and the rest of the file as it is on disk.",
        file: "Image file",
        fieldsHelp: "Empty TITLE or CODE: not given. The program then takes the title from the file name and the " +
                    "code from the title. As on a command line, a CODE comes after a TITLE: with CODE given and " +
                    "TITLE empty, the title is empty.",
        prepare: "Prepare",
        keep: "Keep the title and code as found",
        preparing: "Preparing…",
        browserSaid: "What the browser said",
        printed: "What the program printed",
    },
    // The line under the file box; the drop's sentence follows the chosen
    // file's where more than one thing was dropped.
    choice: {
        none: "Choose the image your build made, or drop it anywhere on this page.",
        reading: "Reading the start of {name}, {size}.",
        chosen: "Chosen: {name}, {size}.",
        droppedFiles: "The drop held {files}; the page prepares one at a time, and took {name}.",
        droppedMixed: "The drop held {folders} and {files}; the page prepares one image file at a time, and took " +
                      "{name}.",
    },
    // Under "What the program printed": {command} is the command line as a
    // shell takes it, {status} and {shell} the numbers as the tool and a
    // shell give them.
    run: {
        command: "The page ran: {command}",
        status: "It ended with status {status}.",
        statusShell: "It ended with status {status}, which a shell shows as {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "The header's title is blank, and an empty TITLE is not given: the program would take the title from the " +
               "file name. TITLE and CODE are left as they were.",
        untypable: "The header holds the byte {byte} at {at}, which cannot be typed in TITLE or CODE, so both are left as " +
                   "they were.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        // A header a GBA accepts, of an image larger than a cartridge holds.
        accepts: "A GBA accepts the header of {name}: its logo is the one a GBA checks, and its header " +
                 "checksum is right.",
        overSize: "At {size}, it is larger than a GBA's cartridge space, 32\u00A0MiB.",
        starts: "A GBA starts {name} as it is: its logo is the one a GBA checks, and its header checksum is " +
                "right.",
        noLogo: "A GBA does not start {name} as it is: its logo is not the one a GBA checks, though its " +
                "header checksum is right.",
        noCheck: "A GBA does not start {name} as it is: its header checksum, the byte at {at}, is wrong, " +
                 "though its logo is the one a GBA checks.",
        neither: "A GBA does not start {name} as it is: its logo is not the one a GBA checks, and its header " +
                 "checksum, the byte at {at}, is wrong.",
        noCheckLogoUnknown: "A GBA does not start {name} as it is: its header checksum, the byte at {at}, is " +
                            "wrong.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "The page can mend this itself, as a step of its own: tarvok refuses a header whose checksum " +
               "is wrong, on purpose, and still does. The page's copy of {name} differs from the file in the " +
               "byte at {at} alone, {calledFor} in place of {found}, the value tarvok worked out; every other " +
               "byte, and the size, stay as they are.",
        offerLogoRight: "Its logo is the one a GBA checks, so a GBA then accepts the header.",
        offerLogoWrong: "Its logo is not the one a GBA checks, so a GBA still refuses the mended copy: " +
                        "prepare it then, and tarvok writes the logo, the title and the code.",
        offerLogoUnknown: "A GBA then accepts the header if its logo is right too.",
        button: "Mend the header checksum alone",
        done: "Mended by the page, not by tarvok: in this copy of {name}, the byte at {at} is {calledFor} " +
              "where the file holds {found}; every other byte, and the size, are as in the file. The page now " +
              "shows the copy as the file chosen.",
        link: "Download {name} with its header checksum mended",
    },
    download: {
        prepared: "Download the prepared {name}",
        anyway: "Download {name} anyway (header unchanged)",
    },

    // What a run did, each kind in each tense: the preview says what Prepare
    // will do, from a run on a copy; the result what the run did, to the
    // image the download holds. The sentences here stand in several kinds;
    // each kind's own follow.
    said: {
        preview: {
            nothing: "Prepare would change nothing.",
            filledPadded: "tarvok fills in the logo block, the title, the game code and a new check byte, and pads " +
                          "the file with {padByte}, from {from} to {to}.",
            filledSized: "tarvok fills in the logo block, the title, the game code and a new check byte, and " +
                         "leaves the size as it is, {size}.",
            notGba: "{name} does not look like a GBA image: a GBA image begins with a jump to its program, and " +
                    "this file does not.",
        },
        result: {
            nothing: "Nothing was written, and there is nothing to download.",
            untouched: "The file on your disk is unchanged.",
            filledPadded: "tarvok filled in the logo block, the title, the game code and a new check byte, and " +
                          "padded the file with {padByte}, from {from} to {to}.",
            filledSized: "tarvok filled in the logo block, the title, the game code and a new check byte, and left " +
                         "the size as it is, {size}.",
            notGba: "{name} does not look like a GBA image: a GBA image begins with a jump to its program, and " +
                    "this file does not.",
            preparedCopy: "The download holds the prepared copy.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "The program stopped on a fault of its own while it worked on {name}." },
            result: { headline: "The program stopped on a fault of its own while it worked on {name}." },
            advice: "This is a fault of tarvok, not of your image: please report it, with the image.",
        },
        "page-fault": {
            preview: {
                headline: "The page could not run the program on {name}.",
                unloadedRead: "The program read bytes of the image that the page had not loaded, at {offset}.",
                unloadedWrote: "The program wrote bytes of the image that the page had not loaded, at {offset}.",
            },
            result: {
                headline: "The page could not run the program on {name}.",
                unloadedRead: "The program read bytes of the image that the page had not loaded, at {offset}.",
                unloadedWrote: "The program wrote bytes of the image that the page had not loaded, at {offset}.",
            },
            advice: "This is a fault of the page, not of your image: please report it.",
        },
        "too-short": {
            preview: { headline: "{name} is too short to be a cartridge image: it holds {bytes}, too few for a " +
                                 "cartridge header." },
            result: { headline: "{name} is too short to be a cartridge image: it holds {bytes}, too few for a " +
                                "cartridge header." },
            advice: "Choose the image your build made.",
        },
        failed: {
            preview: { headline: "tarvok would stop on {name}: {line}." },
            result: { headline: "tarvok stopped on {name}: {line}." },
        },
        "not-gba": {
            // The headline is the shared sentence notGba.
            preview: {
                padded: "tarvok would find no header it may write there, so it would only pad it with {padByte}, " +
                        "from {from} to {to}.",
                unpadded: "tarvok would find no header it may write there, so it would change nothing.",
                noDownload: "The page will offer no download of it: padding alone does not make a file a GBA image.",
            },
            result: {
                padded: "tarvok found no header it may write there, so it only padded it with {padByte}, from " +
                        "{from} to {to}.",
                unpadded: "tarvok found no header it may write there, so it changed nothing.",
                noDownload: "The page offers no download of it: padding alone does not make a file a GBA image.",
            },
            advice: "Choose the image your build made (a .gba file).",
        },
        "left-alone": {
            preview: {
                headline: "Prepare would leave the header of {name} alone: it fails the check that tarvok makes " +
                          "before it writes one.",
                checkByte: "The header's check byte, at {at}, is {found}, where the header as it is calls for " +
                           "{calledFor}.",
                padded: "tarvok would only pad it with {padByte}, from {from} to {to}.",
                unpadded: "tarvok would change nothing.",
            },
            result: {
                headline: "Not prepared: the header of {name} failed the check that tarvok makes before it writes " +
                          "one, so tarvok left it as it was.",
                checkByte: "The header's check byte, at {at}, is {found}, where the header as it is calls for " +
                           "{calledFor}.",
                padded: "tarvok only padded it with {padByte}, from {from} to {to}.",
                unpadded: "tarvok changed nothing.",
            },
            adviceRom: "If {name} is a patched or translated ROM, mend its header checksum alone, below.",
            // In the same words as the manual's, which a test holds them to.
            advice: "If your start-up file (crt0.s) lays out the header, give it the check byte that is right for " +
                    "its placeholder values: with 0xA0 to 0xBC all zero but the fixed value 0x96 at 0xB2, that is " +
                    "0x51. Then build the image again and prepare it.",
        },
        unchanged: {
            preview: { headline: "Nothing to do: {name} is prepared already, and Prepare would leave every byte as " +
                                 "it is." },
            result: { headline: "Nothing changed: {name} was prepared already, and tarvok left every byte as it " +
                                "was.",
                      nothing: "There is nothing to download." },
        },
        prepared: {
            preview: { headline: "Prepare will make {name} a cartridge image with the title {title} and the game " +
                                 "code {code}." },
            result: { headline: "Prepared: the download holds {name} as a cartridge image with the title {title} " +
                                "and the game code {code}." },
        },
        // {warnings}: the warnings' short phrases (below), as a list.
        "prepared-but": {
            preview: {
                headline: "Prepare will make {name} a cartridge image, but {warnings}.",
                holds: "It will hold the title {title} and the game code {code}.",
                holdsEmpty: "It will hold an empty title and the game code {code}.",
            },
            result: {
                headline: "Prepared, but {warnings}.",
                holds: "It holds the title {title} and the game code {code}.",
                holdsEmpty: "It holds an empty title and the game code {code}.",
            },
        },

        // The page's own states, which no run of the program has.
        unreadable: {
            headline: "The browser cannot read {name}, {size}, so the page cannot prepare it.",
            detail: "Nothing was changed, and there is nothing to download.",
            advice: "If the file changed or moved after you chose it, choose it again.",
        },
        changed: {
            headline: "{name} changed on disk after it was chosen, so the page did not prepare it.",
            detail: "The browser no longer reads it as it was chosen. Nothing was changed, and there is nothing to " +
                    "download.",
            advice: "Choose it again: the page then reads it as it is now.",
        },
        withdrawn: {
            headline: "The download is withdrawn: the browser could not read {name} again to work out its SHA-256.",
            detail: "The file changed or moved after it was chosen, or is larger than the browser reads into memory " +
                    "(Chromium: 2 GiB; a GBA image is at most 32 MiB), so the download would not hold the prepared " +
                    "image.",
            advice: "Choose the file again, or the image your build made.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "The download is withdrawn: {name} changed on disk after Prepare, and the browser no " +
                      "longer reads it as it was.",
            detail: "The download takes the file's bytes from the disk, so it would not hold the prepared " +
                    "image; the browser would have cancelled it without a word. Nothing was saved.",
            advice: "Choose the file again, and prepare it as it is now.",
        },
        unstartable: {
            headline: "The program cannot be started in this browser, so the page cannot prepare an image.",
            detail: "The browser could not compile the program's WebAssembly.",
            advice: "Use a browser that runs WebAssembly, or tarvok on the command line.",
        },
        // A folder dropped alone, or several ({names}: each one's name).
        folder: {
            headline: "{name} is a folder: the page prepares one image file at a time.",
            headlineSeveral: "{names} are folders: the page prepares one image file at a time.",
            advice: "Drop or choose the image itself, the .gba file your build made.",
        },
    },

    // The warnings of a prepared image, where a person would not expect what
    // the run wrote: in each tense a short phrase, which the headline lists
    // after "but", and a sentence for the detail; then the advice.
    warnings: {
        titleEmpty: {
            preview: { short: "the title will be empty", long: "The title will be empty, all spaces.",
                       longCodeFirst: "The title will be empty, all spaces: CODE is given and TITLE is empty, and, " +
                                      "as on a command line, a CODE comes after a TITLE, so the TITLE given is the " +
                                      "empty one." },
            result: { short: "the title is empty", long: "The title is empty, all spaces.",
                      longCodeFirst: "The title is empty, all spaces: CODE is given and TITLE is empty, and, as on " +
                                     "a command line, a CODE comes after a TITLE, so the TITLE given is the empty " +
                                     "one." },
            advice: "Give a TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE will be cut",
                       long: "TITLE is longer than the header holds: {cutOff} will be left out." },
            result: { short: "TITLE was cut",
                      long: "TITLE is longer than the header holds: {cutOff} was left out." },
            advice: "Give a shorter TITLE.",
        },
        titleOtherwise: {
            preview: { short: "the title will not be TITLE as typed",
                       long: "The title will not be {typed} as typed." },
            result: { short: "the title is not TITLE as typed", long: "The title is not {typed} as typed." },
        },
        titlePadding: {
            preview: { short: "keeping the title will change its bytes",
                       long: "The title keeps its letters, but its bytes change from {oldFieldHex} to " +
                             "{fieldHex}: tarvok pads a title with spaces, and the file pads it " +
                             "otherwise." },
            result: { short: "keeping the title changed its bytes",
                      long: "The title kept its letters, but its bytes changed from {oldFieldHex} to " +
                            "{fieldHex}: tarvok pads a title with spaces, and the file padded it " +
                            "otherwise." },
        },
        titleNotAscii: {
            preview: { short: "the title taken from the file name is not plain ASCII",
                       long: "The title, taken from the file name, will not be all plain ASCII, as a " +
                             "cartridge title is." },
            result: { short: "the title taken from the file name is not plain ASCII",
                      long: "The title, taken from the file name, is not all plain ASCII, as a cartridge " +
                            "title is." },
            advice: "Give a TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "the title typed is not plain ASCII",
                       long: "The title typed in TITLE will not be all plain ASCII, as a cartridge title is." },
            result: { short: "the title typed is not plain ASCII",
                      long: "The title typed in TITLE is not all plain ASCII, as a cartridge title is." },
            advice: "Type TITLE in plain ASCII: capitals, digits and spaces.",
        },
        titleReplaced: {
            preview: { short: "it will replace the title {oldTitle} that the file holds",
                       long: "{name} holds the title {oldTitle}: with TITLE empty, Prepare writes the one " +
                             "taken from the file name in its place." },
            result: { short: "it replaced the title {oldTitle} that the file held",
                      long: "{name} held the title {oldTitle}: with TITLE empty, tarvok wrote the one taken " +
                            "from the file name in its place." },
            advice: "To keep {oldTitle}, type it in TITLE.",
        },
        codeNotLetters: {
            preview: { short: "the game code will be the bytes {codeHex}, not four letters",
                       longFromCode: "The game code will be the bytes {codeHex}, from CODE {typedCode}: not four " +
                                     "capital letters, as a game code is.",
                       longFromTitle: "The game code will be the bytes {codeHex}, from the title's first bytes: not " +
                                      "four capital letters, as a game code is." },
            result: { short: "the game code is the bytes {codeHex}, not four letters",
                      longFromCode: "The game code is the bytes {codeHex}, from CODE {typedCode}: not four capital " +
                                    "letters, as a game code is.",
                      longFromTitle: "The game code is the bytes {codeHex}, from the title's first bytes: not four " +
                                     "capital letters, as a game code is." },
            advice: "Give CODE four letters.",
        },
        codeReplaced: {
            preview: { short: "it will replace the game code {oldCode} that the file holds",
                       long: "{name} holds the game code {oldCode}: with CODE empty, Prepare writes the one taken " +
                             "from the title, {code}, in its place." },
            result: { short: "it replaced the game code {oldCode} that the file held",
                      long: "{name} held the game code {oldCode}: with CODE empty, tarvok wrote the one taken from " +
                            "the title, {code}, in its place." },
            advice: "To keep {oldCode}, type it in CODE.",
            adviceNoTitle: "To keep {oldCode}, type it in CODE, and the title in TITLE: as on a command line, a " +
                           "CODE comes after a TITLE.",
        },
    },

    // The header as found, before Prepare and after, as a table.
    header: {
        caption: "The header of {name}",
        field: "Field",
        preview: { before: "In the file", after: "After Prepare" },
        result: { before: "In the file before", after: "In the download" },
        rows: { title: "Title", code: "Game code", maker: "Maker code", version: "Version", logo: "Logo",
                check: "Check byte" },
        blank: { zeros: "blank, all 0x00", spaces: "blank, all spaces", mixed: "blank: the bytes {bytes}" },
        padded: { zeros: "{text}, padded with 0x00", spaces: "{text}, padded with spaces",
                  mixed: "{text}, padded with the bytes {bytes}" },
        unknown: "not known",
        logoRight: "right",
        logoWrong: "not the one a GBA checks",
        checkRight: "{byte}, right",
        checkWrong: "{byte}: the program says {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksums of {name}, as chosen",
        download: "Checksums of the download",
        pending: "being worked out…",
        unread: "The checksums of {name} are not worked out: the browser could not read the file.",
    },

    // The label of the page's own button that opens the file box (the
    // browser's, in the browser's language, is out of sight). A catalogue
    // may also set here how it joins a list (`lists`: `warnings`, the short
    // phrases after "but"; `names`, the folders' names), as {between, last}:
    // what stands between two items, and before the last; and a form for 0
    // (`zero`, by the unit of `counted`) where its plural rules put 0 in a
    // category whose form reads wrong for it. English needs neither.
    fileButton: "Choose a file…",
};
