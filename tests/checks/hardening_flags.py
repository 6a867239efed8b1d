#!/usr/bin/env python3
"""The hardening that each object of the core library was compiled with,
read from the build's compile commands, each flag judged by the last word
that sets it (a later -fno-stack-clash-protection, -U_FORTIFY_SOURCE or -O0
takes an earlier flag back):
  - the stack protector: the last of -f[no-]stack-protector[-*] is
    -fstack-protector-strong or -fstack-protector-all;
  - stack clash protection: the last of -f[no-]stack-clash-protection is
    -fstack-clash-protection;
  - fortify: the last of -D_FORTIFY_SOURCE[=N] and -U_FORTIFY_SOURCE is
    -D_FORTIFY_SOURCE=2;
  - optimised (fortify works on optimised code only): the last -O is
    neither -O0 nor -Og.
A flag may be missing only where the compiler refuses it: a missing
-fstack-protector-strong or -fstack-clash-protection is asked of the
compiler that the command names as the build's probe asks (with -Werror,
and the protector taken only where the compiler then says that it guards
frames, __SSP_STRONG__), and one it refuses is named ("refused: FLAG by
COMPILER"), not failed.
A source can take a flag back too, with no compile command showing it: an
optimize pragma or attribute, or the no_stack_protector attribute. None
may stand in the program's sources or in any source, header or fragment
(.inc) beside them or in a folder below.
Prints a FAIL line for each problem and exits 1; says which flags it
found refused, and which are in force.

Usage: hardening_flags.py PROGRAM COMPILE_COMMANDS OBJECT...
"""
import json
import os
import re
import shlex
import subprocess
import sys

# Each flag: its name in a message, the words that set it, the ones that set
# it as promised.
FLAGS = (
    ("-fstack-protector-strong", re.compile(r"-f(no-)?stack-protector(-\w+)?$"),
     ("-fstack-protector-strong", "-fstack-protector-all")),
    ("-fstack-clash-protection", re.compile(r"-f(no-)?stack-clash-protection$"),
     ("-fstack-clash-protection",)),
    ("-D_FORTIFY_SOURCE=2", re.compile(r"-[DU]_FORTIFY_SOURCE(=.*)?$"), ("-D_FORTIFY_SOURCE=2",)),
)
# What in a source takes a flag back without its compile command.
UNDOES = re.compile(r"#\s*pragma\s+(GCC|clang)\s+optimize|\b(__)?optimize(__)?\s*\(|no_stack_protector")
SOURCE_ENDINGS = (".c", ".cpp", ".h", ".hpp", ".inc")
# The flags that a compiler may refuse (hppa's refuses both), each with the
# source it must compile with the flag to take it.
PROBED = {
    "-fstack-protector-strong": "#ifndef __SSP_STRONG__\n#error the protector guards nothing here\n#endif\n",
    "-fstack-clash-protection": "",
}


def refuses(compiler, flag):
    """Whether COMPILER refuses FLAG: fails, or warns, on the flag's probe."""
    probe = subprocess.run([compiler, "-Werror", flag, "-x", "c++", "-c", "-o", os.devnull, "-"],
                           input=PROBED[flag].encode(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return probe.returncode != 0


def words_of(entry):
    """The compile command's words, with "-D X" joined into "-DX"."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    joined = []
    for word in words:
        if joined and joined[-1] in ("-D", "-U"):
            joined[-1] += word
        else:
            joined.append(word)
    return joined


def missing_flags(words, refused):
    """What the words do not leave set, each with the word that took it back
    or with what the compiler says of it; adds each flag that the compiler
    refuses to the set REFUSED instead."""
    missing = []
    for name, sets, promised in FLAGS:
        last = [w for w in words if sets.match(w)][-1:]
        if not last and name in PROBED and refuses(words[0], name):
            refused.add(f"{name} by {os.path.basename(words[0])}")
        elif not last:
            missing.append(f"{name}, which {os.path.basename(words[0])} takes" if name in PROBED else name)
        elif last[0] not in promised:
            missing.append(f"{name} (the later {last[0]} takes it back)")
    levels = [w for w in words if w.startswith("-O")]
    if not levels or levels[-1] in ("-O0", "-Og"):
        missing.append("an optimisation level (-O1 or more)")
    return missing


def undoing_lines(folders):
    """Each line of a source in the folders, or in folders below them, that
    takes a flag back."""
    found = []
    for top in sorted(folders):
        for folder, subfolders, names in os.walk(top):
            subfolders.sort()
            for name in sorted(names):
                path = os.path.join(folder, name)
                if not name.endswith(SOURCE_ENDINGS) or not os.path.isfile(path):
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        if UNDOES.search(line):
                            found.append(f"{path}:{number}: {line.strip()}")
    return found


def main(program, commands, objects):
    with open(commands) as f:
        entries = json.load(f)
    found, folders, refused = {}, set(), set()
    for entry in entries:
        words = words_of(entry)
        output = words[words.index("-o") + 1] if "-o" in words[:-1] else ""
        if "/pelmo14_core.dir/" not in "/" + output:
            continue
        found[os.path.basename(output)] = missing_flags(words, refused)
        folders.add(os.path.dirname(os.path.join(entry["directory"], entry["file"])))
    problems = [f"{o}: no compile command" for o in objects if o not in found]
    problems += [f"{o}: compiled without {', '.join(found[o])}" for o in objects if found.get(o)]
    problems += [f"an optimize pragma or attribute, which takes a hardening flag back unseen: {line}"
                 for line in undoing_lines(folders)]
    for flag in sorted(refused):
        print(f"refused: {flag}")
    print("in force: " + " ".join(name for name, _, _ in FLAGS
                                  if not any(r.startswith(name + " ") for r in refused)))
    for problem in problems:
        print(f"FAIL: {program}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
