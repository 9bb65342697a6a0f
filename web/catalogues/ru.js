// The page's words in Russian: every sentence and label of en.js, with the
// same keys and placeholders, each written anew in Russian (en.js's header
// says what each placeholder holds and what stays as it is).
//
// The terms, as Russian ROM hacking and translation forums write them, one
// for each thing throughout:
//   ROM, ROM-файл  the file, a build's as much as a dump's, masculine and
//                  not declined ("вашего ROM"); "образ картриджа" is a
//                  literal nobody there writes.
//   заголовок      the header.
//   контрольная сумма (заголовка)  the header checksum; "контрольный байт"
//                  is a calque of "check byte".
//   смещение       a place in the file, as a hex editor shows it.
//   блок логотипа, название, код игры, дополнить (the padding), патч.
//   собранный вами ROM  the image a build made; "ROM, созданный вашей
//                  сборкой" makes the build the one who acts, a calque.
//
// A count comes in one form a plural category, and that form is in the
// nominative, so each sentence here puts its sizes and counts where the
// nominative stands ("было {from}, станет {to}", "Перетащено: {files}"): "с
// {from} до {to}" would want the genitive, which for 2, 3 and 4 and for 21 is
// another form. A file name does not decline: "файл {name}" carries the case.
// As Russian print has it, a no-break space (U+00A0) stands before a dash,
// which never begins a line, and between a count and its unit.

