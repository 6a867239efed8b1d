#!/usr/bin/env bash
# What CI does (.ci/run calls it), for the project folder it is started in.
# As root: runs the README's install line, its sudo parts as root for an
# ordinary user that it makes (pelmo14-ci; SUDO_USER names it, as sudo
# would) and the rest as that user, then the README's test
# command as that user, in a clone of this checkout in the user's home,
# after starting the Debian 13 tree in the background there (it is mostly
# waiting on the network, and the check waits for it: a lock). What runs
# as the user runs in a login shell (runuser -l) with a login's
# environment and CI alone, so that no variable of this machine's can hide
# a fault that a user would meet. Started by another user, it installs
# nothing and runs the test command here.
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
id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
clone=$(getent passwd "$user" | cut -d: -f6)/pelmo14
# as_user COMMAND: the shell command COMMAND in the clone, as the user.
as_user() { runuser -l "$user" -w CI -c "cd $clone && $1"; }

# The root parts first, as sudo would run them for the user.
mapfile -t parts < <(sed 's/ && /\n/g' <<<"$install")
for part in "${parts[@]}"; do
    [ "${part#sudo }" != "$part" ] || continue
    echo "== as root, for $user: ${part#sudo }"
    SUDO_USER=$user bash -c "${part#sudo }"
done
rm -rf "$clone"
git clone --quiet --no-local . "$clone"
chown -R "$user:" "$clone"
cd "$clone"
for part in "${parts[@]}"; do
    [ "${part#sudo }" = "$part" ] || continue
    echo "== as $user: $part"
    as_user "$part"
done
mkdir -p build
chown "$user:" build
echo "== as $user, in the background: bash tests/debian13.sh --tree (build/debian13-tree.log)"
as_user "setsid bash tests/debian13.sh --tree" >build/debian13-tree.log 2>&1 </dev/null &
echo "== as $user, in $clone: $command"
as_user "$command"
