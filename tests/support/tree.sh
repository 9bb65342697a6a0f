# shellcheck shell=bash
# A copy of the source tree's files alone, sourced by the checks that run a
# document's lines in the folder of a clone where it says to run them: the
# tree as git has it, with what is not committed yet; a source package, which
# has no .git, as it is, less its build folders and node_modules.
# SOURCE FOLDER: FOLDER, which is made, holds a copy of the tree at SOURCE.
copy_tree() {
  mkdir -p "$2"
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$1" ls-files -z --cached --others --exclude-standard | tar -C "$1" --null -T - -cf - | tar -C "$2" -xf -
  else
    tar -C "$1" --exclude='./build*' --exclude=./node_modules -cf - . | tar -C "$2" -xf -
  fi
}
