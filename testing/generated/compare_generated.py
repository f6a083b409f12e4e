#!/usr/bin/env python3
"""Runs a generator of committed files into a fresh folder and compares what it
made with the committed files: pictures and colour profiles by value, within
the tolerance of same_values.py, every other file byte for byte.

  compare_generated.py --committed DIR --files PATTERN... -- COMMAND [ARG...]

"{out}" in COMMAND stands for the fresh folder, which is also the command's
working folder. The committed files of DIR whose names match a PATTERN and the
files the command made that match one must be the same names with the same
content: a file made differently, one no longer made and one made but not
committed all fail.
"""

import argparse
import fnmatch
import os
import subprocess
import sys
import tempfile

import same_values


def matching(folder, patterns):
    return {name for name in os.listdir(folder)
            if os.path.isfile(os.path.join(folder, name)) and any(fnmatch.fnmatch(name, p) for p in patterns)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--committed", required=True, help="the folder of the committed files")
    parser.add_argument("--files", required=True, nargs="+", help="name patterns of the generated files")
    parser.add_argument("command", nargs="+", help="the generator and its arguments")
    args = parser.parse_args()
    committed = matching(args.committed, args.files)
    if not committed:
        print("%s: no committed file matches %s" % (args.committed, " ".join(args.files)))
        return 1
    missing = same_values.missing_reader(committed)
    if missing is not None:
        print(missing)
        return 1
    with tempfile.TemporaryDirectory(prefix="generated-") as out:
        command = [word.replace("{out}", out) for word in args.command]
        run = subprocess.run(command, cwd=out, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0:
            print("%s ended with exit status %d:" % (" ".join(command), run.returncode))
            print(run.stdout.decode(errors="replace"))
            return 1
        made = matching(out, args.files)
        problems = ["%s: committed but no longer made" % name for name in sorted(committed - made)]
        problems += ["%s: made but not committed" % name for name in sorted(made - committed)]
        for name in sorted(committed & made):
            with open(os.path.join(args.committed, name), "rb") as file:
                old = file.read()
            with open(os.path.join(out, name), "rb") as file:
                new = file.read()
            problem = same_values.compare(name, old, new)
            if problem is not None:
                problems.append("%s: %s" % (name, problem))
    for problem in problems:
        print(problem)
    print("%d file(s) compared, %d problem(s)" % (len(committed | made), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
