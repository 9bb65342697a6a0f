// The page's words in Japanese: every sentence and label of en.js, with its
// keys and placeholders (en.js's opening comment says what each fact is),
// each written anew, in です・ます, for the people who fix a ROM's header
// after a build, a patch or a translation. The terms, as Japanese ROM
// hacking, translation and emulator pages write them, one for each thing:
//   ROM (ROMファイル)  the file, a build's as much as a dump's;
//            カートリッジイメージ and イメージ are literals nobody there writes.
//   ヘッダー  the header (カートリッジヘッダー is a literal too).
//   ヘッダーチェックサム (チェックサム)  the header checksum; チェックバイト is
//            a calque of "check byte".
//   ハッシュ値  CRC32, MD5, SHA-1 and SHA-256 of a file, as dump and patch
//            pages write them: チェックサム is the header's byte here.
//   ロゴ領域 the logo block; a logo "GBAのチェックするものと一致する"
//            (in the table's cell, "GBAのチェックするロゴと不一致").
//   実機     the console itself, where it stands beside an emulator;
//            elsewhere GBA alone, and a ROM boots on it (GBAで起動する).
//   末尾を埋める the padding (ファイルを埋める alone would say that the whole
//            file is filled); パッチを当てる a patch.
//   ダウンロードするファイル  the download as a file (ダウンロード alone is
//            the act); one withdrawn is 無効にした.
// The button Prepare is 処理. As Japanese technical writing has it, no space
// stands between Japanese and Latin letters or digits; a full-width colon
// brings in a value or the program's line, or ends a label, but where
// English's colon stands between two sentences, Japanese ends the first
// with 。. The warnings' short phrases end in こと, for the headline's
// に注意してください: Intl.ListFormat lists them with 、, which a sentence
// ending in ます cannot take; so no phrase has a 、 of its own, which would
// read as the list's.

