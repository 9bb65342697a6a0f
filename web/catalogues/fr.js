// The page's words in French: en.js's sentences written anew, key for key,
// with the same placeholders (en.js's header says what each is filled with).
// The terms, as French ROM hacking and translation sites write them, one
// for each thing throughout:
//   la ROM       the file, a build's as much as a dump's ("fichier ROM");
//                "image de cartouche" is a literal nobody there writes.
//   l’en-tête    the header.
//   le checksum (de l’en-tête)  the header checksum, the English word the
//                scene uses; "octet de contrôle" is a calque of "check byte".
//   l’offset     a place in the file, as a hex editor shows it.
//   le bloc du logo, le titre, le code du jeu, compléter (the padding),
//                patcher, une ROM patchée; une GBA, the console, "la
//                console" where a sentence names it a second time.
// French typography: « » with a narrow no-break space (U+202F) inside, and
// one before ; : ! ?; a no-break space (U+00A0) between a number and its
// unit, so that a line never breaks between them; ’ as the apostrophe. Kio,
// Mio and Gio are the French forms of KiB, MiB and GiB. "Préparer" is the
// label of the page's button, named as the one who acts, as English names
// Prepare.

export default {
    quote: "«\u202F{text}\u202F»",
    join: " ",
    // French's "one" holds 0 and 1 (and 1.5), so its forms say {count};
    // "many" holds the round millions, which in words take "de" (un million
    // d’octets) but in digits are written as "other" is: 1 000 000 octets,
    // as Intl's own unit names write them.
    counted: {
        size: { one: "{count}\u00A0octet ({hex})", many: "{count}\u00A0octets ({hex})",
                other: "{count}\u00A0octets ({hex})" },
        bytes: { one: "{count}\u00A0octet", many: "{count}\u00A0octets", other: "{count}\u00A0octets" },
        files: { one: "{count}\u00A0fichier", many: "{count}\u00A0fichiers", other: "{count}\u00A0fichiers" },
        folders: { one: "{count}\u00A0dossier", many: "{count}\u00A0dossiers", other: "{count}\u00A0dossiers" },
    },

    page: {
        title: "tarvok\u202F: préparer une ROM GBA",
        language: "Langue",
        intro: "Prépare une ROM Game Boy Advance, fraîchement compilée ou que vous " +
               "avez patchée ou traduite\u202F: l’outil écrit dans l’en-tête le bloc du logo, le titre du " +
               "jeu, le code du jeu et le checksum de l’en-tête, et complète la ROM jusqu’à un multiple de " +
               "64\u00A0Kio, comme l’exigent une GBA et un émulateur. Cette page exécute le même programme " +
               "que l’outil en ligne de commande. Dès que vous choisissez une ROM, la page indique si une GBA " +
               "la démarre telle quelle et ce que fera le programme\u202F; elle peut aussi corriger un " +
               "checksum d’en-tête qu’un patch a cassé, en ne changeant que cet octet.",
        privacyLead: "Votre ROM ne quitte jamais cet ordinateur\u202F:",
        privacy: "le programme s’exécute ici, dans le navigateur, sur une copie des premiers octets du fichier, et " +
                 "la page est configurée pour n’envoyer aucune requête réseau. Le fichier sur votre disque n’est jamais modifié\u202F: " +
                 "la ROM préparée est proposée en téléchargement, composée de ces octets tels que le programme les " +
                 "a laissés et du reste du fichier tel qu’il est sur le disque.",
        file: "Fichier ROM",
        fieldsHelp: "TITLE ou CODE vide\u202F: considéré comme non fourni. Le programme tire alors le titre du nom " +
                    "du fichier, et le code du titre. Comme sur une ligne de commande, un CODE vient après un " +
                    "TITLE\u202F: si CODE est fourni et TITLE vide, le titre est vide.",
        prepare: "Préparer",
        keep: "Garder le titre et le code tels quels",
        preparing: "Préparation…",
        browserSaid: "Messages du navigateur",
        printed: "Sortie du programme",
    },
    choice: {
        none: "Choisissez la ROM produite par votre compilation, ou déposez-la n’importe où sur cette page.",
        reading: "Lecture du début de {name}, {size}.",
        chosen: "Fichier choisi\u202F: {name}, {size}.",
        droppedFiles: "Vous avez déposé {files}\u202F; la page n’en prépare qu’un, et a retenu {name}.",
        droppedMixed: "Vous avez déposé {folders} et {files}\u202F; la page ne prépare qu’un seul fichier ROM, " +
                      "et a retenu {name}.",
    },
    run: {
        command: "La page a exécuté\u202F: {command}",
        status: "Le programme s’est terminé avec le code de sortie {status}.",
        statusShell: "Le programme s’est terminé avec le code de sortie {status}, qu’un shell affiche sous la " +
                     "forme {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "Le titre de l’en-tête est vide, et un TITLE vide est considéré comme non fourni\u202F: le programme " +
               "tirerait le titre du nom du fichier. TITLE et CODE restent tels qu’ils étaient.",
        untypable: "L’en-tête contient l’octet {byte} à l’offset {at}, qu’on ne peut saisir ni dans TITLE ni dans CODE\u202F; les " +
                   "deux restent donc tels qu’ils étaient.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Une GBA accepte l’en-tête de {name}\u202F: son logo est celui que vérifie la console, et le " +
                 "checksum de son en-tête est correct.",
        overSize: "Avec ses {size}, le fichier dépasse l’espace de 32\u00A0Mio qu’une GBA réserve à la cartouche.",
        starts: "Une GBA démarre {name} tel quel\u202F: son logo est celui que vérifie la console, et le " +
                "checksum de son en-tête est correct.",
        noLogo: "Une GBA ne démarre pas {name} tel quel\u202F: son logo n’est pas celui que vérifie la console, " +
                "même si le checksum de son en-tête est correct.",
        noCheck: "Une GBA ne démarre pas {name} tel quel\u202F: le checksum de son en-tête, l’octet à {at}, " +
                 "est faux, même si son logo est celui que vérifie la console.",
        neither: "Une GBA ne démarre pas {name} tel quel\u202F: son logo n’est pas celui que vérifie la console, " +
                 "et le checksum de son en-tête, l’octet à {at}, est faux.",
        noCheckLogoUnknown: "Une GBA ne démarre pas {name} tel quel\u202F: le checksum de son en-tête, " +
                            "l’octet à {at}, est faux.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "La page peut corriger cela elle-même, dans une étape à part\u202F: tarvok refuse volontairement " +
               "tout en-tête dont le checksum est faux, et continuera de le faire. La copie de {name} que fait la " +
               "page ne diffère du fichier que par l’octet à {at}\u202F: {calledFor}, la valeur calculée par " +
               "tarvok, au lieu de {found}\u202F; tous les autres octets, et la taille, restent tels quels.",
        offerLogoRight: "Son logo est celui que vérifie une GBA, qui acceptera donc l’en-tête une fois corrigé.",
        offerLogoWrong: "Son logo n’est pas celui que vérifie une GBA, qui refusera donc la copie corrigée " +
                        "elle aussi\u202F: préparez-la ensuite, et tarvok écrira le logo, le titre et le code.",
        offerLogoUnknown: "Une fois corrigé, l’en-tête est accepté par une GBA si son logo est correct lui aussi.",
        button: "Corriger seulement le checksum de l’en-tête",
        done: "Corrigé par la page, non par tarvok\u202F: dans cette copie de {name}, l’octet à {at} vaut " +
              "{calledFor} là où le fichier contient {found}\u202F; tous les autres octets, et la taille, " +
              "sont ceux du fichier. La page affiche désormais la copie comme fichier choisi.",
        link: "Télécharger {name} avec le checksum de l’en-tête corrigé",
    },
    download: {
        prepared: "Télécharger {name} préparé",
        anyway: "Télécharger {name} quand même (en-tête inchangé)",
    },

    said: {
        preview: {
            nothing: "Préparer ne changerait rien.",
            filledPadded: "tarvok écrit le bloc du logo, le titre, le code du jeu et un nouveau checksum, " +
                          "et complète le fichier avec des {padByte}, de {from} à {to}.",
            filledSized: "tarvok écrit le bloc du logo, le titre, le code du jeu et un nouveau checksum, " +
                         "et laisse la taille inchangée, à {size}.",
            notGba: "{name} ne ressemble pas à une ROM GBA\u202F: une ROM GBA commence par un saut vers son " +
                    "code, ce que ce fichier ne fait pas.",
        },
        result: {
            nothing: "Rien n’a été écrit, et il n’y a rien à télécharger.",
            untouched: "Le fichier sur votre disque est inchangé.",
            filledPadded: "tarvok a écrit le bloc du logo, le titre, le code du jeu et un nouveau " +
                          "checksum, et a complété le fichier avec des {padByte}, de {from} à {to}.",
            filledSized: "tarvok a écrit le bloc du logo, le titre, le code du jeu et un nouveau checksum, " +
                         "et a laissé la taille inchangée, à {size}.",
            notGba: "{name} ne ressemble pas à une ROM GBA\u202F: une ROM GBA commence par un saut vers son " +
                    "code, ce que ce fichier ne fait pas.",
            preparedCopy: "Le téléchargement contient la copie préparée.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Le programme s’est arrêté sur une erreur interne pendant qu’il traitait {name}." },
            result: { headline: "Le programme s’est arrêté sur une erreur interne pendant qu’il traitait {name}." },
            advice: "C’est une erreur de tarvok, pas de votre ROM\u202F: signalez-la, en joignant la ROM.",
        },
        "page-fault": {
            preview: {
                headline: "La page n’a pas pu exécuter le programme sur {name}.",
                unloadedRead: "Le programme a lu des octets de la ROM que la page n’avait pas chargés, à " +
                              "l’offset {offset}.",
                unloadedWrote: "Le programme a écrit des octets de la ROM que la page n’avait pas chargés, à " +
                               "l’offset {offset}.",
            },
            result: {
                headline: "La page n’a pas pu exécuter le programme sur {name}.",
                unloadedRead: "Le programme a lu des octets de la ROM que la page n’avait pas chargés, à " +
                              "l’offset {offset}.",
                unloadedWrote: "Le programme a écrit des octets de la ROM que la page n’avait pas chargés, à " +
                               "l’offset {offset}.",
            },
            advice: "C’est une erreur de la page, pas de votre ROM\u202F: signalez-la.",
        },
        "too-short": {
            preview: { headline: "{name} est trop court pour être une ROM\u202F: il contient " +
                                 "{bytes}, trop peu pour un en-tête." },
            result: { headline: "{name} est trop court pour être une ROM\u202F: il contient " +
                                "{bytes}, trop peu pour un en-tête." },
            advice: "Choisissez la ROM produite par votre compilation.",
        },
        failed: {
            preview: { headline: "tarvok s’arrêterait sur {name}\u202F: {line}." },
            result: { headline: "tarvok s’est arrêté sur {name}\u202F: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok n’y trouverait aucun en-tête qu’il s’autorise à écrire, et se contenterait donc de " +
                        "compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok n’y trouverait aucun en-tête qu’il s’autorise à écrire, et ne changerait donc " +
                          "rien.",
                noDownload: "La page ne proposera pas de le télécharger\u202F: un simple remplissage ne fait pas " +
                            "d’un fichier une ROM GBA.",
            },
            result: {
                padded: "tarvok n’y a trouvé aucun en-tête qu’il s’autorise à écrire, et s’est donc contenté de " +
                        "compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok n’y a trouvé aucun en-tête qu’il s’autorise à écrire, et n’a donc rien changé.",
                noDownload: "La page ne propose pas de le télécharger\u202F: un simple remplissage ne fait pas d’un " +
                            "fichier une ROM GBA.",
            },
            advice: "Choisissez la ROM produite par votre compilation (un fichier .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Préparer laisserait tel quel l’en-tête du fichier {name}\u202F: il ne passe pas la " +
                          "vérification que tarvok effectue avant d’en écrire un.",
                checkByte: "Le checksum de l’en-tête, à l’offset {at}, vaut {found}, alors que, d’après le reste de " +
                           "l’en-tête, il devrait valoir {calledFor}.",
                padded: "tarvok se contenterait de compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok ne changerait rien.",
            },
            result: {
                headline: "Non préparé\u202F: l’en-tête du fichier {name} n’a pas passé la vérification que tarvok " +
                          "effectue avant d’en écrire un, et tarvok l’a donc laissé tel quel.",
                checkByte: "Le checksum de l’en-tête, à l’offset {at}, vaut {found}, alors que, d’après le reste de " +
                           "l’en-tête, il devrait valoir {calledFor}.",
                padded: "tarvok s’est contenté de compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok n’a rien changé.",
            },
            adviceRom: "Si {name} est une ROM patchée ou traduite, corrigez seulement le checksum de son " +
                       "en-tête, ci-dessous.",
            advice: "Si votre fichier de démarrage (crt0.s) définit l’en-tête, donnez-lui le checksum qui " +
                    "convient à ses valeurs provisoires\u202F: avec les octets 0xA0 à 0xBC tous à zéro, hormis la " +
                    "valeur fixe 0x96 à l’offset 0xB2, c’est 0x51. Recompilez ensuite la ROM, puis " +
                    "préparez-la.",
        },
        unchanged: {
            preview: { headline: "Rien à faire\u202F: {name} est déjà préparé, et Préparer laisserait chaque octet " +
                                 "tel quel." },
            result: { headline: "Rien n’a changé\u202F: {name} était déjà préparé, et tarvok a laissé chaque octet " +
                                "tel quel.",
                      nothing: "Il n’y a rien à télécharger." },
        },
        prepared: {
            preview: { headline: "Une fois préparé, {name} aura le titre {title} et le code " +
                                 "du jeu {code}." },
            result: { headline: "Préparé\u202F: le téléchargement contient {name}, " +
                                "avec le titre {title} et le code du jeu {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "{name} peut être préparé, mais {warnings}.",
                holds: "La ROM contiendra le titre {title} et le code du jeu {code}.",
                holdsEmpty: "La ROM contiendra un titre vide et le code du jeu {code}.",
            },
            result: {
                headline: "Préparé, mais {warnings}.",
                holds: "La ROM contient le titre {title} et le code du jeu {code}.",
                holdsEmpty: "La ROM contient un titre vide et le code du jeu {code}.",
            },
        },

        unreadable: {
            headline: "Le navigateur ne peut pas lire {name}, {size}\u202F; la page ne peut donc pas le préparer.",
            detail: "Rien n’a été modifié, et il n’y a rien à télécharger.",
            advice: "Si le fichier a changé ou a été déplacé après que vous l’avez choisi, choisissez-le à nouveau.",
        },
        changed: {
            headline: "{name} a changé sur le disque après avoir été choisi\u202F; la page ne l’a donc pas préparé.",
            detail: "Le navigateur ne le lit plus tel qu’il était au moment où il a été choisi. Rien n’a été " +
                    "modifié, et il n’y a rien à télécharger.",
            advice: "Choisissez-le à nouveau\u202F: la page le lira alors tel qu’il est maintenant.",
        },
        withdrawn: {
            headline: "Le téléchargement n’est plus disponible\u202F: le navigateur n’a pas pu relire {name} pour en calculer " +
                      "le SHA-256.",
            detail: "Le fichier a changé ou a été déplacé après avoir été choisi, ou il dépasse ce que le " +
                    "navigateur peut charger en mémoire (Chromium\u202F: 2\u00A0Gio\u202F; une ROM GBA fait au plus " +
                    "32\u00A0Mio)\u202F; le téléchargement ne contiendrait donc pas la ROM préparée.",
            advice: "Choisissez à nouveau le fichier, ou la ROM produite par votre compilation.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Le téléchargement n’est plus disponible\u202F: {name} a changé sur le disque après la " +
                      "préparation, et le navigateur ne le lit plus tel qu’il était.",
            detail: "Le téléchargement lit les octets du fichier sur le disque\u202F: il ne contiendrait donc pas " +
                    "la ROM préparée\u202F; le navigateur l’aurait annulé sans rien dire. Rien n’a été " +
                    "enregistré.",
            advice: "Choisissez de nouveau le fichier, et préparez-le tel qu’il est maintenant.",
        },
        unstartable: {
            headline: "Le programme ne peut pas être lancé dans ce navigateur\u202F; la page ne peut donc préparer " +
                      "aucune ROM.",
            detail: "Le navigateur n’a pas pu compiler le WebAssembly du programme.",
            advice: "Utilisez un navigateur qui exécute le WebAssembly, ou tarvok en ligne de commande.",
        },
        folder: {
            headline: "{name} est un dossier\u202F: la page ne prépare qu’un fichier ROM à la fois.",
            headlineSeveral: "{names} sont des dossiers\u202F: la page ne prépare qu’un fichier ROM à la fois.",
            advice: "Déposez ou choisissez la ROM elle-même, le fichier .gba produit par votre compilation.",
        },
    },

    // The short phrases follow "mais" in the headline, after Préparer or
    // Préparé: a replaced title or code is said in the passive, which needs
    // no subject after either. Intl.ListFormat joins them with commas and
    // "et", so that none has a comma of its own, which the list would read
    // as its own, and none ends in a noun that "et" would join to the next
    // phrase's subject: the game code's bytes end in parentheses.
    warnings: {
        titleEmpty: {
            preview: { short: "le titre sera vide", long: "Le titre sera vide, composé uniquement d’espaces.",
                       longCodeFirst: "Le titre sera vide, composé uniquement d’espaces\u202F: CODE est fourni et " +
                                      "TITLE vide, or, comme sur une ligne de commande, un CODE vient après un " +
                                      "TITLE\u202F; le TITLE fourni est donc le TITLE vide." },
            result: { short: "le titre est vide", long: "Le titre est vide, composé uniquement d’espaces.",
                      longCodeFirst: "Le titre est vide, composé uniquement d’espaces\u202F: CODE est fourni et " +
                                     "TITLE vide, or, comme sur une ligne de commande, un CODE vient après un " +
                                     "TITLE\u202F; le TITLE fourni est donc le TITLE vide." },
            advice: "Indiquez un TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE sera tronqué",
                       long: "TITLE est plus long que ce que l’en-tête peut contenir\u202F: {cutOff} sera " +
                             "laissé de côté." },
            result: { short: "TITLE a été tronqué",
                      long: "TITLE est plus long que ce que l’en-tête peut contenir\u202F: {cutOff} a été " +
                            "laissé de côté." },
            advice: "Indiquez un TITLE plus court.",
        },
        titleOtherwise: {
            preview: { short: "le titre ne sera pas celui saisi dans TITLE",
                       long: "Le titre ne sera pas {typed} tel que saisi." },
            result: { short: "le titre n’est pas celui saisi dans TITLE",
                      long: "Le titre n’est pas {typed} tel que saisi." },
        },
        titlePadding: {
            preview: { short: "les octets du titre gardé changeront",
                       long: "Le titre garde ses caractères, mais ses octets passent de {oldFieldHex} " +
                             "à {fieldHex}\u202F: tarvok complète un titre par des espaces, alors " +
                             "que dans le fichier il est complété autrement." },
            result: { short: "les octets du titre gardé ont changé",
                      long: "Le titre a gardé ses caractères, mais ses octets sont passés de " +
                            "{oldFieldHex} à {fieldHex}\u202F: tarvok complète un titre par des " +
                            "espaces, alors que dans le fichier il était complété autrement." },
        },
        titleNotAscii: {
            preview: { short: "le titre tiré du nom du fichier n’est pas en ASCII pur",
                       long: "Le titre, tiré du nom du fichier, ne sera pas entièrement en ASCII, alors que le " +
                             "titre d’une ROM doit l’être." },
            result: { short: "le titre tiré du nom du fichier n’est pas en ASCII pur",
                      long: "Le titre, tiré du nom du fichier, n’est pas entièrement en ASCII, alors que le titre " +
                            "d’une ROM doit l’être." },
            advice: "Indiquez un TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "le titre saisi n’est pas en ASCII pur",
                       long: "Le titre saisi dans TITLE ne sera pas entièrement en ASCII, alors que le titre d’une " +
                             "ROM doit l’être." },
            result: { short: "le titre saisi n’est pas en ASCII pur",
                      long: "Le titre saisi dans TITLE n’est pas entièrement en ASCII, alors que le titre d’une " +
                            "ROM doit l’être." },
            advice: "Saisissez TITLE en ASCII pur\u202F: majuscules, chiffres et espaces.",
        },
        titleReplaced: {
            preview: { short: "le titre actuel {oldTitle} sera remplacé",
                       long: "{name} contient le titre {oldTitle}\u202F: avec TITLE vide, Préparer écrit à sa " +
                             "place celui tiré du nom du fichier." },
            result: { short: "l’ancien titre {oldTitle} a été remplacé",
                      long: "{name} contenait le titre {oldTitle}\u202F: avec TITLE vide, tarvok a écrit à sa " +
                            "place celui tiré du nom du fichier." },
            advice: "Pour garder {oldTitle}, saisissez-le dans TITLE.",
        },
        codeNotLetters: {
            preview: { short: "le code du jeu sera formé des octets {codeHex} (au lieu de quatre lettres)",
                       longFromCode: "Le code du jeu sera formé des octets {codeHex}, tirés du CODE {typedCode}, " +
                                     "et non des quatre lettres majuscules qui forment un code de jeu.",
                       longFromTitle: "Le code du jeu sera formé des octets {codeHex}, tirés des premiers octets " +
                                      "du titre, et non des quatre lettres majuscules qui forment un code de jeu." },
            result: { short: "le code du jeu est formé des octets {codeHex} (au lieu de quatre lettres)",
                      longFromCode: "Le code du jeu est formé des octets {codeHex}, tirés du CODE {typedCode}, et " +
                                    "non des quatre lettres majuscules qui forment un code de jeu.",
                      longFromTitle: "Le code du jeu est formé des octets {codeHex}, tirés des premiers octets du " +
                                     "titre, et non des quatre lettres majuscules qui forment un code de jeu." },
            advice: "Indiquez quatre lettres dans CODE.",
        },
        codeReplaced: {
            preview: { short: "le code du jeu actuel {oldCode} sera remplacé",
                       long: "{name} contient le code du jeu {oldCode}\u202F: avec CODE vide, Préparer écrit à sa " +
                             "place celui tiré du titre, {code}." },
            result: { short: "l’ancien code du jeu {oldCode} a été remplacé",
                      long: "{name} contenait le code du jeu {oldCode}\u202F: avec CODE vide, tarvok a écrit à sa " +
                            "place celui tiré du titre, {code}." },
            advice: "Pour garder {oldCode}, saisissez-le dans CODE.",
            adviceNoTitle: "Pour garder {oldCode}, saisissez-le dans CODE, et le titre dans TITLE\u202F: comme sur " +
                           "une ligne de commande, un CODE vient après un TITLE.",
        },
    },

    header: {
        caption: "L’en-tête du fichier {name}",
        field: "Champ",
        preview: { before: "Dans le fichier", after: "Après préparation" },
        result: { before: "Dans le fichier, avant", after: "Dans le fichier à télécharger" },
        rows: { title: "Titre", code: "Code du jeu", maker: "Code de l’éditeur", version: "Version", logo: "Logo",
                check: "Checksum" },
        blank: { zeros: "vide, rien que des 0x00", spaces: "vide, rien que des espaces",
                 mixed: "vide\u202F: les octets {bytes}" },
        padded: { zeros: "{text}, complété par des 0x00", spaces: "{text}, complété par des espaces",
                  mixed: "{text}, complété par les octets {bytes}" },
        unknown: "inconnu",
        logoRight: "correct",
        logoWrong: "pas celui que vérifie une GBA",
        checkRight: "{byte}, correct",
        checkWrong: "{byte}\u202F: le programme indique {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksums de {name} (fichier choisi)",
        download: "Checksums du téléchargement",
        pending: "calcul en cours…",
        unread: "Les checksums de {name} n’ont pas été calculés\u202F: le navigateur n’a pas pu lire le fichier.",
    },

    fileButton: "Choisir un fichier…",
};
