#!/usr/bin/env bash
# What CI does (.ci/run calls it), for the project folder it is started in.
# As root: runs the README's install line, its sudo parts as root and the
# rest as an ordinary user that it makes (pelmo14-ci, with subordinate ids
# for the user namespaces of the Debian 13 check), then the README's test
# command as that user, in a clone of this checkout in the user's home,
# after starting the Debian 13 tree in the background there (it is mostly
# waiting on the network, and the check waits for it: a lock). Started by
# another user, it installs nothing and runs the test command here.
# Exits with the test command's status.
# Usage: ci.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/readme.sh
command=$(readme_test_command README.md)
[ -n "$command" ] || { echo "no test command in README.md"; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
    echo "== $command"
    exec bash -c "$command"
fi
install=$(readme_install_line README.md)
[ -n "$install" ] || { echo "no install line in README.md"; exit 1; }
export CI=${CI:-true}

user=pelmo14-ci
home=/home/$user
clone=$home/pelmo14
as_user() { setpriv --reuid="$user" --regid="$user" --init-groups env HOME="$home" USER="$user" LOGNAME="$user" "$@"; }

# The root parts first: they install what making the user needs (uidmap).
mapfile -t parts < <(sed 's/ && /\n/g' <<<"$install")
for part in "${parts[@]}"; do
    [ "${part#sudo }" != "$part" ] || continue
    echo "== as root: ${part#sudo }"
    bash -c "${part#sudo }"
done
id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
grep -q "^$user:" /etc/subuid || usermod --add-subuids 200000-265535 "$user"
grep -q "^$user:" /etc/subgid || usermod --add-subgids 200000-265535 "$user"
rm -rf "$clone"
git clone --quiet --no-local . "$clone"
chown -R "$user:" "$clone"
cd "$clone"
for part in "${parts[@]}"; do
    [ "${part#sudo }" = "$part" ] || continue
    echo "== as $user: $part"
    as_user bash -c "$part"
done
mkdir -p build
chown "$user:" build
echo "== as $user, in the background: bash tests/debian13.sh --tree (build/debian13-tree.log)"
as_user setsid bash tests/debian13.sh --tree >build/debian13-tree.log 2>&1 </dev/null &
echo "== as $user, in $clone: $command"
as_user bash -c "$command"
