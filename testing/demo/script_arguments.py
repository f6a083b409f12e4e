#!/usr/bin/env python3
"""Every script of scripts/ answers --help with its usage on standard output
(exit 0), and refuses an option it does not take, an option without its
value and a wrong count of arguments with its usage on standard error (exit
2), before it writes or builds anything: in an empty working folder, with a
build folder that does not exist and the programs that build, install or
package (cmake, ctest, cpack, apt-get, sudo, groupadd, lintian,
clang-format) replaced by stand-ins that note their run, nothing may appear
and no stand-in may run. A script of the folder without a row here fails the
test, so that a new one is not forgotten.

    script_arguments.py SOURCE SCRATCH
"""

import os
import shutil
import subprocess
import sys

HELP, REFUSED = 0, 2

# Per script, its command lines and the exit status each gives. Scripts
# whose other arguments go on to another program (ctest, the benchmarks)
# have only --help here: anything else would run that program.
CASES = {
    "demo-print": [(["--help"], HELP), (["-x"], REFUSED), (["--bogus"], REFUSED), (["-"], REFUSED),
                   (["one", "two"], REFUSED), (["folder", "--help"], HELP)],
    "demo-manager": [(["--help"], HELP), (["-x"], REFUSED), (["--out=folder"], REFUSED),
                     (["one", "two"], REFUSED)],
    "readme-screenshots": [(["--help"], HELP), (["-x"], REFUSED), (["one", "two"], REFUSED)],
    "demo-nuvprn": [(["--help"], HELP), (["-x"], REFUSED), (["nuv", "-x"], REFUSED), (["--decode"], REFUSED),
                    (["--decode", "-x"], REFUSED), (["nuv", "one", "two"], REFUSED),
                    (["--decode", "card.prn", "nuv", "one", "two"], REFUSED), (["family"], REFUSED)],
    "package": [(["--help"], HELP), (["-x"], REFUSED), (["folder"], REFUSED)],
    "check-format": [(["--help"], HELP), (["-x"], REFUSED), (["--fix", "file"], REFUSED)],
    "failure-digest": [(["--help"], HELP), ([], REFUSED), (["-x"], REFUSED), (["one", "two"], REFUSED)],
    "install-deps": [(["--help"], HELP), (["-x"], REFUSED), (["package"], REFUSED)],
    "refresh-goldens": [(["--help"], HELP), (["-x"], REFUSED)],
    "refresh-offset-card-goldens": [(["--help"], HELP), (["-x"], REFUSED)],
    "card-pdf": [(["--help"], HELP), (["-x", "card.pdf"], REFUSED), (["card.pdf"], REFUSED),
                 (["a.bmp", "b.bmp", "c.bmp", "card.pdf"], REFUSED)],
    "bench-table.py": [(["--help"], HELP), ([], REFUSED), (["-x"], REFUSED)],
    "test": [(["--help"], HELP), (["-R", "Logger", "--help"], HELP)],
    "bench": [(["--help"], HELP), (["--benchmark_filter=Log", "--help"], HELP)],
}
STAND_INS = ["cmake", "ctest", "cpack", "apt-get", "sudo", "groupadd", "lintian", "clang-format-14"]


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    top, scratch = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    scripts = os.path.join(top, "scripts")
    shutil.rmtree(scratch, ignore_errors=True)
    stand_ins, ran = os.path.join(scratch, "bin"), os.path.join(scratch, "ran")
    os.makedirs(stand_ins)
    for name in STAND_INS:
        path = os.path.join(stand_ins, name)
        with open(path, "w") as f:
            f.write(f'#!/bin/sh\necho "{name} $*" >> {ran}\nexit 1\n')
        os.chmod(path, 0o755)
    env = dict(os.environ, PATH=stand_ins + ":" + os.environ["PATH"], BUILD_DIR=os.path.join(scratch, "build"),
               CLANG_FORMAT=os.path.join(stand_ins, "clang-format-14"))
    env.pop("NUVPRN", None)

    failures = []
    found = sorted(name for name in os.listdir(scripts)
                   if os.access(os.path.join(scripts, name), os.X_OK) and not name.endswith(".sh"))
    for name in found:
        if name not in CASES:
            failures.append(f"scripts/{name} has no row: what does it do with --help and with -x?")
    for name, cases in sorted(CASES.items()):
        if name not in found:
            failures.append(f"scripts/{name} is gone: its rows go too")
            continue
        for args, expected in cases:
            work = os.path.join(scratch, "work")
            os.makedirs(work)
            what = f"scripts/{name} {' '.join(args)}".rstrip()
            try:
                result = subprocess.run([os.path.join(scripts, name)] + args, cwd=work, env=env,
                                        capture_output=True, text=True, timeout=120)
                status, out, err = result.returncode, result.stdout, result.stderr
            except subprocess.TimeoutExpired as stopped:
                status, out, err = "no end within 120 s", stopped.stdout or "", stopped.stderr or ""
            usage = f"scripts/{name}"
            if status != expected:
                failures.append(f"{what}: exit status {status}, not {expected}\n{err[-800:]}")
            elif expected == HELP and (usage not in out or err):
                failures.append(f"{what}: no usage on standard output, or something on standard error:\n"
                                f"{out[:400]}\n{err[:400]}")
            elif expected == REFUSED and (usage not in err or out):
                failures.append(f"{what}: no usage on standard error, or something on standard output:\n"
                                f"{out[:400]}\n{err[:400]}")
            left = os.listdir(work)
            if left:
                failures.append(f"{what}: wrote {left} into the working folder")
            if os.path.exists(env["BUILD_DIR"]):
                failures.append(f"{what}: made the build folder")
                shutil.rmtree(env["BUILD_DIR"])
            if os.path.exists(ran):
                with open(ran) as f:
                    failures.append(f"{what}: ran {f.read().strip()}")
                os.remove(ran)
            shutil.rmtree(work)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"script_arguments: {sum(len(c) for c in CASES.values())} command lines of {len(CASES)} scripts")
        shutil.rmtree(scratch)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
