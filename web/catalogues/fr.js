// The page's words in French: en.js's sentences written anew, key for key,
// with the same placeholders (en.js's header says what each is filled with).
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
        title: "tarvok\u202F: préparer une image de cartouche GBA",
        language: "Langue",
        intro: "Prépare une image de cartouche Game Boy Advance, fraîchement compilée ou une ROM que vous " +
               "avez patchée ou traduite\u202F: l’outil écrit dans l’en-tête le bloc du logo, le titre du " +
               "jeu, le code du jeu et le checksum de l’en-tête, et complète l’image jusqu’à un multiple de " +
               "64\u00A0Kio, comme l’exigent une GBA et un émulateur. Cette page exécute le même programme " +
               "que l’outil en ligne de commande. Dès que vous choisissez une image, elle indique si une GBA " +
               "la démarre telle quelle et ce que fera le programme\u202F; elle peut aussi corriger un " +
               "checksum d’en-tête qu’un patch a cassé, en ne changeant que cet octet.",
        privacyLead: "Votre image ne quitte jamais cet ordinateur\u202F:",
        privacy: "le programme s’exécute ici, dans le navigateur, sur une copie des premiers octets du fichier, et " +
                 "la page s’interdit toute requête. Le fichier sur votre disque n’est jamais modifié\u202F: " +
                 "l’image préparée est un téléchargement, fait de ces octets tels que le programme les a laissés " +
                 "et du reste du fichier tel qu’il est sur le disque.",
        file: "Fichier image",
        fieldsHelp: "TITLE ou CODE vide\u202F: considéré comme non fourni. Le programme tire alors le titre du nom " +
                    "du fichier, et le code du titre. Comme sur une ligne de commande, un CODE vient après un " +
                    "TITLE\u202F: si CODE est fourni et TITLE vide, le titre est vide.",
        prepare: "Préparer",
        keep: "Garder le titre et le code tels quels",
        preparing: "Préparation…",
        browserSaid: "Ce que le navigateur a signalé",
        printed: "Ce que le programme a affiché",
    },
    choice: {
        none: "Choisissez l’image produite par votre compilation, ou déposez-la n’importe où sur cette page.",
        reading: "Lecture du début de {name}, {size}.",
        chosen: "Fichier choisi\u202F: {name}, {size}.",
        droppedFiles: "Vous avez déposé {files}\u202F; la page n’en prépare qu’un à la fois, et a retenu {name}.",
        droppedMixed: "Vous avez déposé {folders} et {files}\u202F; la page ne prépare qu’un fichier image à la " +
                      "fois, et a retenu {name}.",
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
        untypable: "L’en-tête contient l’octet {byte} à {at}, qu’on ne peut saisir ni dans TITLE ni dans CODE\u202F; les " +
                   "deux restent donc tels qu’ils étaient.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Une GBA accepte l’en-tête de {name}\u202F: son logo est celui que vérifie une GBA, et le " +
                 "checksum de son en-tête est correct.",
        overSize: "Avec {size}, elle dépasse l’espace de cartouche d’une GBA, 32\u00A0Mio.",
        starts: "Une GBA démarre {name} tel quel\u202F: son logo est celui que vérifie une GBA, et le " +
                "checksum de son en-tête est correct.",
        noLogo: "Une GBA ne démarre pas {name} tel quel\u202F: son logo n’est pas celui que vérifie une GBA, " +
                "même si le checksum de son en-tête est correct.",
        noCheck: "Une GBA ne démarre pas {name} tel quel\u202F: le checksum de son en-tête, l’octet à {at}, " +
                 "est faux, même si son logo est celui que vérifie une GBA.",
        neither: "Une GBA ne démarre pas {name} tel quel\u202F: son logo n’est pas celui que vérifie une GBA, " +
                 "et le checksum de son en-tête, l’octet à {at}, est faux.",
        noCheckLogoUnknown: "Une GBA ne démarre pas {name} tel quel\u202F: le checksum de son en-tête, " +
                            "l’octet à {at}, est faux.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "La page peut corriger cela elle-même, par une étape à elle\u202F: tarvok refuse exprès un " +
               "en-tête dont le checksum est faux, et le refuse toujours. La copie de {name} que fait la page " +
               "ne diffère du fichier que par l’octet à {at}\u202F: {calledFor} au lieu de {found}, la valeur " +
               "que tarvok a calculée\u202F; tous les autres octets, et la taille, restent tels quels.",
        offerLogoRight: "Son logo est celui que vérifie une GBA, donc une GBA accepte alors l’en-tête.",
        offerLogoWrong: "Son logo n’est pas celui que vérifie une GBA, donc une GBA refuse encore la copie " +
                        "corrigée\u202F: préparez-la ensuite, et tarvok écrit le logo, le titre et le code.",
        offerLogoUnknown: "Une GBA accepte alors l’en-tête si son logo est correct lui aussi.",
        button: "Corriger seulement le checksum de l’en-tête",
        done: "Corrigé par la page, non par tarvok\u202F: dans cette copie de {name}, l’octet à {at} vaut " +
              "{calledFor} là où le fichier contient {found}\u202F; tous les autres octets, et la taille, " +
              "sont ceux du fichier. La page montre maintenant la copie comme le fichier choisi.",
        link: "Télécharger {name} avec le checksum de l’en-tête corrigé",
    },
    download: {
        prepared: "Télécharger {name} préparé",
        anyway: "Télécharger {name} quand même (en-tête inchangé)",
        sha: "SHA-256 du téléchargement\u202F: {sha}",
        shaPending: "SHA-256 du téléchargement\u202F: calcul en cours…",
        shaUnavailable: "SHA-256 du téléchargement\u202F: indisponible ici (le navigateur ne donne accès à Web " +
                        "Crypto qu’à une page ouverte depuis le disque ou servie par un hôte sécurisé)",
    },

    said: {
        preview: {
            nothing: "Préparer ne changerait rien.",
            filledPadded: "tarvok écrit le bloc du logo, le titre, le code du jeu et un nouvel octet de contrôle, " +
                          "et complète le fichier avec des {padByte}, de {from} à {to}.",
            filledSized: "tarvok écrit le bloc du logo, le titre, le code du jeu et un nouvel octet de contrôle, " +
                         "et laisse la taille inchangée, {size}.",
            notGba: "{name} ne ressemble pas à une image GBA\u202F: une image GBA commence par un saut vers son " +
                    "programme, ce que ce fichier ne fait pas.",
        },
        result: {
            nothing: "Rien n’a été écrit, et il n’y a rien à télécharger.",
            untouched: "Le fichier sur votre disque est inchangé.",
            filledPadded: "tarvok a écrit le bloc du logo, le titre, le code du jeu et un nouvel octet de " +
                          "contrôle, et a complété le fichier avec des {padByte}, de {from} à {to}.",
            filledSized: "tarvok a écrit le bloc du logo, le titre, le code du jeu et un nouvel octet de contrôle, " +
                         "et a laissé la taille inchangée, {size}.",
            notGba: "{name} ne ressemble pas à une image GBA\u202F: une image GBA commence par un saut vers son " +
                    "programme, ce que ce fichier ne fait pas.",
            preparedCopy: "Le téléchargement contient la copie préparée.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Le programme s’est arrêté sur une erreur interne pendant qu’il traitait {name}." },
            result: { headline: "Le programme s’est arrêté sur une erreur interne pendant qu’il traitait {name}." },
            advice: "C’est une erreur de tarvok, pas de votre image\u202F: signalez-la, en joignant l’image.",
        },
        "page-fault": {
            preview: {
                headline: "La page n’a pas pu exécuter le programme sur {name}.",
                unloadedRead: "Le programme a lu des octets de l’image que la page n’avait pas chargés, à la " +
                              "position {offset}.",
                unloadedWrote: "Le programme a écrit des octets de l’image que la page n’avait pas chargés, à la " +
                               "position {offset}.",
            },
            result: {
                headline: "La page n’a pas pu exécuter le programme sur {name}.",
                unloadedRead: "Le programme a lu des octets de l’image que la page n’avait pas chargés, à la " +
                              "position {offset}.",
                unloadedWrote: "Le programme a écrit des octets de l’image que la page n’avait pas chargés, à la " +
                               "position {offset}.",
            },
            advice: "C’est une erreur de la page, pas de votre image\u202F: signalez-la.",
        },
        "too-short": {
            preview: { headline: "{name} est trop court pour être une image de cartouche\u202F: il contient " +
                                 "{bytes}, trop peu pour un en-tête de cartouche." },
            result: { headline: "{name} est trop court pour être une image de cartouche\u202F: il contient " +
                                "{bytes}, trop peu pour un en-tête de cartouche." },
            advice: "Choisissez l’image produite par votre compilation.",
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
                            "d’un fichier une image GBA.",
            },
            result: {
                padded: "tarvok n’y a trouvé aucun en-tête qu’il s’autorise à écrire, et s’est donc contenté de " +
                        "compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok n’y a trouvé aucun en-tête qu’il s’autorise à écrire, et n’a donc rien changé.",
                noDownload: "La page ne propose pas de le télécharger\u202F: un simple remplissage ne fait pas d’un " +
                            "fichier une image GBA.",
            },
            advice: "Choisissez l’image produite par votre compilation (un fichier .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Préparer laisserait tel quel l’en-tête du fichier {name}\u202F: il ne passe pas la " +
                          "vérification que tarvok effectue avant d’en écrire un.",
                checkByte: "L’octet de contrôle de l’en-tête, à la position {at}, vaut {found}, alors que l’en-tête, " +
                           "en l’état, demande {calledFor}.",
                padded: "tarvok se contenterait de compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok ne changerait rien.",
            },
            result: {
                headline: "Non préparé\u202F: l’en-tête du fichier {name} n’a pas passé la vérification que tarvok " +
                          "effectue avant d’en écrire un, et tarvok l’a donc laissé tel quel.",
                checkByte: "L’octet de contrôle de l’en-tête, à la position {at}, vaut {found}, alors que l’en-tête, " +
                           "en l’état, demande {calledFor}.",
                padded: "tarvok s’est contenté de compléter le fichier avec des {padByte}, de {from} à {to}.",
                unpadded: "tarvok n’a rien changé.",
            },
            adviceRom: "Si {name} est une ROM patchée ou traduite, corrigez seulement le checksum de son " +
                       "en-tête, ci-dessous.",
            advice: "Si votre fichier de démarrage (crt0.s) définit l’en-tête, donnez-lui l’octet de contrôle qui " +
                    "convient à ses valeurs provisoires\u202F: avec les octets 0xA0 à 0xBC tous à zéro, hormis la " +
                    "valeur fixe 0x96 à la position 0xB2, c’est 0x51. Recompilez ensuite l’image, puis " +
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
            preview: { headline: "Préparer fera de {name} une image de cartouche avec le titre {title} et le code " +
                                 "du jeu {code}." },
            result: { headline: "Préparé\u202F: le téléchargement contient {name} sous forme d’image de cartouche, " +
                                "avec le titre {title} et le code du jeu {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "Préparer fera de {name} une image de cartouche, mais {warnings}.",
                holds: "L’image contiendra le titre {title} et le code du jeu {code}.",
                holdsEmpty: "L’image contiendra un titre vide et le code du jeu {code}.",
            },
            result: {
                headline: "Préparé, mais {warnings}.",
                holds: "L’image contient le titre {title} et le code du jeu {code}.",
                holdsEmpty: "L’image contient un titre vide et le code du jeu {code}.",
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
            headline: "Le téléchargement est retiré\u202F: le navigateur n’a pas pu relire {name} pour en calculer " +
                      "le SHA-256.",
            detail: "Le fichier a changé ou a été déplacé après avoir été choisi, ou il dépasse ce que le " +
                    "navigateur peut lire en mémoire (Chromium\u202F: 2\u00A0Gio\u202F; une image GBA fait au plus " +
                    "32\u00A0Mio)\u202F; le téléchargement ne contiendrait donc pas l’image préparée.",
            advice: "Choisissez à nouveau le fichier, ou l’image produite par votre compilation.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Le téléchargement est retiré\u202F: {name} a changé sur le disque après la " +
                      "préparation, et le navigateur ne le lit plus tel qu’il était.",
            detail: "Le téléchargement prend les octets du fichier sur le disque, il ne contiendrait donc pas " +
                    "l’image préparée\u202F; le navigateur l’aurait annulé sans rien dire. Rien n’a été " +
                    "enregistré.",
            advice: "Choisissez de nouveau le fichier, et préparez-le tel qu’il est maintenant.",
        },
        unstartable: {
            headline: "Le programme ne peut pas être lancé dans ce navigateur\u202F; la page ne peut donc préparer " +
                      "aucune image.",
            detail: "Le navigateur n’a pas pu compiler le WebAssembly du programme.",
            advice: "Utilisez un navigateur qui exécute le WebAssembly, ou tarvok en ligne de commande.",
        },
        folder: {
            headline: "{name} est un dossier\u202F: la page ne prépare qu’un fichier image à la fois.",
            headlineSeveral: "{names} sont des dossiers\u202F: la page ne prépare qu’un fichier image à la fois.",
            advice: "Déposez ou choisissez l’image elle-même, le fichier .gba produit par votre compilation.",
        },
    },

    // The short phrases follow "mais" in the headline, after Préparer or
    // Préparé: a replaced title or code is said in the passive, which needs
    // no subject after either. Intl.ListFormat joins them with commas and
    // "et", so that none has a comma of its own, which the list would read
    // as its own.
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
            preview: { short: "le titre ne sera pas TITLE tel que saisi",
                       long: "Le titre ne sera pas {typed} tel que saisi." },
            result: { short: "le titre n’est pas TITLE tel que saisi",
                      long: "Le titre n’est pas {typed} tel que saisi." },
        },
        titlePadding: {
            preview: { short: "garder le titre changera ses octets",
                       long: "Le titre garde ses caractères, mais ses octets passent de {oldFieldHex} " +
                             "à {fieldHex}\u202F: tarvok complète un titre par des espaces, et le " +
                             "fichier le complète autrement." },
            result: { short: "garder le titre a changé ses octets",
                      long: "Le titre a gardé ses caractères, mais ses octets sont passés de " +
                            "{oldFieldHex} à {fieldHex}\u202F: tarvok complète un titre par des " +
                            "espaces, et le fichier le complétait autrement." },
        },
        titleNotAscii: {
            preview: { short: "le titre tiré du nom du fichier n’est pas en ASCII pur",
                       long: "Le titre, tiré du nom du fichier, ne sera pas tout en ASCII pur, alors qu’un " +
                             "titre de cartouche l’est." },
            result: { short: "le titre tiré du nom du fichier n’est pas en ASCII pur",
                      long: "Le titre, tiré du nom du fichier, n’est pas tout en ASCII pur, alors qu’un titre " +
                            "de cartouche l’est." },
            advice: "Indiquez un TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "le titre saisi n’est pas en ASCII pur",
                       long: "Le titre saisi dans TITLE ne sera pas tout en ASCII pur, alors qu’un titre de " +
                             "cartouche l’est." },
            result: { short: "le titre saisi n’est pas en ASCII pur",
                      long: "Le titre saisi dans TITLE n’est pas tout en ASCII pur, alors qu’un titre de " +
                            "cartouche l’est." },
            advice: "Saisissez TITLE en ASCII pur\u202F: majuscules, chiffres et espaces.",
        },
        titleReplaced: {
            preview: { short: "le titre {oldTitle} que contient le fichier sera remplacé",
                       long: "{name} contient le titre {oldTitle}\u202F: avec TITLE vide, Préparer écrit à sa " +
                             "place celui tiré du nom du fichier." },
            result: { short: "le titre {oldTitle} que contenait le fichier a été remplacé",
                      long: "{name} contenait le titre {oldTitle}\u202F: avec TITLE vide, tarvok a écrit à sa " +
                            "place celui tiré du nom du fichier." },
            advice: "Pour garder {oldTitle}, saisissez-le dans TITLE.",
        },
        codeNotLetters: {
            preview: { short: "le code du jeu sera formé des octets {codeHex} au lieu de quatre lettres",
                       longFromCode: "Le code du jeu sera formé des octets {codeHex}, tirés du CODE {typedCode}, " +
                                     "et non des quatre lettres majuscules qui forment un code de jeu.",
                       longFromTitle: "Le code du jeu sera formé des octets {codeHex}, tirés des premiers octets " +
                                      "du titre, et non des quatre lettres majuscules qui forment un code de jeu." },
            result: { short: "le code du jeu est formé des octets {codeHex} au lieu de quatre lettres",
                      longFromCode: "Le code du jeu est formé des octets {codeHex}, tirés du CODE {typedCode}, et " +
                                    "non des quatre lettres majuscules qui forment un code de jeu.",
                      longFromTitle: "Le code du jeu est formé des octets {codeHex}, tirés des premiers octets du " +
                                     "titre, et non des quatre lettres majuscules qui forment un code de jeu." },
            advice: "Indiquez quatre lettres dans CODE.",
        },
        codeReplaced: {
            preview: { short: "le code du jeu {oldCode} que contient le fichier sera remplacé",
                       long: "{name} contient le code du jeu {oldCode}\u202F: avec CODE vide, Préparer écrit à sa " +
                             "place celui tiré du titre, {code}." },
            result: { short: "le code du jeu {oldCode} que contenait le fichier a été remplacé",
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
                check: "Octet de contrôle" },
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

    fileButton: "Choisir un fichier…",
};
