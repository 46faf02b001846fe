"""Reads the given tables of the climb-limit, required-gradient and flight-path-distance charts from
their C++ sources, for the recipes of those charts (not a recipe itself).

fitlib.read_piece_lists() reads rows written as braced piece lists; these charts also write rows as a
bare polynomial (`Lin(...)`) or as a named constant of the program (`kNotLimiting`), and keep single
values as `constexpr double name = value;`. Names are replaced by the values given in `names`.
"""

from __future__ import annotations

import math
import re

import fitlib as F


def _source(path: str) -> str:
    return F._strip_comments((F.REPO / path).read_text(encoding="utf-8"))


def _declaration_body(text: str, name: str) -> tuple[str, bool]:
    m = re.search(r"PieceList\s+" + re.escape(name) + r"\s*(\[\s*\d*\s*\])?\s*=\s*", text)
    if not m:
        raise ValueError(f"{name} not found")
    end = text.index(";", m.end())
    return text[m.end():end], bool(m.group(1))


def _to_python(body: str, names: dict) -> object:
    for key, value in names.items():
        body = re.sub(r"\b" + re.escape(key) + r"\b", value if isinstance(value, str) else repr(value), body)
    body = body.replace("AtLimit::Below", "True").replace("AtLimit::Above", "False")
    body = body.replace("{", "[").replace("}", "]")
    env = {"Lin": F.Lin, "Quad": F.Quad, "Cubic": F.Cubic, "Const": F.Const, "Asc": F.Asc,
           "Else": math.inf, "True": True, "False": False, "__builtins__": {}}
    return eval(body, env)  # the text is our own C++ table, reduced to numbers and constructors


def _as_list(value) -> F.PieceList:
    if isinstance(value, F.Poly):
        return F.PieceList.whole(value)
    if isinstance(value, list) and len(value) == 1 and isinstance(value[0], F.Poly):
        return F.PieceList.whole(value[0])
    pieces = []
    for item in value:
        limit, poly = item[0], item[1]
        below = bool(item[2]) if len(item) > 2 else False
        pieces.append(F.Piece(float(limit), poly, below))
    return F.PieceList(pieces)


def piece_list(path: str, name: str, names: dict | None = None) -> F.PieceList:
    body, is_array = _declaration_body(_source(path), name)
    if is_array:
        raise ValueError(f"{name} is a table")
    return _as_list(_to_python(body, names or {}))


def piece_lists(path: str, name: str, names: dict | None = None) -> list:
    body, is_array = _declaration_body(_source(path), name)
    if not is_array:
        raise ValueError(f"{name} is a single list")
    return [_as_list(row) for row in _to_python(body, names or {})]


def number(path: str, name: str) -> float:
    m = re.search(r"constexpr\s+double\s+" + re.escape(name) + r"\s*=\s*([-+0-9.eE]+)\s*;", _source(path))
    if not m:
        raise ValueError(f"{name} not found in {path}")
    return float(m.group(1))
