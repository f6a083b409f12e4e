#!/usr/bin/env python3
"""Prints the results of Google Benchmark JSON files as one table.

    scripts/bench-table.py RESULTS.json...   (scripts/bench runs it)
    scripts/bench-table.py --help            prints this

Exit status 2 for a bad command line (an option other than --help, no file).
"""
import json
import sys

# Keys of every result; anything else is a counter of the benchmark's own.
STANDARD_KEYS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
    "aggregate_unit", "label", "error_occurred", "error_message",
}
UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def readable(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3f} {unit}"
    return f"{ns:.1f} ns"


def main(paths):
    rows = []
    for path in paths:
        try:
            with open(path) as f:
                text = f.read()
            if not text.strip():
                continue  # a filter that matched nothing in this program
            data = json.loads(text)
        except (OSError, ValueError) as error:
            print(f"bench-table: {path}: {error}", file=sys.stderr)
            continue
        program = path.rsplit("/", 1)[-1].removesuffix(".json")
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "mean":
                continue
            scale = UNITS.get(b.get("time_unit", "ns"), 1.0)
            extra = []
            for key, value in b.items():
                if key not in STANDARD_KEYS:
                    extra.append(f"{key}={value:.4g}" if isinstance(value, float) else f"{key}={value}")
            if b.get("label"):
                extra.append(b["label"])
            rows.append((program, b["name"], readable(b["real_time"] * scale), readable(b["cpu_time"] * scale),
                         str(b.get("iterations", "")), " ".join(extra)))
    header = ("program", "benchmark", "real time", "cpu time", "iterations", "counters")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = "  ".join(h.ljust(w) for h, w in zip(header, widths))
    print(line)
    print("-" * len(line))
    for r in rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)))


if __name__ == "__main__":
    if "--help" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    if len(sys.argv) < 2 or any(arg.startswith("-") for arg in sys.argv[1:]):
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1:])
