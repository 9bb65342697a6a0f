// The page's cases that both the model test (the page's modules under Node)
// and the page's test (the built page in Chromium) hold the page to, so that
// a sentence is pinned in one place: a person's files, what the page says in
// English of each before Prepare and after, and the link it offers to
// download (null: none); `args`, the arguments after the name that the
// page passes for the TITLE and CODE typed (none where none is given).
// `core` marks the main outcomes, which the page's
// test also has the page say in every language of its table. The bytes are
// made here, and an image prepared already by the native tool (TARVOK_TOOL).

import { checkByteOf, image } from "./images.mjs";
import { nativeRun } from "./native.mjs";

const letter = Buffer.from("Dear Ann,\n\nthe cartridge came today. ".repeat(20));

// A ROM as people who patch or translate one bring it: the logo a GBA
// checks (as the native tool writes it), a title padded with zero bytes, as
// most commercial headers are, a game code, a maker code and a version; its
// check byte right, or off where a patch changed the title and left it.
function rom(size, { broken = false } = {}) {
    const bytes = nativeRun("rom.gba", image(size)).bytes;
    bytes.fill(0, 0xa0, 0xb2);
    bytes.write("DRAGAO FOGO\0DRFG01", 0xa0, "latin1");
    bytes[0xbc] = 1;
    bytes[0xbd] = (checkByteOf(bytes) + (broken ? 0x20 : 0)) & 0xff;
    return bytes;
}