export default {
    // Japanese quotation marks; two sentences of a paragraph stand together,
    // each closed by its own 。.
    quote: "\u300C{text}\u300D",
    join: "",
    // Japanese counts in one form (Intl.PluralRules: "other" alone).
    counted: {
        size: { other: "{count}バイト（{hex}）" },
        bytes: { other: "{count}バイト" },
        files: { other: "{count}個のファイル" },
        folders: { other: "{count}個のフォルダー" },
    },

    // The page around a run.
    page: {
        title: "tarvok：GBAのROMを処理する",
        language: "言語",
        intro: "Game Boy AdvanceのROMを処理します。" +
               "ビルドしたばかりのROMにも、パッチを当てたり翻訳したりしたROMにも使えます。" +
               "ヘッダーのロゴ領域、ゲームタイトル、ゲームコード、ヘッダーチェックサムを書き込み、GBAの実機やエミュレーターに合わせてROMの末尾を埋め、サイズを64KiBの倍数にします。" +
               "このページはコマンドラインツールと同じプログラムを実行します。" +
               "ROMを選ぶとすぐに、そのままGBAで起動するかどうかと、プログラムが何をするかを表示します。" +
               "パッチで壊れたヘッダーチェックサムを、そのバイトだけ変えて修正することもできます。",
        privacyLead: "ROMがこの端末の外に送られることはありません。",
        privacy: "プログラムはこのブラウザーの中で、ファイル先頭のバイトのコピーに対して実行されます。" +
                 "ページ自体も、外部との通信を一切行わないように設定されています。" +
                 "ディスク上のファイルが変更されることはありません。処理済みのROMはダウンロードで受け取れます。" +
                 "中身は、プログラムが処理した先頭のバイトに、ディスク上のファイルの残りをそのまま続けたものです。",
        file: "ROMファイル",
        fieldsHelp: "TITLEまたはCODEが空の場合は、指定なしとみなされます。その場合、" +
                    "プログラムはタイトルをファイル名から、ゲームコードをタイトルから取ります。" +
                    "コマンドラインと同じく、CODEはTITLEの後に来ます。そのため、CODEを指定してTITLEを空にすると、" +
                    "タイトルは空になります。",
        prepare: "処理",
        keep: "ヘッダーのタイトルとコードをそのまま使う",
        preparing: "処理中…",
        browserSaid: "ブラウザーからのメッセージ",
        printed: "プログラムの出力",
    },
    choice: {
        none: "ビルドで作成したROMを選ぶか、このページのどこかにドロップしてください。",
        reading: "{name}の先頭を読み込んでいます。ファイルのサイズは{size}です。",
        chosen: "選択済み：{name}、{size}。",
        droppedFiles: "{files}がドロップされました。一度に処理できるのは1つだけなので、{name}を選びました。",
        droppedMixed: "{folders}と{files}がドロップされました。" +
                      "一度に処理できるのはROMファイル1つだけなので、{name}を選びました。",
    },
    run: {
        command: "ページが実行したコマンド：{command}",
        status: "終了ステータスは{status}でした。",
        statusShell: "終了ステータスは{status}で、シェルでは{shell}と表示されます。",
    },
    // Why the press to keep the title and code as found filled neither.
    keep: {
        blank: "ヘッダーのタイトルは空です。TITLEを空にすると指定なしとみなされ、プログラムはタイトルをファイル名から取ります。" +
               "TITLEとCODEは元のままです。",
        untypable: "ヘッダーの{at}にあるバイト{byte}はTITLEにもCODEにも入力できないため、どちらも元のままです。",
    },
    // Whether a GBA starts the image as it is, said before anything is pressed.
    verdict: {
        accepts: "GBAは{name}のヘッダーを受け付けます。" +
                 "ロゴがGBAのチェックするものと一致し、ヘッダーチェックサムも正しいからです。",
        overSize: "サイズは{size}で、GBAのROM領域の上限（32MiB）を超えています。",
        starts: "{name}はこのままGBAで起動します。" +
                "ロゴがGBAのチェックするものと一致し、ヘッダーチェックサムも正しいからです。",
        noLogo: "{name}はこのままではGBAで起動しません。" +
                "ヘッダーチェックサムは正しくても、ロゴがGBAのチェックするものと一致しないからです。",
        noCheck: "{name}はこのままではGBAで起動しません。" +
                 "ロゴはGBAのチェックするものと一致しますが、ヘッダーチェックサム（{at}のバイト）が正しくないからです。",
        neither: "{name}はこのままではGBAで起動しません。" +
                 "ロゴがGBAのチェックするものと一致せず、ヘッダーチェックサム（{at}のバイト）も正しくないからです。",
        noCheckLogoUnknown: "{name}はこのままではGBAで起動しません。" +
                            "ヘッダーチェックサム（{at}のバイト）が正しくないからです。",
    },
    // The page's own mend of a header checksum the program found wrong.
    mend: {
        offer: "このチェックサムは、tarvokとは別の手順として、このページで修正できます。" +
               "tarvokはチェックサムが正しくないヘッダーを意図的に拒否する仕様で、それは今も変わりません。" +
               "ページが作る{name}のコピーがファイルと違うのは{at}のバイトだけで、{found}の代わりにtarvokが計算した値{calledFor}が入ります。" +
               "ほかのバイトとサイズはそのままです。",
        offerLogoRight: "ロゴがGBAのチェックするものと一致するので、修正後はGBAがヘッダーを受け付けます。",
        offerLogoWrong: "ロゴがGBAのチェックするものと一致しないので、修正したコピーもGBAは受け付けません。" +
                        "修正後に処理すると、tarvokがロゴ、タイトル、コードを書き込みます。",
        offerLogoUnknown: "ロゴも正しければ、修正後はGBAがヘッダーを受け付けます。",
        button: "ヘッダーチェックサムだけを修正",
        done: "tarvokではなく、このページが修正しました。" +
              "この{name}のコピーでは、{at}のバイトが、ファイルの{found}ではなく{calledFor}になっています。" +
              "ほかのバイトとサイズはファイルと同じです。" +
              "これ以降、このページはこのコピーを選択中のファイルとして表示します。",
        link: "ヘッダーチェックサムを修正した{name}をダウンロード",
    },
    download: {
        prepared: "処理済みの{name}をダウンロード",
        anyway: "それでも{name}をダウンロード（ヘッダーは変更なし）",
    },

    said: {
        preview: {
            nothing: "処理しても何も変わりません。",
            filledPadded: "tarvokはロゴ領域、タイトル、ゲームコード、新しいヘッダーチェックサムを書き込み、" +
                          "ファイルの末尾を{padByte}で埋めて{from}から{to}にします。",
            filledSized: "tarvokはロゴ領域、タイトル、ゲームコード、新しいヘッダーチェックサムを書き込み、" +
                         "サイズは{size}のまま変えません。",
            notGba: "{name}はGBAのROMではないようです。GBAのROMはプログラムへのジャンプ命令で始まりますが、" +
                    "このファイルはそうなっていません。",
        },
        result: {
            nothing: "何も書き込まれておらず、ダウンロードできるものもありません。",
            untouched: "ディスク上のファイルは変更されていません。",
            filledPadded: "tarvokはロゴ領域、タイトル、ゲームコード、新しいヘッダーチェックサムを書き込み、" +
                          "ファイルの末尾を{padByte}で埋めて{from}から{to}にしました。",
            filledSized: "tarvokはロゴ領域、タイトル、ゲームコード、新しいヘッダーチェックサムを書き込み、" +
                         "サイズは{size}のまま変えませんでした。",
            notGba: "{name}はGBAのROMではないようです。GBAのROMはプログラムへのジャンプ命令で始まりますが、" +
                    "このファイルはそうなっていません。",
            preparedCopy: "ダウンロードには処理済みのコピーが入っています。",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "{name}の処理中に、プログラムが内部エラーで停止しました。" },
            result: { headline: "{name}の処理中に、プログラムが内部エラーで停止しました。" },
            advice: "ROMの問題ではなく、tarvokの不具合です。ROMを添えて報告してください。",
        },
        "page-fault": {
            preview: {
                headline: "このページは{name}に対してプログラムを実行できませんでした。",
                unloadedRead: "プログラムが、ROMの{offset}にある、" +
                              "ページの読み込んでいないバイトを読み取りました。",
                unloadedWrote: "プログラムが、ROMの{offset}にある、" +
                               "ページの読み込んでいないバイトに書き込みました。",
            },
            result: {
                headline: "このページは{name}に対してプログラムを実行できませんでした。",
                unloadedRead: "プログラムが、ROMの{offset}にある、" +
                              "ページの読み込んでいないバイトを読み取りました。",
                unloadedWrote: "プログラムが、ROMの{offset}にある、" +
                               "ページの読み込んでいないバイトに書き込みました。",
            },
            advice: "ROMの問題ではなく、このページの不具合です。報告してください。",
        },
        "too-short": {
            preview: { headline: "{name}はROMとしては小さすぎます。{bytes}しかなく、" +
                                 "ヘッダーが収まりません。" },
            result: { headline: "{name}はROMとしては小さすぎます。{bytes}しかなく、" +
                                "ヘッダーが収まりません。" },
            advice: "ビルドで作成したROMを選んでください。",
        },
        failed: {
            preview: { headline: "{name}を処理すると、tarvokは停止します：{line}。" },
            result: { headline: "{name}の処理中に、tarvokが停止しました：{line}。" },
        },
        "not-gba": {
            preview: {
                padded: "tarvokはこのファイルに書き込んでよいヘッダーを見つけられないため、" +
                        "ファイルの末尾を{padByte}で埋めて{from}から{to}にするだけです。",
                unpadded: "tarvokはこのファイルに書き込んでよいヘッダーを見つけられないため、何も変更しません。",
                noDownload: "処理しても、このファイルのダウンロードは用意されません。" +
                            "末尾を埋めただけでは、GBAのROMにはならないからです。",
            },
            result: {
                padded: "tarvokはこのファイルに書き込んでよいヘッダーを見つけられなかったため、" +
                        "ファイルの末尾を{padByte}で埋めて{from}から{to}にしただけです。",
                unpadded: "tarvokはこのファイルに書き込んでよいヘッダーを見つけられなかったため、" +
                          "何も変更しませんでした。",
                noDownload: "このファイルのダウンロードは用意していません。" +
                            "末尾を埋めただけでは、GBAのROMにはならないからです。",
            },
            advice: "ビルドで作成したROM（.gbaファイル）を選んでください。",
        },
        "left-alone": {
            preview: {
                headline: "処理しても{name}のヘッダーはそのままです。" +
                          "tarvokが書き込む前に行うチェックに通らないためです。",
                checkByte: "{at}にあるヘッダーチェックサムは{found}ですが、" +
                           "今のヘッダーの内容からすると{calledFor}であるべきです。",
                padded: "tarvokはファイルの末尾を{padByte}で埋めて{from}から{to}にするだけです。",
                unpadded: "tarvokは何も変更しません。",
            },
            result: {
                headline: "処理されませんでした。{name}のヘッダーがtarvokの書き込み前のチェックに通らなかったため、" +
                          "tarvokはそのままにしました。",
                checkByte: "{at}にあるヘッダーチェックサムは{found}ですが、" +
                           "今のヘッダーの内容からすると{calledFor}であるべきです。",
                padded: "tarvokはファイルの末尾を{padByte}で埋めて{from}から{to}にしただけです。",
                unpadded: "tarvokは何も変更しませんでした。",
            },
            adviceRom: "{name}がパッチを当てたROMや翻訳したROMなら、下でヘッダーチェックサムだけを修正してください。",
            advice: "スタートアップファイル（crt0.s）でヘッダーを配置している場合は、" +
                    "そのプレースホルダー値に合ったヘッダーチェックサムを入れてください。0xA0から0xBCまでが、" +
                    "0xB2にある固定値0x96を除いてすべて0なら、チェックサムは0x51です。その後、" +
                    "ROMをビルドし直して処理してください。",
        },
        unchanged: {
            preview: { headline: "処理の必要はありません。{name}はすでに処理済みで、" +
                                 "処理してもすべてのバイトがそのままです。" },
            result: { headline: "何も変わりませんでした。{name}はすでに処理済みで、" +
                                "tarvokはすべてのバイトをそのままにしました。",
                      nothing: "ダウンロードできるものはありません。" },
        },
        prepared: {
            preview: { headline: "処理すると、{name}のタイトルは{title}、" +
                                 "ゲームコードは{code}になります。" },
            result: { headline: "処理済み：ダウンロードの{name}は、タイトルが{title}、" +
                                "ゲームコードが{code}です。" },
        },
        // {warnings}: phrases ending in こと, listed with 、.
        "prepared-but": {
            preview: {
                headline: "{name}を処理できますが、{warnings}に注意してください。",
                holds: "タイトルは{title}、ゲームコードは{code}になります。",
                holdsEmpty: "タイトルは空、ゲームコードは{code}になります。",
            },
            result: {
                headline: "処理しましたが、{warnings}に注意してください。",
                holds: "タイトルは{title}、ゲームコードは{code}です。",
                holdsEmpty: "タイトルは空、ゲームコードは{code}です。",
            },
        },

        unreadable: {
            headline: "ブラウザーがサイズ{size}の{name}を読み取れないため、このページでは処理できません。",
            detail: "何も変更されておらず、ダウンロードできるものもありません。",
            advice: "ファイルを選んだ後で変更または移動した場合は、選び直してください。",
        },
        changed: {
            headline: "{name}は選択後にディスク上で変更されたため、このページは処理しませんでした。",
            detail: "ブラウザーは、このファイルを選択時の内容のとおりには読み取れなくなっています。" +
                    "何も変更されておらず、ダウンロードできるものもありません。",
            advice: "ファイルを選び直してください。選び直すと、このページは今の内容で読み込みます。",
        },
        withdrawn: {
            headline: "ダウンロードを無効にしました。ブラウザーが{name}をもう一度読み取れず、" +
                      "SHA-256を計算できませんでした。",
            detail: "ファイルが選択後に変更または移動されたか、" +
                    "ブラウザーがメモリに読み込める大きさ（Chromiumでは2GiB、GBAのROMは最大32MiB）" +
                    "を超えているため、ダウンロードは処理済みのROMになりません。",
            advice: "ファイルを選び直すか、ビルドで作成したROMを選んでください。",
        },
        // The download withdrawn when pressed: the file changed on disk after Prepare.
        "download-gone": {
            headline: "ダウンロードを無効にしました。" +
                      "処理の後で{name}がディスク上で変更され、ブラウザーが元のとおりに読めなくなったためです。",
            detail: "ダウンロードはファイルのバイトをディスクから読み出すので、処理済みのROMにはなりません。" +
                    "ブラウザーは何も表示せずにダウンロードを取り消していたはずです。" +
                    "何も保存されていません。",
            advice: "ファイルを選び直し、今の内容で処理してください。",
        },
        unstartable: {
            headline: "このブラウザーではプログラムを起動できないため、このページではROMを処理できません。",
            detail: "ブラウザーがプログラムのWebAssemblyをコンパイルできませんでした。",
            advice: "WebAssemblyを実行できるブラウザーを使うか、コマンドラインでtarvokを使ってください。",
        },
        folder: {
            headline: "{name}はフォルダーです。このページで一度に処理できるのは、ROMファイル1つだけです。",
            headlineSeveral: "{names}はどれもフォルダーです。このページで一度に処理できるのは、ROMファイル1つだけです。",
            advice: "ROMそのもの、つまりビルドで作成した.gbaファイルをドロップするか選んでください。",
        },
    },

    warnings: {
        titleEmpty: {
            preview: { short: "タイトルが空になること", long: "タイトルは空（すべてスペース）になります。",
                       longCodeFirst: "タイトルは空（すべてスペース）になります。" +
                                      "CODEを指定してTITLEを空にしたためです。" +
                                      "コマンドラインと同じくCODEはTITLEの後に来るので、" +
                                      "空のTITLEを指定したことになります。" },
            result: { short: "タイトルが空であること", long: "タイトルは空（すべてスペース）です。",
                      longCodeFirst: "タイトルは空（すべてスペース）です。CODEを指定してTITLEを空にしたためです。" +
                                     "コマンドラインと同じくCODEはTITLEの後に来るので、" +
                                     "空のTITLEを指定したことになります。" },
            advice: "TITLEを指定してください。",
        },
        titleCut: {
            preview: { short: "TITLEが切り詰められること",
                       long: "TITLEがヘッダーに収まる長さを超えています。" +
                             "{cutOff}は書き込まれません。" },
            result: { short: "TITLEが切り詰められたこと",
                      long: "TITLEがヘッダーに収まる長さを超えています。" +
                            "{cutOff}は書き込まれませんでした。" },
            advice: "もっと短いTITLEを指定してください。",
        },
        titleOtherwise: {
            preview: { short: "タイトルが入力したTITLEのとおりにならないこと",
                       long: "タイトルは入力した{typed}のとおりにはなりません。" },
            result: { short: "タイトルが入力したTITLEのとおりでないこと",
                      long: "タイトルは入力した{typed}のとおりではありません。" },
        },
        titlePadding: {
            preview: { short: "タイトルをそのまま使ってもバイトが変わること",
                       long: "タイトルの文字は変わりませんが、バイト列は{oldFieldHex}から{fieldHex}に変わります。" +
                             "tarvokはタイトルの残りをスペースで埋めますが、このファイルは別のバイトで埋めています。" },
            result: { short: "タイトルをそのまま使ってもバイトが変わったこと",
                      long: "タイトルの文字は変わっていませんが、バイト列は{oldFieldHex}から{fieldHex}に変わりました。" +
                            "tarvokはタイトルの残りをスペースで埋めますが、このファイルは別のバイトで埋めていました。" },
        },
        titleNotAscii: {
            preview: { short: "ファイル名から取ったタイトルがASCII文字だけではないこと",
                       long: "ファイル名から取ったタイトルには、ASCII以外の文字が含まれることになります。ROMのタイトルは本来ASCII文字だけです。" },
            result: { short: "ファイル名から取ったタイトルがASCII文字だけではないこと",
                      long: "ファイル名から取ったタイトルには、ASCII以外の文字が含まれています。ROMのタイトルは本来ASCII文字だけです。" },
            advice: "TITLEを指定してください。",
        },
        titleTypedNotAscii: {
            preview: { short: "入力したタイトルがASCII文字だけではないこと",
                       long: "TITLEに入力したタイトルには、ASCII以外の文字が含まれることになります。ROMのタイトルは本来ASCII文字だけです。" },
            result: { short: "入力したタイトルがASCII文字だけではないこと",
                      long: "TITLEに入力したタイトルには、ASCII以外の文字が含まれています。ROMのタイトルは本来ASCII文字だけです。" },
            advice: "TITLEはASCII文字（英大文字、数字、スペース）で入力してください。",
        },
        titleReplaced: {
            preview: { short: "ファイルにあるタイトル{oldTitle}が置き換えられること",
                       long: "{name}のタイトルは{oldTitle}です。" +
                             "TITLEが空なので、処理するとファイル名から取ったタイトルに置き換わります。" },
            result: { short: "ファイルにあったタイトル{oldTitle}が置き換えられたこと",
                      long: "{name}のタイトルは{oldTitle}でした。" +
                            "TITLEが空だったので、tarvokはファイル名から取ったタイトルに置き換えました。" },
            advice: "{oldTitle}を残すには、TITLEに入力してください。",
        },
        codeNotLetters: {
            preview: { short: "ゲームコードが英字4文字ではないバイト列{codeHex}になること",
                       longFromCode: "ゲームコードは、CODE{typedCode}から取ったバイト列{codeHex}になります。" +
                                     "ゲームコードは本来、英大文字4文字です。",
                       longFromTitle: "ゲームコードは、タイトルの先頭のバイトから取ったバイト列{codeHex}になります。" +
                                      "ゲームコードは本来、英大文字4文字です。" },
            result: { short: "ゲームコードが英字4文字ではないバイト列{codeHex}であること",
                      longFromCode: "ゲームコードは、CODE{typedCode}から取ったバイト列{codeHex}です。" +
                                    "ゲームコードは本来、英大文字4文字です。",
                      longFromTitle: "ゲームコードは、タイトルの先頭のバイトから取ったバイト列{codeHex}です。" +
                                     "ゲームコードは本来、英大文字4文字です。" },
            advice: "CODEには英字を4文字指定してください。",
        },
        codeReplaced: {
            preview: { short: "ファイルにあるゲームコード{oldCode}が置き換えられること",
                       long: "{name}のゲームコードは{oldCode}です。CODEが空なので、処理すると" +
                             "タイトルから取ったゲームコード{code}に置き換わります。" },
            result: { short: "ファイルにあったゲームコード{oldCode}が置き換えられたこと",
                      long: "{name}のゲームコードは{oldCode}でした。CODEが空だったので、" +
                            "tarvokはタイトルから取ったゲームコード{code}に置き換えました。" },
            advice: "{oldCode}を残すには、CODEに入力してください。",
            adviceNoTitle: "{oldCode}を残すには、CODEに入力し、TITLEにはタイトルを入力してください。" +
                           "コマンドラインと同じく、CODEはTITLEの後に来ます。",
        },
    },

    header: {
        caption: "{name}のヘッダー",
        field: "項目",
        preview: { before: "元のファイル", after: "処理後" },
        result: { before: "処理前", after: "ダウンロードするファイル" },
        rows: { title: "タイトル", code: "ゲームコード", maker: "メーカーコード", version: "バージョン", logo: "ロゴ",
                check: "チェックサム" },
        blank: { zeros: "空（すべて0x00）", spaces: "空（すべてスペース）", mixed: "空（バイト列{bytes}）" },
        padded: { zeros: "{text}（残りは0x00埋め）", spaces: "{text}（残りはスペース埋め）",
                  mixed: "{text}（残りはバイト列{bytes}）" },
        unknown: "不明",
        logoRight: "正しい",
        logoWrong: "GBAのチェックするロゴと不一致",
        checkRight: "{byte}（正しい）",
        checkWrong: "{byte}（プログラムの計算では{calledFor}）",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "選択した{name}のハッシュ値",
        download: "ダウンロードするファイルのハッシュ値",
        pending: "計算中…",
        unread: "ブラウザーが{name}を読み取れなかったため、ハッシュ値を計算できませんでした。",
    },

    fileButton: "ファイルを選択…",
};
