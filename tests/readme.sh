# The one reader of what the README tells a user to run, sourced by the
# scripts that run it or hold it to the presets. Each function takes the
# README's path and prints the line or words without their indent; a
# README without them prints nothing.

# The first indented command: it builds and runs the program.
readme_run_command() { grep -m1 '^    cmake ' "$1" | sed 's/^    //' || true; }

# The test command.
readme_test_command() { grep -m1 '^    bash tests/run-all\.sh' "$1" | sed 's/^    //' || true; }

# The line that installs what the test command needs.
readme_install_line() { grep -m1 '^    sudo bash tests/install\.sh' "$1" | sed 's/^    //' || true; }

# The packages that the default workflow needs, one to a line: the line
# that installs them without recommends.
readme_default_packages() {
    grep -m1 '^    sudo apt-get install --no-install-recommends ' "$1" |
        sed 's/^    sudo apt-get install --no-install-recommends //' | tr -s ' ' '\n' || true
}

# Every indented line of the Installing section, in order.
readme_installing_commands() {
    awk '/^## /{inside = ($0 == "## Installing")} inside && /^    [^ ]/' "$1" | sed 's/^    //'
}
