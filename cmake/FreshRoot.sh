#!/bin/sh
# Runs a test's command in a Windows root of its own for this run: a new folder under the
# entry's folder (HALVORN_WIN32_ROOT as hermetic_test_entries sets it), removed afterwards, so
# that two runs of one build tree never share a root. Answers the command's exit status.
parent=${HALVORN_WIN32_ROOT:?names no folder for the runs}
mkdir -p "$parent" || exit 1
root=$(mktemp -d "$parent/run-XXXXXX") || exit 1
HALVORN_WIN32_ROOT=$root "$@"
status=$?
rm -rf "$root"
exit $status
