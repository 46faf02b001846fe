#!/usr/bin/python3
"""Regenerates the supplied chart tables from their recipes.

    python3 tools/fitgen/generate.py            write every recipe's output files
    python3 tools/fitgen/generate.py --check    regenerate in memory; exit 1 naming each file that
                                                differs from the committed one (or is missing): in
                                                its text, or in a number beyond TERM
    python3 tools/fitgen/generate.py --only NAME [--check]   one recipe (tools/fitgen/recipes/NAME.py)

A recipe is a module tools/fitgen/recipes/<name>.py with a function generate() that returns a dict
{path relative to the repository root: file text}. Every path must end in _supplied.h or
_supplied.cpp, and no two recipes may write the same file.
"""

from __future__ import annotations

import argparse
import importlib.util
import os
import re
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]

# --check takes a generated table as matching the committed one when the two texts are the same but
# for their decimal numbers and every number is within a tolerance of its committed value. A
# polynomial's coefficient is judged by its term: the change of c_k times X^k may be at most TERM of
# the sum of |c_j| X^j, with X the largest input its table names as a band limit (at least 1), i.e. a
# tenth of a millionth of the polynomial's size over the range it is read at. Other numbers (limits)
# may move by TERM of their own size. A library's rounding, amplified by the fits under many nearly
# parallel bounds, moves a table some 1e-9 of its size; the least printed digit of a result (a foot
# on some 10000, a tenth of a knot on some 150) is 1e-4 of it or more.
TERM = 1e-7
_NUMBER = re.compile(r"(?<![\w.])[-+]?(?:\d+\.\d*(?:[eE][-+]?\d+)?|\d+[eE][-+]?\d+)")
_POLY = re.compile(r"\b(Const|Lin|Quad|Cubic|Asc)\(([^()]*)\)")
_LIMIT = re.compile(r"\{\s*([-+]?[\d.]+(?:[eE][-+]?\d+)?)\s*,\s*(?:Const|Lin|Quad|Cubic|Asc)\(")


def _powers(ctor: str, count: int) -> list:
    """The power of x each argument of a polynomial constructor multiplies, in the written order."""
    return list(range(count)) if ctor == "Asc" else list(range(count - 1, -1, -1))


def _numbers_differ(committed: str, generated: str) -> str | None:
    """None when the texts match within the tolerance above, else the first difference, described."""
    if _NUMBER.split(committed) != _NUMBER.split(generated):
        line = next(i for i, (x, y) in enumerate(zip(committed.splitlines() + [""], generated.splitlines() + [""]))
                    if _NUMBER.split(x) != _NUMBER.split(y)) + 1
        return f"differs from the generated text other than in its numbers (line {line})"
    # The largest band limit of each table (one declaration), by where the table starts.
    starts = [m.start() for m in re.finditer(r"\bPieceList\b", committed)] + [len(committed)]
    reaches = [max([1.0] + [abs(float(m.group(1))) for m in _LIMIT.finditer(committed, a, b)])
               for a, b in zip(starts, starts[1:])]
    old_polys, new_polys = list(_POLY.finditer(committed)), list(_POLY.finditer(generated))
    judged = set()
    for po, pn in zip(old_polys, new_polys):
        table = max(0, next((i for i, a in enumerate(starts) if a > po.start()), len(starts)) - 1)
        reach = reaches[min(table, len(reaches) - 1)] if reaches else 1.0
        cs = [float(v) for v in po.group(2).split(",")]
        ns = [float(v) for v in pn.group(2).split(",")]
        powers = _powers(po.group(1), len(cs))
        size = sum(abs(c) * reach ** k for c, k in zip(cs, powers))
        for c, v, k in zip(cs, ns, powers):
            if not abs(c - v) * reach ** k <= TERM * size:
                return f"differs from the generated text: {pn.group(0)} where {po.group(0)} is committed"
        judged.update(m.start() for m in _NUMBER.finditer(committed, po.start(2), po.end(2)))
    for mo, mn in zip(_NUMBER.finditer(committed), _NUMBER.finditer(generated)):
        if mo.start() in judged:
            continue
        u, v = float(mo.group(0)), float(mn.group(0))
        if not abs(u - v) <= TERM * max(abs(u), abs(v)):
            return f"differs from the generated text: {mn.group(0)} where {mo.group(0)} is committed"
    return None


def _ensure_numpy() -> None:
    """The recipes need numpy; when this interpreter lacks it, rerun under the system Python."""
    try:
        import numpy  # noqa: F401
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
            os.execv(system, [system, str(Path(__file__).resolve())] + sys.argv[1:])
        raise


def _load(path: Path):
    found = importlib.util.spec_from_file_location(f"fitgen_recipe_{path.stem}", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def _recipes(only: str | None) -> list:
    paths = sorted(p for p in (HERE / "recipes").glob("*.py") if not p.name.startswith("_"))
    if only is not None:
        paths = [p for p in paths if p.stem == only]
        if not paths:
            sys.exit(f"generate.py: no recipe named {only!r} in {HERE / 'recipes'}")
    return paths


def _write_atomically(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix="." + path.name, suffix=".tmp")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        # mkstemp creates the file private; a generated source is as readable as any other.
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(tmp, 0o666 & ~umask)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    parser.add_argument("--only", metavar="NAME", help="run one recipe")
    args = parser.parse_args()

    _ensure_numpy()
    sys.path.insert(0, str(HERE))

    outputs: dict = {}
    owners: dict = {}
    failures = []
    for path in _recipes(args.only):
        started = time.monotonic()
        try:
            produced = _load(path).generate()
        except Exception as exc:  # a failing check or a broken recipe: name it and go on to the others
            failures.append(f"recipe {path.stem}: {type(exc).__name__}: {exc}")
            continue
        for rel, text in produced.items():
            rel = str(rel)
            if not (rel.endswith("_supplied.h") or rel.endswith("_supplied.cpp")):
                failures.append(f"recipe {path.stem}: output {rel} does not end in _supplied.h or _supplied.cpp")
                continue
            if rel in owners:
                failures.append(f"recipe {path.stem}: {rel} is already written by recipe {owners[rel]}")
                continue
            if not text.startswith("//"):
                failures.append(f"recipe {path.stem}: {rel} does not open with a comment on its derivation")
                continue
            owners[rel] = path.stem
            outputs[rel] = text
        seconds = time.monotonic() - started
        if seconds > 2:
            print(f"generate.py: recipe {path.stem} took {seconds:.1f} s (keep --check fast)", file=sys.stderr)

    differing = []
    for rel, text in sorted(outputs.items()):
        target = REPO / rel
        current = target.read_text(encoding="utf-8") if target.exists() else None
        # A table within the tolerance stays as committed, so another library's last digits are
        # neither reported nor written.
        difference = "missing" if current is None else (None if current == text else _numbers_differ(current, text))
        if difference is None:
            continue
        if args.check:
            differing.append(f"{rel}: {difference}")
        else:
            _write_atomically(target, text)
            print(f"wrote {rel}")

    for line in failures + differing:
        print(f"generate.py: {line}", file=sys.stderr)
    if failures or differing:
        if args.check and differing:
            print("generate.py: run tools/fitgen/generate.py (without --check) and commit its output",
                  file=sys.stderr)
        return 1
    if args.check:
        print(f"generate.py: {len(outputs)} supplied file(s) match their recipes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
