# The one reader of what the README tells a user to run, sourced by the
# scripts that run it or hold it to the presets (tests/ci.sh,
# tests/install/platforms.sh, tests/install/readme_path.sh). Each function
# takes the README's path and prints the line or lines without their
# indent; a README without them prints nothing.

# The first indented command: it builds and runs the program.
readme_run_command() { grep -m1 '^    cmake ' "$1" | sed 's/^    //' || true; }

# The test command: the indented line that runs the workflows.
readme_test_command() { grep -m1 '^    cmake --workflow ' "$1" | sed 's/^    //' || true; }

# The workflow presets that the test command runs, one to a line, in order.
readme_workflows() {
    readme_test_command "$1" | grep -o -- '--workflow --preset [^ ]*' | cut -d' ' -f3 || true
}

# The line that installs what the test command needs.
readme_install_line() { grep -m1 '^    sudo dpkg --add-architecture ' "$1" | sed 's/^    //' || true; }

# Every indented line of the Installing section, in order.
readme_installing_commands() {
    awk '/^## /{inside = ($0 == "## Installing")} inside && /^    [^ ]/' "$1" | sed 's/^    //'
}
