// The page's words in Simplified Chinese: every sentence and label of en.js,
// with its keys and placeholders (en.js's opening comment says what each
// fact is), each written anew for the people who fix a ROM's header after a
// build, a patch or a 汉化. The terms, as the 汉化 and emulator forums write
// them, one for each thing throughout:
//   ROM      the file, a build's as much as a dump's; 卡带映像 or 镜像 is a
//            literal nobody there writes (a 镜像 is a disc's).
//   文件头   the header (ROM 头 also goes; 卡带头 is a calque).
//   文件头校验和, 校验和  the header checksum at 0xBD, as tutorials on fixing
//            a patched ROM name it; 校验字节 is a calque of "check byte".
//            A file's CRC32, MD5, SHA-1 and SHA-256 are its 校验和 too, as
//            Chinese tools list them; the header table's row is the byte's.
//   Logo 区  the logo block, the Nintendo Logo that a GBA checks; a logo
//            that is the one a GBA checks 能通过 GBA 的校验.
//   填充     padding, of the file and of the title.
//   标题, 游戏代码, 厂商代码  the header's fields; 编译 a build.
//   处理     the button Prepare.
//   指定     TITLE or CODE given, as command-line help says of an argument;
//            给出 is a calque of "given".
// A space stands between Han and Latin letters or digits, none beside
// full-width punctuation (，。：；（）“”), so a name or a number filled in
// goes between spaces where Han stands beside it. The warnings' short
// phrases are verb phrases after the headline's 会 or 本次处理: the list at
// the end of this catalogue sets them apart with ，, where Intl.ListFormat's
// 和 would join them as nouns ("…而非四个字母和替换…", four letters and a
// replacement), and the last after ，并. Each holds no ， of its own,
// which would part it from its list, and ends on its own noun, a closing
// mark or a state (为空, 不同), never on a word the next could take up.

