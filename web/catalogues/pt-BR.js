// The page's words in Brazilian Portuguese: every sentence and label of
// en.js, with the same keys and placeholders, each sentence written anew for
// Brazilian readers (você, "arquivo", "baixar"). The terms, as Brazilian ROM
// hacking and translation groups write them, the same throughout:
//   a ROM      the file, a build's as much as a dump's; "imagem de cartucho"
//              is a literal nobody there writes. "arquivo ROM".
//   o cabeçalho  the header.
//   o checksum (do cabeçalho)  the header checksum, the English word the
//              scene uses; "byte de verificação" is a calque of "check byte".
//   o offset   a place in the file, as a hex editor shows it ("o byte do
//              offset 0xBD"), as the scene's guides write it.
//   o logo (bloco do logo), título, código do jogo, preenchimento and
//              preencher (the padding with {padByte}), patch, download.
//   rodar      what a GBA or an emulator does with a ROM ("um GBA roda a
//              ROM"), as the scene says it; "iniciar" is a program's start.
// The program is "o tarvok", with the article Portuguese gives a program's
// name; the button is Preparar, and a sentence that names it writes it with
// its capital. A number and what it counts (bytes, KiB, arquivos, pastas)
// are held together by a no-break space (U+00A0), as Portuguese typography
// has them. The program's lines, TITLE and CODE, file names, bytes and
// hexadecimal values stay as they are.

