// The page's words in Traditional Chinese, as Taiwan writes them (and Hong
// Kong's and Macau's browsers get them): every sentence and label of en.js,
// with its keys and placeholders (en.js's opening comment says what each
// fact is), written for the people who build, patch or translate GBA ROMs.
// The terms, one for each thing throughout, and why:
//   ROM          the file, a fresh build or a patched one, as the forums
//                and emulators say it (映像檔 is a disc's, and reads
//                translated here); ROM 檔 a file among others; 卡匣 the
//                cartridge;
//   標頭         the cartridge header (not 檔頭, which is any file's start);
//   標頭檢查碼   the header checksum: 檢查碼 is Taiwan's word for a checksum;
//   Logo 區塊    the logo block, Logo in Latin as the forums write it;
//   填補         the padding; 位元組 a byte; 檔案, 資料夾, 程式, 命令列 as
//                Taiwan's software says them; 修正 the page's mend;
//   補丁         a patch (IPS, BPS), 打補丁 to apply one, as the forums
//                say (修改檔 is a game mod's, 修正檔 an update's);
//   處理         the button Prepare, and what it does; 「處理」 where a
//                sentence names the button, as Taiwan's manuals write a
//                button's name.
// Taiwan's quotation marks are 「」. A space stands between Han and Latin
// letters or digits, none beside full-width punctuation (，。：；（）「」),
// and so none beside a quoted title, code or line filled in.