export default {
    // Chinese quotation marks; two sentences of a paragraph stand together,
    // each closed by its own 。.
    quote: "\u201C{text}\u201D",
    join: "",
    // Chinese counts in one form (Intl.PluralRules: "other" alone).
    counted: {
        size: { other: "{count} 字节（{hex}）" },
        bytes: { other: "{count} 字节" },
        files: { other: "{count} 个文件" },
        folders: { other: "{count} 个文件夹" },
    },

    // The page around a run.
    page: {
        title: "tarvok：处理 GBA ROM",
        language: "语言",
        intro: "处理 Game Boy Advance 的 ROM，刚编译出的和你打过补丁或汉化过的都适用：" +
               "填写文件头中的 Logo 区、游戏标题、游戏代码和文件头校验和，并把 ROM 填充到 64 KiB 的整数倍，这是 GBA 主机和模拟器所要求的。" +
               "本页面运行的程序与命令行工具相同。" +
               "选好 ROM 后，页面会马上告诉你 GBA 能否直接启动它，以及程序将做哪些改动；" +
               "如果打补丁弄坏了文件头校验和，页面也能只改这一个字节把它修正过来。",
        privacyLead: "你的 ROM 不会离开这台电脑：",
        privacy: "程序就在这个浏览器里运行，处理的是文件开头若干字节的副本，而且本页面已设定为禁止发出任何网络请求。" +
                 "磁盘上的文件永远不会被修改：处理后的 ROM 以下载的形式提供，" +
                 "由程序处理后的这些字节和磁盘上原样不动的其余部分组成。",
        file: "ROM 文件",
        fieldsHelp: "TITLE 或 CODE 留空，即视为未指定。此时程序从文件名取得标题，再从标题取得游戏代码。与命令行一样，" +
                    "CODE 排在 TITLE 之后：指定了 CODE 而 TITLE 留空时，标题就是空的。",
        prepare: "处理",
        keep: "保留原有的标题和代码",
        preparing: "正在处理…",
        browserSaid: "浏览器返回的信息",
        printed: "程序的输出",
    },
    choice: {
        none: "请选择编译生成的 ROM，或把它拖放到本页面的任意位置。",
        reading: "正在读取 {name} 的开头部分，该文件共 {size}。",
        chosen: "已选择：{name}，共 {size}。",
        droppedFiles: "你拖放了 {files}；本页面只处理其中一个，已选取 {name}。",
        droppedMixed: "你拖放了 {folders}和 {files}；本页面只处理其中一个 ROM 文件，已选取 {name}。",
    },
    run: {
        command: "本页面运行的命令：{command}",
        status: "程序已结束，退出状态为 {status}。",
        statusShell: "程序已结束，退出状态为 {status}，在 shell 中显示为 {shell}。",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "文件头中的标题是空白的，而 TITLE 留空即视为未指定：程序会从文件名取得标题。TITLE 和 CODE 保持原样。",
        untypable: "文件头在 {at} 处的字节 {byte} 无法在 TITLE 或 CODE 中输入，因此两者都保持原样。",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "GBA 会接受 {name} 的文件头：" +
                 "Logo 能通过 GBA 的校验，文件头校验和也正确。",
        overSize: "它的大小是 {size}，超出了 GBA 卡带的地址空间（32 MiB）。",
        starts: "GBA 能直接启动 {name}：" +
                "Logo 能通过 GBA 的校验，文件头校验和也正确。",
        noLogo: "GBA 不能直接启动 {name}：" +
                "文件头校验和虽然正确，但 Logo 无法通过 GBA 的校验。",
        noCheck: "GBA 不能直接启动 {name}：" +
                 "Logo 虽能通过 GBA 的校验，但文件头校验和（{at} 处的字节）不正确。",
        neither: "GBA 不能直接启动 {name}：" +
                 "Logo 无法通过 GBA 的校验，文件头校验和（{at} 处的字节）也不正确。",
        noCheckLogoUnknown: "GBA 不能直接启动 {name}：" +
                            "文件头校验和（{at} 处的字节）不正确。",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "本页面可以自行修正这个问题，这一步不经过 tarvok：" +
               "tarvok 有意拒绝处理校验和错误的文件头，这一点并未改变。" +
               "本页面生成的 {name} 副本与原文件只有 {at} 处这一个字节不同：" +
               "用 tarvok 算出的 {calledFor} 取代 {found}；" +
               "其余所有字节和文件大小都保持不变。",
        offerLogoRight: "Logo 能通过 GBA 的校验，因此修正后 GBA 就会接受这个文件头。",
        offerLogoWrong: "Logo 无法通过 GBA 的校验，因此 GBA 仍会拒绝修正后的副本：" +
                        "之后再处理这个副本，tarvok 就会写入 Logo、标题和游戏代码。",
        offerLogoUnknown: "如果 Logo 也正确，修正后 GBA 就会接受这个文件头。",
        button: "只修正文件头校验和",
        done: "此次修正由本页面完成，而非 tarvok：" +
              "在这份 {name} 的副本中，{at} 处的字节是 {calledFor}，而原文件中是 {found}；" +
              "其余所有字节和文件大小都与原文件相同。" +
              "本页面现在把这份副本当作所选文件来显示。",
        link: "下载文件头校验和已修正的 {name}",
    },
    download: {
        prepared: "下载处理后的 {name}",
        anyway: "仍然下载 {name}（文件头未改动）",
    },

    said: {
        preview: {
            nothing: "处理不会改动任何内容。",
            filledPadded: "tarvok 会填写 Logo 区、标题、游戏代码和新的校验和，并用 {padByte} 填充文件，使其从 " +
                          "{from}增至 {to}。",
            filledSized: "tarvok 会填写 Logo 区、标题、游戏代码和新的校验和，文件大小保持不变，仍为 {size}。",
            notGba: "{name} 看起来不是 GBA ROM：GBA ROM 以一条跳转到程序代码的指令开头，而这个文件不是。",
        },
        result: {
            nothing: "没有写入任何内容，也没有可下载的内容。",
            untouched: "磁盘上的文件没有改动。",
            filledPadded: "tarvok 填写了 Logo 区、标题、游戏代码和新的校验和，并用 {padByte} 填充了文件，使其从 " +
                          "{from}增至 {to}。",
            filledSized: "tarvok 填写了 Logo 区、标题、游戏代码和新的校验和，文件大小保持不变，仍为 {size}。",
            notGba: "{name} 看起来不是 GBA ROM：GBA ROM 以一条跳转到程序代码的指令开头，而这个文件不是。",
            preparedCopy: "下载内容就是处理后的副本。",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "程序在处理 {name} 时因内部错误而中止。" },
            result: { headline: "程序在处理 {name} 时因内部错误而中止。" },
            advice: "这是 tarvok 自身的错误，不是你的 ROM 的问题：请报告这个错误，并附上该 ROM。",
        },
        "page-fault": {
            preview: {
                headline: "本页面无法对 {name} 运行程序。",
                unloadedRead: "程序在 {offset} 处读取了本页面尚未载入的 ROM 字节。",
                unloadedWrote: "程序在 {offset} 处写入了本页面尚未载入的 ROM 字节。",
            },
            result: {
                headline: "本页面无法对 {name} 运行程序。",
                unloadedRead: "程序在 {offset} 处读取了本页面尚未载入的 ROM 字节。",
                unloadedWrote: "程序在 {offset} 处写入了本页面尚未载入的 ROM 字节。",
            },
            advice: "这是本页面的错误，不是你的 ROM 的问题：请报告这个错误。",
        },
        "too-short": {
            preview: { headline: "{name} 太短，不可能是 ROM：它只有 {bytes}，放不下文件头。" },
            result: { headline: "{name} 太短，不可能是 ROM：它只有 {bytes}，放不下文件头。" },
            advice: "请选择编译生成的 ROM。",
        },
        failed: {
            preview: { headline: "tarvok 处理 {name} 时会停止：{line}。" },
            result: { headline: "tarvok 处理 {name} 时停止了：{line}。" },
        },
        "not-gba": {
            preview: {
                padded: "tarvok 在这个文件中找不到可以写入的文件头，因此只会用 {padByte} 填充它，" +
                        "使其从 {from}增至 {to}。",
                unpadded: "tarvok 在这个文件中找不到可以写入的文件头，因此不会做任何改动。",
                noDownload: "本页面不会为它提供下载：仅靠填充并不能让文件成为 GBA ROM。",
            },
            result: {
                padded: "tarvok 在这个文件中没有找到可以写入的文件头，因此只用 {padByte} 填充了它，" +
                        "使其从 {from}增至 {to}。",
                unpadded: "tarvok 在这个文件中没有找到可以写入的文件头，因此没有做任何改动。",
                noDownload: "本页面不为它提供下载：仅靠填充并不能让文件成为 GBA ROM。",
            },
            advice: "请选择编译生成的 ROM（.gba 文件）。",
        },
        "left-alone": {
            preview: {
                headline: "处理不会改动 {name} 的文件头：它没有通过 tarvok 在写入文件头之前所做的检查。",
                checkByte: "文件头校验和（位于 {at}）是 {found}，而按文件头现有的内容应为 {calledFor}。",
                padded: "tarvok 只会用 {padByte} 填充它，使其从 {from}增至 {to}。",
                unpadded: "tarvok 不会做任何改动。",
            },
            result: {
                headline: "未处理：{name} 的文件头没有通过 tarvok 在写入文件头之前所做的检查，因此 tarvok 未作改动。",
                checkByte: "文件头校验和（位于 {at}）是 {found}，而按文件头现有的内容应为 {calledFor}。",
                padded: "tarvok 只用 {padByte} 填充了它，使其从 {from}增至 {to}。",
                unpadded: "tarvok 没有做任何改动。",
            },
            adviceRom: "如果 {name} 是打过补丁或汉化过的 ROM，请在下方只修正它的文件头校验和。",
            advice: "如果文件头是在你的启动文件（crt0.s）里定义的，请给它填入与其中占位值相符的校验和：0xA0 到 0xBC " +
                    "除 0xB2 处的固定值 0x96 外全为零时，校验和是 0x51。然后重新编译 ROM，再进行处理。",
        },
        unchanged: {
            preview: { headline: "无需处理：{name} 已经处理过，再处理也不会改动任何字节。" },
            result: { headline: "没有任何改动：{name} 已经处理过，tarvok 原样保留了所有字节。",
                      nothing: "没有可下载的内容。" },
        },
        prepared: {
            preview: { headline: "处理后，{name} 的标题将为{title}，游戏代码将为{code}。" },
            result: { headline: "已处理：下载内容是处理后的 {name}，标题为{title}，游戏代码为{code}。" },
        },
        // {warnings}: verb phrases, after 会 and after 本次处理.
        "prepared-but": {
            preview: {
                headline: "{name} 可以处理，但会{warnings}。",
                holds: "ROM 的标题将为{title}，游戏代码将为{code}。",
                holdsEmpty: "ROM 的标题将为空，游戏代码将为{code}。",
            },
            result: {
                headline: "已处理，但本次处理{warnings}。",
                holds: "ROM 的标题为{title}，游戏代码为{code}。",
                holdsEmpty: "ROM 的标题为空，游戏代码为{code}。",
            },
        },

        unreadable: {
            headline: "浏览器无法读取 {name}，该文件共 {size}，因此本页面无法处理它。",
            detail: "没有改动任何内容，也没有可下载的内容。",
            advice: "如果文件在你选择之后被修改或移动过，请重新选择它。",
        },
        changed: {
            headline: "选择 {name} 之后，磁盘上的这个文件发生了变化，因此本页面没有处理它。",
            detail: "浏览器读到的内容已与选择时不同。没有改动任何内容，也没有可下载的内容。",
            advice: "请重新选择它：本页面会按它现在的内容读取。",
        },
        withdrawn: {
            headline: "下载链接已撤下：浏览器无法再次读取 {name} 来计算它的 SHA-256。",
            detail: "该文件在选择之后被修改或移动过，或者超出了浏览器能读入内存的大小（Chromium 为 2 GiB；GBA " +
                    "ROM 最大为 32 MiB），因此下载内容不会是处理后的 ROM。",
            advice: "请重新选择该文件，或选择编译生成的 ROM。",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "下载链接已撤下：" +
                      "处理之后 {name} 在磁盘上发生了变化，浏览器已无法按原样读取它。",
            detail: "下载时要从磁盘读取文件的字节，因此得到的不会是处理后的 ROM；" +
                    "若照常下载，浏览器也会不声不响地将其取消。" +
                    "没有保存任何内容。",
            advice: "请重新选择该文件，按它现在的内容进行处理。",
        },
        unstartable: {
            headline: "程序无法在这个浏览器中启动，因此本页面无法处理 ROM。",
            detail: "浏览器无法编译程序的 WebAssembly。",
            advice: "请使用能运行 WebAssembly 的浏览器，或在命令行中使用 tarvok。",
        },
        folder: {
            headline: "{name} 是文件夹：本页面一次只处理一个 ROM 文件。",
            headlineSeveral: "{names} 都是文件夹：本页面一次只处理一个 ROM 文件。",
            advice: "请拖放或选择 ROM 本身，即编译生成的 .gba 文件。",
        },
    },

    warnings: {
        titleEmpty: {
            preview: { short: "使标题为空", long: "标题将为空，全是空格。",
                       longCodeFirst: "标题将为空，全是空格：指定了 CODE 而 TITLE 留空；与命令行一样，CODE 排在 " +
                                      "TITLE 之后，所以传给程序的 TITLE 是空的。" },
            result: { short: "使标题为空", long: "标题为空，全是空格。",
                      longCodeFirst: "标题为空，全是空格：指定了 CODE 而 TITLE 留空；与命令行一样，CODE 排在 TITLE " +
                                     "之后，所以传给程序的 TITLE 是空的。" },
            advice: "请填写 TITLE。",
        },
        titleCut: {
            preview: { short: "截去 TITLE 的末尾",
                       long: "TITLE 超出了文件头能容纳的长度：" +
                             "{cutOff}将被舍去。" },
            result: { short: "截去了 TITLE 的末尾",
                      long: "TITLE 超出了文件头能容纳的长度：" +
                            "{cutOff}被舍去了。" },
            advice: "请填写更短的 TITLE。",
        },
        titleOtherwise: {
            preview: { short: "使标题与输入的 TITLE 不同",
                       long: "标题将与输入的{typed}不同。" },
            result: { short: "使标题与输入的 TITLE 不同", long: "标题与输入的{typed}不同。" },
        },
        titlePadding: {
            preview: { short: "改变所保留标题的填充字节",
                       long: "标题的字符不变，但字节会从 {oldFieldHex} 变为 {fieldHex}：" +
                             "tarvok 用空格填充标题，而文件中是用其他字节填充的。" },
            result: { short: "改变了所保留标题的填充字节",
                      long: "标题的字符没有变，但字节从 {oldFieldHex} 变为了 {fieldHex}：" +
                            "tarvok 用空格填充标题，而文件中原本是用其他字节填充的。" },
        },
        titleNotAscii: {
            preview: { short: "从文件名取得非纯 ASCII 的标题",
                       long: "取自文件名的标题将不是纯 ASCII，而 ROM 的标题应当是纯 ASCII。" },
            result: { short: "从文件名取得了非纯 ASCII 的标题",
                      long: "取自文件名的标题不是纯 ASCII，而 ROM 的标题应当是纯 ASCII。" },
            advice: "请填写 TITLE。",
        },
        titleTypedNotAscii: {
            preview: { short: "使用 TITLE 中填写的非纯 ASCII 标题",
                       long: "TITLE 中填写的标题将不是纯 ASCII，而 ROM 的标题应当是纯 ASCII。" },
            result: { short: "使用了 TITLE 中填写的非纯 ASCII 标题",
                      long: "TITLE 中填写的标题不是纯 ASCII，而 ROM 的标题应当是纯 ASCII。" },
            advice: "请用纯 ASCII（大写字母、数字和空格）填写 TITLE。",
        },
        titleReplaced: {
            preview: { short: "替换文件中原有的标题{oldTitle}",
                       long: "{name} 中原有标题{oldTitle}：" +
                             "由于 TITLE 留空，处理时会写入取自文件名的标题来代替它。" },
            result: { short: "替换了文件中原有的标题{oldTitle}",
                      long: "{name} 中原有标题{oldTitle}：" +
                            "由于 TITLE 留空，tarvok 写入了取自文件名的标题来代替它。" },
            advice: "要保留{oldTitle}，请在 TITLE 中输入它。",
        },
        codeNotLetters: {
            preview: { short: "写入不是四个字母的游戏代码（字节 {codeHex}）",
                       longFromCode: "游戏代码将为字节 {codeHex}，取自 CODE{typedCode}，" +
                                     "而不是游戏代码应有的四个大写字母。",
                       longFromTitle: "游戏代码将为字节 {codeHex}，取自标题的前几个字节，" +
                                      "而不是游戏代码应有的四个大写字母。" },
            result: { short: "写入了不是四个字母的游戏代码（字节 {codeHex}）",
                      longFromCode: "游戏代码为字节 {codeHex}，取自 CODE{typedCode}，" +
                                    "而不是游戏代码应有的四个大写字母。",
                      longFromTitle: "游戏代码为字节 {codeHex}，取自标题的前几个字节，" +
                                     "而不是游戏代码应有的四个大写字母。" },
            advice: "请在 CODE 中填写四个字母。",
        },
        codeReplaced: {
            preview: { short: "替换文件中原有的游戏代码{oldCode}",
                       long: "{name} 中原有游戏代码{oldCode}：由于 CODE 留空，" +
                             "处理时会写入取自标题的游戏代码{code}来代替它。" },
            result: { short: "替换了文件中原有的游戏代码{oldCode}",
                      long: "{name} 中原有游戏代码{oldCode}：由于 CODE 留空，tarvok " +
                            "写入了取自标题的游戏代码{code}来代替它。" },
            advice: "要保留{oldCode}，请在 CODE 中输入它。",
            adviceNoTitle: "要保留{oldCode}，请在 CODE 中输入它，并在 TITLE 中输入标题：与命令行一样，CODE 排在 " +
                           "TITLE 之后。",
        },
    },

    header: {
        caption: "{name} 的文件头",
        field: "字段",
        preview: { before: "文件中", after: "处理后" },
        result: { before: "处理前", after: "下载内容" },
        rows: { title: "标题", code: "游戏代码", maker: "厂商代码", version: "版本", logo: "Logo",
                check: "校验和" },
        blank: { zeros: "空白（全为 0x00）", spaces: "空白（全为空格）", mixed: "空白：字节 {bytes}" },
        padded: { zeros: "{text}，其余以 0x00 填充", spaces: "{text}，其余以空格填充",
                  mixed: "{text}，其余以字节 {bytes} 填充" },
        unknown: "未知",
        logoRight: "正确",
        logoWrong: "无法通过 GBA 的校验",
        checkRight: "{byte}，正确",
        checkWrong: "{byte}：程序认为应为 {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "所选文件 {name} 的校验和",
        download: "下载内容的校验和",
        pending: "正在计算…",
        unread: "未能计算 {name} 的校验和：浏览器无法读取该文件。",
    },

    fileButton: "选择文件…",
    // The warnings are verb phrases after 会: 和 between two would read as
    // "and" joining nouns; they stand apart with a comma, and the last takes
    // 并, as Chinese adds a verb phrase. The names, Latin as a rule, keep a
    // space before 和, as {name} does before the text after it.
    lists: { warnings: { between: "，", last: "，并" }, names: { between: "、", last: " 和 " } },
};
