#!/bin/sh
# Runs every recipe of README's "Recipes" section as it stands there: each block indented by
# four blanks is a shell recipe, run from a folder that stands for the top of the source tree
# (its build/ and apps/ lead to the build tree and the sources). Every `prints `TEXT`` in the
# text after a block names output its run must show; a recipe that fails, prints less, or says
# nothing of what it prints fails the test.
# Usage: ReadmeRecipes.sh README SOURCE_DIR BINARY_DIR
set -u
readme=$1 source=$2 binary=$3
work=$PWD/readme-recipes
rm -rf "$work" && mkdir -p "$work" || exit 1

awk -v work="$work" '
    /^## / { inside = ($0 == "## Recipes"); next }
    !inside { next }
    /^    / {
        if (!inblock) { ++n; inblock = 1; text = "" }
        print substr($0, 5) > (work "/recipe-" n ".sh")
        next
    }
    {
        inblock = 0
        if (n == 0) next
        text = text " " $0
        while (match(text, /prints `[^`]*`/)) {
            print substr(text, RSTART + 8, RLENGTH - 9) > (work "/expect-" n ".txt")
            text = substr(text, RSTART + RLENGTH)
        }
    }
' "$readme"

count=0
failed=0
for recipe in "$work"/recipe-*.sh; do
    [ -e "$recipe" ] || break
    count=$((count + 1))
    n=${recipe##*/recipe-}
    n=${n%.sh}
    top=$work/top-$n
    mkdir -p "$top" && ln -s "$binary" "$top/build" && ln -s "$source/apps" "$top/apps"
    if ! (cd "$top" && sh -e "$recipe") > "$work/out-$n.txt" 2>&1; then
        echo "recipe $n failed:"; cat "$recipe"; echo "its output:"; cat "$work/out-$n.txt"
        failed=1
        continue
    fi
    if [ ! -s "$work/expect-$n.txt" ]; then
        echo "recipe $n: the text after it says nothing of what it prints"
        failed=1
        continue
    fi
    while IFS= read -r expected; do
        if ! grep -qF -- "$expected" "$work/out-$n.txt"; then
            echo "recipe $n did not print: $expected"; echo "its output:"; cat "$work/out-$n.txt"
            failed=1
        fi
    done < "$work/expect-$n.txt"
done
if [ "$count" -lt 2 ]; then
    echo "README's Recipes section has $count recipes; two or more were expected"
    exit 1
fi
exit $failed
