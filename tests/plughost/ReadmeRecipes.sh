#!/bin/sh
# Runs every recipe of README's "Recipes" section, and every script of its "Operator scripts"
# section that it says what it prints, as they stand there. In "Recipes" each block indented by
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

# In the "Operator scripts" section, a script block followed by a paragraph "prints" and a
# block of its output: the script, run next to the bundled sample, prints those lines in that
# order, one after the other ("..." stands for any lines between).
awk -v work="$work" '
    /^## / { inside = ($0 == "## Operator scripts"); next }
    !inside { next }
    /^    / {
        if (!inblock) { ++n; inblock = 1 }
        print substr($0, 5) > (work "/block-" n ".txt")
        next
    }
    /^prints$/ { printsAfter[n] = 1 }
    { inblock = 0 }
    END { for (b in printsAfter) print b > (work "/printing-blocks.txt") }
' "$readme"

count=0
failed=0
if [ -s "$work/printing-blocks.txt" ]; then
    while read -r b; do
        count=$((count + 1))
        run=$work/script-$b
        mkdir -p "$run" && cp "$source/apps/plughost/examples/sample.pdf" "$run/"
        cp "$work/block-$b.txt" "$run/readme.script"
        if ! (cd "$run" && "$binary/apps/plughost/plughost" --script readme.script) \
            > "$run/out.txt" 2> "$run/err.txt"; then
            echo "the script of block $b failed:"; cat "$run/readme.script" "$run/err.txt"
            failed=1
            continue
        fi
        if ! awk -v expected="$work/block-$((b + 1)).txt" '
            BEGIN { while ((getline line < expected) > 0) want[++wanted] = line; at = 1 }
            at <= wanted && want[at] ~ /^ *\.\.\.$/ { skipping = 1; ++at }
            at <= wanted && $0 == want[at] { ++at; skipping = 0; matched = 1; next }
            at <= wanted && matched && !skipping { exit 1 }
            END { exit at <= wanted }
        ' "$run/out.txt"; then
            echo "the script of block $b did not print what README says:"
            cat "$work/block-$((b + 1)).txt"; echo "it printed:"; cat "$run/out.txt"
            failed=1
        fi
    done < "$work/printing-blocks.txt"
fi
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
if [ "$count" -lt 3 ]; then
    echo "README has $count recipes and scripts with their output; three or more were expected"
    exit 1
fi
exit $failed
