// The page's words in Italian: en.js's sentences written anew, key for key,
// with the same placeholders (en.js's header says what each is filled with).
// The terms, as Italian ROM hacking and translation forums write them:
//   la ROM     the file, a build's as much as a dump's ("immagine di
//              cartuccia" is a literal nobody there writes); "file ROM".
//   l’header   the header, masculine ("un header"): the English word is the
//              one in Italian guides, more than "intestazione".
//   il checksum (dell’header)  the header checksum, never "byte di
//              controllo"; "patchare", "patchata" for a ROM with a patch.
//   l’offset   a place in the file, as a hex editor shows it.
//   il logo, il titolo, il codice del gioco, riempire (the padding).
// Quotations in « », with no space inside, as Italian prints them; ’ as the
// apostrophe; a no-break space (U+00A0) between a number and its unit, so
// that a line never breaks between them. "byte" and "file" are Italian
// words that do not change in the plural. The page speaks to its reader as
// "tu", as Italian software does. "Prepara" is the label of the page's
// button: what it will do is said "con Prepara", with it.

export default {
    quote: "«{text}»",
    join: " ",
    // Italian's "one" is 1 alone; "many" holds the millions, which take
    // "di": 1.000.000 di byte.
    counted: {
        size: { one: "{count}\u00A0byte ({hex})", many: "{count}\u00A0di byte ({hex})",
                other: "{count}\u00A0byte ({hex})" },
        bytes: { one: "{count}\u00A0byte", many: "{count}\u00A0di byte", other: "{count}\u00A0byte" },
        files: { one: "un file", many: "{count}\u00A0di file", other: "{count}\u00A0file" },
        folders: { one: "una cartella", many: "{count}\u00A0di cartelle", other: "{count}\u00A0cartelle" },
    },

    page: {
        title: "tarvok: preparare una ROM GBA",
        language: "Lingua",
        intro: "Prepara una ROM Game Boy Advance, appena compilata oppure patchata o tradotta da te: " +
               "scrive nell’header il blocco del logo, il titolo del gioco, il " +
               "codice del gioco e il checksum dell’header, e riempie la ROM fino a un multiplo di " +
               "64\u00A0KiB, come richiedono il GBA e gli emulatori. Questa pagina esegue lo stesso programma " +
               "dello strumento da riga di comando. Appena scegli una ROM, ti dice se il GBA la avvia " +
               "così com’è e cosa farà il programma; può anche correggere un checksum dell’header " +
               "rovinato da una patch, cambiando solo quel byte.",
        privacyLead: "La tua ROM non lascia mai questo computer:",
        privacy: "il programma viene eseguito qui nel browser, su una copia dei primi byte del file, e la pagina " +
                 "non può effettuare alcuna richiesta di rete. Il file sul tuo disco non viene mai modificato: " +
                 "la ROM preparata è un download, composto da quei byte così come il programma li ha lasciati " +
                 "e dal resto del file così com’è sul disco.",
        file: "File ROM",
        fieldsHelp: "TITLE o CODE vuoto: come se non fosse indicato. Il programma prende allora il titolo dal nome " +
                    "del file e il codice dal titolo. Come su una riga di comando, CODE viene dopo TITLE: se " +
                    "CODE è indicato e TITLE è vuoto, il titolo è vuoto.",
        prepare: "Prepara",
        keep: "Mantieni titolo e codice attuali",
        preparing: "Preparazione…",
        browserSaid: "Messaggi del browser",
        printed: "Output del programma",
    },
    choice: {
        none: "Scegli la ROM prodotta dalla tua compilazione, o trascinala in un punto qualsiasi di questa " +
              "pagina.",
        reading: "Lettura dell’inizio di {name}, {size}.",
        chosen: "File scelto: {name}, {size}.",
        droppedFiles: "Hai trascinato {files}; la pagina ne prepara uno solo, e ha scelto {name}.",
        droppedMixed: "Hai trascinato {folders} e {files}; la pagina prepara un solo file ROM, e ha " +
                      "scelto {name}.",
    },
    run: {
        command: "La pagina ha eseguito: {command}",
        status: "Il programma è terminato con il codice di uscita {status}.",
        statusShell: "Il programma è terminato con il codice di uscita {status}, che una shell mostra come {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "Il titolo nell’header è vuoto, e un TITLE vuoto è come non indicato: il programma prenderebbe il " +
               "titolo dal nome del file. TITLE e CODE restano come erano.",
        untypable: "L’header contiene il byte {byte} all’offset {at}, che non si può digitare né in TITLE né in CODE, quindi entrambi " +
                   "restano come erano.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Il GBA accetta l’header di {name}: il logo è quello che il GBA verifica, e il " +
                 "checksum dell’header è corretto.",
        overSize: "Con {size}, supera i 32\u00A0MiB che il GBA riserva alla cartuccia.",
        starts: "Il GBA avvia {name} così com’è: il logo è quello che il GBA verifica, e il checksum " +
                "dell’header è corretto.",
        noLogo: "Il GBA non avvia {name} così com’è: il logo non è quello che il GBA verifica, anche se il " +
                "checksum dell’header è corretto.",
        noCheck: "Il GBA non avvia {name} così com’è: il checksum dell’header, il byte all’offset {at}, è " +
                 "sbagliato, anche se il logo è quello che il GBA verifica.",
        neither: "Il GBA non avvia {name} così com’è: il logo non è quello che il GBA verifica, e il checksum " +
                 "dell’header, il byte all’offset {at}, è sbagliato.",
        noCheckLogoUnknown: "Il GBA non avvia {name} così com’è: il checksum dell’header, il byte all’offset " +
                            "{at}, è sbagliato.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "La pagina può correggerlo da sola, in un passaggio separato: tarvok rifiuta di proposito " +
               "un header con il checksum sbagliato, e continua a farlo. La copia di {name} fatta dalla " +
               "pagina differisce dal file solo nel byte all’offset {at}: {calledFor}, il valore calcolato da " +
               "tarvok, al posto di {found}; tutti gli altri byte, e la dimensione, restano come sono.",
        offerLogoRight: "Il logo è quello che il GBA verifica, quindi dopo la correzione il GBA accetta l’header.",
        offerLogoWrong: "Il logo non è quello che il GBA verifica, quindi il GBA rifiuterà comunque la " +
                        "copia corretta: se poi la prepari, tarvok scrive il logo, il titolo e il codice.",
        offerLogoUnknown: "Dopo la correzione, il GBA accetta l’header se anche il logo è corretto.",
        button: "Correggi solo il checksum dell’header",
        done: "Corretto dalla pagina, non da tarvok: in questa copia di {name}, il byte all’offset {at} vale " +
              "{calledFor} dove il file contiene {found}; tutti gli altri byte, e la dimensione, sono come " +
              "nel file. Ora la pagina mostra la copia come file scelto.",
        link: "Scarica {name} con il checksum dell’header corretto",
    },
    download: {
        prepared: "Scarica {name} preparato",
        anyway: "Scarica comunque {name} (header invariato)",
    },

    said: {
        preview: {
            nothing: "Con Prepara non cambierebbe nulla.",
            filledPadded: "tarvok scrive il blocco del logo, il titolo, il codice del gioco e un nuovo " +
                          "checksum, e riempie il file con {padByte}, da {from} a {to}.",
            filledSized: "tarvok scrive il blocco del logo, il titolo, il codice del gioco e un nuovo " +
                         "checksum, e lascia invariata la dimensione di {size}.",
            notGba: "{name} non sembra una ROM GBA: una ROM GBA inizia con un salto al proprio codice, e " +
                    "questo file no.",
        },
        result: {
            nothing: "Non è stato scritto nulla e non c’è nulla da scaricare.",
            untouched: "Il file sul tuo disco è invariato.",
            filledPadded: "tarvok ha scritto il blocco del logo, il titolo, il codice del gioco e un nuovo " +
                          "checksum, e ha riempito il file con {padByte}, da {from} a {to}.",
            filledSized: "tarvok ha scritto il blocco del logo, il titolo, il codice del gioco e un nuovo " +
                         "checksum, e ha lasciato invariata la dimensione di {size}.",
            notGba: "{name} non sembra una ROM GBA: una ROM GBA inizia con un salto al proprio codice, e " +
                    "questo file no.",
            preparedCopy: "Il download contiene la copia preparata.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Il programma si è fermato per un errore interno mentre elaborava {name}." },
            result: { headline: "Il programma si è fermato per un errore interno mentre elaborava {name}." },
            advice: "È un errore di tarvok, non della tua ROM: segnalalo, allegando la ROM.",
        },
        "page-fault": {
            preview: {
                headline: "La pagina non è riuscita a eseguire il programma su {name}.",
                unloadedRead: "Il programma ha letto dei byte della ROM che la pagina non aveva caricato, " +
                              "all’offset {offset}.",
                unloadedWrote: "Il programma ha scritto dei byte della ROM che la pagina non aveva caricato, " +
                               "all’offset {offset}.",
            },
            result: {
                headline: "La pagina non è riuscita a eseguire il programma su {name}.",
                unloadedRead: "Il programma ha letto dei byte della ROM che la pagina non aveva caricato, " +
                              "all’offset {offset}.",
                unloadedWrote: "Il programma ha scritto dei byte della ROM che la pagina non aveva caricato, " +
                               "all’offset {offset}.",
            },
            advice: "È un errore della pagina, non della tua ROM: segnalalo.",
        },
        "too-short": {
            preview: { headline: "{name} è troppo corto per essere una ROM: contiene {bytes}, " +
                                 "troppo pochi per un header." },
            result: { headline: "{name} è troppo corto per essere una ROM: contiene {bytes}, " +
                                "troppo pochi per un header." },
            advice: "Scegli la ROM prodotta dalla tua compilazione.",
        },
        failed: {
            preview: { headline: "tarvok si fermerebbe con un errore su {name}: {line}." },
            result: { headline: "tarvok si è fermato con un errore su {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok non troverebbe nel file alcun header da poter scrivere, quindi si " +
                        "limiterebbe a riempirlo con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non troverebbe nel file alcun header da poter scrivere, quindi non " +
                          "cambierebbe nulla.",
                noDownload: "La pagina non ne offrirà il download: il solo riempimento non fa di un file " +
                            "una ROM GBA.",
            },
            result: {
                padded: "tarvok non ha trovato nel file alcun header da poter scrivere, quindi si è " +
                        "limitato a riempirlo con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non ha trovato nel file alcun header da poter scrivere, quindi non " +
                          "ha cambiato nulla.",
                noDownload: "La pagina non ne offre il download: il solo riempimento non fa di un file una ROM " +
                            "GBA.",
            },
            advice: "Scegli la ROM prodotta dalla tua compilazione (un file .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Con Prepara, l’header di {name} resterebbe com’è: non supera il controllo che " +
                          "tarvok esegue prima di scriverne uno.",
                checkByte: "Il checksum dell’header, all’offset {at}, vale {found}, mentre " +
                           "l’header così com’è richiede {calledFor}.",
                padded: "tarvok si limiterebbe a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non cambierebbe nulla.",
            },
            result: {
                headline: "Non preparato: l’header di {name} non ha superato il controllo che tarvok esegue " +
                          "prima di scriverne uno, quindi tarvok l’ha lasciato com’era.",
                checkByte: "Il checksum dell’header, all’offset {at}, vale {found}, mentre " +
                           "l’header così com’è richiede {calledFor}.",
                padded: "tarvok si è limitato a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non ha cambiato nulla.",
            },
            adviceRom: "Se {name} è una ROM patchata o tradotta, correggi solo il checksum dell’header, " +
                       "qui sotto.",
            advice: "Se il tuo file di avvio (crt0.s) definisce l’header, assegnagli il checksum " +
                    "giusto per i suoi valori segnaposto: con i byte da 0xA0 a 0xBC tutti a zero, tranne il valore " +
                    "fisso 0x96 all’offset 0xB2, è 0x51. Poi ricompila la ROM e preparala.",
        },
        unchanged: {
            preview: { headline: "Niente da fare: {name} è già preparato, e con Prepara nessun byte cambierebbe." },
            result: { headline: "Non è cambiato nulla: {name} era già preparato, e tarvok non ha toccato " +
                                "alcun byte.",
                      nothing: "Non c’è nulla da scaricare." },
        },
        prepared: {
            preview: { headline: "Con Prepara, {name} avrà il titolo {title} e " +
                                 "il codice del gioco {code}." },
            result: { headline: "Preparato: il download contiene {name} con il titolo " +
                                "{title} e il codice del gioco {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "Con Prepara, {name} verrà preparato, ma {warnings}.",
                holds: "La ROM conterrà il titolo {title} e il codice del gioco {code}.",
                holdsEmpty: "La ROM conterrà un titolo vuoto e il codice del gioco {code}.",
            },
            result: {
                headline: "Preparato, ma {warnings}.",
                holds: "La ROM contiene il titolo {title} e il codice del gioco {code}.",
                holdsEmpty: "La ROM contiene un titolo vuoto e il codice del gioco {code}.",
            },
        },

        unreadable: {
            headline: "Il browser non riesce a leggere {name}, {size}, quindi la pagina non può prepararlo.",
            detail: "Non è stato modificato nulla e non c’è nulla da scaricare.",
            advice: "Se il file è cambiato o è stato spostato dopo che l’hai scelto, sceglilo di nuovo.",
        },
        changed: {
            headline: "{name} è cambiato sul disco dopo essere stato scelto, quindi la pagina non l’ha preparato.",
            detail: "Il browser non lo legge più com’era quando è stato scelto. Non è stato modificato nulla e non " +
                    "c’è nulla da scaricare.",
            advice: "Sceglilo di nuovo: la pagina lo leggerà così com’è adesso.",
        },
        withdrawn: {
            headline: "Il download non è più disponibile: il browser non è riuscito a rileggere {name} per " +
                      "calcolarne lo SHA-256.",
            detail: "Il file è cambiato o è stato spostato dopo essere stato scelto, oppure è più grande di " +
                    "quanto il browser possa leggere in memoria (Chromium: 2\u00A0GiB; una ROM GBA è al " +
                    "massimo di 32\u00A0MiB), quindi il download non conterrebbe la ROM preparata.",
            advice: "Scegli di nuovo il file, o la ROM prodotta dalla tua compilazione.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Il download non è più disponibile: {name} è cambiato sul disco dopo Prepara e il " +
                      "browser non lo legge com’era.",
            detail: "Il download prende i byte del file dal disco, quindi non conterrebbe la ROM " +
                    "preparata; il browser l’avrebbe annullato senza avvisare. Non è stato salvato nulla.",
            advice: "Scegli di nuovo il file e preparalo così com’è ora.",
        },
        unstartable: {
            headline: "Il programma non può essere avviato in questo browser, quindi la pagina non può preparare " +
                      "alcuna ROM.",
            detail: "Il browser non è riuscito a compilare il WebAssembly del programma.",
            advice: "Usa un browser che esegua WebAssembly, oppure tarvok da riga di comando.",
        },
        folder: {
            headline: "{name} è una cartella: la pagina prepara un solo file ROM alla volta.",
            headlineSeveral: "{names} sono cartelle: la pagina prepara un solo file ROM alla volta.",
            advice: "Trascina o scegli la ROM stessa, il file .gba prodotto dalla tua compilazione.",
        },
    },

    // The short phrases follow "ma" in the headline, after "con Prepara"
    // or "Preparato": a replaced title or code is said in the passive,
    // which needs no subject after either. Intl.ListFormat joins them
    // with ", " and " e ": a phrase holds no comma of its own, which the
    // list would read as its own, and ends in no bare "non da ...", which
    // the next phrase's subject would be read as going on ("non da quattro
    // lettere e il codice del gioco «AMGE»"): the aside stands closed in
    // parentheses.
    warnings: {
        titleEmpty: {
            preview: { short: "il titolo sarà vuoto", long: "Il titolo sarà vuoto, composto solo da spazi.",
                       longCodeFirst: "Il titolo sarà vuoto, composto solo da spazi: CODE è indicato e TITLE è " +
                                      "vuoto e, come su una riga di comando, CODE viene dopo TITLE, quindi il " +
                                      "TITLE indicato è quello vuoto." },
            result: { short: "il titolo è vuoto", long: "Il titolo è vuoto, composto solo da spazi.",
                      longCodeFirst: "Il titolo è vuoto, composto solo da spazi: CODE è indicato e TITLE è vuoto " +
                                     "e, come su una riga di comando, CODE viene dopo TITLE, quindi il TITLE " +
                                     "indicato è quello vuoto." },
            advice: "Indica un TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE verrà troncato",
                       long: "TITLE è più lungo di quanto l’header possa contenere: {cutOff} resterà " +
                             "fuori." },
            result: { short: "TITLE è stato troncato",
                      long: "TITLE è più lungo di quanto l’header possa contenere: {cutOff} è rimasto " +
                            "fuori." },
            advice: "Indica un TITLE più corto.",
        },
        titleOtherwise: {
            preview: { short: "il titolo non sarà quello digitato in TITLE",
                       long: "Il titolo non sarà quello che hai digitato: {typed}." },
            result: { short: "il titolo non è quello digitato in TITLE",
                      long: "Il titolo non è quello che hai digitato: {typed}." },
        },
        titlePadding: {
            preview: { short: "mantenere il titolo ne cambierà i byte",
                       long: "Il titolo mantiene i suoi caratteri, ma i suoi byte passano da " +
                             "{oldFieldHex} a {fieldHex}: tarvok riempie un titolo con spazi, mentre " +
                             "il file lo riempie in altro modo." },
            result: { short: "mantenere il titolo ne ha cambiato i byte",
                      long: "Il titolo ha mantenuto i suoi caratteri, ma i suoi byte sono passati da " +
                            "{oldFieldHex} a {fieldHex}: tarvok riempie un titolo con spazi, mentre " +
                            "il file lo riempiva in altro modo." },
        },
        titleNotAscii: {
            preview: { short: "il titolo preso dal nome del file non è in ASCII puro",
                       long: "Il titolo, preso dal nome del file, non sarà tutto in ASCII puro, come deve " +
                             "esserlo il titolo di una ROM." },
            result: { short: "il titolo preso dal nome del file non è in ASCII puro",
                      long: "Il titolo, preso dal nome del file, non è tutto in ASCII puro, come deve esserlo " +
                            "il titolo di una ROM." },
            advice: "Indica un TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "il titolo digitato non è in ASCII puro",
                       long: "Il titolo digitato in TITLE non sarà tutto in ASCII puro, come deve esserlo il " +
                             "titolo di una ROM." },
            result: { short: "il titolo digitato non è in ASCII puro",
                      long: "Il titolo digitato in TITLE non è tutto in ASCII puro, come deve esserlo il titolo di " +
                            "una ROM." },
            advice: "Digita TITLE in ASCII puro: maiuscole, cifre e spazi.",
        },
        titleReplaced: {
            preview: { short: "il titolo {oldTitle} presente nel file verrà sostituito",
                       long: "{name} contiene il titolo {oldTitle}: con TITLE vuoto, Prepara scrive al suo " +
                             "posto quello preso dal nome del file." },
            result: { short: "il titolo {oldTitle} che il file conteneva è stato sostituito",
                      long: "{name} conteneva il titolo {oldTitle}: con TITLE vuoto, tarvok ha scritto al suo " +
                            "posto quello preso dal nome del file." },
            advice: "Per mantenere {oldTitle}, scrivilo in TITLE.",
        },
        codeNotLetters: {
            preview: { short: "il codice del gioco sarà formato dai byte {codeHex} (non da quattro lettere)",
                       longFromCode: "Il codice del gioco sarà formato dai byte {codeHex}, presi da CODE " +
                                     "{typedCode}, e non dalle quattro lettere maiuscole che formano un codice del " +
                                     "gioco.",
                       longFromTitle: "Il codice del gioco sarà formato dai byte {codeHex}, presi dai primi byte del " +
                                      "titolo, e non dalle quattro lettere maiuscole che formano un codice del " +
                                      "gioco." },
            result: { short: "il codice del gioco è formato dai byte {codeHex} (non da quattro lettere)",
                      longFromCode: "Il codice del gioco è formato dai byte {codeHex}, presi da CODE {typedCode}, e " +
                                    "non dalle quattro lettere maiuscole che formano un codice del gioco.",
                      longFromTitle: "Il codice del gioco è formato dai byte {codeHex}, presi dai primi byte del " +
                                     "titolo, e non dalle quattro lettere maiuscole che formano un codice del " +
                                     "gioco." },
            advice: "Indica quattro lettere in CODE.",
        },
        codeReplaced: {
            preview: { short: "il codice del gioco {oldCode} presente nel file verrà sostituito",
                       long: "{name} contiene il codice del gioco {oldCode}: con CODE vuoto, Prepara scrive al suo " +
                             "posto quello preso dal titolo, {code}." },
            result: { short: "il codice del gioco {oldCode} che il file conteneva è stato sostituito",
                      long: "{name} conteneva il codice del gioco {oldCode}: con CODE vuoto, tarvok ha scritto al " +
                            "suo posto quello preso dal titolo, {code}." },
            advice: "Per mantenere {oldCode}, scrivilo in CODE.",
            adviceNoTitle: "Per mantenere {oldCode}, scrivilo in CODE, e il titolo in TITLE: come su una riga di " +
                           "comando, CODE viene dopo TITLE.",
        },
    },

    header: {
        caption: "L’header di {name}",
        field: "Campo",
        preview: { before: "Nel file", after: "Dopo Prepara" },
        result: { before: "Nel file, prima", after: "Nel download" },
        rows: { title: "Titolo", code: "Codice del gioco", maker: "Codice editore", version: "Versione",
                logo: "Logo", check: "Checksum" },
        blank: { zeros: "vuoto, tutto 0x00", spaces: "vuoto, tutto spazi", mixed: "vuoto: i byte {bytes}" },
        padded: { zeros: "{text}, riempito con 0x00", spaces: "{text}, riempito con spazi",
                  mixed: "{text}, riempito con i byte {bytes}" },
        unknown: "sconosciuto",
        logoRight: "corretto",
        logoWrong: "non quello che il GBA verifica",
        checkRight: "{byte}, corretto",
        checkWrong: "{byte}: il programma indica {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksum di {name} (file scelto)",
        download: "Checksum del download",
        pending: "calcolo in corso…",
        unread: "I checksum di {name} non sono stati calcolati: il browser non è riuscito a leggere il file.",
    },

    fileButton: "Scegli un file…",
};