export default {
    // Brazilian quotation marks, and a space between two sentences.
    quote: "\u201C{text}\u201D",
    join: " ",
    // Intl.PluralRules("pt-BR"): "one" holds 0 as well as 1, so its forms say
    // {count}; "many" the round millions, said after digits as "other" is,
    // as Intl's own unit names have it.
    counted: {
        size: { one: "{count}\u00A0byte ({hex})", many: "{count}\u00A0bytes ({hex})",
                other: "{count}\u00A0bytes ({hex})" },
        bytes: { one: "{count}\u00A0byte", many: "{count}\u00A0bytes", other: "{count}\u00A0bytes" },
        files: { one: "{count}\u00A0arquivo", many: "{count}\u00A0arquivos", other: "{count}\u00A0arquivos" },
        folders: { one: "{count}\u00A0pasta", many: "{count}\u00A0pastas", other: "{count}\u00A0pastas" },
    },

    page: {
        title: "tarvok: preparar uma ROM de GBA",
        language: "Idioma",
        intro: "Prepara uma ROM de Game Boy Advance, recém-compilada ou em que você " +
               "aplicou um patch ou uma tradução: escreve no cabeçalho o bloco do logo, o título do " +
               "jogo, o código do jogo e o checksum do cabeçalho, e preenche a ROM até um múltiplo de " +
               "64\u00A0KiB, como exigem o GBA e os emuladores. Esta página executa o mesmo programa " +
               "que a ferramenta de linha de comando. Assim que você escolhe uma ROM, a página diz se ela roda " +
               "num GBA do jeito que está e o que o programa vai fazer; também pode corrigir um checksum " +
               "do cabeçalho que um patch quebrou, mudando só esse byte.",
        privacyLead: "Sua ROM nunca sai deste computador:",
        privacy: "o programa é executado aqui, no navegador, em uma cópia dos primeiros bytes do arquivo, e a " +
                 "página está configurada para não fazer nenhuma requisição de rede. O arquivo no seu disco nunca é " +
                 "alterado: a ROM preparada é um download, formado por esses bytes, tal como o programa os " +
                 "deixou, e pelo resto do arquivo, tal como está no disco.",
        file: "Arquivo ROM",
        fieldsHelp: "TITLE ou CODE vazio: não é passado ao programa. O programa então tira o título do nome do " +
                    "arquivo, e o código, do título. Como numa linha de comando, CODE vem depois de TITLE: com CODE " +
                    "informado e TITLE vazio, o título fica vazio.",
        prepare: "Preparar",
        keep: "Manter o título e o código como estão",
        preparing: "Preparando…",
        browserSaid: "Mensagens do navegador",
        printed: "Saída do programa",
    },
    choice: {
        none: "Escolha a ROM que a sua compilação gerou, ou arraste-a para qualquer lugar desta página.",
        reading: "Lendo o início de {name}, {size}.",
        chosen: "Arquivo escolhido: {name}, {size}.",
        droppedFiles: "Você arrastou {files}; a página prepara só um e escolheu {name}.",
        droppedMixed: "Você arrastou {folders} e {files}; a página prepara só um arquivo ROM e " +
                      "escolheu {name}.",
    },
    run: {
        command: "A página executou: {command}",
        status: "Terminou com o código de saída {status}.",
        statusShell: "Terminou com o código de saída {status}, que um shell mostra como {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "O título do cabeçalho está em branco, e um TITLE vazio não é passado ao programa: o programa tiraria o " +
               "título do nome do arquivo. TITLE e CODE ficam como estavam.",
        untypable: "O cabeçalho tem o byte {byte} no offset {at}, que não dá para digitar em TITLE nem em CODE; " +
                   "por isso os dois ficam como estavam.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "Um GBA aceita o cabeçalho de {name}: o logo é o que o GBA verifica, e o checksum do " +
                 "cabeçalho está correto.",
        overSize: "Com {size}, ultrapassa os 32\u00A0MiB que um GBA reserva ao cartucho.",
        starts: "Um GBA roda {name} do jeito que está: o logo é o que o GBA verifica, e o checksum do " +
                "cabeçalho está correto.",
        noLogo: "Um GBA não roda {name} do jeito que está: o logo não é o que o GBA verifica, embora o " +
                "checksum do cabeçalho esteja correto.",
        noCheck: "Um GBA não roda {name} do jeito que está: o checksum do cabeçalho, o byte do offset {at}, está " +
                 "errado, embora o logo seja o que o GBA verifica.",
        neither: "Um GBA não roda {name} do jeito que está: o logo não é o que o GBA verifica, e o checksum " +
                 "do cabeçalho, o byte do offset {at}, está errado.",
        noCheckLogoUnknown: "Um GBA não roda {name} do jeito que está: o checksum do cabeçalho, o byte do " +
                            "offset {at}, está errado.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "A página pode corrigir isso por conta própria, numa etapa à parte: o tarvok recusa de " +
               "propósito um cabeçalho com o checksum errado, e continua recusando. A cópia de {name} que a " +
               "página faz só difere do arquivo no byte do offset {at}: {calledFor}, o valor que o tarvok " +
               "calculou, no lugar de {found}; todos os outros bytes, e o tamanho, ficam como estão.",
        offerLogoRight: "O logo é o que o GBA verifica, então, depois da correção, o GBA aceita o cabeçalho.",
        offerLogoWrong: "O logo não é o que o GBA verifica, então o GBA continua recusando a cópia corrigida: " +
                        "se você a preparar depois, o tarvok grava o logo, o título e o código.",
        offerLogoUnknown: "Depois da correção, o GBA aceita o cabeçalho se o logo também estiver correto.",
        button: "Corrigir só o checksum do cabeçalho",
        done: "Corrigido pela página, não pelo tarvok: nesta cópia de {name}, o byte do offset {at} é " +
              "{calledFor}, onde o arquivo tem {found}; todos os outros bytes, e o tamanho, são como no " +
              "arquivo. Agora a página mostra a cópia como o arquivo escolhido.",
        link: "Baixar {name} com o checksum do cabeçalho corrigido",
    },
    download: {
        prepared: "Baixar {name} preparado",
        anyway: "Baixar {name} mesmo assim (cabeçalho inalterado)",
    },

    said: {
        preview: {
            nothing: "Preparar não mudaria nada.",
            filledPadded: "O tarvok escreve o bloco do logo, o título, o código do jogo e um novo " +
                          "checksum, e preenche o arquivo com {padByte}, de {from} para {to}.",
            filledSized: "O tarvok escreve o bloco do logo, o título, o código do jogo e um novo " +
                         "checksum, e mantém o tamanho do arquivo em {size}.",
            notGba: "{name} não parece uma ROM de GBA: uma ROM de GBA começa com um salto para o seu " +
                    "código, e este arquivo, não.",
        },
        result: {
            nothing: "Nada foi escrito e não há nada para baixar.",
            untouched: "O arquivo no seu disco não foi alterado.",
            filledPadded: "O tarvok escreveu o bloco do logo, o título, o código do jogo e um novo " +
                          "checksum, e preencheu o arquivo com {padByte}, de {from} para {to}.",
            filledSized: "O tarvok escreveu o bloco do logo, o título, o código do jogo e um novo " +
                         "checksum, e manteve o tamanho do arquivo em {size}.",
            notGba: "{name} não parece uma ROM de GBA: uma ROM de GBA começa com um salto para o seu " +
                    "código, e este arquivo, não.",
            preparedCopy: "O download contém a cópia preparada.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "O programa parou por uma falha interna enquanto processava {name}." },
            result: { headline: "O programa parou por uma falha interna enquanto processava {name}." },
            advice: "É uma falha do tarvok, não da sua ROM: por favor, reporte-a e anexe a ROM.",
        },
        "page-fault": {
            preview: {
                headline: "A página não conseguiu executar o programa em {name}.",
                unloadedRead: "O programa leu bytes da ROM que a página não tinha carregado, no offset {offset}.",
                unloadedWrote: "O programa escreveu bytes da ROM que a página não tinha carregado, no offset " +
                               "{offset}.",
            },
            result: {
                headline: "A página não conseguiu executar o programa em {name}.",
                unloadedRead: "O programa leu bytes da ROM que a página não tinha carregado, no offset {offset}.",
                unloadedWrote: "O programa escreveu bytes da ROM que a página não tinha carregado, no offset " +
                               "{offset}.",
            },
            advice: "É uma falha da página, não da sua ROM: por favor, reporte-a.",
        },
        "too-short": {
            preview: { headline: "{name} é curto demais para ser uma ROM: contém {bytes}, menos do " +
                                 "que ocupa um cabeçalho." },
            result: { headline: "{name} é curto demais para ser uma ROM: contém {bytes}, menos do " +
                                "que ocupa um cabeçalho." },
            advice: "Escolha a ROM que a sua compilação gerou.",
        },
        failed: {
            preview: { headline: "O tarvok pararia com um erro em {name}: {line}." },
            result: { headline: "O tarvok parou com um erro em {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "O tarvok não encontraria nele nenhum cabeçalho que pudesse escrever, então apenas " +
                        "preencheria o arquivo com {padByte}, de {from} para {to}.",
                unpadded: "O tarvok não encontraria nele nenhum cabeçalho que pudesse escrever, então não mudaria " +
                          "nada.",
                noDownload: "A página não vai oferecer o download dele: só o preenchimento não transforma um arquivo " +
                            "em uma ROM de GBA.",
            },
            result: {
                padded: "O tarvok não encontrou nele nenhum cabeçalho que pudesse escrever, então apenas preencheu " +
                        "o arquivo com {padByte}, de {from} para {to}.",
                unpadded: "O tarvok não encontrou nele nenhum cabeçalho que pudesse escrever, então não mudou nada.",
                noDownload: "A página não oferece o download dele: só o preenchimento não transforma um arquivo em " +
                            "uma ROM de GBA.",
            },
            advice: "Escolha a ROM que a sua compilação gerou (um arquivo .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Preparar deixaria intacto o cabeçalho de {name}: ele não passa na verificação que o " +
                          "tarvok faz antes de escrever um.",
                checkByte: "O checksum do cabeçalho, no offset {at}, é {found}, quando, pelo resto do cabeçalho, " +
                           "deveria ser {calledFor}.",
                padded: "O tarvok apenas preencheria o arquivo com {padByte}, de {from} para {to}.",
                unpadded: "O tarvok não mudaria nada.",
            },
            result: {
                headline: "Não preparado: o cabeçalho de {name} não passou na verificação que o tarvok faz antes de " +
                          "escrever um, então o tarvok o deixou como estava.",
                checkByte: "O checksum do cabeçalho, no offset {at}, é {found}, quando, pelo resto do cabeçalho, " +
                           "deveria ser {calledFor}.",
                padded: "O tarvok apenas preencheu o arquivo com {padByte}, de {from} para {to}.",
                unpadded: "O tarvok não mudou nada.",
            },
            adviceRom: "Se {name} é uma ROM com patch ou traduzida, corrija só o checksum do cabeçalho, aqui " +
                       "embaixo.",
            advice: "Se o seu arquivo de inicialização (crt0.s) define o cabeçalho, dê a ele o checksum " +
                    "correto para os valores provisórios que ele contém: com os bytes de 0xA0 a 0xBC zerados, " +
                    "exceto o valor fixo 0x96 no offset 0xB2, esse checksum é 0x51. Depois compile a ROM de novo e prepare-a.",
        },
        unchanged: {
            preview: { headline: "Nada a fazer: {name} já está preparado, e Preparar não mudaria nenhum byte." },
            result: { headline: "Nada mudou: {name} já estava preparado, e o tarvok não mexeu em nenhum byte.",
                      nothing: "Não há nada para baixar." },
        },
        prepared: {
            preview: { headline: "Com Preparar, {name} terá o título {title} e o código " +
                                 "do jogo {code}." },
            result: { headline: "Preparado: o download contém {name} com o título {title} " +
                                "e o código do jogo {code}." },
        },
        "prepared-but": {
            preview: {
                headline: "Preparar deixará {name} pronto, mas {warnings}.",
                holds: "A ROM terá o título {title} e o código do jogo {code}.",
                holdsEmpty: "A ROM terá um título vazio e o código do jogo {code}.",
            },
            result: {
                headline: "Preparado, mas {warnings}.",
                holds: "A ROM tem o título {title} e o código do jogo {code}.",
                holdsEmpty: "A ROM tem um título vazio e o código do jogo {code}.",
            },
        },

        unreadable: {
            headline: "O navegador não consegue ler {name}, {size}, então a página não pode prepará-lo.",
            detail: "Nada foi alterado e não há nada para baixar.",
            advice: "Se o arquivo mudou ou foi movido depois que você o escolheu, escolha-o de novo.",
        },
        changed: {
            headline: "{name} mudou no disco depois de ser escolhido, então a página não o preparou.",
            detail: "O navegador já não o lê como ele era quando foi escolhido. Nada foi alterado e não há nada " +
                    "para baixar.",
            advice: "Escolha-o de novo: a página vai lê-lo como ele está agora.",
        },
        withdrawn: {
            headline: "O download não está mais disponível: o navegador não conseguiu ler {name} de novo para calcular o seu SHA-256.",
            detail: "O arquivo mudou ou foi movido depois de ser escolhido, ou é maior do que o navegador carrega na " +
                    "memória (Chromium: 2\u00A0GiB; uma ROM de GBA tem no máximo 32\u00A0MiB), então o " +
                    "download não conteria a ROM preparada.",
            advice: "Escolha o arquivo de novo, ou a ROM que a sua compilação gerou.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "O download não está mais disponível: {name} mudou no disco depois de Preparar, e o " +
                      "navegador não o lê como estava.",
            detail: "O download pega os bytes do arquivo no disco, então não teria a ROM preparada; o " +
                    "navegador o teria cancelado sem avisar. Nada foi salvo.",
            advice: "Escolha o arquivo de novo e prepare-o como ele está agora.",
        },
        unstartable: {
            headline: "O programa não pode ser iniciado neste navegador, então a página não pode preparar uma ROM.",
            detail: "O navegador não conseguiu compilar o WebAssembly do programa.",
            advice: "Use um navegador que execute WebAssembly, ou o tarvok na linha de comando.",
        },
        folder: {
            headline: "{name} é uma pasta: a página prepara um arquivo ROM por vez.",
            headlineSeveral: "{names} são pastas: a página prepara um arquivo ROM por vez.",
            advice: "Arraste ou escolha a própria ROM, o arquivo .gba que a sua compilação gerou.",
        },
    },

    // Each short phrase follows "mas" in a headline, where Intl.ListFormat
    // joins them with "e": each names its own subject, a replaced title or
    // code in the passive, so that none takes the subject of the one before
    // ("o título está vazio e substituiu..." would have the title replace);
    // and none has a comma of its own, which a list of three would read as
    // the list's.
    warnings: {
        titleEmpty: {
            preview: { short: "o título ficará vazio", long: "O título ficará vazio, só espaços.",
                       longCodeFirst: "O título ficará vazio, só espaços: CODE foi informado e TITLE está vazio, " +
                                      "e, como numa linha de comando, CODE vem depois de TITLE, então o TITLE " +
                                      "passado é o vazio." },
            result: { short: "o título está vazio", long: "O título está vazio, só espaços.",
                      longCodeFirst: "O título está vazio, só espaços: CODE foi informado e TITLE estava vazio, e, " +
                                     "como numa linha de comando, CODE vem depois de TITLE, então o TITLE passado " +
                                     "foi o vazio." },
            advice: "Informe um TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE será cortado",
                       long: "TITLE é mais longo do que o cabeçalho comporta: {cutOff} vai ficar de fora." },
            result: { short: "TITLE foi cortado",
                      long: "TITLE é mais longo do que o cabeçalho comporta: {cutOff} ficou de fora." },
            advice: "Informe um TITLE mais curto.",
        },
        titleOtherwise: {
            preview: { short: "o título não ficará igual ao TITLE digitado",
                       long: "O título não ficará igual ao que você digitou: {typed}." },
            result: { short: "o título não ficou igual ao TITLE digitado",
                      long: "O título não ficou igual ao que você digitou: {typed}." },
        },
        titlePadding: {
            preview: { short: "os bytes do título mantido vão mudar",
                       long: "O título mantém os caracteres, mas os bytes passam de {oldFieldHex} " +
                             "para {fieldHex}: o tarvok completa o título com espaços, e o arquivo o " +
                             "completa de outro jeito." },
            result: { short: "os bytes do título mantido mudaram",
                      long: "O título manteve os caracteres, mas os bytes passaram de {oldFieldHex} " +
                            "para {fieldHex}: o tarvok completa o título com espaços, e o arquivo o " +
                            "completava de outro jeito." },
        },
        titleNotAscii: {
            preview: { short: "o título tirado do nome do arquivo não é ASCII puro",
                       long: "O título, tirado do nome do arquivo, não será ASCII puro, como deve ser " +
                             "o título de uma ROM." },
            result: { short: "o título tirado do nome do arquivo não é ASCII puro",
                      long: "O título, tirado do nome do arquivo, não é ASCII puro, como deve ser o " +
                            "título de uma ROM." },
            advice: "Informe um TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "o título digitado não é ASCII puro",
                       long: "O título digitado em TITLE não será ASCII puro, como deve ser o título " +
                             "de uma ROM." },
            result: { short: "o título digitado não é ASCII puro",
                      long: "O título digitado em TITLE não é ASCII puro, como deve ser o título de " +
                            "uma ROM." },
            advice: "Digite TITLE em ASCII puro: maiúsculas, algarismos e espaços.",
        },
        titleReplaced: {
            preview: { short: "o título {oldTitle} que o arquivo contém será substituído",
                       long: "{name} contém o título {oldTitle}: com TITLE vazio, Preparar escreve no lugar " +
                             "dele o título tirado do nome do arquivo." },
            result: { short: "o título {oldTitle} que o arquivo continha foi substituído",
                      long: "{name} continha o título {oldTitle}: com TITLE vazio, o tarvok escreveu no lugar " +
                            "dele o título tirado do nome do arquivo." },
            advice: "Para manter {oldTitle}, digite-o em TITLE.",
        },
        codeNotLetters: {
            preview: { short: "o código do jogo será formado pelos bytes {codeHex} (e não por quatro letras)",
                       longFromCode: "O código do jogo será formado pelos bytes {codeHex}, tirados de CODE " +
                                     "{typedCode}, e não por quatro letras maiúsculas, como todo código de jogo.",
                       longFromTitle: "O código do jogo será formado pelos bytes {codeHex}, tirados dos primeiros " +
                                      "bytes do título, e não por quatro letras maiúsculas, como todo código de " +
                                      "jogo." },
            result: { short: "o código do jogo é formado pelos bytes {codeHex} (e não por quatro letras)",
                      longFromCode: "O código do jogo é formado pelos bytes {codeHex}, tirados de CODE {typedCode}, " +
                                    "e não por quatro letras maiúsculas, como todo código de jogo.",
                      longFromTitle: "O código do jogo é formado pelos bytes {codeHex}, tirados dos primeiros bytes " +
                                     "do título, e não por quatro letras maiúsculas, como todo código de jogo." },
            advice: "Digite quatro letras em CODE.",
        },
        codeReplaced: {
            preview: { short: "o código do jogo {oldCode} que o arquivo contém será substituído",
                       long: "{name} contém o código do jogo {oldCode}: com CODE vazio, Preparar escreve no lugar " +
                             "dele o código tirado do título, {code}." },
            result: { short: "o código do jogo {oldCode} que o arquivo continha foi substituído",
                      long: "{name} continha o código do jogo {oldCode}: com CODE vazio, o tarvok escreveu no lugar " +
                            "dele o código tirado do título, {code}." },
            advice: "Para manter {oldCode}, digite-o em CODE.",
            adviceNoTitle: "Para manter {oldCode}, digite-o em CODE, e o título em TITLE: como numa linha de " +
                           "comando, CODE vem depois de TITLE.",
        },
    },

    header: {
        caption: "Cabeçalho de {name}",
        field: "Campo",
        preview: { before: "No arquivo", after: "Depois de Preparar" },
        result: { before: "No arquivo, antes", after: "No download" },
        rows: { title: "Título", code: "Código do jogo", maker: "Código do fabricante", version: "Versão",
                logo: "Logo", check: "Checksum" },
        blank: { zeros: "em branco, só 0x00", spaces: "em branco, só espaços", mixed: "em branco: os bytes {bytes}" },
        padded: { zeros: "{text}, completado com 0x00", spaces: "{text}, completado com espaços",
                  mixed: "{text}, completado com os bytes {bytes}" },
        unknown: "desconhecido",
        logoRight: "correto",
        logoWrong: "não é o que um GBA verifica",
        checkRight: "{byte}, correto",
        checkWrong: "{byte}: o programa diz {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksums de {name} (arquivo escolhido)",
        download: "Checksums do download",
        pending: "calculando…",
        unread: "Os checksums de {name} não foram calculados: o navegador não conseguiu ler o arquivo.",
    },

    fileButton: "Escolher arquivo…",
    // Intl.PluralRules puts 0 in "one", as Portugal's Portuguese does; Brazilian
    // software writes "0 bytes".
    zero: { size: "{count}\u00A0bytes ({hex})", bytes: "{count}\u00A0bytes" },
};
