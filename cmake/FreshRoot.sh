#!/bin/sh
# Runs a test's command in a Windows root of its own for this run: a new folder under the
# entry's folder (HALVORN_WIN32_ROOT as hermetic_test_entries sets it), removed afterwards, so
# that two runs of one build tree never share a root. With --in-root first, the command runs in
# that folder, so that what it writes into its working folder is this run's alone too. Answers
# the command's exit status.
parent=${HALVORN_WIN32_ROOT:?names no folder for the runs}
in_root=
if [ "${1-}" = --in-root ]; then
    in_root=1
    shift
fi
mkdir -p "$parent" || exit 1
root=$(mktemp -d "$parent/run-XXXXXX") || exit 1
if [ -n "$in_root" ]; then
    (cd "$root" && HALVORN_WIN32_ROOT=$root exec "$@")
else
    HALVORN_WIN32_ROOT=$root "$@"
fi
status=$?
rm -rf "$root"
exit $status