export default {
    // Taiwan's corner brackets; two sentences of a paragraph stand together,
    // each closed by its own 。.
    quote: "\u300C{text}\u300D",
    join: "",
    // Chinese counts in one form (Intl.PluralRules: "other" alone).
    counted: {
        size: { other: "{count} 位元組（{hex}）" },
        bytes: { other: "{count} 位元組" },
        files: { other: "{count} 個檔案" },
        folders: { other: "{count} 個資料夾" },
    },

    page: {
        title: "tarvok：處理 GBA ROM",
        language: "語言",
        intro: "處理 Game Boy Advance 的 ROM，不論是剛編譯出來的，還是你打過補丁或中文化過的：" +
               "寫入標頭的 Logo 區塊、遊戲標題、遊戲代碼和標頭檢查碼，並把 ROM 填補到 64\u00A0KiB 的倍數，" +
               "這些都是 GBA 主機和模擬器所需要的。這個網頁執行的程式和命令列工具是同一個。" +
               "你一選好 ROM，網頁就會告訴你 GBA 能不能直接啟動它，以及程式會做什麼；" +
               "被補丁弄壞的標頭檢查碼，它也能只改那一個位元組來修正。",
        privacyLead: "你的 ROM 不會離開這台電腦：",
        privacy: "程式就在這個瀏覽器裡執行，處理的是檔案開頭部分的複本，而且網頁本身就禁止對外發出任何連線。" +
                 "磁碟上的檔案絕不會被改動：處理好的 ROM 以下載的方式提供，" +
                 "內容是程式處理後的開頭部分，加上檔案在磁碟上原封不動的其餘部分。",
        file: "ROM 檔",
        fieldsHelp: "TITLE 或 CODE 留白就是不指定。這時程式會從檔名取得標題，再從標題取得遊戲代碼。" +
                    "和命令列一樣，CODE 排在 TITLE 後面：有填 CODE 而 TITLE 留白時，標題就是空的。",
        prepare: "處理",
        keep: "沿用標頭裡原有的標題和代碼",
        preparing: "處理中…",
        browserSaid: "瀏覽器的訊息",
        printed: "程式的輸出",
    },
    choice: {
        none: "請選擇編譯出來的 ROM，或把它拖放到這個網頁上的任何地方。",
        reading: "正在讀取 {name} 的開頭，檔案大小 {size}。",
        chosen: "已選擇：{name}，大小 {size}。",
        droppedFiles: "你拖放了 {files}；網頁一次只處理一個，已選用 {name}。",
        droppedMixed: "你拖放了 {folders}和 {files}；網頁一次只處理一個 ROM 檔，已選用 {name}。",
    },
    run: {
        command: "網頁執行的指令：{command}",
        status: "程式結束，狀態碼為 {status}。",
        statusShell: "程式結束，狀態碼為 {status}，在 shell 中顯示為 {shell}。",
    },
    keep: {
        blank: "標頭裡的標題是空白的，而 TITLE 留白就是不指定：程式會改從檔名取得標題。" +
               "TITLE 和 CODE 維持原樣。",
        untypable: "標頭的 {at} 是位元組 {byte}，無法在 TITLE 或 CODE 中輸入，因此兩者都維持原樣。",
    },
    verdict: {
        accepts: "GBA 會接受 {name} 的標頭：Logo 能通過 GBA 的檢查，標頭檢查碼也正確。",
        overSize: "它的大小是 {size}，超過 GBA 卡匣空間的上限 32\u00A0MiB。",
        starts: "GBA 可以直接啟動 {name}：Logo 能通過 GBA 的檢查，標頭檢查碼也正確。",
        noLogo: "GBA 無法直接啟動 {name}：標頭檢查碼雖然正確，但 Logo 通不過 GBA 的檢查。",
        noCheck: "GBA 無法直接啟動 {name}：Logo 雖然能通過 GBA 的檢查，但標頭檢查碼（位於 {at} 的位元組）" +
                 "不正確。",
        neither: "GBA 無法直接啟動 {name}：Logo 通不過 GBA 的檢查，標頭檢查碼（位於 {at} 的位元組）也不正確。",
        noCheckLogoUnknown: "GBA 無法直接啟動 {name}：標頭檢查碼（位於 {at} 的位元組）不正確。",
    },
    mend: {
        offer: "網頁可以另外單獨修正這個問題：tarvok 是刻意拒絕處理標頭檢查碼錯誤的標頭，這點沒有改變。" +
               "網頁做出的 {name} 複本和原檔只差在 {at} 這一個位元組：把 {found} 改成 tarvok 算出的 " +
               "{calledFor}；其餘位元組和檔案大小都不變。",
        offerLogoRight: "它的 Logo 能通過 GBA 的檢查，所以修正後 GBA 就會接受這個標頭。",
        offerLogoWrong: "它的 Logo 通不過 GBA 的檢查，所以 GBA 仍然不會接受修正後的複本：" +
                        "接著再處理這份複本，tarvok 就會寫入 Logo、標題和遊戲代碼。",
        offerLogoUnknown: "只要 Logo 也正確，修正後 GBA 就會接受這個標頭。",
        button: "只修正標頭檢查碼",
        done: "這是網頁做的修正，不是 tarvok 做的：在這份 {name} 的複本中，{at} 的位元組是 {calledFor}，" +
              "原檔則是 {found}；其餘位元組和檔案大小都和原檔相同。網頁現在把這份複本當作已選擇的檔案。",
        link: "下載標頭檢查碼已修正的 {name}",
    },
    download: {
        prepared: "下載處理好的 {name}",
        anyway: "仍然下載 {name}（標頭未變）",
    },

    said: {
        preview: {
            nothing: "按下「處理」也不會改變任何東西。",
            filledPadded: "tarvok 會寫入 Logo 區塊、標題、遊戲代碼和新的標頭檢查碼，並以 {padByte} 把檔案" +
                          "從 {from}填補到 {to}。",
            filledSized: "tarvok 會寫入 Logo 區塊、標題、遊戲代碼和新的標頭檢查碼，檔案大小維持 {size}。",
            notGba: "{name} 看起來不是 GBA ROM：GBA ROM 的開頭是一道跳到程式本體的指令，這個檔案沒有。",
        },
        result: {
            nothing: "沒有寫入任何東西，也沒有可下載的檔案。",
            untouched: "你磁碟上的檔案沒有改變。",
            filledPadded: "tarvok 寫入了 Logo 區塊、標題、遊戲代碼和新的標頭檢查碼，並以 {padByte} 把檔案" +
                          "從 {from}填補到 {to}。",
            filledSized: "tarvok 寫入了 Logo 區塊、標題、遊戲代碼和新的標頭檢查碼，檔案大小維持 {size}。",
            notGba: "{name} 看起來不是 GBA ROM：GBA ROM 的開頭是一道跳到程式本體的指令，這個檔案沒有。",
            preparedCopy: "下載檔就是處理好的複本。",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "程式在處理 {name} 時，因為自身的錯誤而停止。" },
            result: { headline: "程式在處理 {name} 時，因為自身的錯誤而停止。" },
            advice: "這是 tarvok 本身的錯誤，不是你的 ROM 有問題：請回報這個問題，並附上這個 ROM。",
        },
        "page-fault": {
            preview: {
                headline: "網頁無法對 {name} 執行程式。",
                unloadedRead: "程式讀取了 ROM 中網頁沒有載入的位元組，位置在 {offset}。",
                unloadedWrote: "程式寫入了 ROM 中網頁沒有載入的位元組，位置在 {offset}。",
            },
            result: {
                headline: "網頁無法對 {name} 執行程式。",
                unloadedRead: "程式讀取了 ROM 中網頁沒有載入的位元組，位置在 {offset}。",
                unloadedWrote: "程式寫入了 ROM 中網頁沒有載入的位元組，位置在 {offset}。",
            },
            advice: "這是網頁本身的錯誤，不是你的 ROM 有問題：請回報這個問題。",
        },
        "too-short": {
            preview: { headline: "{name} 太短，不可能是 GBA ROM：它只有 {bytes}，連標頭都放不下。" },
            result: { headline: "{name} 太短，不可能是 GBA ROM：它只有 {bytes}，連標頭都放不下。" },
            advice: "請選擇編譯出來的 ROM。",
        },
        failed: {
            preview: { headline: "tarvok 處理 {name} 時會停下來：{line}。" },
            result: { headline: "tarvok 處理 {name} 時停了下來：{line}。" },
        },
        "not-gba": {
            preview: {
                padded: "tarvok 在裡面找不到可以寫入的標頭，所以只會以 {padByte} 把它從 {from}填補到 {to}。",
                unpadded: "tarvok 在裡面找不到可以寫入的標頭，所以不會做任何改變。",
                noDownload: "網頁不會提供下載：光是填補，並不會讓檔案變成 GBA ROM。",
            },
            result: {
                padded: "tarvok 在裡面找不到可以寫入的標頭，所以只以 {padByte} 把它從 {from}填補到 {to}。",
                unpadded: "tarvok 在裡面找不到可以寫入的標頭，所以沒有做任何改變。",
                noDownload: "網頁不提供下載：光是填補，並不會讓檔案變成 GBA ROM。",
            },
            advice: "請選擇編譯出來的 ROM（.gba 檔）。",
        },
        "left-alone": {
            preview: {
                headline: "按下「處理」也不會動 {name} 的標頭：它沒有通過 tarvok 寫入標頭前所做的檢查。",
                checkByte: "位於 {at} 的標頭檢查碼是 {found}，但依照標頭目前的內容應為 {calledFor}。",
                padded: "tarvok 只會以 {padByte} 把它從 {from}填補到 {to}。",
                unpadded: "tarvok 不會做任何改變。",
            },
            result: {
                headline: "沒有處理：{name} 的標頭沒有通過 tarvok 寫入標頭前所做的檢查，所以 tarvok 讓它維持原樣。",
                checkByte: "位於 {at} 的標頭檢查碼是 {found}，但依照標頭目前的內容應為 {calledFor}。",
                padded: "tarvok 只以 {padByte} 把它從 {from}填補到 {to}。",
                unpadded: "tarvok 沒有做任何改變。",
            },
            adviceRom: "如果 {name} 是打過補丁或中文化過的 ROM，請在下方只修正它的標頭檢查碼。",
            advice: "如果標頭寫在你的啟動檔（crt0.s）裡，請在那裡填入符合其預留值的標頭檢查碼：" +
                    "0xA0 到 0xBC 全為零、只有 0xB2 是固定值 0x96 時，應為 0x51。然後重新編譯 ROM，再處理一次。",
        },
        unchanged: {
            preview: { headline: "不需要處理：{name} 已經處理過了，按下「處理」也會讓每個位元組維持原樣。" },
            result: { headline: "沒有任何改變：{name} 已經處理過了，tarvok 讓每個位元組維持原樣。",
                      nothing: "沒有可下載的檔案。" },
        },
        prepared: {
            preview: { headline: "處理後，{name} 會成為標題為{title}、遊戲代碼為{code}的 GBA ROM。" },
            result: { headline: "處理完成：下載檔是處理成 GBA ROM 的 {name}，標題為{title}，遊戲代碼為{code}。" },
        },
        // {warnings}: clauses, after 不過.
        "prepared-but": {
            preview: {
                headline: "處理後，{name} 會成為 GBA ROM，不過{warnings}。",
                holds: "它的標題會是{title}，遊戲代碼會是{code}。",
                holdsEmpty: "它的標題會是空的，遊戲代碼會是{code}。",
            },
            result: {
                headline: "處理完成，不過{warnings}。",
                holds: "它的標題是{title}，遊戲代碼是{code}。",
                holdsEmpty: "它的標題是空的，遊戲代碼是{code}。",
            },
        },

        unreadable: {
            headline: "瀏覽器無法讀取 {name}，檔案大小 {size}，所以網頁無法處理它。",
            detail: "沒有改變任何東西，也沒有可下載的檔案。",
            advice: "如果檔案在選擇之後被改動或移走了，請重新選擇。",
        },
        changed: {
            headline: "{name} 在選擇之後於磁碟上被改動了，所以網頁沒有處理它。",
            detail: "瀏覽器讀到的內容已經和選擇時不同。沒有改變任何東西，也沒有可下載的檔案。",
            advice: "請重新選擇它：網頁會依照它現在的內容重新讀取。",
        },
        withdrawn: {
            headline: "下載已撤回：瀏覽器無法再次讀取 {name} 來計算 SHA-256。",
            detail: "檔案在選擇之後被改動或移走了，或是超過瀏覽器能讀進記憶體的大小" +
                    "（Chromium 為 2\u00A0GiB；GBA ROM 最多 32\u00A0MiB），所以下載檔不會是處理好的 ROM。",
            advice: "請重新選擇這個檔案，或選擇編譯出來的 ROM。",
        },
        "download-gone": {
            headline: "下載已撤回：按下「處理」之後，{name} 在磁碟上被改動了，瀏覽器讀到的內容已經和當時不同。",
            detail: "下載檔的位元組取自磁碟上的檔案，所以它不會是處理好的 ROM；" +
                    "而且瀏覽器原本會悄悄取消這次下載，不顯示任何訊息。沒有儲存任何東西。",
            advice: "請重新選擇這個檔案，依照它現在的內容再處理一次。",
        },
        unstartable: {
            headline: "這個瀏覽器無法啟動程式，所以網頁無法處理 ROM。",
            detail: "瀏覽器無法編譯程式的 WebAssembly。",
            advice: "請改用能執行 WebAssembly 的瀏覽器，或在命令列使用 tarvok。",
        },
        folder: {
            headline: "{name} 是資料夾：網頁一次只處理一個 ROM 檔。",
            headlineSeveral: "{names} 都是資料夾：網頁一次只處理一個 ROM 檔。",
            advice: "請拖放或選擇 ROM 本身，也就是編譯出來的 .gba 檔。",
        },
    },

    // Each short phrase goes on from 不過, opens on Han and holds no comma:
    // the list sets them apart with commas, and 而且 before the last.
    warnings: {
        titleEmpty: {
            preview: { short: "標題會是空的", long: "標題會是空的，全是空格。",
                       longCodeFirst: "標題會是空的，全是空格：有填 CODE 而 TITLE 留白；" +
                                      "和命令列一樣，CODE 排在 TITLE 後面，所以等於指定了空的 TITLE。" },
            result: { short: "標題是空的", long: "標題是空的，全是空格。",
                      longCodeFirst: "標題是空的，全是空格：有填 CODE 而 TITLE 留白；" +
                                     "和命令列一樣，CODE 排在 TITLE 後面，所以等於指定了空的 TITLE。" },
            advice: "請填寫 TITLE。",
        },
        titleCut: {
            preview: { short: "輸入的 TITLE 會被截斷", long: "TITLE 超過標頭放得下的長度：{cutOff}會被捨去。" },
            result: { short: "輸入的 TITLE 被截斷了", long: "TITLE 超過標頭放得下的長度：{cutOff}被捨去了。" },
            advice: "請填寫較短的 TITLE。",
        },
        titleOtherwise: {
            preview: { short: "標題會和輸入的 TITLE 不同", long: "標題會和輸入的{typed}不同。" },
            result: { short: "標題和輸入的 TITLE 不同", long: "標題和輸入的{typed}不同。" },
        },
        titlePadding: {
            preview: { short: "沿用標題會改變它的位元組",
                       long: "標題的字元不變，但位元組會從 {oldFieldHex} 變成 {fieldHex}：" +
                             "tarvok 以空格填補標題，而這個檔案用的是別的填補方式。" },
            result: { short: "沿用標題改變了它的位元組",
                      long: "標題的字元不變，但位元組從 {oldFieldHex} 變成了 {fieldHex}：" +
                            "tarvok 以空格填補標題，而這個檔案用的是別的填補方式。" },
        },
        titleNotAscii: {
            preview: { short: "從檔名取得的標題不全是 ASCII 字元",
                       long: "從檔名取得的標題不會全是 ASCII 字元，而卡匣標題應該全是 ASCII。" },
            result: { short: "從檔名取得的標題不全是 ASCII 字元",
                      long: "從檔名取得的標題不全是 ASCII 字元，而卡匣標題應該全是 ASCII。" },
            advice: "請填寫 TITLE。",
        },
        titleTypedNotAscii: {
            preview: { short: "輸入的標題不全是 ASCII 字元",
                       long: "TITLE 中輸入的標題不會全是 ASCII 字元，而卡匣標題應該全是 ASCII。" },
            result: { short: "輸入的標題不全是 ASCII 字元",
                      long: "TITLE 中輸入的標題不全是 ASCII 字元，而卡匣標題應該全是 ASCII。" },
            advice: "請用 ASCII 字元填寫 TITLE：大寫英文字母、數字和空格。",
        },
        titleReplaced: {
            preview: { short: "會取代檔案裡原有的標題{oldTitle}",
                       long: "{name} 裡的標題是{oldTitle}：TITLE 留白時，按下「處理」會改為寫入從檔名取得的標題。" },
            result: { short: "取代了檔案裡原有的標題{oldTitle}",
                      long: "{name} 裡的標題原本是{oldTitle}：因為 TITLE 留白，tarvok 改為寫入了從檔名取得的標題。" },
            advice: "要保留{oldTitle}，請把它填進 TITLE。",
        },
        codeNotLetters: {
            preview: { short: "遊戲代碼會是位元組 {codeHex} 而不是四個字母",
                       longFromCode: "遊戲代碼會是取自 CODE{typedCode}的位元組 {codeHex}：" +
                                     "不是遊戲代碼應有的四個大寫字母。",
                       longFromTitle: "遊戲代碼會是取自標題開頭的位元組 {codeHex}：不是遊戲代碼應有的四個大寫字母。" },
            result: { short: "遊戲代碼是位元組 {codeHex} 而不是四個字母",
                      longFromCode: "遊戲代碼是取自 CODE{typedCode}的位元組 {codeHex}：" +
                                    "不是遊戲代碼應有的四個大寫字母。",
                      longFromTitle: "遊戲代碼是取自標題開頭的位元組 {codeHex}：不是遊戲代碼應有的四個大寫字母。" },
            advice: "請在 CODE 填寫四個字母。",
        },
        codeReplaced: {
            preview: { short: "會取代檔案裡原有的遊戲代碼{oldCode}",
                       long: "{name} 裡的遊戲代碼是{oldCode}：CODE 留白時，按下「處理」會改為寫入從標題取得的{code}。" },
            result: { short: "取代了檔案裡原有的遊戲代碼{oldCode}",
                      long: "{name} 裡的遊戲代碼原本是{oldCode}：因為 CODE 留白，tarvok 改為寫入了從標題取得的{code}。" },
            advice: "要保留{oldCode}，請把它填進 CODE。",
            adviceNoTitle: "要保留{oldCode}，請把它填進 CODE，並把標題填進 TITLE：和命令列一樣，CODE 排在 TITLE 後面。",
        },
    },

    header: {
        caption: "{name} 的標頭",
        field: "欄位",
        preview: { before: "檔案中", after: "處理後" },
        result: { before: "處理前的檔案中", after: "下載檔中" },
        rows: { title: "標題", code: "遊戲代碼", maker: "廠商代碼", version: "版本", logo: "Logo",
                check: "標頭檢查碼" },
        blank: { zeros: "空白，全是 0x00", spaces: "空白，全是空格", mixed: "空白：位元組 {bytes}" },
        padded: { zeros: "{text}，以 0x00 填補", spaces: "{text}，以空格填補",
                  mixed: "{text}，以位元組 {bytes} 填補" },
        unknown: "不明",
        logoRight: "正確",
        logoWrong: "通不過 GBA 的檢查",
        checkRight: "{byte}，正確",
        checkWrong: "{byte}：程式算出應為 {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "所選檔案 {name} 的檢查碼",
        download: "下載檔的檢查碼",
        pending: "計算中…",
        unread: "無法計算 {name} 的檢查碼：瀏覽器讀不到這個檔案。",
    },

    fileButton: "選擇檔案…",
    // The warnings, clauses, stand apart with a comma and 而且 before the
    // last, where 和 would join them as nouns; the names, Latin as a rule,
    // keep a space before 與.
    lists: { warnings: { between: "，", last: "，而且" }, names: { between: "、", last: " 與 " } },
};
