#!/usr/bin/env bash
# What CI runs (tests/ci.sh), as root and as another user, in a scratch
# project whose README names scripts that print who runs them. Stand-ins
# for id, getent, chown and runuser let it run without root; the rows say
# what each must show, the stand-in runuser's own among them.
# Usage: ci-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/row.sh"
project=$scratch/project
bin=$scratch/bin
mkdir -p "$project/tests" "$bin" "$scratch/home"
cp "$source_dir/tests/"{ci.sh,readme.sh} "$project/tests/"

# The project: each script says who runs it (AS_USER, set by the stand-in
# runuser), and the test command exits with the status in the file
# test-status (3 where there is none).
cat >"$project/README.md" <<'README'
    bash tests/run-all.sh

    sudo bash tests/install.sh && bash tests/after.sh
README
who='${AS_USER:-the caller}'
echo "echo \"install as $who, SUDO_USER=\${SUDO_USER:-unset}\"" >"$project/tests/install.sh"
echo "echo \"after as $who\"" >"$project/tests/after.sh"
echo "echo \"tree as $who\"" >"$project/tests/debian13.sh"
cat >"$project/tests/run-all.sh" <<SCRIPT
echo "test command as $who, CI=\${CI-unset}, in \$(basename "\$PWD")"
exit \$(cat "$scratch/test-status" 2>/dev/null || echo 3)
SCRIPT
git -C "$project" init --quiet
git -C "$project" add .
git -C "$project" -c user.name=test -c user.email=test@invalid commit --quiet -m test

# id -u: STAND_IN_UID; id -u USER: the user is there.
cat >"$bin/id" <<'STAND_IN'
#!/bin/sh
[ "$#" -eq 1 ] && echo "$STAND_IN_UID"
exit 0
STAND_IN
printf '#!/bin/sh\necho "$1:x:1000:1000::%s:/bin/bash"\n' "$scratch/home" >"$bin/getent"
printf '#!/bin/sh\necho "chown $*"\n' >"$bin/chown"
# runuser [-l] USER [-w VARIABLES] -c COMMAND: COMMAND with this PATH, the
# listed variables alone and AS_USER naming the user ("(login)" after it
# for -l).
cat >"$bin/runuser" <<'STAND_IN'
#!/bin/bash
login= user= keep= command=
while [ "$#" -gt 0 ]; do
    case $1 in
        -l) login=" (login)" ;;
        -w) keep=$2 && shift ;;
        -c) command=$2 && shift ;;
        *) user=$1 ;;
    esac
    shift
done
variables=(PATH="$PATH" AS_USER="$user$login")
for name in ${keep//,/ }; do
    [ -n "${!name+set}" ] && variables+=("$name=${!name}")
done
exec env -i "${variables[@]}" bash -c "$command"
STAND_IN
chmod +x "$bin"/*

# The stand-in runuser itself: it keeps only what -w names, and says
# "(login)" only for -l.
row "the stand-in runuser drops a variable that -w does not name" --passes-line "OTHER=unset" --only -- \
    env OTHER=set "$bin/runuser" someone -w CI -c 'echo "OTHER=${OTHER-unset}"'
row "the stand-in runuser keeps what -w names" --passes-line "CI=kept" --only -- \
    env CI=kept "$bin/runuser" someone -w CI -c 'echo "CI=${CI-unset}"'
row "the stand-in runuser without -l" --passes-line "someone" --only -- \
    "$bin/runuser" someone -c 'echo "$AS_USER"'

# ci UID NAME STATUS WANTED... [-- ENV...]: ci.sh run by UID with ENV and
# CI unset (unless ENV sets it) ends with STATUS.
ci() {
    local uid=$1 name=$2 status=$3 wanted=()
    shift 3
    while [ "$#" -gt 0 ] && [ "$1" != -- ]; do wanted+=("$1") && shift; done
    shift
    row "$name" --status "$status" "${wanted[@]}" -- env -u CI PATH="$bin:$PATH" STAND_IN_UID="$uid" "$@" \
        bash "$project/tests/ci.sh"
}
# ci_as_root NAME LINE [ENV...]: ci.sh run by root prints LINE and ends
# with the test command's status.
ci_as_root() { ci 0 "as root: $1" 3 --passes-line "$2" -- "${@:3}"; }

ci_as_root "the sudo part runs as root, for the user" \
    "install as the caller, SUDO_USER=pelmo14-ci"
ci_as_root "the other part runs as the user, in a login shell" "after as pelmo14-ci (login)"
ci_as_root "the test command runs as the user in the clone, with CI" \
    "test command as pelmo14-ci (login), CI=true, in pelmo14"
ci_as_root "a CI that is set is kept" \
    "test command as pelmo14-ci (login), CI=yes, in pelmo14" CI=yes
ci_as_root "the clone is the user's" "chown -R pelmo14-ci: $scratch/home/pelmo14"
echo 0 >"$scratch/test-status"
ci 0 "as root: a passing test command's status" 0 --passes-line \
    "test command as pelmo14-ci (login), CI=true, in pelmo14" --
rm "$scratch/test-status"
# The tree is started in the background; its log is read once it is written.
row "as root: the Debian 13 tree is started as the user" --passes-line "tree as pelmo14-ci (login)" \
    -- bash -c 'for _ in $(seq 50); do grep -q tree "$0" 2>/dev/null && break; sleep 0.1; done; cat "$0"' \
    "$scratch/home/pelmo14/build/debian13-tree.log"
for status in 3 0; do
    echo "$status" >"$scratch/test-status"
    ci 1000 "as another user: the test command runs here, and nothing else (status $status)" "$status" --only \
        --passes-line "== bash tests/run-all.sh" --passes-line "test command as the caller, CI=unset, in project" --
done
rm "$scratch/test-status"

cp "$project/README.md" "$scratch/README.md"
grep -v run-all "$scratch/README.md" >"$project/README.md"
ci 1000 "a README without the test command" 1 --passes-line "no test command in README.md" --
grep -v install "$scratch/README.md" >"$project/README.md"
ci 0 "as root, a README without the install line" 1 --passes-line "no install line in README.md" --
rows_verdict
