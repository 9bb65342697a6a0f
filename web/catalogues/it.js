// The page's words in Italian: en.js's sentences written anew, key for key,
// with the same placeholders (en.js's header says what each is filled with).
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
        title: "tarvok: preparare un’immagine di cartuccia GBA",
        language: "Lingua",
        intro: "Prepara un’immagine di cartuccia Game Boy Advance, appena compilata o una ROM che hai " +
               "patchato o tradotto: scrive nell’intestazione il blocco del logo, il titolo del gioco, il " +
               "codice del gioco e il checksum dell’intestazione, e riempie l’immagine fino a un multiplo di " +
               "64\u00A0KiB, come richiedono un GBA e un emulatore. Questa pagina esegue lo stesso programma " +
               "dello strumento da riga di comando. Non appena scegli un’immagine, ti dice se il GBA la avvia " +
               "così com’è e cosa farà il programma; può anche correggere un checksum dell’intestazione " +
               "rovinato da una patch, cambiando solo quel byte.",
        privacyLead: "La tua immagine non lascia mai questo computer:",
        privacy: "il programma viene eseguito qui nel browser, su una copia dei primi byte del file, e la pagina " +
                 "si vieta qualsiasi richiesta. Il file sul tuo disco non viene mai modificato: " +
                 "l’immagine preparata è un download, composto da quei byte così come il programma li ha lasciati " +
                 "e dal resto del file così com’è sul disco.",
        file: "File immagine",
        fieldsHelp: "TITLE o CODE vuoto: come se non fosse indicato. Il programma prende allora il titolo dal nome " +
                    "del file e il codice dal titolo. Come su una riga di comando, un CODE viene dopo un TITLE: se " +
                    "CODE è indicato e TITLE è vuoto, il titolo è vuoto.",
        prepare: "Prepara",
        keep: "Mantieni titolo e codice come sono",
        preparing: "Preparazione…",
        browserSaid: "Cosa ha segnalato il browser",
        printed: "Cosa ha stampato il programma",
    },
    choice: {
        none: "Scegli l’immagine prodotta dalla tua compilazione, o trascinala in un punto qualsiasi di questa " +
              "pagina.",
        reading: "Lettura dell’inizio di {name}, {size}.",
        chosen: "File scelto: {name}, {size}.",
        droppedFiles: "Hai trascinato {files}; la pagina ne prepara uno alla volta, e ha preso {name}.",
        droppedMixed: "Hai trascinato {folders} e {files}; la pagina prepara un solo file immagine alla volta, e ha " +
                      "preso {name}.",
    },
    run: {
        command: "La pagina ha eseguito: {command}",
        status: "Il programma è terminato con il codice di uscita {status}.",
        statusShell: "Il programma è terminato con il codice di uscita {status}, che una shell mostra come {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "Il titolo nell’intestazione è vuoto, e un TITLE vuoto è come non indicato: il programma prenderebbe il " +
               "titolo dal nome del file. TITLE e CODE restano come erano.",
        untypable: "L’intestazione contiene il byte {byte} a {at}, che non si può digitare in TITLE o in CODE, quindi entrambi " +
                   "restano come erano.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Il GBA accetta l’intestazione di {name}: il logo è quello che il GBA verifica, e il " +
                 "checksum dell’intestazione è corretto.",
        overSize: "Con {size}, è più grande dello spazio di cartuccia del GBA, 32\u00A0MiB.",
        starts: "Il GBA avvia {name} così com’è: il logo è quello che il GBA verifica, e il checksum " +
                "dell’intestazione è corretto.",
        noLogo: "Il GBA non avvia {name} così com’è: il logo non è quello che il GBA verifica, anche se il " +
                "checksum dell’intestazione è corretto.",
        noCheck: "Il GBA non avvia {name} così com’è: il checksum dell’intestazione, il byte a {at}, è " +
                 "sbagliato, anche se il logo è quello che il GBA verifica.",
        neither: "Il GBA non avvia {name} così com’è: il logo non è quello che il GBA verifica, e il checksum " +
                 "dell’intestazione, il byte a {at}, è sbagliato.",
        noCheckLogoUnknown: "Il GBA non avvia {name} così com’è: il checksum dell’intestazione, il byte a " +
                            "{at}, è sbagliato.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "La pagina può correggerlo da sé, come passo a parte: tarvok rifiuta di proposito " +
               "un’intestazione con il checksum sbagliato, e continua a farlo. La copia di {name} fatta dalla " +
               "pagina differisce dal file solo nel byte a {at}: {calledFor} al posto di {found}, il valore " +
               "calcolato da tarvok; tutti gli altri byte, e la dimensione, restano come sono.",
        offerLogoRight: "Il logo è quello che il GBA verifica, quindi il GBA accetta allora l’intestazione.",
        offerLogoWrong: "Il logo non è quello che il GBA verifica, quindi il GBA rifiuta anche la copia " +
                        "corretta: preparala poi, e tarvok scrive il logo, il titolo e il codice.",
        offerLogoUnknown: "Il GBA accetta allora l’intestazione se anche il logo è corretto.",
        button: "Correggi solo il checksum dell’intestazione",
        done: "Corretto dalla pagina, non da tarvok: in questa copia di {name}, il byte a {at} vale " +
              "{calledFor} dove il file contiene {found}; tutti gli altri byte, e la dimensione, sono come " +
              "nel file. Ora la pagina mostra la copia come file scelto.",
        link: "Scarica {name} con il checksum dell’intestazione corretto",
    },
    download: {
        prepared: "Scarica {name} preparato",
        anyway: "Scarica comunque {name} (intestazione invariata)",
        sha: "SHA-256 del download: {sha}",
        shaPending: "SHA-256 del download: calcolo in corso…",
        shaUnavailable: "SHA-256 del download: non disponibile qui (il browser concede Web Crypto solo a una pagina " +
                        "aperta dal disco o servita da un host sicuro)",
    },

    said: {
        preview: {
            nothing: "Con Prepara non cambierebbe nulla.",
            filledPadded: "tarvok scrive il blocco del logo, il titolo, il codice del gioco e un nuovo byte di " +
                          "controllo, e riempie il file con {padByte}, da {from} a {to}.",
            filledSized: "tarvok scrive il blocco del logo, il titolo, il codice del gioco e un nuovo byte di " +
                         "controllo, e lascia invariata la dimensione, {size}.",
            notGba: "{name} non sembra un’immagine GBA: un’immagine GBA inizia con un salto al suo programma, e " +
                    "questo file no.",
        },
        result: {
            nothing: "Non è stato scritto nulla e non c’è nulla da scaricare.",
            untouched: "Il file sul tuo disco è invariato.",
            filledPadded: "tarvok ha scritto il blocco del logo, il titolo, il codice del gioco e un nuovo byte di " +
                          "controllo, e ha riempito il file con {padByte}, da {from} a {to}.",
            filledSized: "tarvok ha scritto il blocco del logo, il titolo, il codice del gioco e un nuovo byte di " +
                         "controllo, e ha lasciato invariata la dimensione, {size}.",
            notGba: "{name} non sembra un’immagine GBA: un’immagine GBA inizia con un salto al suo programma, e " +
                    "questo file no.",
            preparedCopy: "Il download contiene la copia preparata.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Il programma si è fermato per un errore interno mentre elaborava {name}." },
            result: { headline: "Il programma si è fermato per un errore interno mentre elaborava {name}." },
            advice: "È un errore di tarvok, non della tua immagine: segnalalo, allegando l’immagine.",
        },
        "page-fault": {
            preview: {
                headline: "La pagina non è riuscita a eseguire il programma su {name}.",
                unloadedRead: "Il programma ha letto dei byte dell’immagine che la pagina non aveva caricato, " +
                              "alla posizione {offset}.",
                unloadedWrote: "Il programma ha scritto dei byte dell’immagine che la pagina non aveva caricato, " +
                               "alla posizione {offset}.",
            },
            result: {
                headline: "La pagina non è riuscita a eseguire il programma su {name}.",
                unloadedRead: "Il programma ha letto dei byte dell’immagine che la pagina non aveva caricato, " +
                              "alla posizione {offset}.",
                unloadedWrote: "Il programma ha scritto dei byte dell’immagine che la pagina non aveva caricato, " +
                               "alla posizione {offset}.",
            },
            advice: "È un errore della pagina, non della tua immagine: segnalalo.",
        },
        "too-short": {
            preview: { headline: "{name} è troppo corto per essere un’immagine di cartuccia: contiene {bytes}, " +
                                 "troppo poco per un’intestazione di cartuccia." },
            result: { headline: "{name} è troppo corto per essere un’immagine di cartuccia: contiene {bytes}, " +
                                "troppo poco per un’intestazione di cartuccia." },
            advice: "Scegli l’immagine prodotta dalla tua compilazione.",
        },
        failed: {
            preview: { headline: "tarvok si fermerebbe su {name}: {line}." },
            result: { headline: "tarvok si è fermato su {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok non vi troverebbe alcuna intestazione che gli sia permesso scrivere, quindi si " +
                        "limiterebbe a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non vi troverebbe alcuna intestazione che gli sia permesso scrivere, quindi non " +
                          "cambierebbe nulla.",
                noDownload: "La pagina non ne offrirà il download: il solo riempimento non fa di un file " +
                            "un’immagine GBA.",
            },
            result: {
                padded: "tarvok non vi ha trovato alcuna intestazione che gli fosse permesso scrivere, quindi si è " +
                        "limitato a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non vi ha trovato alcuna intestazione che gli fosse permesso scrivere, quindi non " +
                          "ha cambiato nulla.",
                noDownload: "La pagina non ne offre il download: il solo riempimento non fa di un file un’immagine " +
                            "GBA.",
            },
            advice: "Scegli l’immagine prodotta dalla tua compilazione (un file .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Con Prepara, l’intestazione di {name} resterebbe com’è: non supera il controllo che " +
                          "tarvok esegue prima di scriverne una.",
                checkByte: "Il byte di controllo dell’intestazione, alla posizione {at}, vale {found}, mentre " +
                           "l’intestazione così com’è richiede {calledFor}.",
                padded: "tarvok si limiterebbe a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non cambierebbe nulla.",
            },
            result: {
                headline: "Non preparato: l’intestazione di {name} non ha superato il controllo che tarvok esegue " +
                          "prima di scriverne una, quindi tarvok l’ha lasciata com’era.",
                checkByte: "Il byte di controllo dell’intestazione, alla posizione {at}, vale {found}, mentre " +
                           "l’intestazione così com’è richiede {calledFor}.",
                padded: "tarvok si è limitato a riempire il file con {padByte}, da {from} a {to}.",
                unpadded: "tarvok non ha cambiato nulla.",
            },
            adviceRom: "Se {name} è una ROM patchata o tradotta, correggi solo il checksum dell’intestazione, " +
                       "qui sotto.",
            advice: "Se il tuo file di avvio (crt0.s) definisce l’intestazione, assegnagli il byte di controllo " +
                    "giusto per i suoi valori segnaposto: con i byte da 0xA0 a 0xBC tutti a zero, tranne il valore " +
                    "fisso 0x96 alla posizione 0xB2, è 0x51. Poi ricompila l’immagine e preparala.",
        },
        unchanged: {
            preview: { headline: "Niente da fare: {name} è già preparato, e con Prepara ogni byte resterebbe com’è." },
            result: { headline: "Non è cambiato nulla: {name} era già preparato, e tarvok ha lasciato ogni byte " +
                                "com’era.",
                      nothing: "Non c’è nulla da scaricare." },
        },
        prepared: {
            preview: { headline: "Con Prepara, {name} diventerà un’immagine di cartuccia con il titolo {title} e " +
                                 "il codice del gioco {code}." },
            result: { headline: "Preparato: il download contiene {name} come immagine di cartuccia con il titolo " +
                                "{title} e il codice del gioco {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "Con Prepara, {name} diventerà un’immagine di cartuccia, ma {warnings}.",
                holds: "L’immagine conterrà il titolo {title} e il codice del gioco {code}.",
                holdsEmpty: "L’immagine conterrà un titolo vuoto e il codice del gioco {code}.",
            },
            result: {
                headline: "Preparato, ma {warnings}.",
                holds: "L’immagine contiene il titolo {title} e il codice del gioco {code}.",
                holdsEmpty: "L’immagine contiene un titolo vuoto e il codice del gioco {code}.",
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
            headline: "Il download è stato ritirato: il browser non è riuscito a rileggere {name} per calcolarne lo " +
                      "SHA-256.",
            detail: "Il file è cambiato o è stato spostato dopo essere stato scelto, oppure è più grande di " +
                    "quanto il browser possa leggere in memoria (Chromium: 2\u00A0GiB; un’immagine GBA è al " +
                    "massimo di 32\u00A0MiB), quindi il download non conterrebbe l’immagine preparata.",
            advice: "Scegli di nuovo il file, o l’immagine prodotta dalla tua compilazione.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Il download è ritirato: {name} è cambiato sul disco dopo Prepara, e il browser non lo " +
                      "legge più com’era.",
            detail: "Il download prende i byte del file dal disco, quindi non conterrebbe l’immagine " +
                    "preparata; il browser l’avrebbe annullato senza dire nulla. Non è stato salvato nulla.",
            advice: "Scegli di nuovo il file e preparalo così com’è ora.",
        },
        unstartable: {
            headline: "Il programma non può essere avviato in questo browser, quindi la pagina non può preparare " +
                      "alcuna immagine.",
            detail: "Il browser non è riuscito a compilare il WebAssembly del programma.",
            advice: "Usa un browser che esegua WebAssembly, oppure tarvok da riga di comando.",
        },
        folder: {
            headline: "{name} è una cartella: la pagina prepara un solo file immagine alla volta.",
            headlineSeveral: "{names} sono cartelle: la pagina prepara un solo file immagine alla volta.",
            advice: "Trascina o scegli l’immagine stessa, il file .gba prodotto dalla tua compilazione.",
        },
    },

    // The short phrases follow "ma" in the headline, after "con Prepara"
    // or "Preparato": a replaced title or code is said in the passive,
    // which needs no subject after either. Intl.ListFormat joins them
    // with ", " and " e ": a phrase ends in no "non da ...", which the
    // next phrase's subject would be read as going on ("non da quattro
    // lettere e il codice del gioco «AMGE»").
    warnings: {
        titleEmpty: {
            preview: { short: "il titolo sarà vuoto", long: "Il titolo sarà vuoto, composto solo da spazi.",
                       longCodeFirst: "Il titolo sarà vuoto, composto solo da spazi: CODE è indicato e TITLE è " +
                                      "vuoto e, come su una riga di comando, un CODE viene dopo un TITLE, quindi il " +
                                      "TITLE indicato è quello vuoto." },
            result: { short: "il titolo è vuoto", long: "Il titolo è vuoto, composto solo da spazi.",
                      longCodeFirst: "Il titolo è vuoto, composto solo da spazi: CODE è indicato e TITLE è vuoto " +
                                     "e, come su una riga di comando, un CODE viene dopo un TITLE, quindi il TITLE " +
                                     "indicato è quello vuoto." },
            advice: "Indica un TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE verrà troncato",
                       long: "TITLE è più lungo di quanto l’intestazione possa contenere: {cutOff} resterà " +
                             "fuori." },
            result: { short: "TITLE è stato troncato",
                      long: "TITLE è più lungo di quanto l’intestazione possa contenere: {cutOff} è rimasto " +
                            "fuori." },
            advice: "Indica un TITLE più corto.",
        },
        titleOtherwise: {
            preview: { short: "il titolo non sarà quello digitato in TITLE",
                       long: "Il titolo non sarà {typed} come l’hai digitato." },
            result: { short: "il titolo non è quello digitato in TITLE",
                      long: "Il titolo non è {typed} come l’hai digitato." },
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
                       long: "Il titolo, preso dal nome del file, non sarà tutto in ASCII puro, mentre un " +
                             "titolo di cartuccia lo è." },
            result: { short: "il titolo preso dal nome del file non è in ASCII puro",
                      long: "Il titolo, preso dal nome del file, non è tutto in ASCII puro, mentre un titolo " +
                            "di cartuccia lo è." },
            advice: "Indica un TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "il titolo digitato non è in ASCII puro",
                       long: "Il titolo digitato in TITLE non sarà tutto in ASCII puro, mentre un titolo di " +
                             "cartuccia lo è." },
            result: { short: "il titolo digitato non è in ASCII puro",
                      long: "Il titolo digitato in TITLE non è tutto in ASCII puro, mentre un titolo di " +
                            "cartuccia lo è." },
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
            preview: { short: "il codice del gioco non sarà formato da quattro lettere, ma dai byte {codeHex}",
                       longFromCode: "Il codice del gioco sarà formato dai byte {codeHex}, presi da CODE " +
                                     "{typedCode}, e non dalle quattro lettere maiuscole che formano un codice del " +
                                     "gioco.",
                       longFromTitle: "Il codice del gioco sarà formato dai byte {codeHex}, presi dai primi byte del " +
                                      "titolo, e non dalle quattro lettere maiuscole che formano un codice del " +
                                      "gioco." },
            result: { short: "il codice del gioco non è formato da quattro lettere, ma dai byte {codeHex}",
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
                           "comando, un CODE viene dopo un TITLE.",
        },
    },

    header: {
        caption: "L’intestazione di {name}",
        field: "Campo",
        preview: { before: "Nel file", after: "Dopo Prepara" },
        result: { before: "Nel file, prima", after: "Nel download" },
        rows: { title: "Titolo", code: "Codice del gioco", maker: "Codice editore", version: "Versione",
                logo: "Logo", check: "Byte di controllo" },
        blank: { zeros: "vuoto, tutto 0x00", spaces: "vuoto, tutto spazi", mixed: "vuoto: i byte {bytes}" },
        padded: { zeros: "{text}, riempito con 0x00", spaces: "{text}, riempito con spazi",
                  mixed: "{text}, riempito con i byte {bytes}" },
        unknown: "non noto",
        logoRight: "corretto",
        logoWrong: "non quello che il GBA verifica",
        checkRight: "{byte}, corretto",
        checkWrong: "{byte}: il programma indica {calledFor}",
    },

    fileButton: "Scegli un file…",
};