export default {
    // «Ёлочки», the quotation marks of Russian print.
    quote: "\u00AB{text}\u00BB",
    join: " ",
    // Russian's "one" is 1, 21, 101...; "few" 2-4, 22-24...; "many" 5-20,
    // 25-30... and 0; "other" a number with a fraction (1,5 байта).
    counted: {
        size: { one: "{count}\u00A0байт ({hex})", few: "{count}\u00A0байта ({hex})",
                many: "{count}\u00A0байт ({hex})", other: "{count}\u00A0байта ({hex})" },
        bytes: { one: "{count}\u00A0байт", few: "{count}\u00A0байта", many: "{count}\u00A0байт",
                 other: "{count}\u00A0байта" },
        files: { one: "{count}\u00A0файл", few: "{count}\u00A0файла", many: "{count}\u00A0файлов",
                 other: "{count}\u00A0файла" },
        folders: { one: "{count}\u00A0папка", few: "{count}\u00A0папки", many: "{count}\u00A0папок",
                   other: "{count}\u00A0папки" },
    },

    page: {
        title: "tarvok: подготовка ROM для GBA",
        language: "Язык",
        intro: "Подготавливает ROM для Game Boy Advance, только что собранный или тот, который вы " +
               "пропатчили или перевели: заполняет в заголовке блок логотипа, название игры, код игры и " +
               "контрольную сумму, а также дополняет ROM до размера, кратного 64\u00A0КиБ, как того " +
               "требуют GBA и эмулятор. Эта страница запускает ту же программу, что и утилита командной " +
               "строки. Как только вы выберете ROM, она сообщит, запустит ли его GBA как есть и что сделает " +
               "программа; контрольную сумму заголовка, испорченную патчем, она может исправить, изменив " +
               "только этот байт.",
        privacyLead: "Ваш ROM никогда не покидает это устройство:",
        privacy: "программа работает здесь, в браузере, с копией первых байтов файла, а сетевые запросы " +
                 "странице запрещены. Файл на вашем диске никогда не изменяется: вы скачиваете подготовленный " +
                 "ROM, составленный из этих байтов в том виде, в каком их оставила программа, и из остальной " +
                 "части файла в том виде, в каком она лежит на диске.",
        file: "ROM-файл",
        fieldsHelp: "Пустое поле TITLE или CODE означает, что значение не задано. Тогда программа берёт название из имени " +
                    "файла, а код\u00A0— из названия. Как и в командной строке, CODE идёт после TITLE: если CODE " +
                    "задан, а TITLE пуст, название будет пустым.",
        prepare: "Подготовить",
        keep: "Оставить название и код как есть",
        preparing: "Подготовка…",
        browserSaid: "Сообщения браузера",
        printed: "Вывод программы",
    },
    choice: {
        none: "Выберите собранный вами ROM или перетащите его в любое место этой страницы.",
        reading: "Читается начало файла {name}, {size}.",
        chosen: "Выбран файл {name}, {size}.",
        droppedFiles: "Перетащено: {files}; страница подготавливает только один файл и выбрала {name}.",
        droppedMixed: "Перетащено: {folders} и {files}; страница подготавливает только один ROM-файл и " +
                      "выбрала {name}.",
    },
    run: {
        command: "Страница запустила: {command}",
        status: "Программа завершилась с кодом {status}.",
        statusShell: "Программа завершилась с кодом {status}, который оболочка показывает как {shell}.",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "Название в заголовке пустое, а пустое поле TITLE считается незаданным: программа взяла бы название из " +
               "имени файла. TITLE и CODE остаются как были.",
        untypable: "В заголовке по смещению {at} стоит байт {byte}, который нельзя ввести ни в TITLE, ни в CODE, поэтому " +
                   "оба поля остаются как были.",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "GBA примет заголовок файла {name}: логотип тот, что проверяет GBA, и контрольная сумма " +
                 "заголовка верна.",
        overSize: "Размер файла\u00A0— {size}, а это больше адресного пространства картриджа GBA (32\u00A0МиБ).",
        starts: "GBA запустит {name} как есть: логотип тот, что проверяет GBA, и контрольная сумма заголовка " +
                "верна.",
        noLogo: "GBA не запустит {name} как есть: логотип не тот, что проверяет GBA, хотя контрольная сумма " +
                "заголовка верна.",
        noCheck: "GBA не запустит {name} как есть: контрольная сумма заголовка (байт по смещению {at}) " +
                 "неверна, хотя логотип тот, что проверяет GBA.",
        neither: "GBA не запустит {name} как есть: логотип не тот, что проверяет GBA, и контрольная сумма " +
                 "заголовка (байт по смещению {at}) неверна.",
        noCheckLogoUnknown: "GBA не запустит {name} как есть: контрольная сумма заголовка (байт по смещению " +
                            "{at}) неверна.",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "Страница может исправить это сама, отдельным шагом: tarvok намеренно отвергает заголовок с " +
               "неверной контрольной суммой, и это не изменится. Копия файла {name}, которую делает " +
               "страница, отличается от файла только байтом по смещению {at}: {calledFor} (значение, " +
               "вычисленное tarvok) вместо {found}; все остальные байты и размер остаются как есть.",
        offerLogoRight: "Логотип тот, что проверяет GBA, поэтому после исправления GBA примет заголовок.",
        offerLogoWrong: "Логотип не тот, что проверяет GBA, поэтому и исправленную копию GBA не примет: " +
                        "затем подготовьте её, и tarvok запишет логотип, название и код.",
        offerLogoUnknown: "После исправления GBA примет заголовок, если и логотип верный.",
        button: "Исправить только контрольную сумму заголовка",
        done: "Исправлено страницей, а не tarvok: в этой копии файла {name} байт по смещению {at} равен " +
              "{calledFor}, а в файле\u00A0— {found}; все остальные байты и размер\u00A0— как в файле. Теперь " +
              "страница показывает копию как выбранный файл.",
        link: "Скачать {name} с исправленной контрольной суммой заголовка",
    },
    download: {
        prepared: "Скачать подготовленный файл {name}",
        anyway: "Всё равно скачать {name} (заголовок не изменён)",
    },

    // "Prepare", the button, is "подготовка" where a sentence needs it as a
    // noun: the preview says what it will do, in the future tense.
    said: {
        preview: {
            nothing: "Подготовка ничего не изменит.",
            filledPadded: "tarvok заполнит блок логотипа, название и код игры, запишет новую контрольную сумму и " +
                          "дополнит файл байтами {padByte}: было {from}, станет {to}.",
            filledSized: "tarvok заполнит блок логотипа, название и код игры, запишет новую контрольную сумму, а " +
                         "размер оставит прежним: {size}.",
            notGba: "Файл {name} не похож на ROM для GBA: ROM для GBA начинается с перехода к своему коду, а этот " +
                    "файл\u00A0— нет.",
        },
        result: {
            nothing: "Ничего не записано, и скачивать нечего.",
            untouched: "Файл на вашем диске не изменён.",
            filledPadded: "tarvok заполнил блок логотипа, название и код игры, записал новую контрольную сумму и " +
                          "дополнил файл байтами {padByte}: было {from}, стало {to}.",
            filledSized: "tarvok заполнил блок логотипа, название и код игры, записал новую контрольную сумму, а " +
                         "размер оставил прежним: {size}.",
            notGba: "Файл {name} не похож на ROM для GBA: ROM для GBA начинается с перехода к своему коду, а этот " +
                    "файл\u00A0— нет.",
            preparedCopy: "В скачиваемом файле\u00A0— подготовленная копия.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Программа остановилась из-за внутренней ошибки при обработке файла {name}." },
            result: { headline: "Программа остановилась из-за внутренней ошибки при обработке файла {name}." },
            advice: "Это ошибка tarvok, а не вашего ROM: пожалуйста, сообщите о ней и приложите ROM.",
        },
        "page-fault": {
            preview: {
                headline: "Странице не удалось запустить программу для файла {name}.",
                unloadedRead: "Программа прочитала байты по смещению {offset} из части ROM, которую страница " +
                              "не загрузила.",
                unloadedWrote: "Программа записала байты по смещению {offset} в часть ROM, которую страница " +
                               "не загрузила.",
            },
            result: {
                headline: "Странице не удалось запустить программу для файла {name}.",
                unloadedRead: "Программа прочитала байты по смещению {offset} из части ROM, которую страница " +
                              "не загрузила.",
                unloadedWrote: "Программа записала байты по смещению {offset} в часть ROM, которую страница " +
                               "не загрузила.",
            },
            advice: "Это ошибка страницы, а не вашего ROM: пожалуйста, сообщите о ней.",
        },
        "too-short": {
            preview: { headline: "Файл {name} слишком короткий для ROM: в нём {bytes}, а этого мало " +
                                 "для заголовка." },
            result: { headline: "Файл {name} слишком короткий для ROM: в нём {bytes}, а этого мало " +
                                "для заголовка." },
            advice: "Выберите собранный вами ROM.",
        },
        failed: {
            preview: { headline: "tarvok прервёт работу с файлом {name}: {line}." },
            result: { headline: "tarvok прервал работу с файлом {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok не найдёт в нём заголовка, в который он вправе писать, поэтому только дополнит " +
                        "файл байтами {padByte}: было {from}, станет {to}.",
                unpadded: "tarvok не найдёт в нём заголовка, в который он вправе писать, поэтому ничего не изменит.",
                noDownload: "Страница не предложит его скачать: одно лишь дополнение не превращает файл в ROM для GBA.",
            },
            result: {
                padded: "tarvok не нашёл в нём заголовка, в который он вправе писать, поэтому только дополнил " +
                        "файл байтами {padByte}: было {from}, стало {to}.",
                unpadded: "tarvok не нашёл в нём заголовка, в который он вправе писать, поэтому ничего не изменил.",
                noDownload: "Страница не предлагает его скачать: одно лишь дополнение не превращает файл в ROM для GBA.",
            },
            advice: "Выберите собранный вами ROM (файл .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Подготовка не тронет заголовок файла {name}: он не проходит проверку, которую tarvok " +
                          "выполняет перед записью заголовка.",
                checkByte: "Контрольная сумма заголовка по смещению {at} равна {found}, а по остальному заголовку " +
                           "должна быть {calledFor}.",
                padded: "tarvok только дополнит файл байтами {padByte}: было {from}, станет {to}.",
                unpadded: "tarvok ничего не изменит.",
            },
            result: {
                headline: "Не подготовлено: заголовок файла {name} не прошёл проверку, которую tarvok выполняет " +
                          "перед записью заголовка, поэтому tarvok оставил его без изменений.",
                checkByte: "Контрольная сумма заголовка по смещению {at} равна {found}, а по остальному заголовку " +
                           "должна быть {calledFor}.",
                padded: "tarvok только дополнил файл байтами {padByte}: было {from}, стало {to}.",
                unpadded: "tarvok ничего не изменил.",
            },
            adviceRom: "Если {name}\u00A0— пропатченный или переведённый ROM, исправьте ниже только " +
                       "контрольную сумму заголовка.",
            advice: "Если заголовок задаётся в вашем стартовом файле (crt0.s), укажите в нём контрольную сумму, " +
                    "верную для его значений-заглушек: когда байты с 0xA0 по 0xBC нулевые, кроме фиксированного " +
                    "значения 0x96 по смещению 0xB2, это 0x51. Затем соберите ROM заново и подготовьте его.",
        },
        unchanged: {
            preview: { headline: "Делать нечего: файл {name} уже подготовлен, и подготовка оставит все байты как " +
                                 "есть." },
            result: { headline: "Ничего не изменилось: файл {name} уже был подготовлен, и tarvok оставил все байты " +
                                "без изменений.",
                      nothing: "Скачивать нечего." },
        },
        prepared: {
            preview: { headline: "После подготовки у файла {name} будут название {title} и код " +
                                 "игры {code}." },
            result: { headline: "Подготовлено: в скачиваемом файле {name} название {title} и " +
                                "код игры {code}." },
        },
        // Each warning's short phrase has a subject of its own, so that any
        // of them may stand after "но", alone or listed with the others.
        // The list comes as "А, Б и В", with no comma before "и": a phrase
        // therefore holds no comma of its own, which would read as the
        // list's, and ends in no noun of the case of the next phrase's
        // subject, which would read as one thing with it ("а не четыре
        // буквы и код игры «AMGE»").
        "prepared-but": {
            preview: {
                headline: "Файл {name} можно подготовить, но {warnings}.",
                holds: "В файле будут название {title} и код игры {code}.",
                holdsEmpty: "В файле будут пустое название и код игры {code}.",
            },
            result: {
                headline: "Подготовлено, но {warnings}.",
                holds: "В файле\u00A0— название {title} и код игры {code}.",
                holdsEmpty: "В файле\u00A0— пустое название и код игры {code}.",
            },
        },

        unreadable: {
            headline: "Браузер не может прочитать файл {name}, {size}, поэтому страница не может его подготовить.",
            detail: "Ничего не изменено, и скачивать нечего.",
            advice: "Если файл изменился или был перемещён после того, как вы его выбрали, выберите его снова.",
        },
        changed: {
            headline: "Файл {name} изменился на диске после того, как его выбрали, поэтому страница не стала его " +
                      "подготавливать.",
            detail: "Браузер больше не читает его таким, каким он был при выборе. Ничего не изменено, и скачивать " +
                    "нечего.",
            advice: "Выберите его снова: тогда страница прочитает его таким, какой он сейчас.",
        },
        withdrawn: {
            headline: "Скачивание отменено: браузеру не удалось ещё раз прочитать файл {name}, чтобы вычислить его " +
                      "SHA-256.",
            detail: "Файл изменился или был перемещён после выбора, либо он больше, чем браузер может загрузить " +
                    "в память (Chromium: 2\u00A0ГиБ; ROM для GBA\u00A0— не больше 32\u00A0МиБ), поэтому в скачиваемом " +
                    "файле не было бы подготовленного ROM.",
            advice: "Выберите файл снова или выберите собранный вами ROM.",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "Скачивание отменено: файл {name} изменился на диске после подготовки, и браузер больше " +
                      "не читает его таким, каким он был.",
            detail: "При скачивании байты берутся из файла на диске, поэтому в скачанном файле не было бы " +
                    "подготовленного ROM; браузер отменил бы скачивание молча. Ничего не сохранено.",
            advice: "Выберите файл заново и подготовьте его в нынешнем виде.",
        },
        unstartable: {
            headline: "Программу не удаётся запустить в этом браузере, поэтому страница не может подготовить ROM.",
            detail: "Браузеру не удалось скомпилировать WebAssembly-код программы.",
            advice: "Откройте страницу в браузере, который выполняет WebAssembly, или запустите tarvok в командной " +
                    "строке.",
        },
        folder: {
            headline: "{name}\u00A0— папка: страница подготавливает только один ROM-файл за раз.",
            headlineSeveral: "{names}\u00A0— папки: страница подготавливает только один ROM-файл за раз.",
            advice: "Перетащите или выберите сам ROM\u00A0— собранный вами файл .gba.",
        },
    },

    warnings: {
        titleEmpty: {
            preview: { short: "название будет пустым", long: "Название будет пустым, из одних пробелов.",
                       longCodeFirst: "Название будет пустым, из одних пробелов: CODE задан, а TITLE пуст; как " +
                                      "и в командной строке, CODE идёт после TITLE, так что заданный TITLE\u00A0— " +
                                      "пустой." },
            result: { short: "название пустое", long: "Название пустое, из одних пробелов.",
                      longCodeFirst: "Название пустое, из одних пробелов: CODE задан, а TITLE пуст; как и в " +
                                     "командной строке, CODE идёт после TITLE, так что заданный TITLE\u00A0— пустой." },
            advice: "Задайте TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE будет обрезан",
                       long: "TITLE длиннее, чем вмещает заголовок: {cutOff} не войдёт." },
            result: { short: "TITLE обрезан",
                      long: "TITLE длиннее, чем вмещает заголовок: {cutOff} не вошло." },
            advice: "Задайте TITLE покороче.",
        },
        titleOtherwise: {
            preview: { short: "название не будет совпадать с введённым TITLE",
                       long: "Название будет отличаться от введённого {typed}." },
            result: { short: "название не совпадает с введённым TITLE",
                      long: "Название отличается от введённого {typed}." },
        },
        titlePadding: {
            preview: { short: "байты сохранённого названия изменятся",
                       long: "Символы названия останутся прежними, но его байты изменятся с " +
                             "{oldFieldHex} на {fieldHex}: tarvok дополняет название пробелами, а в " +
                             "файле оно дополнено иначе." },
            result: { short: "байты сохранённого названия изменились",
                      long: "Символы названия остались прежними, но его байты изменились с " +
                            "{oldFieldHex} на {fieldHex}: tarvok дополняет название пробелами, а в " +
                            "файле оно было дополнено иначе." },
        },
        titleNotAscii: {
            preview: { short: "название из имени файла не в чистом ASCII",
                       long: "В названии, взятом из имени файла, будут символы вне ASCII, а название в " +
                             "заголовке ROM пишется только в ASCII." },
            result: { short: "название из имени файла не в чистом ASCII",
                      long: "В названии, взятом из имени файла, есть символы вне ASCII, а название в " +
                            "заголовке ROM пишется только в ASCII." },
            advice: "Задайте TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "введённое название не в чистом ASCII",
                       long: "В названии, введённом в TITLE, будут символы вне ASCII, а название в заголовке " +
                             "ROM пишется только в ASCII." },
            result: { short: "введённое название не в чистом ASCII",
                      long: "В названии, введённом в TITLE, есть символы вне ASCII, а название в заголовке " +
                            "ROM пишется только в ASCII." },
            advice: "Введите TITLE только символами ASCII: заглавными буквами, цифрами и пробелами.",
        },
        titleReplaced: {
            preview: { short: "прежнее название {oldTitle} будет заменено",
                       long: "В файле {name} записано название {oldTitle}: при пустом TITLE подготовка " +
                             "запишет вместо него название, взятое из имени файла." },
            result: { short: "прежнее название {oldTitle} заменено",
                      long: "В файле {name} было записано название {oldTitle}: при пустом TITLE tarvok " +
                            "записал вместо него название, взятое из имени файла." },
            advice: "Чтобы сохранить {oldTitle}, введите его в TITLE.",
        },
        codeNotLetters: {
            preview: { short: "код игры будет состоять из байтов {codeHex} (не из четырёх букв)",
                       longFromCode: "Кодом игры будут байты {codeHex}, полученные из CODE {typedCode}, а не " +
                                     "четыре заглавные буквы, как положено коду игры.",
                       longFromTitle: "Кодом игры будут байты {codeHex}, взятые из начала названия, а не четыре " +
                                      "заглавные буквы, как положено коду игры." },
            result: { short: "код игры состоит из байтов {codeHex} (не из четырёх букв)",
                      longFromCode: "Код игры\u00A0— байты {codeHex}, полученные из CODE {typedCode}, а не четыре " +
                                    "заглавные буквы, как положено коду игры.",
                      longFromTitle: "Код игры\u00A0— байты {codeHex}, взятые из начала названия, а не четыре " +
                                     "заглавные буквы, как положено коду игры." },
            advice: "Задайте в CODE четыре буквы.",
        },
        codeReplaced: {
            preview: { short: "прежний код игры {oldCode} будет заменён",
                       long: "В файле {name} записан код игры {oldCode}: при пустом CODE подготовка запишет " +
                             "вместо него код, взятый из названия,\u00A0— {code}." },
            result: { short: "прежний код игры {oldCode} заменён",
                      long: "В файле {name} был записан код игры {oldCode}: при пустом CODE tarvok записал " +
                            "вместо него код, взятый из названия,\u00A0— {code}." },
            advice: "Чтобы сохранить {oldCode}, введите его в CODE.",
            adviceNoTitle: "Чтобы сохранить {oldCode}, введите его в CODE, а название\u00A0— в TITLE: как и в " +
                           "командной строке, CODE идёт после TITLE.",
        },
    },

    // The header as a table, which must fit a phone's 375 pixels beside
    // values in monospace: a soft hyphen (U+00AD) lets a long word of a
    // heading break where Russian hyphenates it.
    header: {
        caption: "Заголовок файла {name}",
        field: "Поле",
        preview: { before: "В файле", after: "После подго\u00ADтовки" },
        result: { before: "Было в файле", after: "В скачи\u00ADваемом файле" },
        rows: { title: "Название", code: "Код игры", maker: "Код издателя", version: "Версия", logo: "Логотип",
                check: "Конт\u00ADрольная сумма" },
        blank: { zeros: "пусто, только 0x00", spaces: "пусто, только пробелы", mixed: "пусто: байты {bytes}" },
        padded: { zeros: "{text}, дополнено байтами 0x00", spaces: "{text}, дополнено пробелами",
                  mixed: "{text}, дополнено байтами {bytes}" },
        unknown: "неизвестно",
        logoRight: "верный",
        logoWrong: "не тот, что проверяет GBA",
        checkRight: "{byte}, верная",
        checkWrong: "{byte}: tarvok ожидает {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Контрольные суммы выбранного файла {name}",
        download: "Контрольные суммы скачиваемого файла",
        pending: "вычисляется…",
        unread: "Контрольные суммы файла {name} не вычислены: браузер не смог прочитать файл.",
    },

    fileButton: "Выбрать файл…",
};