export const pageCases = [
    { id: "good", core: true, name: "game.gba", bytes: image(0x3a123),
      preview: "Prepare will make game.gba a cartridge image with the title \u201Cgame\u201D and the game code " +
               "\u201CGAME\u201D.",
      result: "Prepared: the download holds game.gba as a cartridge image with the title \u201Cgame\u201D and the " +
              "game code \u201CGAME\u201D.",
      detail: /from 237,859 bytes \(0x3A123\) to 262,144 bytes \(0x40000\)\..*The file on your disk is unchanged\./,
      link: "Download the prepared game.gba" },
    // A title as long as the header holds: its cells, in monospace, are the
    // widest of the header's table.
    { id: "long-title", core: true, name: "game.gba", bytes: image(0x10000), title: "SPIELFURZWEI", code: "SFZW",
      args: ["SPIELFURZWEI", "SFZW"],
      preview: "Prepare will make game.gba a cartridge image with the title \u201CSPIELFURZWEI\u201D and the game " +
               "code \u201CSFZW\u201D.",
      result: "Prepared: the download holds game.gba as a cartridge image with the title \u201CSPIELFURZWEI\u201D " +
              "and the game code \u201CSFZW\u201D.",
      detail: /and left the size as it is, 65,536 bytes \(0x10000\)\..*The file on your disk is unchanged\./,
      link: "Download the prepared game.gba" },
    { id: "prepared-already", core: true, name: "game.gba", bytes: nativeRun("game.gba", image(0x40000)).bytes,
      preview: "Nothing to do: game.gba is prepared already, and Prepare would leave every byte as it is.",
      result: "Nothing changed: game.gba was prepared already, and tarvok left every byte as it was.",
      detail: /^There is nothing to download\.$/, link: null },
    { id: "broken", core: true, name: "broken.gba", bytes: image(0x8000, { broken: true }),
      preview: "Prepare would leave the header of broken.gba alone: it fails the check that tarvok makes before " +
               "it writes one.",
      result: "Not prepared: the header of broken.gba failed the check that tarvok makes before it writes one, so " +
              "tarvok left it as it was.",
      detail: /check byte, at 0xBD, is 0x[0-9A-F]{2}, where the header as it is calls for 0x[0-9A-F]{2}\. tarvok only padded it with 0xFF, from 32,768 bytes \(0x8000\) to 65,536 bytes \(0x10000\)\./,
      advice: /crt0\.s.*0x51/, link: "Download broken.gba anyway (header unchanged)" },
    // Padded by the tool, but offered by the page as no download: it says why.
    { id: "text", core: true, name: "letter.txt", bytes: letter,
      preview: "letter.txt does not look like a GBA image: a GBA image begins with a jump to its program, and this " +
               "file does not.",
      result: "letter.txt does not look like a GBA image: a GBA image begins with a jump to its program, and this " +
              "file does not.",
      detail: /so it only padded it with 0xFF, from 740 bytes \(0x2E4\) to 65,536 bytes \(0x10000\)\. The page offers no download of it: padding alone does not make a file a GBA image\./,
      noAdvice: /crt0/, link: null },
    { id: "27-bytes", core: true, name: "short.gba", bytes: image(27),
      preview: "short.gba is too short to be a cartridge image: it holds 27 bytes, too few for a cartridge header.",
      result: "short.gba is too short to be a cartridge image: it holds 27 bytes, too few for a cartridge header.",
      detail: /^Nothing was written, and there is nothing to download\.$/, link: null },
    { id: "cafe", name: "café.gba", bytes: image(0x10000),
      preview: "Prepare will make café.gba a cartridge image, but the title taken from the file name is not plain " +
               "ASCII and the game code will be the bytes 43 41 46 C3, not four letters.",
      result: "Prepared, but the title taken from the file name is not plain ASCII and the game code is the bytes " +
              "43 41 46 C3, not four letters.",
      detail: /the title \u201Ccaf\\xC3\\xA9\u201D .*The title, taken from the file name, is not all plain ASCII/,
      advice: /^Give a TITLE\. Give CODE four letters\.$/, link: "Download the prepared café.gba" },
    { id: "code-AB12", name: "game.gba", bytes: image(0x10000), title: "MYGAME", code: "AB12",
      args: ["MYGAME", "AB12"],
      preview: "Prepare will make game.gba a cartridge image, but the game code will be the bytes 41 42 11 12, not " +
               "four letters.",
      result: "Prepared, but the game code is the bytes 41 42 11 12, not four letters.",
      detail: /the game code \u201CAB\\x11\\x12\u201D\..*from CODE \u201CAB12\u201D/, advice: /^Give CODE four letters\.$/,
      link: "Download the prepared game.gba" },
    { id: "replace", name: "game-prepared.gba",
      bytes: nativeRun("game-prepared.gba", image(0x10000), "MYGAME", "AMGE").bytes,
      preview: "Prepare will make game-prepared.gba a cartridge image, but it will replace the title \u201CMYGAME\u201D " +
               "that the file holds and it will replace the game code \u201CAMGE\u201D that the file holds.",
      result: "Prepared, but it replaced the title \u201CMYGAME\u201D that the file held and it replaced the game code " +
              "\u201CAMGE\u201D that the file held.",
      advice: /^To keep \u201CMYGAME\u201D, type it in TITLE\. To keep \u201CAMGE\u201D, type it in CODE, and the title in TITLE/,
      link: "Download the prepared game-prepared.gba" },
    { id: "code-without-title", name: "game.gba", bytes: image(0x10000), code: "AMGE", args: ["", "AMGE"],
      preview: "Prepare will make game.gba a cartridge image, but the title will be empty.",
      result: "Prepared, but the title is empty.",
      detail: /CODE is given and TITLE is empty/, advice: /^Give a TITLE\.$/, link: "Download the prepared game.gba" },
    // A translated 4 MiB ROM, its title and code kept as found: the title's
    // padding goes from zero bytes to spaces, and the page says so.
    { id: "rom-kept", core: true, name: "dragao.gba", bytes: rom(0x400000), title: "DRAGAO FOGO", code: "DRFG",
      args: ["DRAGAO FOGO", "DRFG"],
      preview: "Prepare will make dragao.gba a cartridge image, but keeping the title will change its bytes.",
      result: "Prepared, but keeping the title changed its bytes.",
      detail: /It holds the title \u201CDRAGAO FOGO\u201D and the game code \u201CDRFG\u201D\..*its bytes changed from 44 52 41 47 41 4F 20 46 4F 47 4F 00 to 44 52 41 47 41 4F 20 46 4F 47 4F 20/,
      verdict: "A GBA starts dragao.gba as it is: its logo is the one a GBA checks, and its header checksum is right.",
      link: "Download the prepared dragao.gba" },
    // The same ROM with the check byte its patch broke: the program leaves the
    // header; the page offers to mend the check byte alone.
    { id: "rom-broken", core: true, name: "dragao.gba", bytes: rom(0x40000, { broken: true }),
      title: "DRAGAO FOGO", code: "DRFG",
      args: ["DRAGAO FOGO", "DRFG"],
      preview: "Prepare would leave the header of dragao.gba alone: it fails the check that tarvok makes before it " +
               "writes one.",
      result: "Not prepared: the header of dragao.gba failed the check that tarvok makes before it writes one, so " +
              "tarvok left it as it was.",
      advice: /^If dragao\.gba is a patched or translated ROM, mend its header checksum alone, below\. If your start-up file \(crt0\.s\)/,
      verdict: "A GBA does not start dragao.gba as it is: its header checksum, the byte at 0xBD, is wrong, though its " +
               "logo is the one a GBA checks.",
      link: "Download dragao.gba anyway (header unchanged)" },
    // A Japanese file name, as a fan translation's release may carry: its
    // title, escaped bytes, is said once a paragraph and breaks inside a
    // phone's column.
    { id: "cjk-name", core: true, name: "\u602A\u7269\u30CF\u30F3\u30BF\u30FC.gba", bytes: image(0x10000),
      preview: "Prepare will make \u602A\u7269\u30CF\u30F3\u30BF\u30FC.gba a cartridge image, but the title taken " +
               "from the file name is not plain ASCII and the game code will be the bytes C6 80 8A C7, not four " +
               "letters.",
      result: "Prepared, but the title taken from the file name is not plain ASCII and the game code is the bytes C6 " +
              "80 8A C7, not four letters.",
      detail: /^It holds the title \u201C\\xE6\\x80\\xAA\\xE7\\x89\\xA9\\xE3\\x83\\x8F\\xE3\\x83\\xB3\u201D/,
      link: "Download the prepared \u602A\u7269\u30CF\u30F3\u30BF\u30FC.gba" },
];

// Two files dropped at once: the first is taken, and the line under the file
// box says so.
export const twoFiles = {
    files: [["first.gba", image(0x10000)], ["second.gba", image(0x20000)]],
    chosen: "Chosen: first.gba, 65,536 bytes (0x10000). The drop held 2 files; the page prepares one at a time, and " +
            "took first.gba.",
};
