// The page's words in Spanish: every sentence and label of en.js, with the
// same keys and placeholders, each sentence written anew for Spanish readers
// on both sides of the Atlantic (tú, the preterite, "archivo"). The terms,
// as the Spanish ROM hacking and translation scene writes them, the same
// throughout:
//   la ROM     the file, a build's as much as a dump's; "imagen de cartucho"
//              is a literal nobody there writes. "archivo ROM".
//   la cabecera  the header, as guides to "parchear" a ROM say it.
//   el checksum (de la cabecera)  the header checksum, the English word the
//              scene uses; "byte de control" is a calque of "check byte".
//   el offset  a place in the file, as a hex editor shows it ("el byte del
//              offset 0xBD"), as the scene's guides write it.
//   bloque del logo, título, código del juego, relleno and rellenar (the
//              padding with {padByte}), descarga; la GBA, the console.
// The button is Preparar, and a sentence that names it writes it with its
// capital. A number and its unit (bytes, KiB) are held together by a
// no-break space (U+00A0), as Spanish typography has them. The program's
// lines, TITLE and CODE, file names, bytes and hexadecimal values stay as
// they are.

export default {
    // Spanish quotation marks, and a space between two sentences.
    quote: "\u00AB{text}\u00BB",
    join: " ",
    // Intl.PluralRules("es"): "one" is 1 alone; "many" the round millions,
    // which take "de" only when written in words ("un millón de bytes"), not
    // after digits, as Intl's own unit names have it: the same as "other".
    counted: {
        size: { one: "{count}\u00A0byte ({hex})", many: "{count}\u00A0bytes ({hex})",
                other: "{count}\u00A0bytes ({hex})" },
        bytes: { one: "{count}\u00A0byte", many: "{count}\u00A0bytes", other: "{count}\u00A0bytes" },
        files: { one: "un archivo", many: "{count} archivos", other: "{count} archivos" },
        folders: { one: "una carpeta", many: "{count} carpetas", other: "{count} carpetas" },
    },

    page: {
        title: "tarvok: preparar una ROM de GBA",
        language: "Idioma",
        intro: "Prepara una ROM de Game Boy Advance, recién compilada o que parcheaste " +
               "o tradujiste: escribe en la cabecera el bloque del logo, el título del juego, el código del " +
               "juego y el checksum de la cabecera, y rellena la ROM hasta un múltiplo de 64\u00A0KiB, " +
               "como lo exigen la GBA y los emuladores. Esta página ejecuta el mismo programa que la " +
               "herramienta de línea de comandos. En cuanto eliges una ROM, te dice si una GBA la arranca " +
               "tal como está y lo que hará el programa; también puede arreglar un checksum de la cabecera " +
               "que un parche estropeó, cambiando solo ese byte.",
        privacyLead: "Tu ROM nunca sale de este equipo:",
        privacy: "el programa se ejecuta aquí, en el navegador, sobre una copia de los primeros bytes del archivo, " +
                 "y la página tiene bloqueada toda conexión de red. El archivo de tu disco nunca se " +
                 "modifica: la ROM preparada es una descarga, formada por esos bytes tal como los dejó el " +
                 "programa y por el resto del archivo tal como está en el disco.",
        file: "Archivo ROM",
        fieldsHelp: "TITLE o CODE vacío: no se pasa al programa. El programa toma entonces el título del nombre del " +
                    "archivo, y el código, del título. Como en una línea de comandos, CODE va después de TITLE: si " +
                    "indicas CODE y dejas TITLE vacío, el título queda vacío.",
        prepare: "Preparar",
        keep: "Conservar el título y el código actuales",
        preparing: "Preparando…",
        browserSaid: "Mensajes del navegador",
        printed: "Salida del programa",
    },
    choice: {
        none: "Elige la ROM que generó tu compilación o arrástrala a cualquier parte de esta página.",
        reading: "Leyendo el comienzo de {name}, {size}.",
        chosen: "Archivo elegido: {name}, {size}.",
        droppedFiles: "Arrastraste {files}; la página prepara solo uno y eligió {name}.",
        droppedMixed: "Arrastraste {folders} y {files}; la página prepara solo un archivo ROM y eligió " +
                      "{name}.",
    },
    run: {
        command: "La página ejecutó: {command}",
        status: "Terminó con el código de salida {status}.",
        statusShell: "Terminó con el código de salida {status}, que un shell muestra como {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "El título de la cabecera está vacío, y un TITLE vacío no se pasa al programa: el programa tomaría el " +
               "título del nombre del archivo. TITLE y CODE se quedan como estaban.",
        untypable: "La cabecera tiene el byte {byte} en el offset {at}, que no se puede escribir en TITLE ni " +
                   "en CODE, así que ambos se quedan como estaban.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Una GBA acepta la cabecera de {name}: su logo es el que comprueba la GBA y el checksum de " +
                 "su cabecera es correcto.",
        overSize: "Con {size}, supera los 32\u00A0MiB que una GBA reserva al cartucho.",
        starts: "Una GBA arranca {name} tal como está: su logo es el que comprueba la GBA y el checksum de su " +
                "cabecera es correcto.",
        noLogo: "Una GBA no arranca {name} tal como está: su logo no es el que comprueba la GBA, aunque el " +
                "checksum de su cabecera es correcto.",
        noCheck: "Una GBA no arranca {name} tal como está: el checksum de su cabecera, el byte del offset {at}, es " +
                 "incorrecto, aunque su logo es el que comprueba la GBA.",
        neither: "Una GBA no arranca {name} tal como está: su logo no es el que comprueba la GBA, y el " +
                 "checksum de su cabecera, el byte del offset {at}, es incorrecto.",
        noCheckLogoUnknown: "Una GBA no arranca {name} tal como está: el checksum de su cabecera, el byte del " +
                            "offset {at}, es incorrecto.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "La página puede arreglarlo por su cuenta, en un paso aparte: tarvok rechaza a propósito una " +
               "cabecera con el checksum incorrecto, y lo sigue haciendo. La copia de {name} que hace la " +
               "página solo se diferencia del archivo en el byte del offset {at}: {calledFor}, el valor que " +
               "calculó tarvok, en lugar de {found}; todos los demás bytes, y el tamaño, se quedan como están.",
        offerLogoRight: "Su logo es el que comprueba la GBA, así que, una vez arreglada, la GBA acepta la cabecera.",
        offerLogoWrong: "Su logo no es el que comprueba la GBA, así que la GBA seguirá rechazando la copia " +
                        "arreglada: si después la preparas, tarvok escribirá el logo, el título y el código.",
        offerLogoUnknown: "Una vez arreglada, la GBA acepta la cabecera si su logo también es correcto.",
        button: "Arreglar solo el checksum de la cabecera",
        done: "Arreglado por la página, no por tarvok: en esta copia de {name}, el byte del offset {at} es " +
              "{calledFor}, donde el archivo tiene {found}; todos los demás bytes, y el tamaño, son como en " +
              "el archivo. Ahora la página muestra la copia como el archivo elegido.",
        link: "Descargar {name} con el checksum de la cabecera arreglado",
    },
    download: {
        prepared: "Descargar {name} preparado",
        anyway: "Descargar {name} de todos modos (cabecera sin cambios)",
    },

    said: {
        preview: {
            nothing: "Preparar no cambiaría nada.",
            filledPadded: "tarvok escribe el bloque del logo, el título, el código del juego y un checksum " +
                          "nuevo, y rellena el archivo con {padByte}, de {from} a {to}.",
            filledSized: "tarvok escribe el bloque del logo, el título, el código del juego y un checksum " +
                         "nuevo, y deja el tamaño como está, en {size}.",
            notGba: "{name} no parece una ROM de GBA: una ROM de GBA empieza con un salto a su código, y " +
                    "este archivo no.",
        },
        result: {
            nothing: "No se escribió nada y no hay nada que descargar.",
            untouched: "El archivo de tu disco no ha cambiado.",
            filledPadded: "tarvok escribió el bloque del logo, el título, el código del juego y un checksum " +
                          "nuevo, y rellenó el archivo con {padByte}, de {from} a {to}.",
            filledSized: "tarvok escribió el bloque del logo, el título, el código del juego y un checksum " +
                         "nuevo, y dejó el tamaño como estaba, en {size}.",
            notGba: "{name} no parece una ROM de GBA: una ROM de GBA empieza con un salto a su código, y " +
                    "este archivo no.",
            preparedCopy: "La descarga contiene la copia preparada.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "El programa se detuvo por un fallo interno mientras procesaba {name}." },
            result: { headline: "El programa se detuvo por un fallo interno mientras procesaba {name}." },
            advice: "Es un fallo de tarvok, no de tu ROM: por favor, comunícalo y adjunta la ROM.",
        },
        "page-fault": {
            preview: {
                headline: "La página no pudo ejecutar el programa con {name}.",
                unloadedRead: "El programa leyó bytes de la ROM que la página no había cargado, en el offset " +
                              "{offset}.",
                unloadedWrote: "El programa escribió bytes de la ROM que la página no había cargado, en el " +
                               "offset {offset}.",
            },
            result: {
                headline: "La página no pudo ejecutar el programa con {name}.",
                unloadedRead: "El programa leyó bytes de la ROM que la página no había cargado, en el offset " +
                              "{offset}.",
                unloadedWrote: "El programa escribió bytes de la ROM que la página no había cargado, en el " +
                               "offset {offset}.",
            },
            advice: "Es un fallo de la página, no de tu ROM: por favor, comunícalo.",
        },
        "too-short": {
            preview: { headline: "{name} es demasiado corto para ser una ROM: contiene {bytes}, menos " +
                                 "de los que ocupa una cabecera." },
            result: { headline: "{name} es demasiado corto para ser una ROM: contiene {bytes}, menos " +
                                "de los que ocupa una cabecera." },
            advice: "Elige la ROM que generó tu compilación.",
        },
        failed: {
            preview: { headline: "tarvok se detendría al procesar {name}: {line}." },
            result: { headline: "tarvok se detuvo al procesar {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok no encontraría en él ninguna cabecera que pudiera escribir, así que solo lo " +
                        "rellenaría con {padByte}, de {from} a {to}.",
                unpadded: "tarvok no encontraría en él ninguna cabecera que pudiera escribir, así que no cambiaría " +
                          "nada.",
                noDownload: "La página no ofrecerá descargarlo: el relleno por sí solo no convierte un archivo en " +
                            "una ROM de GBA.",
            },
            result: {
                padded: "tarvok no encontró en él ninguna cabecera que pudiera escribir, así que solo lo rellenó " +
                        "con {padByte}, de {from} a {to}.",
                unpadded: "tarvok no encontró en él ninguna cabecera que pudiera escribir, así que no cambió nada.",
                noDownload: "La página no ofrece descargarlo: el relleno por sí solo no convierte un archivo en una " +
                            "ROM de GBA.",
            },
            advice: "Elige la ROM que generó tu compilación (un archivo .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Preparar dejaría intacta la cabecera de {name}: no supera la comprobación que tarvok " +
                          "hace antes de escribir una.",
                checkByte: "El checksum de la cabecera, en el offset {at}, es {found}, cuando según el resto de la " +
                           "cabecera debería ser {calledFor}.",
                padded: "tarvok solo lo rellenaría con {padByte}, de {from} a {to}.",
                unpadded: "tarvok no cambiaría nada.",
            },
            result: {
                headline: "Sin preparar: la cabecera de {name} no superó la comprobación que tarvok hace antes de " +
                          "escribir una, así que tarvok la dejó como estaba.",
                checkByte: "El checksum de la cabecera, en el offset {at}, es {found}, cuando según el resto de la " +
                           "cabecera debería ser {calledFor}.",
                padded: "tarvok solo lo rellenó con {padByte}, de {from} a {to}.",
                unpadded: "tarvok no cambió nada.",
            },
            adviceRom: "Si {name} es una ROM parcheada o traducida, arregla solo el checksum de su cabecera, " +
                       "aquí abajo.",
            advice: "Si tu archivo de arranque (crt0.s) define la cabecera, dale el checksum que corresponde " +
                    "a sus valores provisionales: con los bytes de 0xA0 a 0xBC a cero, salvo el valor fijo 0x96 en " +
                    "el offset 0xB2, es 0x51. Después vuelve a compilar la ROM y prepárala.",
        },
        unchanged: {
            preview: { headline: "Nada que hacer: {name} ya está preparado, y Preparar no cambiaría ningún byte." },
            result: { headline: "No cambió nada: {name} ya estaba preparado, y tarvok no tocó ningún byte.",
                      nothing: "No hay nada que descargar." },
        },
        prepared: {
            preview: { headline: "Con Preparar, {name} tendrá el título {title} y el código " +
                                 "del juego {code}." },
            result: { headline: "Preparado: la descarga contiene {name} con el título " +
                                "{title} y el código del juego {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "Preparar dejará listo {name}, pero {warnings}.",
                holds: "La ROM tendrá el título {title} y el código del juego {code}.",
                holdsEmpty: "La ROM tendrá un título vacío y el código del juego {code}.",
            },
            result: {
                headline: "Preparado, pero {warnings}.",
                holds: "La ROM tiene el título {title} y el código del juego {code}.",
                holdsEmpty: "La ROM tiene un título vacío y el código del juego {code}.",
            },
        },

        unreadable: {
            headline: "El navegador no puede leer {name}, {size}, así que la página no puede prepararlo.",
            detail: "No se cambió nada y no hay nada que descargar.",
            advice: "Si el archivo cambió o se movió después de que lo eligieras, vuelve a elegirlo.",
        },
        changed: {
            headline: "{name} cambió en el disco después de que lo eligieras, así que la página no lo preparó.",
            detail: "El navegador ya no lo lee tal como era cuando lo elegiste. No se cambió nada y no hay nada que " +
                    "descargar.",
            advice: "Vuelve a elegirlo: la página lo leerá entonces tal como está ahora.",
        },
        withdrawn: {
            headline: "La descarga ya no está disponible: el navegador no pudo volver a leer {name} para calcular su SHA-256.",
            detail: "El archivo cambió o se movió después de que lo eligieras, o es más grande de lo que el " +
                    "navegador carga en memoria (Chromium: 2\u00A0GiB; una ROM de GBA ocupa como mucho " +
                    "32\u00A0MiB), así que la descarga no contendría la ROM preparada.",
            advice: "Vuelve a elegir el archivo, o elige la ROM que generó tu compilación.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "La descarga ya no está disponible: {name} cambió en el disco después de " +
                      "Preparar y el navegador no lo lee como estaba.",
            detail: "La descarga toma los bytes del archivo del disco, así que no contendría la ROM " +
                    "preparada; el navegador la habría cancelado sin avisar. No se guardó nada.",
            advice: "Vuelve a elegir el archivo y prepáralo tal como está ahora.",
        },
        unstartable: {
            headline: "El programa no puede iniciarse en este navegador, así que la página no puede preparar ninguna " +
                      "ROM.",
            detail: "El navegador no pudo compilar el WebAssembly del programa.",
            advice: "Usa un navegador que ejecute WebAssembly, o tarvok en la línea de comandos.",
        },
        folder: {
            headline: "{name} es una carpeta: la página prepara un solo archivo ROM a la vez.",
            headlineSeveral: "{names} son carpetas: la página prepara un solo archivo ROM a la vez.",
            advice: "Arrastra o elige la ROM en sí, el archivo .gba que generó tu compilación.",
        },
    },

    // Each short phrase follows "pero" in a headline, and Intl.ListFormat
    // joins them with "y": each names its own subject (or is impersonal,
    // with "se"), since a verb without one takes the subject of the phrase
    // before it ("TITLE se recortará y sustituirá..." has TITLE replace the
    // code), and holds no comma, which would stand unclosed before the "y".
    warnings: {
        titleEmpty: {
            preview: { short: "el título quedará vacío", long: "El título quedará vacío, solo espacios.",
                       longCodeFirst: "El título quedará vacío, solo espacios: CODE está indicado y TITLE está " +
                                      "vacío, y, como en una línea de comandos, CODE va después de TITLE, así que " +
                                      "el TITLE que se pasa es el vacío." },
            result: { short: "el título está vacío", long: "El título está vacío, solo espacios.",
                      longCodeFirst: "El título está vacío, solo espacios: CODE estaba indicado y TITLE estaba " +
                                     "vacío, y, como en una línea de comandos, CODE va después de TITLE, así que el " +
                                     "TITLE que se pasó fue el vacío." },
            advice: "Indica un TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE se recortará",
                       long: "TITLE es más largo de lo que admite la cabecera: {cutOff} se quedará fuera." },
            result: { short: "TITLE se recortó",
                      long: "TITLE es más largo de lo que admite la cabecera: {cutOff} se quedó fuera." },
            advice: "Indica un TITLE más corto.",
        },
        titleOtherwise: {
            preview: { short: "el título no quedará tal como lo escribiste en TITLE",
                       long: "El título no quedará tal como lo escribiste: {typed}." },
            result: { short: "el título no quedó tal como lo escribiste en TITLE",
                      long: "El título no quedó tal como lo escribiste: {typed}." },
        },
        titlePadding: {
            preview: { short: "los bytes del título conservado cambiarán",
                       long: "El título conserva sus caracteres, pero sus bytes pasan de " +
                             "{oldFieldHex} a {fieldHex}: tarvok rellena el título con espacios, y el " +
                             "archivo lo rellena de otra manera." },
            result: { short: "los bytes del título conservado cambiaron",
                      long: "El título conservó sus caracteres, pero sus bytes pasaron de " +
                            "{oldFieldHex} a {fieldHex}: tarvok rellena el título con espacios, y el " +
                            "archivo lo rellenaba de otra manera." },
        },
        titleNotAscii: {
            preview: { short: "el título tomado del nombre del archivo no es ASCII puro",
                       long: "El título, tomado del nombre del archivo, no será ASCII puro, como debe serlo " +
                             "el título de una ROM." },
            result: { short: "el título tomado del nombre del archivo no es ASCII puro",
                      long: "El título, tomado del nombre del archivo, no es ASCII puro, como debe serlo " +
                            "el título de una ROM." },
            advice: "Indica un TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "el título escrito no es ASCII puro",
                       long: "El título escrito en TITLE no será ASCII puro, como debe serlo el título " +
                             "de una ROM." },
            result: { short: "el título escrito no es ASCII puro",
                      long: "El título escrito en TITLE no es ASCII puro, como debe serlo el título de " +
                            "una ROM." },
            advice: "Escribe TITLE en ASCII puro: mayúsculas, cifras y espacios.",
        },
        titleReplaced: {
            preview: { short: "se sustituirá el título {oldTitle} que hay en el archivo",
                       long: "{name} contiene el título {oldTitle}: con TITLE vacío, Preparar escribe en su " +
                             "lugar el título tomado del nombre del archivo." },
            result: { short: "se sustituyó el título {oldTitle} que había en el archivo",
                      long: "{name} contenía el título {oldTitle}: con TITLE vacío, tarvok escribió en su " +
                            "lugar el título tomado del nombre del archivo." },
            advice: "Para conservar {oldTitle}, escríbelo en TITLE.",
        },
        codeNotLetters: {
            preview: { short: "el código del juego no serán cuatro letras sino los bytes {codeHex}",
                       longFromCode: "El código del juego serán los bytes {codeHex}, tomados de CODE {typedCode}: " +
                                     "no son cuatro letras mayúsculas, como exige un código de juego.",
                       longFromTitle: "El código del juego serán los bytes {codeHex}, tomados de los primeros bytes " +
                                      "del título: no son cuatro letras mayúsculas, como exige un código de " +
                                      "juego." },
            result: { short: "el código del juego no son cuatro letras sino los bytes {codeHex}",
                      longFromCode: "El código del juego son los bytes {codeHex}, tomados de CODE {typedCode}: no " +
                                    "son cuatro letras mayúsculas, como exige un código de juego.",
                      longFromTitle: "El código del juego son los bytes {codeHex}, tomados de los primeros bytes " +
                                     "del título: no son cuatro letras mayúsculas, como exige un código de " +
                                     "juego." },
            advice: "Escribe cuatro letras en CODE.",
        },
        codeReplaced: {
            preview: { short: "se sustituirá el código del juego {oldCode} que hay en el archivo",
                       long: "{name} contiene el código del juego {oldCode}: con CODE vacío, Preparar escribe en su " +
                             "lugar el código tomado del título, {code}." },
            result: { short: "se sustituyó el código del juego {oldCode} que había en el archivo",
                      long: "{name} contenía el código del juego {oldCode}: con CODE vacío, tarvok escribió en su " +
                            "lugar el código tomado del título, {code}." },
            advice: "Para conservar {oldCode}, escríbelo en CODE.",
            adviceNoTitle: "Para conservar {oldCode}, escríbelo en CODE, y el título en TITLE: como en una línea de " +
                           "comandos, CODE va después de TITLE.",
        },
    },

    header: {
        caption: "Cabecera de {name}",
        field: "Campo",
        preview: { before: "En el archivo", after: "Tras Preparar" },
        result: { before: "En el archivo, antes", after: "En la descarga" },
        rows: { title: "Título", code: "Código del juego", maker: "Código del fabricante", version: "Versión",
                logo: "Logo", check: "Checksum" },
        blank: { zeros: "vacío, todo 0x00", spaces: "vacío, todo espacios", mixed: "vacío: los bytes {bytes}" },
        padded: { zeros: "{text}, rellenado con 0x00", spaces: "{text}, rellenado con espacios",
                  mixed: "{text}, rellenado con los bytes {bytes}" },
        unknown: "desconocido",
        logoRight: "correcto",
        logoWrong: "no es el que comprueba la GBA",
        checkRight: "{byte}, correcto",
        checkWrong: "{byte}: el programa dice {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksums de {name} (archivo elegido)",
        download: "Checksums de la descarga",
        pending: "calculando…",
        unread: "Los checksums de {name} no se calcularon: el navegador no pudo leer el archivo.",
    },

    fileButton: "Seleccionar archivo…",
};
