// The page's words in Russian: every sentence and label of en.js, with the
// same keys and placeholders, each written anew in Russian (en.js's header
// says what each placeholder holds and what stays as it is).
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
        title: "tarvok: подготовка образа картриджа GBA",
        language: "Язык",
        intro: "Подготавливает образ картриджа Game Boy Advance после сборки: заполняет в заголовке блок логотипа, " +
               "название и код игры и дополняет образ до размера, кратного 64\u00A0КиБ, как того требуют GBA и " +
               "эмулятор. Эта страница запускает ту же программу, что и утилита командной строки, и, как только вы " +
               "выберете образ, сообщает, что она с ним сделает.",
        privacyLead: "Ваш образ никогда не покидает это устройство:",
        privacy: "программа работает здесь, в браузере, с копией первых байтов файла, а страница запрещает себе " +
                 "любые сетевые запросы. Файл на вашем диске никогда не изменяется: подготовленный образ вы " +
                 "скачиваете, и он состоит из этих байтов в том виде, в каком их оставила программа, и остальной " +
                 "части файла в том виде, в каком она лежит на диске.",
        file: "Файл образа",
        fieldsHelp: "Пустое поле TITLE или CODE\u00A0— значение не задано. Тогда программа берёт название из имени " +
                    "файла, а код\u00A0— из названия. Как и в командной строке, CODE идёт после TITLE: если CODE " +
                    "задан, а TITLE пуст, название будет пустым.",
        prepare: "Подготовить",
        preparing: "Подготовка…",
        browserSaid: "Что сообщил браузер",
        printed: "Что вывела программа",
    },
    choice: {
        none: "Выберите образ, созданный вашей сборкой, или перетащите его в любое место этой страницы.",
        reading: "Читается начало файла {name}, {size}.",
        chosen: "Выбран файл {name}, {size}.",
        droppedFiles: "Перетащено: {files}; страница подготавливает их по одному и взяла {name}.",
        droppedMixed: "Перетащено: {folders} и {files}; страница подготавливает по одному файлу образа за раз и " +
                      "взяла {name}.",
    },
    run: {
        command: "Страница запустила: {command}",
        status: "Программа завершилась с кодом {status}.",
        statusShell: "Программа завершилась с кодом {status}, который оболочка показывает как {shell}.",
    },
    download: {
        prepared: "Скачать подготовленный файл {name}",
        anyway: "Всё равно скачать {name} (заголовок не изменён)",
        sha: "SHA-256 скачиваемого файла: {sha}",
        shaPending: "SHA-256 скачиваемого файла: вычисляется…",
        shaUnavailable: "SHA-256 скачиваемого файла: здесь недоступен (браузер даёт Web Crypto только странице, " +
                        "открытой с диска или с защищённого сайта)",
    },

    // "Prepare", the button, is "подготовка" where a sentence needs it as a
    // noun: the preview says what it will do, in the future tense.
    said: {
        preview: {
            nothing: "Подготовка ничего не изменит.",
            filledPadded: "tarvok заполнит блок логотипа, название и код игры, запишет новый контрольный байт и " +
                          "дополнит файл байтами {padByte}: было {from}, станет {to}.",
            filledSized: "tarvok заполнит блок логотипа, название и код игры, запишет новый контрольный байт, а " +
                         "размер оставит прежним: {size}.",
            notGba: "Файл {name} не похож на образ GBA: образ GBA начинается с перехода к своей программе, а этот " +
                    "файл\u00A0— нет.",
        },
        result: {
            nothing: "Ничего не записано, и скачивать нечего.",
            untouched: "Файл на вашем диске не изменён.",
            filledPadded: "tarvok заполнил блок логотипа, название и код игры, записал новый контрольный байт и " +
                          "дополнил файл байтами {padByte}: было {from}, стало {to}.",
            filledSized: "tarvok заполнил блок логотипа, название и код игры, записал новый контрольный байт, а " +
                         "размер оставил прежним: {size}.",
            notGba: "Файл {name} не похож на образ GBA: образ GBA начинается с перехода к своей программе, а этот " +
                    "файл\u00A0— нет.",
            preparedCopy: "В скачиваемом файле\u00A0— подготовленная копия.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Программа остановилась из-за собственной ошибки при обработке файла {name}." },
            result: { headline: "Программа остановилась из-за собственной ошибки при обработке файла {name}." },
            advice: "Это ошибка tarvok, а не вашего образа: пожалуйста, сообщите о ней и приложите образ.",
        },
        "page-fault": {
            preview: {
                headline: "Странице не удалось запустить программу на файле {name}.",
                unloadedRead: "Программа прочитала байты из части образа, которую страница не загрузила, по " +
                              "смещению {offset}.",
                unloadedWrote: "Программа записала байты в часть образа, которую страница не загрузила, по " +
                               "смещению {offset}.",
            },
            result: {
                headline: "Странице не удалось запустить программу на файле {name}.",
                unloadedRead: "Программа прочитала байты из части образа, которую страница не загрузила, по " +
                              "смещению {offset}.",
                unloadedWrote: "Программа записала байты в часть образа, которую страница не загрузила, по " +
                               "смещению {offset}.",
            },
            advice: "Это ошибка страницы, а не вашего образа: пожалуйста, сообщите о ней.",
        },
        "too-short": {
            preview: { headline: "Файл {name} слишком короткий для образа картриджа: в нём {bytes}, а этого мало " +
                                 "для заголовка картриджа." },
            result: { headline: "Файл {name} слишком короткий для образа картриджа: в нём {bytes}, а этого мало " +
                                "для заголовка картриджа." },
            advice: "Выберите образ, созданный вашей сборкой.",
        },
        failed: {
            preview: { headline: "tarvok прервёт работу с файлом {name}: {line}." },
            result: { headline: "tarvok прервал работу с файлом {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok не найдёт в нём заголовка, в который вправе писать, поэтому только дополнит файл " +
                        "байтами {padByte}: было {from}, станет {to}.",
                unpadded: "tarvok не найдёт в нём заголовка, в который вправе писать, поэтому ничего не изменит.",
                noDownload: "Страница не предложит его скачать: одно лишь дополнение не делает файл образом GBA.",
            },
            result: {
                padded: "tarvok не нашёл в нём заголовка, в который вправе писать, поэтому только дополнил файл " +
                        "байтами {padByte}: было {from}, стало {to}.",
                unpadded: "tarvok не нашёл в нём заголовка, в который вправе писать, поэтому ничего не изменил.",
                noDownload: "Страница не предлагает его скачать: одно лишь дополнение не делает файл образом GBA.",
            },
            advice: "Выберите образ, созданный вашей сборкой (файл .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Подготовка не тронет заголовок файла {name}: он не проходит проверку, которую tarvok " +
                          "выполняет перед записью заголовка.",
                checkByte: "Контрольный байт заголовка по смещению {at} равен {found}, а заголовку в его нынешнем " +
                           "виде нужен {calledFor}.",
                padded: "tarvok только дополнит файл байтами {padByte}: было {from}, станет {to}.",
                unpadded: "tarvok ничего не изменит.",
            },
            result: {
                headline: "Не подготовлено: заголовок файла {name} не прошёл проверку, которую tarvok выполняет " +
                          "перед записью заголовка, поэтому tarvok оставил его как был.",
                checkByte: "Контрольный байт заголовка по смещению {at} равен {found}, а заголовку в его нынешнем " +
                           "виде нужен {calledFor}.",
                padded: "tarvok только дополнил файл байтами {padByte}: было {from}, стало {to}.",
                unpadded: "tarvok ничего не изменил.",
            },
            advice: "Если заголовок задаётся в вашем стартовом файле (crt0.s), укажите в нём контрольный байт, " +
                    "верный для его значений-заглушек: когда байты с 0xA0 по 0xBC нулевые, кроме фиксированного " +
                    "значения 0x96 по смещению 0xB2, это 0x51. Затем соберите образ заново и подготовьте его.",
        },
        unchanged: {
            preview: { headline: "Делать нечего: файл {name} уже подготовлен, и подготовка оставит все байты как " +
                                 "есть." },
            result: { headline: "Ничего не изменилось: файл {name} уже был подготовлен, и tarvok оставил все байты " +
                                "как были.",
                      nothing: "Скачивать нечего." },
        },
        prepared: {
            preview: { headline: "Подготовка сделает из файла {name} образ картриджа с названием {title} и кодом " +
                                 "игры {code}." },
            result: { headline: "Подготовлено: скачиваемый файл {name}\u00A0— образ картриджа с названием {title} и " +
                                "кодом игры {code}." },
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
                headline: "Подготовка сделает из файла {name} образ картриджа, но {warnings}.",
                holds: "В образе будут название {title} и код игры {code}.",
                holdsEmpty: "В образе будут пустое название и код игры {code}.",
            },
            result: {
                headline: "Подготовлено, но {warnings}.",
                holds: "В образе\u00A0— название {title} и код игры {code}.",
                holdsEmpty: "В образе\u00A0— пустое название и код игры {code}.",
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
            detail: "Файл изменился или был перемещён после выбора либо он больше, чем браузер читает в память " +
                    "(Chromium: 2\u00A0ГиБ; образ GBA\u00A0— не больше 32\u00A0МиБ), поэтому в скачиваемом файле " +
                    "не было бы подготовленного образа.",
            advice: "Выберите файл снова или выберите образ, созданный вашей сборкой.",
        },
        unstartable: {
            headline: "Программу не удаётся запустить в этом браузере, поэтому страница не может подготовить образ.",
            detail: "Браузеру не удалось скомпилировать WebAssembly-код программы.",
            advice: "Откройте страницу в браузере, который выполняет WebAssembly, или запустите tarvok в командной " +
                    "строке.",
        },
        folder: {
            headline: "{name}\u00A0— папка: страница подготавливает по одному файлу образа за раз.",
            headlineSeveral: "{names}\u00A0— папки: страница подготавливает по одному файлу образа за раз.",
            advice: "Перетащите или выберите сам образ\u00A0— файл .gba, созданный вашей сборкой.",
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
                       long: "TITLE длиннее, чем вмещает заголовок: названием станет {title}, без {cutOff}." },
            result: { short: "TITLE обрезан",
                      long: "TITLE длиннее, чем вмещает заголовок: название\u00A0— {title}, без {cutOff}." },
            advice: "Задайте TITLE покороче.",
        },
        titleOtherwise: {
            preview: { short: "название не будет совпадать с введённым TITLE",
                       long: "Названием станет {title}, а не введённое {typed}." },
            result: { short: "название не совпадает с введённым TITLE",
                      long: "Название\u00A0— {title}, а не введённое {typed}." },
        },
        titleNotAscii: {
            preview: { short: "название из имени файла не в чистом ASCII",
                       long: "Названием, взятым из имени файла, станет {title}: это байты {titleHex}, и не все " +
                             "они в чистом ASCII, в котором пишется название картриджа." },
            result: { short: "название из имени файла не в чистом ASCII",
                      long: "Название, взятое из имени файла,\u00A0— {title}: это байты {titleHex}, и не все они в " +
                            "чистом ASCII, в котором пишется название картриджа." },
            advice: "Задайте TITLE.",
        },
        titleReplaced: {
            preview: { short: "прежнее название {oldTitle} будет заменено",
                       long: "В файле {name} записано название {oldTitle}: при пустом TITLE подготовка запишет " +
                             "вместо него название, взятое из имени файла,\u00A0— {title}." },
            result: { short: "прежнее название {oldTitle} заменено",
                      long: "В файле {name} было записано название {oldTitle}: при пустом TITLE tarvok записал " +
                            "вместо него название, взятое из имени файла,\u00A0— {title}." },
            advice: "Чтобы сохранить {oldTitle}, введите его в TITLE.",
        },
        codeNotLetters: {
            preview: { short: "код игры будет состоять из байтов {codeHex} вместо четырёх букв",
                       longFromCode: "Кодом игры будут байты {codeHex}, полученные из CODE {typedCode}, а не " +
                                     "четыре заглавные буквы, как положено коду игры.",
                       longFromTitle: "Кодом игры будут байты {codeHex}, взятые из начала названия, а не четыре " +
                                      "заглавные буквы, как положено коду игры." },
            result: { short: "код игры состоит из байтов {codeHex} вместо четырёх букв",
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
                check: "Конт\u00ADрольный байт" },
        blank: "пусто",
        unknown: "неизвестно",
        logoRight: "верный",
        logoWrong: "не тот, что проверяет GBA",
        checkRight: "{byte}, верный",
        checkWrong: "{byte}: tarvok ожидает {calledFor}",
    },
};
