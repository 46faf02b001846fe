#!/usr/bin/python3
"""Regenerates the supplied chart tables from their recipes.

    python3 tools/fitgen/generate.py            write every recipe's output files
    python3 tools/fitgen/generate.py --check    regenerate in memory; exit 1 naming each file that
                                                differs from the committed one (or is missing)
    python3 tools/fitgen/generate.py --only NAME [--check]   one recipe (tools/fitgen/recipes/NAME.py)

A recipe is a module tools/fitgen/recipes/<name>.py with a function generate() that returns a dict
{path relative to the repository root: file text}. Every path must end in _supplied.h or
_supplied.cpp, and no two recipes may write the same file.
"""

from __future__ import annotations

import argparse
import importlib.util
import os
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]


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
        if current == text:
            continue
        if args.check:
            differing.append(f"{rel}: {'missing' if current is None else 'differs from the generated text'}")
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
