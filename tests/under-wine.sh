#!/usr/bin/env bash
# A test of the Windows build under Wine, for ctest: under-wine.sh WINE TEST.exe ARGUMENTS…
#
# The first program of a Wine session that needs them starts the session's own processes
# (services.exe, the desktop's explorer.exe, winedevice.exe, rpcss.exe …), and each of
# them keeps that program's standard error, which Wine hands to every process it starts,
# for as long as the session lasts. ctest reads a test's output until no process holds it
# any more: the test that started them ran on, for ctest, until the session's last test
# had ended, and a long run took it for a test that does not end though its program had
# ended. Wine's standard error goes to a file here, passed on when the program has ended;
# the session's processes keep the file, not ctest's pipe. The standard output is the
# test's alone: Wine gives its own processes none.
set -u
wine="$1"
shift
errors="$(mktemp)"
"$wine" "$@" 2>"$errors"
status=$?
cat "$errors" >&2
rm -f "$errors"
exit "$status"
