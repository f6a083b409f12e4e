#!/usr/bin/env python3
"""Runs the example sessions of README.md and compares what they print.

A session is an indented block of README.md (four blanks) whose first line
begins with "$ ". Each "$ " line is a command; the lines after it, up to the
next command, are what it prints (standard output and standard error as a
terminal shows them, in that order). Every session runs on its own:

- in a fresh folder that stands for the top of the checkout: `build` in it
  leads to the build tree, `scripts`, `samples`, `testing` and
  `CMakePresets.json` to the sources,
  and everything the commands write stays in it;
- with NUVARA_ROOT and TMPDIR inside that folder, CUPS_SERVER naming a
  scheduler that does not exist (no request reaches the system's CUPS),
  LC_ALL=C and no NUVARA_LOG_* variable;
- in one shell, so that `export` and `cd` carry over from command to command.

Two commands are carried out by this runner itself:

- `build/testing/emulator/nuvemu [OPTIONS] &` starts a fresh printer
  emulator. Its first line, "port <n>", gives the port it listens on; from
  then on the port the README shows for it is replaced by the real one in the
  session's commands, and the real one, where it is printed as the
  emulator's ("port <n>", "127.0.0.1:<n>"), by the README's.
- `kill %<n>` stops the n-th emulator of the session.

Comparison: line ends (a carriage return, trailing blanks) are not compared;
the session's folder is printed as "~/nuvara"; an expected line "..." stands
for any number of printed lines, none included. Anything else must match.
"""

import argparse
import os
import re
import select
import shlex
import subprocess
import sys
import tempfile

EMULATOR = "build/testing/emulator/nuvemu"
TOP_NAME = "~/nuvara"
MARKER = b"\x1e\n"
# A command that has printed nothing for this long is taken as hung.
SILENCE_LIMIT_S = 60


def sessions(readme):
    """The sessions of the README: lists of (line number, command, expected lines)."""
    blocks, block = [], []
    for number, line in enumerate(readme.splitlines(), 1):
        if line.startswith("    "):
            block.append((number, line[4:]))
            continue
        if block:
            blocks.append(block)
        block = []
    if block:
        blocks.append(block)
    found = []
    for block in blocks:
        if not block[0][1].startswith("$ "):
            continue
        steps = []
        for number, text in block:
            if text.startswith("$ "):
                steps.append((number, text[2:], []))
            else:
                steps[-1][2].append(text.rstrip())
        found.append(steps)
    return found


def matches(expected, printed):
    """Whether the printed lines match the expected ones ("..." any lines)."""
    if not expected:
        return not printed
    if expected[0] == "...":
        return any(matches(expected[1:], printed[i:]) for i in range(len(printed) + 1))
    return bool(printed) and expected[0] == printed[0] and matches(expected[1:], printed[1:])


class Session:
    def __init__(self, source, build, folder):
        self.folder = folder
        for name, target in (("build", build), ("scripts", os.path.join(source, "scripts")),
                             ("samples", os.path.join(source, "samples")),
                             ("testing", os.path.join(source, "testing")),
                             ("CMakePresets.json", os.path.join(source, "CMakePresets.json"))):
            os.symlink(target, os.path.join(folder, name))
        for name in ("root", "tmp"):
            os.mkdir(os.path.join(folder, name))
        env = {k: v for k, v in os.environ.items() if not k.startswith("NUVARA_LOG_")}
        env.update(NUVARA_ROOT=os.path.join(folder, "root"), TMPDIR=os.path.join(folder, "tmp"),
                   CUPS_SERVER=os.path.join(folder, "no-cupsd.sock"), LC_ALL="C")
        self.env = env
        self.ports = []  # (README's port, real port), one per emulator started
        self.emulators = []
        self.shell = subprocess.Popen(["bash", "--noprofile", "--norc"], cwd=folder, env=env,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT)

    def close(self):
        for emulator in self.emulators:
            if emulator.poll() is None:
                emulator.terminate()
                emulator.wait()
        self.shell.stdin.close()
        try:
            self.shell.wait(timeout=SILENCE_LIMIT_S)
        except subprocess.TimeoutExpired:
            self.shell.kill()
            self.shell.wait()

    def to_real(self, text):
        for readme, real in self.ports:
            text = re.sub(r"\b%s\b" % readme, real, text)
        return text

    def to_readme(self, line):
        # The port only where it is printed as the emulator's: "port <n>" or an address.
        for readme, real in self.ports:
            line = re.sub(r"(^port |127\.0\.0\.1:)%s\b" % real, r"\g<1>%s" % readme, line)
        return line.replace(self.folder, TOP_NAME)

    def run(self, command, expected):
        """The lines the command printed, in the README's terms."""
        if command.startswith(EMULATOR + " ") or command.startswith(EMULATOR + "&"):
            return self.start_emulator(command, expected)
        kill = re.fullmatch(r"kill %(\d+)", command.strip())
        if kill:
            emulator = self.emulators[int(kill.group(1)) - 1]
            emulator.terminate()
            emulator.wait()
            return []
        self.shell.stdin.write(b"{ " + self.to_real(command).encode() + b"\n} < /dev/null 2>&1\n"
                               b"printf '\\036\\n'\n")
        self.shell.stdin.flush()
        printed = b""
        out = self.shell.stdout.fileno()
        while not printed.endswith(MARKER):
            if not select.select([out], [], [], SILENCE_LIMIT_S)[0]:
                raise RuntimeError("no end after %d s of silence: %r" % (SILENCE_LIMIT_S, printed))
            chunk = os.read(out, 65536)
            if not chunk:
                raise RuntimeError("the shell ended")
            printed += chunk
        text = printed[:-len(MARKER)].decode(errors="replace")
        if text.endswith("\n"):
            text = text[:-1]
        lines = text.split("\n") if text else []
        return [self.to_readme(line.rstrip("\r").rstrip()) for line in lines]

    def start_emulator(self, command, expected):
        words = shlex.split(command.strip().rstrip("&"))
        emulator = subprocess.Popen(words, cwd=self.folder, env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT)
        self.emulators.append(emulator)
        if not select.select([emulator.stdout], [], [], SILENCE_LIMIT_S)[0]:
            raise RuntimeError("the emulator printed no port")
        first = emulator.stdout.readline().decode().rstrip()
        real = re.fullmatch(r"port (\d+)", first)
        shown = re.fullmatch(r"port (\d+)", expected[0]) if expected else None
        if real and shown:
            self.ports.append((shown.group(1), real.group(1)))
        return [self.to_readme(first)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="top of the source tree")
    parser.add_argument("--build", required=True, help="the build tree")
    args = parser.parse_args()
    with open(os.path.join(args.source, "README.md"), encoding="utf-8") as file:
        found = sessions(file.read())
    if not found:
        print("README.md: no example session found")
        return 1
    failures = 0
    for steps in found:
        with tempfile.TemporaryDirectory(prefix="readme-session-") as folder:
            session = Session(os.path.realpath(args.source), os.path.realpath(args.build),
                              os.path.realpath(folder))
            try:
                for number, command, expected in steps:
                    printed = session.run(command, expected)
                    if matches(expected, printed):
                        print("README.md:%d: ok: $ %s" % (number, command))
                        continue
                    failures += 1
                    print("README.md:%d: $ %s" % (number, command))
                    print("  the README shows:")
                    print("".join("    %s\n" % line for line in expected), end="")
                    print("  the command printed:")
                    print("".join("    %s\n" % line for line in printed), end="")
            finally:
                session.close()
    print("%d session(s), %d command(s) differ" % (len(found), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
