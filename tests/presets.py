#!/usr/bin/env python3
"""The one reader of CMakePresets.json: what the checks, CI and the
rebuild check need of it, one item to a line.

    presets.py [--file PRESETS] packages
        each package preset and the configure preset it packages
        ("windows windows", "source release"): the Windows zips and the
        source archive
    presets.py [--file PRESETS] toolchains
        each configure preset and its toolchain file, relative to the
        source folder ("linux-arm64 cmake/linux-arm64.cmake"; "-" for none)
    presets.py [--file PRESETS] debian13
        each configure preset whose tools come from Debian 13 (its
        vendor field {"pelmo14": {"debian": 13}}) and its toolchain file:
        it is built and tested in the Debian 13 tree
    presets.py [--file PRESETS] workflows
        each workflow preset and its steps' types ("windows configure
        build test package")
    presets.py [--file PRESETS] builds
        each workflow preset and the configure preset of its first step,
        whose build folder it works in ("linux-arm64 linux-arm64"), then
        the script that runs the workflow in cmake's place where that
        configure preset names one (its vendor field {"pelmo14":
        {"workflow": SCRIPT}}: "windows windows tests/windows/workflow.sh")
    presets.py [--file PRESETS] records WORKFLOW...
        the record that each test step of the named workflows leaves,
        build/<configure preset>/<outputJUnitFile>, in the order named; a
        test preset takes what it does not name from the presets it
        inherits

PRESETS defaults to the CMakePresets.json of the current folder. A
workflow or a test preset that does not exist, or a test step without a
configure preset or a record, is an error (exit 1).
"""
import json
import sys


def inherited(presets, name, key):
    """The member KEY (a path of names) of the named preset, or of the first
    preset it inherits that has it; None when none has it."""
    preset = presets.get(name)
    if preset is None:
        sys.exit(f"presets.py: no test preset {name}")
    value = preset
    for part in key:
        value = value.get(part) if isinstance(value, dict) else None
    if value is not None:
        return value
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        value = inherited(presets, parent, key)
        if value is not None:
            return value
    return None


def records(data, workflows):
    tests = {p["name"]: p for p in data.get("testPresets", [])}
    flows = {p["name"]: p for p in data.get("workflowPresets", [])}
    lines = []
    for workflow in workflows:
        if workflow not in flows:
            sys.exit(f"presets.py: no workflow preset {workflow}")
        for step in flows[workflow]["steps"]:
            if step["type"] != "test":
                continue
            configure = inherited(tests, step["name"], ("configurePreset",))
            record = inherited(tests, step["name"], ("output", "outputJUnitFile"))
            if not configure or not record:
                sys.exit(f"presets.py: test preset {step['name']} names no configure preset or no record")
            lines.append(f"build/{configure}/{record}")
    return lines


def toolchain(preset):
    """A configure preset's name and its toolchain file, relative to the
    source folder ("-" for none)."""
    return f"{preset['name']} {preset.get('toolchainFile', '-').replace('${sourceDir}/', '')}"


def build(workflow, configures):
    """A workflow preset's name, its build folder's configure preset, and
    the script that runs it where that preset names one."""
    first = workflow["steps"][0]["name"]
    script = configures.get(first, {}).get("vendor", {}).get("pelmo14", {}).get("workflow")
    return f"{workflow['name']} {first}" + (f" {script}" if script else "")


def main(words):
    path = "CMakePresets.json"
    if words[:1] == ["--file"]:
        path, words = words[1], words[2:]
    if not words:
        sys.exit(__doc__)
    with open(path) as f:
        data = json.load(f)
    what = words[0]
    if what == "packages":
        lines = [f"{p['name']} {p['configurePreset']}" for p in data.get("packagePresets", [])]
    elif what == "toolchains":
        lines = [toolchain(p) for p in data.get("configurePresets", [])]
    elif what == "debian13":
        lines = [toolchain(p) for p in data.get("configurePresets", [])
                 if p.get("vendor", {}).get("pelmo14", {}).get("debian") == 13]
    elif what == "workflows":
        lines = [f"{p['name']} {' '.join(s['type'] for s in p['steps'])}"
                 for p in data.get("workflowPresets", [])]
    elif what == "builds":
        configures = {p["name"]: p for p in data.get("configurePresets", [])}
        lines = [build(p, configures) for p in data.get("workflowPresets", [])]
    elif what == "records":
        lines = records(data, words[1:])
    else:
        sys.exit(f"presets.py: nothing called {what!r} to list")
    for line in lines:
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
