// The page's words in German: every sentence and label of en.js, with the
// same keys and placeholders, each written anew in German (en.js's header
// says what each placeholder holds and what stays as it is). The reader is
// addressed as "Sie"; "Vorbereiten", the button, is the noun where a
// sentence needs Prepare as one. The terms, as German ROM hacking and
// translation forums write them, one for each thing throughout:
//   das ROM    the file, a build's as much as a dump's ("ROM-Datei"); a bare
//              "Image" reads as a disc's, "ROM-Image" as a mouthful.
//   der Header the header, the English word those forums use.
//   die Header-Prüfsumme, die Prüfsumme  the header checksum; "Prüfbyte" is
//              a calque of "check byte".
//   der Logoblock, das Logo, der Spielcode, auffüllen (the padding);
//              gepatcht for a ROM with a patch; der Datenträger, the disk.
//   das Logo besteht die Prüfung des GBA (nicht)  the logo is (not) the
//              one a GBA checks; "entspricht dem, das der GBA prüft" is a
//              calque.
//
// A count comes in one form a plural category, so each sentence here puts a
// count where its one form fits: the folders and files of a drop are said
// in the nominative ("Abgelegt wurden {folders} und {files}"); a no-break
// space (U+00A0) keeps a number on the line of its unit.

export default {
    // „Anführungszeichen“, low and high, as German print has them.
    quote: "\u201E{text}\u201C",
    join: " ",
    // German's "one" is 1 alone.
    counted: {
        size: { one: "{count}\u00A0Byte ({hex})", other: "{count}\u00A0Bytes ({hex})" },
        bytes: { one: "{count}\u00A0Byte", other: "{count}\u00A0Bytes" },
        files: { one: "eine Datei", other: "{count}\u00A0Dateien" },
        folders: { one: "ein Ordner", other: "{count}\u00A0Ordner" },
    },

    page: {
        title: "tarvok: ein GBA-ROM vorbereiten",
        language: "Sprache",
        intro: "Bereitet ein ROM für den Game Boy Advance vor, ob frisch kompiliert oder von Ihnen " +
               "gepatcht oder übersetzt: trägt im Header den Logoblock, den Spieltitel, den Spielcode " +
               "und die Header-Prüfsumme ein und füllt das ROM auf ein Vielfaches von 64\u00A0KiB auf, wie " +
               "es ein GBA und ein Emulator brauchen. Diese Seite führt dasselbe Programm aus wie das " +
               "Kommandozeilenwerkzeug. Sobald Sie ein ROM auswählen, zeigt sie, ob ein GBA es so startet " +
               "und was das Programm tun wird; eine Header-Prüfsumme, die ein Patch beschädigt hat, kann sie " +
               "auch reparieren, indem sie nur dieses Byte ändert.",
        privacyLead: "Ihr ROM verlässt dieses Gerät nie:",
        privacy: "Das Programm läuft hier im Browser und arbeitet mit einer Kopie der ersten Bytes der " +
                 "Datei; die Seite unterbindet von vornherein jede Netzwerkanfrage. Die Datei auf Ihrem " +
                 "Datenträger wird nie verändert: Das vorbereitete ROM kommt als Download, zusammengesetzt aus " +
                 "diesen Bytes, so wie das Programm sie hinterlassen hat, und dem Rest der Datei, so wie er auf " +
                 "dem Datenträger liegt.",
        file: "ROM-Datei",
        fieldsHelp: "Ein leerer TITLE oder CODE gilt als nicht angegeben. Das Programm nimmt dann den Titel " +
                    "aus dem Dateinamen und den Code aus dem Titel. Wie auf der Kommandozeile steht CODE nach TITLE: Ist CODE " +
                    "angegeben und TITLE leer, ist der Titel leer.",
        prepare: "Vorbereiten",
        keep: "Titel und Code wie vorgefunden übernehmen",
        preparing: "Wird vorbereitet…",
        browserSaid: "Meldungen des Browsers",
        printed: "Ausgabe des Programms",
    },
    choice: {
        none: "Wählen Sie das ROM, das Ihr Build erzeugt hat, oder legen Sie es an einer beliebigen Stelle " +
              "dieser Seite ab.",
        reading: "Der Anfang von {name}, {size}, wird gelesen.",
        chosen: "Ausgewählt: {name}, {size}.",
        droppedFiles: "Abgelegt wurden {files}; die Seite bereitet nur eine davon vor und hat {name} gewählt.",
        droppedMixed: "Abgelegt wurden {folders} und {files}; die Seite bereitet nur eine ROM-Datei vor " +
                      "und hat {name} gewählt.",
    },
    run: {
        command: "Die Seite hat ausgeführt: {command}",
        status: "Das Programm endete mit dem Status {status}.",
        statusShell: "Das Programm endete mit dem Status {status}, den eine Shell als {shell} anzeigt.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "Der Titel im Header ist leer, und ein leerer TITLE gilt als nicht angegeben: Das Programm nähme den " +
               "Titel dann aus dem Dateinamen. TITLE und CODE bleiben, wie sie waren.",
        untypable: "Der Header enthält an Offset {at} das Byte {byte}, das sich in TITLE oder CODE nicht eingeben lässt; beide " +
                   "bleiben daher, wie sie waren.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Ein GBA nimmt den Header von {name} an: Das Logo besteht die Prüfung des GBA, und die " +
                 "Header-Prüfsumme stimmt.",
        overSize: "Mit {size} ist das ROM größer als der 32\u00A0MiB große Cartridge-Adressraum des GBA.",
        starts: "Ein GBA startet {name} so, wie es ist: Das Logo besteht die Prüfung des GBA, und die " +
                "Header-Prüfsumme stimmt.",
        noLogo: "Ein GBA startet {name} so nicht: Das Logo besteht die Prüfung des GBA nicht, auch wenn die " +
                "Header-Prüfsumme stimmt.",
        noCheck: "Ein GBA startet {name} so nicht: Die Header-Prüfsumme, das Byte an {at}, ist falsch, auch " +
                 "wenn das Logo die Prüfung des GBA besteht.",
        neither: "Ein GBA startet {name} so nicht: Das Logo besteht die Prüfung des GBA nicht, und die " +
                 "Header-Prüfsumme, das Byte an {at}, ist falsch.",
        noCheckLogoUnknown: "Ein GBA startet {name} so nicht: Die Header-Prüfsumme, das Byte an {at}, ist " +
                            "falsch.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "Die Seite kann das in einem eigenen Schritt selbst reparieren: tarvok weist einen Header mit " +
               "falscher Prüfsumme absichtlich ab, und dabei bleibt es. Die Kopie von {name}, die die Seite " +
               "anlegt, unterscheidet sich von der Datei nur im Byte an {at}: {calledFor}, der von tarvok " +
               "errechnete Wert, statt {found}; alle anderen Bytes und die Größe bleiben, wie sie sind.",
        offerLogoRight: "Das Logo besteht die Prüfung des GBA, also nimmt ein GBA den Header nach der Reparatur an.",
        offerLogoWrong: "Das Logo besteht die Prüfung des GBA nicht, also weist ein GBA auch die reparierte " +
                        "Kopie ab: Bereiten Sie sie danach vor, dann schreibt tarvok das Logo, den Titel und den " +
                        "Code.",
        offerLogoUnknown: "Nach der Reparatur nimmt ein GBA den Header an, sofern auch das Logo stimmt.",
        button: "Nur die Header-Prüfsumme reparieren",
        done: "Von der Seite repariert, nicht von tarvok: In dieser Kopie von {name} hat das Byte an {at} " +
              "den Wert {calledFor}, in der Datei {found}; alle anderen Bytes und die Größe sind wie in der " +
              "Datei. Die Seite zeigt die Kopie jetzt als gewählte Datei.",
        link: "{name} mit reparierter Header-Prüfsumme herunterladen",
    },
    download: {
        prepared: "Vorbereitete Datei {name} herunterladen",
        anyway: "{name} trotzdem herunterladen (Header unverändert)",
    },

    said: {
        preview: {
            nothing: "Vorbereiten würde nichts ändern.",
            filledPadded: "tarvok trägt den Logoblock, den Titel, den Spielcode und eine neue Prüfsumme ein und " +
                          "füllt die Datei mit {padByte} auf, von {from} auf {to}.",
            filledSized: "tarvok trägt den Logoblock, den Titel, den Spielcode und eine neue Prüfsumme ein und " +
                         "belässt die Größe bei {size}.",
            notGba: "{name} sieht nicht wie ein GBA-ROM aus: Ein GBA-ROM beginnt mit einem Sprung in seinen " +
                    "Code, diese Datei nicht.",
        },
        result: {
            nothing: "Es wurde nichts geschrieben, und es gibt nichts herunterzuladen.",
            untouched: "Die Datei auf Ihrem Datenträger ist unverändert.",
            filledPadded: "tarvok hat den Logoblock, den Titel, den Spielcode und eine neue Prüfsumme eingetragen " +
                          "und die Datei mit {padByte} aufgefüllt, von {from} auf {to}.",
            filledSized: "tarvok hat den Logoblock, den Titel, den Spielcode und eine neue Prüfsumme eingetragen " +
                         "und die Größe bei {size} belassen.",
            notGba: "{name} sieht nicht wie ein GBA-ROM aus: Ein GBA-ROM beginnt mit einem Sprung in seinen " +
                    "Code, diese Datei nicht.",
            preparedCopy: "Der Download enthält die vorbereitete Kopie.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Das Programm ist bei der Arbeit an {name} wegen eines internen Fehlers abgebrochen." },
            result: { headline: "Das Programm ist bei der Arbeit an {name} wegen eines internen Fehlers abgebrochen." },
            advice: "Das ist ein Fehler in tarvok, nicht in Ihrem ROM: Bitte melden Sie ihn und legen Sie das ROM " +
                    "bei.",
        },
        "page-fault": {
            preview: {
                headline: "Die Seite konnte das Programm nicht auf {name} ausführen.",
                unloadedRead: "Das Programm hat Bytes des ROMs an Offset {offset} gelesen, die die Seite nicht " +
                              "geladen hatte.",
                unloadedWrote: "Das Programm hat Bytes des ROMs an Offset {offset} geschrieben, die die Seite " +
                               "nicht geladen hatte.",
            },
            result: {
                headline: "Die Seite konnte das Programm nicht auf {name} ausführen.",
                unloadedRead: "Das Programm hat Bytes des ROMs an Offset {offset} gelesen, die die Seite nicht " +
                              "geladen hatte.",
                unloadedWrote: "Das Programm hat Bytes des ROMs an Offset {offset} geschrieben, die die Seite " +
                               "nicht geladen hatte.",
            },
            advice: "Das ist ein Fehler der Seite, nicht Ihres ROMs: Bitte melden Sie ihn.",
        },
        "too-short": {
            preview: { headline: "{name} ist zu kurz für ein ROM: Die Datei enthält {bytes}, zu wenig für " +
                                 "einen Header." },
            result: { headline: "{name} ist zu kurz für ein ROM: Die Datei enthält {bytes}, zu wenig für " +
                                "einen Header." },
            advice: "Wählen Sie das ROM, das Ihr Build erzeugt hat.",
        },
        failed: {
            preview: { headline: "tarvok würde bei {name} abbrechen: {line}." },
            result: { headline: "tarvok hat bei {name} abgebrochen: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok würde darin keinen Header finden, den es schreiben darf, und die Datei daher nur mit " +
                        "{padByte} auffüllen, von {from} auf {to}.",
                unpadded: "tarvok würde darin keinen Header finden, den es schreiben darf, und daher nichts ändern.",
                noDownload: "Die Seite wird keinen Download davon anbieten: Auffüllen allein macht aus einer Datei " +
                            "kein GBA-ROM.",
            },
            result: {
                padded: "tarvok hat darin keinen Header gefunden, den es schreiben darf, und die Datei daher nur mit " +
                        "{padByte} aufgefüllt, von {from} auf {to}.",
                unpadded: "tarvok hat darin keinen Header gefunden, den es schreiben darf, und daher nichts geändert.",
                noDownload: "Die Seite bietet keinen Download davon an: Auffüllen allein macht aus einer Datei kein " +
                            "GBA-ROM.",
            },
            advice: "Wählen Sie das ROM, das Ihr Build erzeugt hat (eine .gba-Datei).",
        },
        "left-alone": {
            preview: {
                headline: "Vorbereiten würde den Header von {name} unverändert lassen: Er besteht die Prüfung nicht, " +
                          "die tarvok vor dem Schreiben eines Headers durchführt.",
                checkByte: "Die Header-Prüfsumme an Offset {at} ist {found}, nach dem übrigen Header müsste " +
                           "sie aber {calledFor} sein.",
                padded: "tarvok würde die Datei nur mit {padByte} auffüllen, von {from} auf {to}.",
                unpadded: "tarvok würde nichts ändern.",
            },
            result: {
                headline: "Nicht vorbereitet: Der Header von {name} hat die Prüfung nicht bestanden, die tarvok " +
                          "vor dem Schreiben eines Headers durchführt, daher hat tarvok ihn so gelassen, wie er war.",
                checkByte: "Die Header-Prüfsumme an Offset {at} ist {found}, nach dem übrigen Header müsste " +
                           "sie aber {calledFor} sein.",
                padded: "tarvok hat die Datei nur mit {padByte} aufgefüllt, von {from} auf {to}.",
                unpadded: "tarvok hat nichts geändert.",
            },
            adviceRom: "Ist {name} ein gepatchtes oder übersetztes ROM, reparieren Sie unten nur seine " +
                       "Header-Prüfsumme.",
            advice: "Wenn Ihre Startdatei (crt0.s) den Header anlegt, tragen Sie dort die Prüfsumme ein, die zu ihren " +
                    "Platzhalterwerten passt: Sind 0xA0 bis 0xBC alle null, bis auf den festen Wert 0x96 an 0xB2, " +
                    "ist sie 0x51. Bauen Sie das ROM dann neu und bereiten Sie es vor.",
        },
        unchanged: {
            preview: { headline: "Nichts zu tun: {name} ist bereits vorbereitet, und Vorbereiten würde jedes Byte " +
                                 "so lassen, wie es ist." },
            result: { headline: "Nichts geändert: {name} war bereits vorbereitet, und tarvok hat jedes Byte so " +
                                "gelassen, wie es war.",
                      nothing: "Es gibt nichts herunterzuladen." },
        },
        prepared: {
            preview: { headline: "Nach dem Vorbereiten hat {name} den Titel {title} und den " +
                                 "Spielcode {code}." },
            result: { headline: "Vorbereitet: Der Download enthält {name} mit dem Titel {title} und " +
                                "dem Spielcode {code}." },
        },
        // Each warning's short phrase is a main clause with a subject of its
        // own, so that any of them may stand after "aber", alone or listed
        // with the others; none ends in an added phrase set off by a comma,
        // which would need a second comma before the list's "und".
        "prepared-but": {
            preview: {
                headline: "{name} lässt sich vorbereiten, aber {warnings}.",
                holds: "Das ROM wird den Titel {title} und den Spielcode {code} enthalten.",
                holdsEmpty: "Das ROM wird einen leeren Titel und den Spielcode {code} enthalten.",
            },
            result: {
                headline: "Vorbereitet, aber {warnings}.",
                holds: "Das ROM enthält den Titel {title} und den Spielcode {code}.",
                holdsEmpty: "Das ROM enthält einen leeren Titel und den Spielcode {code}.",
            },
        },

        unreadable: {
            headline: "Der Browser kann {name}, {size}, nicht lesen, daher kann die Seite die Datei nicht " +
                      "vorbereiten.",
            detail: "Es wurde nichts geändert, und es gibt nichts herunterzuladen.",
            advice: "Wenn die Datei nach der Auswahl geändert oder verschoben wurde, wählen Sie sie erneut aus.",
        },
        changed: {
            headline: "{name} wurde nach der Auswahl auf dem Datenträger geändert, daher hat die Seite die Datei " +
                      "nicht vorbereitet.",
            detail: "Der Browser liest sie nicht mehr so, wie sie ausgewählt wurde. Es wurde nichts geändert, und es " +
                    "gibt nichts herunterzuladen.",
            advice: "Wählen Sie sie erneut aus: Die Seite liest sie dann so, wie sie jetzt ist.",
        },
        withdrawn: {
            headline: "Der Download ist nicht mehr verfügbar: Der Browser konnte {name} nicht erneut lesen, um den " +
                      "SHA-256-Wert zu berechnen.",
            detail: "Die Datei wurde nach der Auswahl geändert oder verschoben, oder sie ist größer, als der Browser " +
                    "in den Speicher laden kann (Chromium: 2\u00A0GiB; ein GBA-ROM hat höchstens 32\u00A0MiB), daher " +
                    "würde der Download nicht das vorbereitete ROM enthalten.",
            advice: "Wählen Sie die Datei erneut aus – oder das ROM, das Ihr Build erzeugt hat.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Der Download ist nicht mehr verfügbar: {name} hat sich nach dem Vorbereiten auf dem " +
                      "Datenträger geändert, und der Browser liest die Datei nicht mehr so, wie sie war.",
            detail: "Der Download liest die Bytes der Datei vom Datenträger, er enthielte also nicht das " +
                    "vorbereitete ROM; der Browser hätte ihn wortlos abgebrochen. Es wurde nichts " +
                    "gespeichert.",
            advice: "Wählen Sie die Datei erneut aus und bereiten Sie sie so vor, wie sie jetzt ist.",
        },
        unstartable: {
            headline: "Das Programm lässt sich in diesem Browser nicht starten, daher kann die Seite kein ROM " +
                      "vorbereiten.",
            detail: "Der Browser konnte den WebAssembly-Code des Programms nicht kompilieren.",
            advice: "Verwenden Sie einen Browser, der WebAssembly ausführt, oder tarvok auf der Kommandozeile.",
        },
        folder: {
            headline: "{name} ist ein Ordner: Die Seite bereitet immer nur eine einzelne ROM-Datei vor.",
            headlineSeveral: "{names} sind Ordner: Die Seite bereitet immer nur eine einzelne ROM-Datei vor.",
            advice: "Legen Sie das ROM selbst ab oder wählen Sie es aus: die .gba-Datei, die Ihr Build erzeugt hat.",
        },
    },

    warnings: {
        titleEmpty: {
            preview: { short: "der Titel wird leer sein", long: "Der Titel wird leer sein, nur Leerzeichen.",
                       longCodeFirst: "Der Titel wird leer sein, nur Leerzeichen: CODE ist angegeben und TITLE " +
                                      "leer, und wie auf der Kommandozeile steht CODE nach TITLE, also ist der " +
                                      "angegebene TITLE der leere." },
            result: { short: "der Titel ist leer", long: "Der Titel ist leer, nur Leerzeichen.",
                      longCodeFirst: "Der Titel ist leer, nur Leerzeichen: CODE ist angegeben und TITLE leer, und " +
                                     "wie auf der Kommandozeile steht CODE nach TITLE, also ist der angegebene TITLE " +
                                     "der leere." },
            advice: "Geben Sie einen TITLE an.",
        },
        titleCut: {
            preview: { short: "TITLE wird gekürzt",
                       long: "TITLE ist länger, als der Header fasst: {cutOff} wird weggelassen." },
            result: { short: "TITLE wurde gekürzt",
                      long: "TITLE ist länger, als der Header fasst: {cutOff} wurde weggelassen." },
            advice: "Geben Sie einen kürzeren TITLE an.",
        },
        titleOtherwise: {
            preview: { short: "der Titel wird nicht dem eingegebenen TITLE entsprechen",
                       long: "Der Titel wird nicht wie eingegeben {typed} lauten." },
            result: { short: "der Titel entspricht nicht dem eingegebenen TITLE",
                      long: "Der Titel lautet nicht wie eingegeben {typed}." },
        },
        titlePadding: {
            preview: { short: "die Bytes des übernommenen Titels werden sich ändern",
                       long: "Der Titel behält seine Zeichen, aber seine Bytes ändern sich von " +
                             "{oldFieldHex} auf {fieldHex}: tarvok füllt einen Titel mit Leerzeichen " +
                             "auf, in der Datei ist er anders aufgefüllt." },
            result: { short: "die Bytes des übernommenen Titels haben sich geändert",
                      long: "Der Titel hat seine Zeichen behalten, aber seine Bytes haben sich von " +
                            "{oldFieldHex} auf {fieldHex} geändert: tarvok füllt einen Titel mit " +
                            "Leerzeichen auf, in der Datei war er anders aufgefüllt." },
        },
        titleNotAscii: {
            preview: { short: "der aus dem Dateinamen genommene Titel ist kein reines ASCII",
                       long: "Der aus dem Dateinamen genommene Titel wird nicht durchweg reines ASCII sein, " +
                             "wie es der Titel eines ROMs sein muss." },
            result: { short: "der aus dem Dateinamen genommene Titel ist kein reines ASCII",
                      long: "Der aus dem Dateinamen genommene Titel ist nicht durchweg reines ASCII, wie es " +
                            "der Titel eines ROMs sein muss." },
            advice: "Geben Sie einen TITLE an.",
        },
        titleTypedNotAscii: {
            preview: { short: "der eingegebene Titel ist kein reines ASCII",
                       long: "Der in TITLE eingegebene Titel wird nicht durchweg reines ASCII sein, wie es " +
                             "der Titel eines ROMs sein muss." },
            result: { short: "der eingegebene Titel ist kein reines ASCII",
                      long: "Der in TITLE eingegebene Titel ist nicht durchweg reines ASCII, wie es der Titel eines " +
                            "ROMs sein muss." },
            advice: "Geben Sie TITLE in reinem ASCII ein: Großbuchstaben, Ziffern und Leerzeichen.",
        },
        titleReplaced: {
            preview: { short: "der bisherige Titel {oldTitle} wird ersetzt",
                       long: "{name} enthält den Titel {oldTitle}: Bei leerem TITLE schreibt Vorbereiten an " +
                             "seine Stelle den aus dem Dateinamen genommenen Titel." },
            result: { short: "der bisherige Titel {oldTitle} wurde ersetzt",
                      long: "{name} enthielt den Titel {oldTitle}: Bei leerem TITLE hat tarvok an seine " +
                            "Stelle den aus dem Dateinamen genommenen Titel geschrieben." },
            advice: "Um {oldTitle} zu behalten, geben Sie ihn in TITLE ein.",
        },
        codeNotLetters: {
            preview: { short: "der Spielcode wird statt aus vier Buchstaben aus den Bytes {codeHex} bestehen",
                       longFromCode: "Der Spielcode wird aus den Bytes {codeHex} von CODE {typedCode} bestehen: " +
                                     "Ein Spielcode hat vier Großbuchstaben, dieser nicht.",
                       longFromTitle: "Der Spielcode wird aus den Bytes {codeHex} bestehen, den ersten Bytes des " +
                                      "Titels: Ein Spielcode hat vier Großbuchstaben, dieser nicht." },
            result: { short: "der Spielcode besteht statt aus vier Buchstaben aus den Bytes {codeHex}",
                      longFromCode: "Der Spielcode besteht aus den Bytes {codeHex} von CODE {typedCode}: Ein " +
                                    "Spielcode hat vier Großbuchstaben, dieser nicht.",
                      longFromTitle: "Der Spielcode besteht aus den Bytes {codeHex}, den ersten Bytes des Titels: " +
                                     "Ein Spielcode hat vier Großbuchstaben, dieser nicht." },
            advice: "Geben Sie in CODE vier Buchstaben an.",
        },
        codeReplaced: {
            preview: { short: "der bisherige Spielcode {oldCode} wird ersetzt",
                       long: "{name} enthält den Spielcode {oldCode}: Bei leerem CODE schreibt Vorbereiten an " +
                             "seine Stelle den aus dem Titel genommenen Spielcode {code}." },
            result: { short: "der bisherige Spielcode {oldCode} wurde ersetzt",
                      long: "{name} enthielt den Spielcode {oldCode}: Bei leerem CODE hat tarvok an seine Stelle " +
                            "den aus dem Titel genommenen Spielcode {code} geschrieben." },
            advice: "Um {oldCode} zu behalten, geben Sie ihn in CODE ein.",
            adviceNoTitle: "Um {oldCode} zu behalten, geben Sie ihn in CODE ein und den Titel in TITLE: Wie auf der " +
                           "Kommandozeile steht CODE nach TITLE.",
        },
    },

    // The header as a table, which must fit a phone's 375 pixels beside
    // values in monospace: a soft hyphen (U+00AD) lets a long word of a
    // heading or a cell break between its parts, where nothing else may.
    header: {
        caption: "Der Header von {name}",
        field: "Feld",
        preview: { before: "In der Datei", after: "Nach dem Vor\u00ADbereiten" },
        result: { before: "Vorher in der Datei", after: "Im Download" },
        rows: { title: "Titel", code: "Spielcode", maker: "Hersteller\u00ADcode", version: "Version", logo: "Logo",
                check: "Prüfsumme" },
        blank: { zeros: "leer, nur 0x00", spaces: "leer, nur Leer\u00ADzeichen", mixed: "leer: die Bytes {bytes}" },
        padded: { zeros: "{text}, auf\u00ADgefüllt mit 0x00", spaces: "{text}, auf\u00ADgefüllt mit Leer\u00ADzeichen",
                  mixed: "{text}, auf\u00ADgefüllt mit den Bytes {bytes}" },
        unknown: "unbekannt",
        logoRight: "richtig",
        logoWrong: "nicht das vom GBA erwartete",
        checkRight: "{byte}, richtig",
        checkWrong: "{byte}: laut Programm {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Prüfsummen der ausgewählten Datei {name}",
        download: "Prüfsummen des Downloads",
        pending: "wird berechnet…",
        unread: "Die Prüfsummen von {name} wurden nicht berechnet: Der Browser konnte die Datei nicht lesen.",
    },

    fileButton: "Datei auswählen…",
};
