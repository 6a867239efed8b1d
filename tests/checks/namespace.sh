# Sourced by the checks that make a user namespace with mounts of its own,
# which a chrooted process cannot (as in the Debian 13 tree, where the
# source archive's tests run). need_namespace returns where one can be
# made; else the script ends as a test that cannot run here (cannot_run.sh:
# skipped with that reason, CI or not).
need_namespace() {
    unshare --map-root-user --mount true 2>/dev/null && return 0
    exec sh "$(dirname "${BASH_SOURCE[0]}")/cannot_run.sh" "no user namespace can be made here"
}
