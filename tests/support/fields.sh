# `fields IMAGE` prints the image's title and game code, bytes 0xA0-0xAF, as
# they are; sourced by the shell checks that read them.
fields() { tail -c +161 "$1" | head -c 16; }
