// The page's words in Indonesian: every sentence and label of en.js, with its
// keys and placeholders (en.js's opening comment says what each fact is),
// written for the people who build, patch and translate GBA ROMs, as their
// forums and groups write: plain words, and the terms they already use.
// The terms, one for each thing throughout, and why:
//   ROM             the file, a fresh build's as much as a patched one's: the
//                   word both hackers and homebrew developers write, where
//                   "image" reads as a picture or a disc's ISO, and "citra"
//                   is a word no one there uses;
//   header          the cartridge header, and checksum header its checksum:
//                   both as the community writes them, untranslated;
//   blok logo       the logo block; padding, mengisi (padding) the padding;
//   file, folder, browser, download (unduh): as Indonesian software
//                   (Windows, Chrome) shows them;
//   Proses          the button Prepare, and what it does; memperbaiki the
//                   page's mend.
// Quotation marks are English's, as Indonesian typesetting has them.

export default {
    quote: "\u201C{text}\u201D",
    join: " ",
    // Indonesian counts in one form (Intl.PluralRules: "other" alone).
    counted: {
        size: { other: "{count} byte ({hex})" },
        bytes: { other: "{count} byte" },
        files: { other: "{count} file" },
        folders: { other: "{count} folder" },
    },

    page: {
        title: "tarvok: memproses ROM GBA",
        language: "Bahasa",
        intro: "Memproses ROM Game Boy Advance, baik hasil build yang baru maupun ROM yang sudah kamu patch " +
               "atau terjemahkan: mengisi blok logo, judul game, kode game, dan checksum header, lalu menambahkan " +
               "padding sampai ukurannya kelipatan 64\u00A0KiB, seperti yang dibutuhkan GBA dan emulator. Halaman " +
               "ini menjalankan program yang sama dengan tool baris perintah. Begitu kamu memilih ROM, halaman " +
               "ini langsung memberi tahu apakah GBA bisa menjalankannya apa adanya dan apa yang akan dilakukan " +
               "program. Checksum header yang rusak karena patch juga bisa diperbaiki di sini, cukup dengan " +
               "mengubah satu byte itu saja.",
        privacyLead: "ROM kamu tidak pernah keluar dari komputer ini:",
        privacy: "program berjalan di sini, di dalam browser, pada salinan byte-byte awal file, dan halaman ini " +
                 "dikunci agar tidak bisa mengirim request apa pun. File di disk kamu tidak pernah diubah: ROM hasil " +
                 "proses disediakan sebagai download, berisi byte-byte tadi sesudah diproses program, ditambah sisa " +
                 "file apa adanya dari disk.",
        file: "File ROM",
        fieldsHelp: "TITLE atau CODE yang dikosongkan tidak diberikan ke program. Program lalu mengambil judul dari " +
                    "nama file dan kode dari judul. Sama seperti di baris perintah, CODE ditulis sesudah TITLE: " +
                    "kalau CODE diisi dan TITLE kosong, judulnya kosong.",
        prepare: "Proses",
        keep: "Pakai judul dan kode yang ada di header",
        preparing: "Sedang memproses…",
        browserSaid: "Pesan dari browser",
        printed: "Output program",
    },
    choice: {
        none: "Pilih ROM hasil build kamu, atau seret dan lepas ke mana saja di halaman ini.",
        reading: "Membaca bagian awal {name}, {size}.",
        chosen: "Dipilih: {name}, {size}.",
        droppedFiles: "Kamu melepas {files}; halaman ini hanya memproses satu file sekaligus, jadi yang diambil " +
                      "{name}.",
        droppedMixed: "Kamu melepas {folders} dan {files}; halaman ini hanya memproses satu file ROM sekaligus, " +
                      "jadi yang diambil {name}.",
    },
    run: {
        command: "Perintah yang dijalankan halaman ini: {command}",
        status: "Program selesai dengan status {status}.",
        statusShell: "Program selesai dengan status {status}, yang ditampilkan shell sebagai {shell}.",
    },
    keep: {
        blank: "Judul di header kosong, sedangkan TITLE yang kosong tidak diberikan ke program: program akan " +
               "mengambil judul dari nama file. TITLE dan CODE dibiarkan seperti semula.",
        untypable: "Header berisi byte {byte} di {at}, yang tidak bisa diketik di TITLE atau CODE, jadi keduanya " +
                   "dibiarkan seperti semula.",
    },
    verdict: {
        accepts: "GBA menerima header {name}: logonya cocok dengan logo yang diperiksa GBA, dan checksum header-nya " +
                 "benar.",
        overSize: "Ukurannya {size}, lebih besar dari kapasitas maksimal cartridge GBA, yaitu 32\u00A0MiB.",
        starts: "GBA bisa menjalankan {name} apa adanya: logonya cocok dengan logo yang diperiksa GBA, dan checksum " +
                "header-nya benar.",
        noLogo: "GBA tidak bisa menjalankan {name} apa adanya: logonya bukan logo yang diperiksa GBA, walaupun " +
                "checksum header-nya benar.",
        noCheck: "GBA tidak bisa menjalankan {name} apa adanya: checksum header-nya, yaitu byte di {at}, salah, " +
                 "walaupun logonya cocok dengan logo yang diperiksa GBA.",
        neither: "GBA tidak bisa menjalankan {name} apa adanya: logonya bukan logo yang diperiksa GBA, dan " +
                 "checksum header-nya, yaitu byte di {at}, salah.",
        noCheckLogoUnknown: "GBA tidak bisa menjalankan {name} apa adanya: checksum header-nya, yaitu byte di " +
                            "{at}, salah.",
    },
    mend: {
        offer: "Halaman ini bisa memperbaikinya sendiri, sebagai langkah terpisah: tarvok memang sengaja menolak " +
               "header yang checksum-nya salah, dan itu tidak berubah. Salinan {name} yang dibuat halaman ini " +
               "hanya berbeda dari file aslinya di byte {at}: {calledFor}, nilai yang dihitung tarvok, " +
               "menggantikan {found}; byte lainnya dan ukuran file tetap sama.",
        offerLogoRight: "Logonya cocok dengan logo yang diperiksa GBA, jadi sesudah itu GBA menerima header-nya.",
        offerLogoWrong: "Logonya bukan logo yang diperiksa GBA, jadi GBA tetap menolak salinan yang sudah " +
                        "diperbaiki: proses salinan itu, dan tarvok akan menulis logo, judul, dan kodenya.",
        offerLogoUnknown: "Sesudah itu GBA menerima header-nya, kalau logonya juga benar.",
        button: "Perbaiki checksum header saja",
        done: "Diperbaiki oleh halaman ini, bukan oleh tarvok: di salinan {name} ini, byte di {at} bernilai " +
              "{calledFor}, sedangkan di file aslinya {found}; byte lainnya dan ukuran file sama dengan file " +
              "aslinya. Halaman ini sekarang memakai salinan itu sebagai file yang dipilih.",
        link: "Download {name} dengan checksum header yang sudah diperbaiki",
    },
    download: {
        prepared: "Download {name} yang sudah diproses",
        anyway: "Tetap download {name} (header tidak diubah)",
    },

    said: {
        preview: {
            nothing: "Proses tidak akan mengubah apa pun.",
            filledPadded: "tarvok akan mengisi blok logo, judul, kode game, dan checksum header yang baru, lalu " +
                          "menambahkan padding {padByte} ke file, dari {from} menjadi {to}.",
            filledSized: "tarvok akan mengisi blok logo, judul, kode game, dan checksum header yang baru, dan " +
                         "ukurannya tetap {size}.",
            notGba: "{name} sepertinya bukan ROM GBA: ROM GBA diawali instruksi lompat ke programnya, sedangkan " +
                    "file ini tidak.",
        },
        result: {
            nothing: "Tidak ada yang ditulis, dan tidak ada yang bisa di-download.",
            untouched: "File di disk kamu tidak berubah.",
            filledPadded: "tarvok sudah mengisi blok logo, judul, kode game, dan checksum header yang baru, lalu " +
                          "menambahkan padding {padByte} ke file, dari {from} menjadi {to}.",
            filledSized: "tarvok sudah mengisi blok logo, judul, kode game, dan checksum header yang baru, dan " +
                         "ukurannya tetap {size}.",
            notGba: "{name} sepertinya bukan ROM GBA: ROM GBA diawali instruksi lompat ke programnya, sedangkan " +
                    "file ini tidak.",
            preparedCopy: "Download-nya berisi salinan yang sudah diproses.",
        },
    },
    outcomes: {
        trapped: {
            preview: { headline: "Program berhenti karena error internal saat memproses {name}." },
            result: { headline: "Program berhenti karena error internal saat memproses {name}." },
            advice: "Ini bug di tarvok, bukan masalah di ROM kamu: tolong laporkan, sertakan ROM-nya.",
        },
        "page-fault": {
            preview: {
                headline: "Halaman ini tidak bisa menjalankan program pada {name}.",
                unloadedRead: "Program membaca byte ROM di {offset}, yang belum dimuat halaman ini.",
                unloadedWrote: "Program menulis byte ROM di {offset}, yang belum dimuat halaman ini.",
            },
            result: {
                headline: "Halaman ini tidak bisa menjalankan program pada {name}.",
                unloadedRead: "Program membaca byte ROM di {offset}, yang belum dimuat halaman ini.",
                unloadedWrote: "Program menulis byte ROM di {offset}, yang belum dimuat halaman ini.",
            },
            advice: "Ini bug di halaman ini, bukan masalah di ROM kamu: tolong laporkan.",
        },
        "too-short": {
            preview: { headline: "{name} terlalu kecil untuk sebuah ROM: ukurannya hanya {bytes}, tidak cukup " +
                                 "untuk memuat header cartridge." },
            result: { headline: "{name} terlalu kecil untuk sebuah ROM: ukurannya hanya {bytes}, tidak cukup " +
                                "untuk memuat header cartridge." },
            advice: "Pilih ROM hasil build kamu.",
        },
        failed: {
            preview: { headline: "tarvok akan berhenti pada {name}: {line}." },
            result: { headline: "tarvok berhenti pada {name}: {line}." },
        },
        "not-gba": {
            preview: {
                padded: "tarvok tidak akan menemukan header yang boleh ditulisnya di file ini, jadi tarvok hanya " +
                        "akan menambahkan padding {padByte}, dari {from} menjadi {to}.",
                unpadded: "tarvok tidak akan menemukan header yang boleh ditulisnya di file ini, jadi tidak akan " +
                          "ada yang diubah.",
                noDownload: "Halaman ini tidak akan menyediakan download-nya: padding saja tidak membuat sebuah " +
                            "file menjadi ROM GBA.",
            },
            result: {
                padded: "tarvok tidak menemukan header yang boleh ditulisnya di file ini, jadi tarvok hanya " +
                        "menambahkan padding {padByte}, dari {from} menjadi {to}.",
                unpadded: "tarvok tidak menemukan header yang boleh ditulisnya di file ini, jadi tidak ada yang " +
                          "diubah.",
                noDownload: "Halaman ini tidak menyediakan download-nya: padding saja tidak membuat sebuah file " +
                            "menjadi ROM GBA.",
            },
            advice: "Pilih ROM hasil build kamu (file .gba).",
        },
        "left-alone": {
            preview: {
                headline: "Proses akan membiarkan header {name} apa adanya: header itu tidak lolos pemeriksaan " +
                          "yang dilakukan tarvok sebelum menulis header.",
                checkByte: "Checksum header di {at} bernilai {found}, padahal untuk isi header saat ini " +
                           "seharusnya {calledFor}.",
                padded: "tarvok hanya akan menambahkan padding {padByte}, dari {from} menjadi {to}.",
                unpadded: "tarvok tidak akan mengubah apa pun.",
            },
            result: {
                headline: "Tidak diproses: header {name} tidak lolos pemeriksaan yang dilakukan tarvok sebelum " +
                          "menulis header, jadi tarvok membiarkannya seperti semula.",
                checkByte: "Checksum header di {at} bernilai {found}, padahal untuk isi header saat ini " +
                           "seharusnya {calledFor}.",
                padded: "tarvok hanya menambahkan padding {padByte}, dari {from} menjadi {to}.",
                unpadded: "tarvok tidak mengubah apa pun.",
            },
            adviceRom: "Kalau {name} adalah ROM hasil patch atau terjemahan, cukup perbaiki checksum header-nya " +
                       "dengan tombol di bawah.",
            advice: "Kalau file start-up kamu (crt0.s) yang menyusun header, beri header itu checksum yang benar " +
                    "untuk nilai placeholder-nya: dengan 0xA0 sampai 0xBC semuanya nol kecuali nilai tetap 0x96 " +
                    "di 0xB2, nilainya 0x51. Lalu build ulang ROM-nya dan proses lagi.",
        },
        unchanged: {
            preview: { headline: "Tidak ada yang perlu dilakukan: {name} sudah diproses, dan Proses tidak " +
                                 "akan mengubah satu byte pun." },
            result: { headline: "Tidak ada yang berubah: {name} sudah diproses sebelumnya, dan tarvok tidak " +
                                "mengubah satu byte pun.",
                      nothing: "Tidak ada yang bisa di-download." },
        },
        prepared: {
            preview: { headline: "Proses akan menjadikan {name} ROM GBA dengan judul {title} dan kode game " +
                                 "{code}." },
            result: { headline: "Selesai diproses: download-nya berisi {name} sebagai ROM GBA dengan judul " +
                                "{title} dan kode game {code}." },
        },
        // {warnings}: the warnings' short phrases, each a clause of its own.
        "prepared-but": {
            preview: {
                headline: "Proses akan menjadikan {name} ROM GBA, tetapi {warnings}.",
                holds: "Nanti judulnya {title} dan kode game-nya {code}.",
                holdsEmpty: "Nanti judulnya kosong dan kode game-nya {code}.",
            },
            result: {
                headline: "Sudah diproses, tetapi {warnings}.",
                holds: "Judulnya {title} dan kode game-nya {code}.",
                holdsEmpty: "Judulnya kosong dan kode game-nya {code}.",
            },
        },

        unreadable: {
            headline: "Browser tidak bisa membaca {name}, {size}, jadi halaman ini tidak bisa memprosesnya.",
            detail: "Tidak ada yang diubah, dan tidak ada yang bisa di-download.",
            advice: "Kalau file-nya berubah atau dipindahkan sesudah kamu memilihnya, pilih lagi.",
        },
        changed: {
            headline: "{name} berubah di disk sesudah dipilih, jadi halaman ini tidak memprosesnya.",
            detail: "Isi file yang dibaca browser sudah tidak sama dengan saat dipilih. Tidak ada yang diubah, dan " +
                    "tidak ada yang bisa di-download.",
            advice: "Pilih file-nya lagi: halaman ini akan membaca isinya yang sekarang.",
        },
        withdrawn: {
            headline: "Download-nya dibatalkan: browser tidak bisa membaca {name} lagi untuk menghitung SHA-256-nya.",
            detail: "File-nya berubah atau dipindahkan sesudah dipilih, atau terlalu besar untuk dibaca " +
                    "browser ke memori (Chromium: 2\u00A0GiB; ROM GBA paling besar 32\u00A0MiB), jadi " +
                    "download-nya tidak akan berisi ROM yang sudah diproses.",
            advice: "Pilih file-nya lagi, atau pilih ROM hasil build kamu.",
        },
        "download-gone": {
            headline: "Download-nya dibatalkan: {name} berubah di disk sesudah diproses, dan isi yang dibaca " +
                      "browser sudah tidak sama lagi.",
            detail: "Download mengambil byte file dari disk, jadi isinya tidak akan berupa ROM yang sudah " +
                    "diproses; browser akan membatalkannya diam-diam. Tidak ada yang disimpan.",
            advice: "Pilih file-nya lagi, lalu proses isinya yang sekarang.",
        },
        unstartable: {
            headline: "Program tidak bisa dijalankan di browser ini, jadi halaman ini tidak bisa memproses ROM.",
            detail: "Browser tidak bisa meng-compile WebAssembly program ini.",
            advice: "Pakai browser yang bisa menjalankan WebAssembly, atau pakai tarvok di baris perintah.",
        },
        folder: {
            headline: "{name} adalah folder: halaman ini hanya memproses satu file ROM sekaligus.",
            headlineSeveral: "{names} adalah folder: halaman ini hanya memproses satu file ROM sekaligus.",
            advice: "Seret atau pilih file ROM-nya langsung, yaitu file .gba hasil build kamu.",
        },
    },

    // Each short phrase is a whole clause after "tetapi", with its own
    // subject. The list (`lists`, below) sets them apart with semicolons, as
    // Indonesian parts clauses that hold commas of their own: with "dan", a
    // phrase ending in "bukan empat huruf" ran into the next one's subject.
    warnings: {
        titleEmpty: {
            preview: { short: "judulnya akan kosong", long: "Judulnya akan kosong, hanya berisi spasi.",
                       longCodeFirst: "Judulnya akan kosong, hanya berisi spasi: CODE diisi sedangkan TITLE " +
                                      "kosong, dan seperti di baris perintah, CODE ditulis sesudah TITLE, jadi " +
                                      "TITLE yang dipakai adalah TITLE kosong itu." },
            result: { short: "judulnya kosong", long: "Judulnya kosong, hanya berisi spasi.",
                      longCodeFirst: "Judulnya kosong, hanya berisi spasi: CODE diisi sedangkan TITLE kosong, " +
                                     "dan seperti di baris perintah, CODE ditulis sesudah TITLE, jadi TITLE yang " +
                                     "dipakai adalah TITLE kosong itu." },
            advice: "Isi TITLE.",
        },
        titleCut: {
            preview: { short: "TITLE akan terpotong",
                       long: "TITLE terlalu panjang untuk header: {cutOff} akan dibuang." },
            result: { short: "TITLE terpotong",
                      long: "TITLE terlalu panjang untuk header: {cutOff} dibuang." },
            advice: "Isi TITLE yang lebih pendek.",
        },
        titleOtherwise: {
            preview: { short: "judulnya tidak akan sama dengan TITLE yang diketik",
                       long: "Judulnya tidak akan sama dengan {typed} yang diketik." },
            result: { short: "judulnya tidak sama dengan TITLE yang diketik",
                      long: "Judulnya tidak sama dengan {typed} yang diketik." },
        },
        titlePadding: {
            preview: { short: "byte judulnya akan berubah walaupun judulnya tetap sama",
                       long: "Huruf judulnya tetap, tetapi byte-nya akan berubah dari {oldFieldHex} menjadi " +
                             "{fieldHex}: tarvok mengisi sisa judul dengan spasi, sedangkan file ini mengisinya " +
                             "dengan byte lain." },
            result: { short: "byte judulnya berubah walaupun judulnya tetap sama",
                      long: "Huruf judulnya tetap, tetapi byte-nya berubah dari {oldFieldHex} menjadi " +
                            "{fieldHex}: tarvok mengisi sisa judul dengan spasi, sedangkan file ini tadinya " +
                            "mengisinya dengan byte lain." },
        },
        titleNotAscii: {
            preview: { short: "judul yang diambil dari nama file bukan ASCII biasa",
                       long: "Judul yang diambil dari nama file tidak akan seluruhnya ASCII biasa, padahal judul " +
                             "cartridge seharusnya hanya memakai ASCII biasa." },
            result: { short: "judul yang diambil dari nama file bukan ASCII biasa",
                      long: "Judul yang diambil dari nama file tidak seluruhnya ASCII biasa, padahal judul " +
                            "cartridge seharusnya hanya memakai ASCII biasa." },
            advice: "Isi TITLE.",
        },
        titleTypedNotAscii: {
            preview: { short: "judul yang diketik bukan ASCII biasa",
                       long: "Judul yang diketik di TITLE tidak akan seluruhnya ASCII biasa, padahal judul " +
                             "cartridge seharusnya hanya memakai ASCII biasa." },
            result: { short: "judul yang diketik bukan ASCII biasa",
                      long: "Judul yang diketik di TITLE tidak seluruhnya ASCII biasa, padahal judul cartridge " +
                            "seharusnya hanya memakai ASCII biasa." },
            advice: "Ketik TITLE dalam ASCII biasa: huruf kapital, angka, dan spasi.",
        },
        titleReplaced: {
            preview: { short: "judul {oldTitle} yang ada di file akan diganti",
                       long: "{name} berisi judul {oldTitle}: karena TITLE kosong, Proses akan menulis judul dari " +
                             "nama file sebagai gantinya." },
            result: { short: "judul {oldTitle} yang ada di file sudah diganti",
                      long: "{name} tadinya berisi judul {oldTitle}: karena TITLE kosong, tarvok menulis judul dari " +
                            "nama file sebagai gantinya." },
            advice: "Untuk mempertahankan {oldTitle}, ketik judul itu di TITLE.",
        },
        codeNotLetters: {
            preview: { short: "kode game-nya akan berupa byte {codeHex}, bukan empat huruf",
                       longFromCode: "Kode game-nya akan berupa byte {codeHex}, dari CODE {typedCode}, padahal kode " +
                                     "game seharusnya empat huruf kapital.",
                       longFromTitle: "Kode game-nya akan berupa byte {codeHex}, dari byte-byte awal judul, padahal " +
                                      "kode game seharusnya empat huruf kapital." },
            result: { short: "kode game-nya berupa byte {codeHex}, bukan empat huruf",
                      longFromCode: "Kode game-nya berupa byte {codeHex}, dari CODE {typedCode}, padahal kode game " +
                                    "seharusnya empat huruf kapital.",
                      longFromTitle: "Kode game-nya berupa byte {codeHex}, dari byte-byte awal judul, padahal kode " +
                                     "game seharusnya empat huruf kapital." },
            advice: "Isi CODE dengan empat huruf.",
        },
        codeReplaced: {
            preview: { short: "kode game {oldCode} yang ada di file akan diganti",
                       long: "{name} berisi kode game {oldCode}: karena CODE kosong, Proses akan menulis kode dari " +
                             "judul, {code}, sebagai gantinya." },
            result: { short: "kode game {oldCode} yang ada di file sudah diganti",
                      long: "{name} tadinya berisi kode game {oldCode}: karena CODE kosong, tarvok menulis kode " +
                            "dari judul, {code}, sebagai gantinya." },
            advice: "Untuk mempertahankan {oldCode}, ketik kode itu di CODE.",
            adviceNoTitle: "Untuk mempertahankan {oldCode}, ketik kode itu di CODE, dan judulnya di TITLE: seperti " +
                           "di baris perintah, CODE ditulis sesudah TITLE.",
        },
    },

    header: {
        caption: "Header {name}",
        field: "Kolom",
        preview: { before: "Di file", after: "Sesudah Proses" },
        result: { before: "Di file sebelum diproses", after: "Di file download" },
        rows: { title: "Judul", code: "Kode game", maker: "Kode pembuat", version: "Versi", logo: "Logo",
                check: "Checksum header" },
        blank: { zeros: "kosong, semuanya 0x00", spaces: "kosong, semuanya spasi", mixed: "kosong: byte {bytes}" },
        padded: { zeros: "{text}, sisanya 0x00", spaces: "{text}, sisanya spasi",
                  mixed: "{text}, sisanya byte {bytes}" },
        unknown: "tidak diketahui",
        logoRight: "benar",
        logoWrong: "bukan logo yang diperiksa GBA",
        checkRight: "{byte}, benar",
        checkWrong: "{byte}: menurut program seharusnya {calledFor}",
    },

    // The checksums that ROM databases and patch formats compare, each a
    // table's caption, of the file as chosen and of the download, and what a
    // row says until its value is worked out; CRC32, MD5, SHA-1 and SHA-256
    // are their names in every language.
    digests: {
        chosen: "Checksum {name} (file yang dipilih)",
        download: "Checksum file download",
        pending: "sedang dihitung…",
        unread: "Checksum {name} tidak bisa dihitung: browser tidak bisa membaca file-nya.",
    },

    fileButton: "Pilih file…",
    lists: { warnings: { between: "; ", last: "; " } },
};
