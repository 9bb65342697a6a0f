# shellcheck shell=bash
# What the shell checks report, sourced by them: `fail WHAT` for each thing
# wrong, `ok WHAT` after the checks of a step (said only if none of them
# failed), and `finish` last, which fails if anything did.
failed=0
step_failed=0
fail() {
  echo "FAIL $1"
  failed=1
  step_failed=1
}
ok() {
  [ "$step_failed" = 1 ] || echo "ok   $1"
  step_failed=0
}
finish() { [ "$failed" = 0 ]; }
