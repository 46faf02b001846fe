#!/bin/sh
# The stop of a project command that root would run for a user (scripts/as-user.sh, as scripts/run.sh
# calls it): the command its hint gives, pasted into a shell, names the very program folder that was
# given, whatever its name holds; and a folder whose name begins with "-" is looked at as a folder,
# never read as an option of the tools that look at it.
#   as_user_test.sh PROJECT
set -u
project=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/as-user-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
# The scripts stop only for root: whoever runs the test, `id -u` says 0. With no desktop, run.sh
# stops at its next step should the stop let it through.
mkdir "$work/bin"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/id"
PATH=$work/bin:$PATH
export PATH
unset DISPLAY WAYLAND_DISPLAY
failures=0
failed() {
    printf 'FAILED, %s\n' "$1"
    failures=$((failures + 1))
}

# Started through sudo for a folder: run.sh stops before anything else with the hint, and the
# hint's command, pasted, sets Q763_HOME to that folder.
hint_names_the_folder() {
    what=$1
    folder=$2
    Q763_HOME=$folder SUDO_USER=pilot sh "$project/scripts/run.sh" >"$work/out" 2>"$work/err"
    status=$?
    said=$(cat "$work/err" && echo .)
    said=${said%.}
    # The command stands on the lines from the first one that begins with four blanks up to the
    # line after it.
    pasted=${said#*"
    "}
    pasted=${pasted%"
It calls sudo itself"*}
    if [ "$status" -ne 1 ] || [ "$pasted" = "$said" ] || [ "${pasted%sh scripts/run.sh}" = "$pasted" ]; then
        failed "$what: no hint with the command; run.sh said (status $status):"
        cat "$work/err"
        return
    fi
    got=$(eval "${pasted%sh scripts/run.sh}"'sh -c '\''printf "%s." "$Q763_HOME"'\''')
    got=${got%.}
    if [ "$got" != "$folder" ]; then
        failed "$what: the pasted command names another folder"
        printf '    given:  [%s]\n    pasted: [%s]\n' "$folder" "$got"
    fi
}
hint_names_the_folder "a name ending in a line break" "$work/Q763
"
hint_names_the_folder "a name ending in two line breaks" "$work/Q763

"
hint_names_the_folder "backslashes" "$work/Q763\\new\\c"
hint_names_the_folder "quotes, blanks, a dollar and backquotes" "$work/it's \"my\" \$PATH \`id\`"
hint_names_the_folder "a leading -" "-dash"

# Root with a folder of its own: no stop, and no tool takes a name beginning with "-" for an option,
# whether the folder is there (looked at) or not (its parent looked at).
mkdir "$work/-there"
for folder in -missing -there; do
    (cd "$work" && sh "$project/scripts/as-user.sh" "sh scripts/run.sh" "$folder") >"$work/out" 2>"$work/err"
    status=$?
    # Where the test's temporary folder lies in the home of the user who runs it, the stop is right.
    if { [ "$status" -ne 0 ] || [ -s "$work/err" ]; } && ! grep -q "^belong to root). Run it as" "$work/err"; then
        failed "the folder $folder (status $status):"
        cat "$work/err"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "every hint names its folder; every folder beginning with - taken as a folder"
