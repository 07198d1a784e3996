#!/usr/bin/env bash
# Runs the harness on rows whose verdicts are known and checks that it gives them: the limits, and a growth to a file
# thirty times the typical one, which tells a quadratic row as well as a larger file does, in less time. A busy machine
# can blur one run, so a run that errs is tried again; a harness that can't tell them apart errs in every run.
set -euo pipefail
bench=$1
attempts=3

# expect OUTPUT ROW VERDICT: prints what is wrong, if anything.
expect() {
    local line
    # A row's name is padded with spaces to its figures.
    line=$(grep -F -- "$2  " <<<"$1" || true)
    [[ $line == *" $3" ]] || printf 'expected %s for "%s", got: %s\n' "$3" "$2" "${line:-no row}"
}

for ((attempt = 1; attempt <= attempts; ++attempt)); do
    limits=$("$bench" "bare read" || true)
    growth=$("$bench" --scale 30 || true)
    printf '%s\n\n%s\n\n' "$limits" "$growth"
    wrong=$(
        expect "$limits" "check: a bare read" ok
        expect "$limits" "check: a bare read that needs 1.3 times its limit" OVER
        expect "$growth" "check: a bare read" ok
        expect "$growth" "check: a walk that grows 1.3 times too fast" OVER
        expect "$growth" "check: a quadratic walk" OVER
    )
    [[ -z $wrong ]] && exit 0
    printf 'Run %d of %d:\n%s\n\n' "$attempt" "$attempts" "$wrong"
done
exit 1
