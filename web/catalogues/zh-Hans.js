// The page's words in Simplified Chinese: every sentence and label of en.js,
// with its keys and placeholders (en.js's opening comment says what each
// fact is), each written anew for the people who fix a cartridge header
// after a build or a patch. The terms, one for each thing throughout: 卡带头
// the cartridge header, 校验字节 its check byte, Logo 区 the logo block, 填充
// the padding, 卡带映像 (映像) the image; the button Prepare is 处理. A space
// stands between Han and Latin letters or digits, none beside full-width
// punctuation (，。：；（）“”), so a name or a number filled in goes between
// spaces where Han stands beside it. The warnings' short phrases are verb
// phrases after the headline's 会 or 本次处理: Intl.ListFormat lists them
// with 、 and 和, which join phrases, not whole sentences. Each ends in Han
// or a quotation mark, since 和 comes with no space beside it, and holds no
// ，, which would part a phrase from its list ("写入字节 …，而不是四个字母和
// 替换…" reads as four letters and a replacement).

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
        title: "tarvok：处理 GBA 卡带映像",
        language: "语言",
        intro: "处理 Game Boy Advance 卡带映像，无论是刚构建的映像，还是你打过补丁或汉化过的 ROM：" +
               "填写卡带头中的 Logo 区、游戏标题、游戏代码和卡带头校验和，并把映像填充到 64 KiB 的整数倍，这是 GBA 主机和模拟器所要求的。" +
               "本页面运行的程序与命令行工具相同。" +
               "你一选择映像，它就会说明 GBA 能否直接启动它，以及程序将要做什么；" +
               "被补丁弄坏的卡带头校验和，它也可以只改动这一个字节来修正。",
        privacyLead: "你的映像不会离开这台计算机：",
        privacy: "程序就在这个浏览器中运行，处理的是文件开头若干字节的副本，而且页面禁止自己发出任何请求。" +
                 "磁盘上的文件永远不会被修改：处理后的映像以下载的形式提供，" +
                 "由程序处理后的这些字节和磁盘上原样不动的其余部分组成。",
        file: "映像文件",
        fieldsHelp: "TITLE 或 CODE 留空，即视为未给出。此时程序从文件名取得标题，再从标题取得游戏代码。与命令行一样，" +
                    "CODE 位于 TITLE 之后：给出了 CODE 而 TITLE 留空时，标题就是空的。",
        prepare: "处理",
        keep: "保留原有的标题和代码",
        preparing: "正在处理…",
        browserSaid: "浏览器给出的信息",
        printed: "程序输出的内容",
    },
    choice: {
        none: "请选择构建生成的映像，或将它拖放到本页面的任意位置。",
        reading: "正在读取 {name} 的开头部分，该文件共 {size}。",
        chosen: "已选择：{name}，共 {size}。",
        droppedFiles: "拖放的内容包含 {files}；本页面一次只处理一个，已选取 {name}。",
        droppedMixed: "拖放的内容包含 {folders}和 {files}；本页面一次只处理一个映像文件，已选取 {name}。",
    },
    run: {
        command: "本页面运行的命令：{command}",
        status: "程序以退出状态 {status} 结束。",
        statusShell: "程序以退出状态 {status} 结束，在 shell 中显示为 {shell}。",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "卡带头中的标题是空白的，而 TITLE 留空即视为未给出：程序会从文件名取得标题。TITLE 和 CODE 保持原样。",
        untypable: "卡带头在 {at} 处的字节 {byte} 无法在 TITLE 或 CODE 中输入，因此两者都保持原样。",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "GBA 会接受 {name} 的卡带头：" +
                 "它的 Logo 正是 GBA 校验的那个，卡带头校验和也正确。",
        overSize: "它的大小是 {size}，超出了 GBA 的卡带空间（32 MiB）。",
        starts: "GBA 能直接启动 {name}：" +
                "它的 Logo 正是 GBA 校验的那个，卡带头校验和也正确。",
        noLogo: "GBA 不能直接启动 {name}：" +
                "卡带头校验和虽然正确，但它的 Logo 不是 GBA 校验的那个。",
        noCheck: "GBA 不能直接启动 {name}：" +
                 "它的 Logo 虽是 GBA 校验的那个，但卡带头校验和（{at} 处的字节）不正确。",
        neither: "GBA 不能直接启动 {name}：" +
                 "它的 Logo 不是 GBA 校验的那个，卡带头校验和（{at} 处的字节）也不正确。",
        noCheckLogoUnknown: "GBA 不能直接启动 {name}：" +
                            "卡带头校验和（{at} 处的字节）不正确。",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "本页面可以自行修正这一点，作为它自己的一步：" +
               "tarvok 有意拒绝校验和错误的卡带头，现在也仍然如此。" +
               "本页面制作的 {name} 副本与文件只差 {at} 处的一个字节：" +
               "以 tarvok 算出的 {calledFor} 代替 {found}；" +
               "其余所有字节和大小都保持不变。",
        offerLogoRight: "它的 Logo 正是 GBA 校验的那个，因此修正后 GBA 会接受这个卡带头。",
        offerLogoWrong: "它的 Logo 不是 GBA 校验的那个，因此修正后的副本 GBA 仍会拒绝：" +
                        "之后再处理它，tarvok 会写入 Logo、标题和代码。",
        offerLogoUnknown: "如果 Logo 也正确，修正后 GBA 就会接受这个卡带头。",
        button: "只修正卡带头校验和",
        done: "由本页面而非 tarvok 修正：" +
              "在这份 {name} 的副本中，{at} 处的字节是 {calledFor}，而文件中是 {found}；" +
              "其余所有字节和大小都与文件相同。" +
              "本页面现在把这份副本当作所选文件来显示。",
        link: "下载卡带头校验和已修正的 {name}",
    },
    download: {
        prepared: "下载处理后的 {name}",
        anyway: "仍然下载 {name}（卡带头未改动）",
        sha: "下载内容的 SHA-256：{sha}",
        shaPending: "下载内容的 SHA-256：正在计算…",
        shaUnavailable: "下载内容的 SHA-256：此处无法计算（浏览器只向从磁盘打开的页面或来自安全主机的页面提供 Web " +
                        "Crypto）",
    },

    said: {
        preview: {
            nothing: "处理不会改动任何内容。",
            filledPadded: "tarvok 会填写 Logo 区、标题、游戏代码和新的校验字节，并用 {padByte} 填充文件，使其从 " +
                          "{from}增至 {to}。",
            filledSized: "tarvok 会填写 Logo 区、标题、游戏代码和新的校验字节，文件大小保持不变，仍为 {size}。",
            notGba: "{name} 看起来不是 GBA 映像：GBA 映像以一条跳转到其程序的指令开头，而这个文件并非如此。",
        },
        result: {
            nothing: "没有写入任何内容，也没有可下载的内容。",
            untouched: "磁盘上的文件没有改动。",
            filledPadded: "tarvok 填写了 Logo 区、标题、游戏代码和新的校验字节，并用 {padByte} 填充了文件，使其从 " +
                          "{from}增至 {to}。",
            filledSized: "tarvok 填写了 Logo 区、标题、游戏代码和新的校验字节，文件大小保持不变，仍为 {size}。",
            notGba: "{name} 看起来不是 GBA 映像：GBA 映像以一条跳转到其程序的指令开头，而这个文件并非如此。",
            preparedCopy: "下载内容就是处理后的副本。",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "程序在处理 {name} 时因自身的错误而停止。" },
            result: { headline: "程序在处理 {name} 时因自身的错误而停止。" },
            advice: "这是 tarvok 的错误，不是你的映像的问题：请报告此错误，并附上该映像。",
        },
        "page-fault": {
            preview: {
                headline: "本页面无法对 {name} 运行程序。",
                unloadedRead: "程序在 {offset} 处读取了本页面尚未载入的映像字节。",
                unloadedWrote: "程序在 {offset} 处写入了本页面尚未载入的映像字节。",
            },
            result: {
                headline: "本页面无法对 {name} 运行程序。",
                unloadedRead: "程序在 {offset} 处读取了本页面尚未载入的映像字节。",
                unloadedWrote: "程序在 {offset} 处写入了本页面尚未载入的映像字节。",
            },
            advice: "这是本页面的错误，不是你的映像的问题：请报告此错误。",
        },
        "too-short": {
            preview: { headline: "{name} 太短，不可能是卡带映像：它只有 {bytes}，容纳不下卡带头。" },
            result: { headline: "{name} 太短，不可能是卡带映像：它只有 {bytes}，容纳不下卡带头。" },
            advice: "请选择构建生成的映像。",
        },
        failed: {
            preview: { headline: "tarvok 处理 {name} 时会停止：{line}。" },
            result: { headline: "tarvok 处理 {name} 时停止了：{line}。" },
        },
        "not-gba": {
            preview: {
                padded: "tarvok 在这个文件中找不到可以写入的卡带头，因此只会用 {padByte} 填充它，" +
                        "使其从 {from}增至 {to}。",
                unpadded: "tarvok 在这个文件中找不到可以写入的卡带头，因此不会做任何改动。",
                noDownload: "本页面不会为它提供下载：仅靠填充并不能让文件成为 GBA 映像。",
            },
            result: {
                padded: "tarvok 在这个文件中没有找到可以写入的卡带头，因此只用 {padByte} 填充了它，" +
                        "使其从 {from}增至 {to}。",
                unpadded: "tarvok 在这个文件中没有找到可以写入的卡带头，因此没有做任何改动。",
                noDownload: "本页面不为它提供下载：仅靠填充并不能让文件成为 GBA 映像。",
            },
            advice: "请选择构建生成的映像（.gba 文件）。",
        },
        "left-alone": {
            preview: {
                headline: "处理不会改动 {name} 的卡带头：它没有通过 tarvok 在写入卡带头之前所做的检查。",
                checkByte: "卡带头的校验字节（位于 {at}）是 {found}，而按卡带头现有的内容，它应为 {calledFor}。",
                padded: "tarvok 只会用 {padByte} 填充它，使其从 {from}增至 {to}。",
                unpadded: "tarvok 不会做任何改动。",
            },
            result: {
                headline: "未处理：{name} 的卡带头没有通过 tarvok 在写入卡带头之前所做的检查，因此 tarvok " +
                          "保留了它的原样。",
                checkByte: "卡带头的校验字节（位于 {at}）是 {found}，而按卡带头现有的内容，它应为 {calledFor}。",
                padded: "tarvok 只用 {padByte} 填充了它，使其从 {from}增至 {to}。",
                unpadded: "tarvok 没有做任何改动。",
            },
            adviceRom: "如果 {name} 是打过补丁或汉化过的 ROM，请在下方只修正它的卡带头校验和。",
            advice: "如果卡带头是由你的启动文件（crt0.s）排布的，请给它填入与其中占位值相符的校验字节：0xA0 到 0xBC " +
                    "除 0xB2 处的固定值 0x96 外全为零时，校验字节是 0x51。然后重新构建映像，再进行处理。",
        },
        unchanged: {
            preview: { headline: "无需处理：{name} 已经处理过，处理会让每个字节保持原样。" },
            result: { headline: "没有任何改动：{name} 已经处理过，tarvok 让每个字节保持了原样。",
                      nothing: "没有可下载的内容。" },
        },
        prepared: {
            preview: { headline: "处理会把 {name} 制成标题为{title}、游戏代码为{code}的卡带映像。" },
            result: { headline: "已处理：下载内容是 {name}，已制成标题为{title}、游戏代码为{code}的卡带映像。" },
        },
        // {warnings}: verb phrases, after 会 and after 本次处理.
        "prepared-but": {
            preview: {
                headline: "处理会把 {name} 制成卡带映像，但会{warnings}。",
                holds: "映像的标题将为{title}，游戏代码将为{code}。",
                holdsEmpty: "映像的标题将为空，游戏代码将为{code}。",
            },
            result: {
                headline: "已处理，但本次处理{warnings}。",
                holds: "映像的标题为{title}，游戏代码为{code}。",
                holdsEmpty: "映像的标题为空，游戏代码为{code}。",
            },
        },

        unreadable: {
            headline: "浏览器无法读取 {name}，该文件共 {size}，因此本页面无法处理它。",
            detail: "没有改动任何内容，也没有可下载的内容。",
            advice: "如果文件在你选择之后被修改或移动过，请重新选择它。",
        },
        changed: {
            headline: "{name} 在被选择之后在磁盘上发生了变化，因此本页面没有处理它。",
            detail: "浏览器读到的内容已与选择时不同。没有改动任何内容，也没有可下载的内容。",
            advice: "请重新选择它：本页面会按它现在的内容读取。",
        },
        withdrawn: {
            headline: "下载已撤回：浏览器无法再次读取 {name} 来计算它的 SHA-256。",
            detail: "该文件在被选择之后被修改或移动过，或者超出了浏览器能读入内存的大小（Chromium 为 2 GiB；GBA " +
                    "映像最大为 32 MiB），因此下载内容不会是处理后的映像。",
            advice: "请重新选择该文件，或选择构建生成的映像。",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "下载已撤回：" +
                      "处理之后 {name} 在磁盘上发生了变化，浏览器已无法按原样读取它。",
            detail: "下载内容要从磁盘读取文件的字节，因此不会是处理后的映像；" +
                    "浏览器本会不声不响地取消下载。" +
                    "没有保存任何内容。",
            advice: "请重新选择该文件，按它现在的内容进行处理。",
        },
        unstartable: {
            headline: "程序无法在这个浏览器中启动，因此本页面无法处理映像。",
            detail: "浏览器无法编译程序的 WebAssembly。",
            advice: "请使用能运行 WebAssembly 的浏览器，或在命令行中使用 tarvok。",
        },
        folder: {
            headline: "{name} 是文件夹：本页面一次只处理一个映像文件。",
            headlineSeveral: "{names} 都是文件夹：本页面一次只处理一个映像文件。",
            advice: "请拖放或选择映像本身，即构建生成的 .gba 文件。",
        },
    },

    warnings: {
        titleEmpty: {
            preview: { short: "使标题为空", long: "标题将为空，全是空格。",
                       longCodeFirst: "标题将为空，全是空格：给出了 CODE 而 TITLE 留空；与命令行一样，CODE 位于 " +
                                      "TITLE 之后，所以给出的 TITLE 就是这个空值。" },
            result: { short: "使标题为空", long: "标题为空，全是空格。",
                      longCodeFirst: "标题为空，全是空格：给出了 CODE 而 TITLE 留空；与命令行一样，CODE 位于 TITLE " +
                                     "之后，所以给出的 TITLE 就是这个空值。" },
            advice: "请填写 TITLE。",
        },
        titleCut: {
            preview: { short: "截去 TITLE 的末尾",
                       long: "TITLE 超出了卡带头能容纳的长度：" +
                             "{cutOff}将被舍去。" },
            result: { short: "截去了 TITLE 的末尾",
                      long: "TITLE 超出了卡带头能容纳的长度：" +
                            "{cutOff}被舍去了。" },
            advice: "请填写更短的 TITLE。",
        },
        titleOtherwise: {
            preview: { short: "使标题与输入的 TITLE 不同",
                       long: "标题将不是输入的{typed}。" },
            result: { short: "使标题与输入的 TITLE 不同", long: "标题不是输入的{typed}。" },
        },
        titlePadding: {
            preview: { short: "使保留的标题字节发生变化",
                       long: "标题的字符不变，但字节会从 {oldFieldHex} 变为 {fieldHex}：" +
                             "tarvok 用空格填充标题，而文件中是用其他字节填充的。" },
            result: { short: "使保留的标题字节发生了变化",
                      long: "标题的字符没有变，但字节从 {oldFieldHex} 变为了 {fieldHex}：" +
                            "tarvok 用空格填充标题，而文件中原本是用其他字节填充的。" },
        },
        titleNotAscii: {
            preview: { short: "采用取自文件名的非纯 ASCII 标题",
                       long: "取自文件名的标题将不全是纯 ASCII，而卡带标题应全是纯 ASCII。" },
            result: { short: "采用了取自文件名的非纯 ASCII 标题",
                      long: "取自文件名的标题不全是纯 ASCII，而卡带标题应全是纯 ASCII。" },
            advice: "请填写 TITLE。",
        },
        titleTypedNotAscii: {
            preview: { short: "采用非纯 ASCII 的输入标题",
                       long: "输入的 TITLE 将不全是纯 ASCII，而卡带标题应全是纯 ASCII。" },
            result: { short: "采用了非纯 ASCII 的输入标题",
                      long: "输入的 TITLE 不全是纯 ASCII，而卡带标题应全是纯 ASCII。" },
            advice: "请用纯 ASCII（大写字母、数字和空格）填写 TITLE。",
        },
        titleReplaced: {
            preview: { short: "替换文件中原有的标题{oldTitle}",
                       long: "{name} 中原有标题{oldTitle}：" +
                             "由于 TITLE 留空，处理会写入取自文件名的标题来代替它。" },
            result: { short: "替换了文件中原有的标题{oldTitle}",
                      long: "{name} 中原有标题{oldTitle}：" +
                            "由于 TITLE 留空，tarvok 写入了取自文件名的标题来代替它。" },
            advice: "要保留{oldTitle}，请在 TITLE 中输入它。",
        },
        codeNotLetters: {
            preview: { short: "使游戏代码为字节 {codeHex} 而非四个字母",
                       longFromCode: "游戏代码将为字节 {codeHex}，取自 CODE{typedCode}，" +
                                     "而不是游戏代码应有的四个大写字母。",
                       longFromTitle: "游戏代码将为字节 {codeHex}，取自标题的前几个字节，" +
                                      "而不是游戏代码应有的四个大写字母。" },
            result: { short: "使游戏代码为字节 {codeHex} 而非四个字母",
                      longFromCode: "游戏代码为字节 {codeHex}，取自 CODE{typedCode}，" +
                                    "而不是游戏代码应有的四个大写字母。",
                      longFromTitle: "游戏代码为字节 {codeHex}，取自标题的前几个字节，" +
                                     "而不是游戏代码应有的四个大写字母。" },
            advice: "请在 CODE 中填写四个字母。",
        },
        codeReplaced: {
            preview: { short: "替换文件中原有的游戏代码{oldCode}",
                       long: "{name} 中原有游戏代码{oldCode}：由于 CODE 留空，" +
                             "处理会写入取自标题的游戏代码{code}来代替它。" },
            result: { short: "替换了文件中原有的游戏代码{oldCode}",
                      long: "{name} 中原有游戏代码{oldCode}：由于 CODE 留空，tarvok " +
                            "写入了取自标题的游戏代码{code}来代替它。" },
            advice: "要保留{oldCode}，请在 CODE 中输入它。",
            adviceNoTitle: "要保留{oldCode}，请在 CODE 中输入它，并在 TITLE 中输入标题：与命令行一样，CODE 位于 " +
                           "TITLE 之后。",
        },
    },

    header: {
        caption: "{name} 的卡带头",
        field: "字段",
        preview: { before: "文件中", after: "处理后" },
        result: { before: "处理前", after: "下载内容" },
        rows: { title: "标题", code: "游戏代码", maker: "厂商代码", version: "版本", logo: "Logo",
                check: "校验字节" },
        blank: { zeros: "空白（全为 0x00）", spaces: "空白（全为空格）", mixed: "空白：字节 {bytes}" },
        padded: { zeros: "{text}，其余以 0x00 填充", spaces: "{text}，其余以空格填充",
                  mixed: "{text}，其余以字节 {bytes} 填充" },
        unknown: "未知",
        logoRight: "正确",
        logoWrong: "不是 GBA 校验的 Logo",
        checkRight: "{byte}，正确",
        checkWrong: "{byte}：程序认为应为 {calledFor}",
    },

    fileButton: "选择文件…",
    // The warnings are verb phrases after 会: 和 between two would read as
    // "and" joining nouns; they stand apart with a comma. The names, Latin as
    // a rule, keep a space before 和, as {name} does before the text after it.
    lists: { warnings: { between: "，", last: "，" }, names: { between: "、", last: " 和 " } },
};
