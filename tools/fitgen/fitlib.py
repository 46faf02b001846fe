"""Shared pieces of the chart-fit generator.

- Poly / Piece / PieceList mirror core/charts/chart_machinery.h, and evaluate exactly as the C++ does
  (x * x, x * x * x, terms added in the written order), so a check made here holds bit for bit there.
- read_piece_lists() reads a given chart table straight from its C++ source, so a recipe starts from
  the same coefficients the program uses (no second transcription).
- fit_bands() is a least-squares fit of a target function into fixed band limits and degrees, with
  points it must pass exactly and, if asked, equal values on both sides of each interior limit.
- cpp_*() emit C++ table text in the row layout of the given tables; supplied_file() wraps it.
- check_*() raise FitCheckError when a fit breaks a trend, a continuity tolerance or an anchor.

Everything is deterministic: fixed sample points, one linear solve, coefficients rounded to a fixed
number of significant digits and printed with repr, which reproduces the double exactly.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Iterable, Sequence

import numpy as np

REPO = Path(__file__).resolve().parents[2]
ELSE = math.inf


class FitCheckError(AssertionError):
    """A generated fit broke one of its checks; the generator stops and writes nothing."""


# ---------------------------------------------------------------------------------------------------
# Polynomials and piece lists, evaluated as the C++ evaluates them


@dataclass(frozen=True)
class Poly:
    c: tuple  # c[k] multiplies x**k, constant first, always four entries
    degree: int
    highest_first: bool = True  # written "a x² + b x + c" (True) or as a column table "c0, c1, ..." (False)

    def __call__(self, x: float) -> float:
        c = self.c
        if self.highest_first:
            if self.degree == 0:
                return c[0]
            if self.degree == 1:
                return c[1] * x + c[0]
            if self.degree == 2:
                return c[2] * (x * x) + c[1] * x + c[0]
            return c[3] * (x * x * x) + c[2] * (x * x) + c[1] * x + c[0]
        if self.degree == 0:
            return c[0]
        if self.degree == 1:
            return c[0] + c[1] * x
        if self.degree == 2:
            return c[0] + c[1] * x + c[2] * (x * x)
        return c[0] + c[1] * x + c[2] * (x * x) + c[3] * (x * x * x)


def Const(c):
    return Poly((float(c), 0.0, 0.0, 0.0), 0)


def Lin(b, c):
    return Poly((float(c), float(b), 0.0, 0.0), 1)


def Quad(a, b, c):
    return Poly((float(c), float(b), float(a), 0.0), 2)


def Cubic(a, b, c, d):
    return Poly((float(d), float(c), float(b), float(a)), 3)


def Asc(*cs):
    return asc_poly(cs)


@dataclass(frozen=True)
class Piece:
    limit: float
    poly: Poly
    below: bool = False  # True: an input equal to the limit takes this piece (AtLimit::Below)


@dataclass
class PieceList:
    pieces: list = field(default_factory=list)

    def index(self, x: float) -> int:
        for i, p in enumerate(self.pieces[:-1]):
            if (x <= p.limit) if p.below else (x < p.limit):
                return i
        return len(self.pieces) - 1

    def __call__(self, x: float) -> float:
        return self.pieces[self.index(x)].poly(x)

    @property
    def limits(self) -> list:
        return [p.limit for p in self.pieces[:-1]]

    @staticmethod
    def whole(poly: Poly) -> "PieceList":
        return PieceList([Piece(ELSE, poly)])


# The forward interpolation of the charts, as InterpolateForward does it, and the grids of the
# interpolators of chart_machinery.cpp.
GRID_PA10 = [0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000]
GRID_PA11 = [0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 51000]
GRID_PA5 = [8000, 10000, 12000, 14000, 15000]
GRID_PA6 = [6000, 8000, 10000, 12000, 14000, 15000]
GRID_PA9 = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000]
GRID_WT8 = [60000 + 5000 * i for i in range(8)]
GRID_WT9 = [55000 + 5000 * i for i in range(9)]
GRID_VMCG4 = [86, 98, 106, 112]
GRID_WT4 = [80000, 85000, 90000, 95000]
GRID_WT10 = [50000 + 5000 * i for i in range(10)]
GRID_WT6 = [50000, 60000, 70000, 80000, 90000, 95000]


def interpolate_forward(grid: Sequence[float], values: Sequence[float], key: float) -> float:
    n = len(grid) - 1
    j = next((i for i in range(1, n) if key < grid[i]), n)
    step = float(grid[j]) - float(grid[j - 1])
    f = (float(grid[j]) - key) / step
    diff = values[j] - values[j - 1]
    return values[j] - f * diff


# ---------------------------------------------------------------------------------------------------
# Reading given tables from the C++ sources

_CTORS = {"Const": Const, "Lin": Lin, "Quad": Quad, "Cubic": Cubic}
_PIECE_RE = re.compile(
    r"\{\s*([^{},]+?)\s*,\s*(Const|Lin|Quad|Cubic|Asc)\(([^()]*)\)\s*(?:,\s*AtLimit::(Above|Below)\s*)?\}")
_BARE_RE = re.compile(r"^\s*(Const|Lin|Quad|Cubic|Asc)\(([^()]*)\)\s*$")


def _number(text: str) -> float:
    text = text.strip()
    if text == "Else":
        return ELSE
    return float(text)


def _make_poly(ctor: str, args: str) -> Poly:
    values = [_number(a) for a in args.split(",") if a.strip()]
    if ctor == "Asc":
        return asc_poly(values)
    return _CTORS[ctor](*values)


def asc_poly(values: Sequence[float]) -> Poly:
    """A column-table polynomial c0, c1, ... as the C++ Asc() builds it (Asc(c0) is linear with c1 = 0)."""
    values = [float(v) for v in values]
    degree = max(1, len(values) - 1)
    values = values + [0.0] * (4 - len(values))
    return Poly(tuple(values), degree, False)


def _strip_comments(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def _top_level_groups(body: str) -> list:
    """Splits '{ {..}, {..} }' content (without the outer braces) into its brace-balanced elements."""
    groups, depth, start = [], 0, None
    for i, ch in enumerate(body):
        if ch == "{":
            if depth == 0:
                start = i
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0:
                groups.append(body[start:i + 1])
    return groups


def _parse_list(text: str) -> PieceList:
    inner = text.strip()
    bare = _BARE_RE.match(inner[1:-1] if inner.startswith("{") else inner)
    if bare:
        return PieceList.whole(_make_poly(bare.group(1), bare.group(2)))
    pieces = [Piece(_number(m.group(1)), _make_poly(m.group(2), m.group(3)), m.group(4) == "Below")
              for m in _PIECE_RE.finditer(inner)]
    if not pieces:
        raise ValueError(f"no pieces in {text!r}")
    return PieceList(pieces)


def read_piece_lists(path, name: str):
    """Reads `PieceList name[] = {...};` (a list of PieceList) or `PieceList name = {...};` (one) from
    a C++ source, path relative to the repository root. Rows may carry /* label */ comments."""
    return piece_lists_in((REPO / path).read_text(encoding="utf-8"), name, path)


def piece_lists_in(source: str, name: str, path="the text"):
    """read_piece_lists on C++ source text (a recipe's output before it is written)."""
    text = _strip_comments(source)
    m = re.search(r"PieceList\s+" + re.escape(name) + r"\s*(\[\s*\d*\s*\])?\s*=?\s*\{", text)
    if not m:
        raise ValueError(f"{name} not found in {path}")
    depth, i = 0, m.end() - 1
    for j in range(i, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            depth -= 1
            if depth == 0:
                body = text[i + 1:j]
                break
    else:
        raise ValueError(f"unbalanced braces after {name} in {path}")
    if m.group(1):
        return [_parse_list(g) for g in _top_level_groups(body)]
    return _parse_list("{" + body + "}")


# ---------------------------------------------------------------------------------------------------
# Least-squares fitting into fixed bands


def round_sig(v: float, sig: int = 15) -> float:
    if v == 0 or not math.isfinite(v):
        return 0.0 if v == 0 else v
    return float(f"{v:.{sig}g}")


def _band_ranges(lo, hi, limits):
    edges = [lo] + list(limits) + [hi]
    for a, b in zip(edges, edges[1:]):
        if not a < b:
            raise ValueError(f"fit range {lo}..{hi} does not hold the limits {limits} in order")
    return list(zip(edges, edges[1:]))


def fit_bands(target: Callable[[float], float], lo: float, hi: float, limits: Sequence[float],
              degrees: Sequence[int] | int, anchors: Iterable = (), continuous: bool = False,
              samples: int = 41, below: Sequence[bool] | None = None, sig: int = 15,
              weight: Callable[[float], float] | None = None,
              monotone: tuple | None = None, bounds: Iterable = ()) -> PieceList:
    """Fits target over lo..hi as a piece list with the given interior limits (ascending, len n-1) and
    one degree (0-3) per band (len n, or one int for all). Each band is fitted on `samples` evenly
    spaced points of its own range. anchors: (x, y) points the fit must pass; the piece that x falls
    in (by the band sense) carries the constraint. continuous: the two pieces at each interior limit
    take the same value there (one bool, or one per limit). below: per limit, True when a value on the limit takes the piece below.
    monotone: (direction, xs): the fitted list rises (+1) or falls (-1) from each of the ascending xs to
    the next, never against that direction. bounds: (x, sense, value) points at which the fit is at
    least (sense +1) or at most (sense -1) the value. With either, the least-squares fit is solved
    under those inequalities.
    Returns pieces written highest power first (Lin/Quad/Cubic), the last one with limit ELSE."""
    system = _Bands(target, lo, hi, limits, degrees, anchors, continuous, samples, below, weight)
    # Inequalities G p >= h, as rows of the fitted value at a point (by the band sense).
    grow, gval = [], []
    if monotone is not None:
        direction, xs = monotone
        xs = [float(x) for x in xs]
        for x0, x1 in zip(xs, xs[1:]):
            grow.append(direction * (system.at(x1) - system.at(x0)))
            gval.append(0.0)
    for x, sense, value in bounds:
        grow.append(sense * system.at(x))
        gval.append(sense * float(value))
    p = _solve([system], grow, gval)
    return system.pieces(p, sig)


def fit_bands_jointly(specs: Sequence[dict], joint: Iterable = (), sig: int = 15) -> list:
    """Fits several piece lists at once, each as fit_bands would (specs: its keyword arguments target,
    lo, hi, limits, degrees and optionally anchors, continuous, samples, below, weight), under joint
    inequalities: each of `joint` is (terms, value) with terms [(list index, x, coefficient), ...],
    meaning the sum of coefficient * list(x) is at least value. The least-squares sum over all lists
    is solved exactly under them."""
    systems = [_Bands(sp["target"], sp["lo"], sp["hi"], sp["limits"], sp["degrees"], sp.get("anchors", ()),
                      sp.get("continuous", False), sp.get("samples", 41), sp.get("below"), sp.get("weight"))
               for sp in specs]
    starts = np.cumsum([0] + [sy.unknowns for sy in systems])
    grow, gval = [], []
    for terms, value in joint:
        r = np.zeros(int(starts[-1]))
        for i, x, coef in terms:
            r[starts[i]:starts[i + 1]] += coef * systems[i].at(x)
        grow.append(r)
        gval.append(float(value))
    p = _solve(systems, grow, gval)
    return [sy.pieces(p[starts[i]:starts[i + 1]], sig) for i, sy in enumerate(systems)]


class _Bands:
    """The least-squares system of one piece list fitted into fixed bands: the rows of its samples and
    of its equalities (anchors, joins), in powers of x / scale."""

    def __init__(self, target, lo, hi, limits, degrees, anchors, continuous, samples, below, weight):
        self.limits = limits = list(limits)
        self.n = n = len(limits) + 1
        self.degrees = degrees = [degrees] * n if isinstance(degrees, int) else list(degrees)
        if len(degrees) != n:
            raise ValueError("one degree per band")
        self.below = below = [False] * (n - 1) if below is None else list(below)
        ranges = _band_ranges(lo, hi, limits)
        self.scale = max(abs(lo), abs(hi), 1.0)
        self.offsets = np.cumsum([0] + [d + 1 for d in degrees])
        self.unknowns = int(self.offsets[-1])

        rows, rhs = [], []
        for band, (a, b) in enumerate(ranges):
            w_pts = np.linspace(a, b, samples)
            for x in w_pts:
                w = 1.0 if weight is None else weight(float(x))
                rows.append(self.row(band, float(x)) * w)
                rhs.append(float(target(float(x))) * w)
        self.A, self.y = np.array(rows), np.array(rhs)

        self.crow, self.cval = [], []
        self.probe = PieceList([Piece(l, Const(0.0), bl) for l, bl in zip(limits, below)] + [Piece(ELSE, Const(0.0))])
        for x, v in anchors:
            self.crow.append(self.at(x))
            self.cval.append(float(v))
        joins = [continuous] * (n - 1) if isinstance(continuous, bool) else list(continuous)
        for i, limit in enumerate(limits):
            if joins[i]:
                self.crow.append(self.row(i, limit) - self.row(i + 1, limit))
                self.cval.append(0.0)

    def row(self, band, x):
        r = np.zeros(self.unknowns)
        u = x / self.scale
        for k in range(self.degrees[band] + 1):
            r[self.offsets[band] + k] = u ** k
        return r

    def at(self, x):
        """The row of the fitted value at x, in the band x falls in (by the band sense)."""
        return self.row(self.probe.index(x), float(x))

    def pieces(self, p, sig):
        out = []
        for band in range(self.n):
            c = [round_sig(float(p[self.offsets[band] + k]) / self.scale ** k, sig)
                 for k in range(self.degrees[band] + 1)]
            c += [0.0] * (4 - len(c))
            poly = Poly(tuple(c), self.degrees[band], True)
            limit = self.limits[band] if band < self.n - 1 else ELSE
            out.append(Piece(limit, poly, self.below[band] if band < self.n - 1 else False))
        return PieceList(out)


def _solve(systems, grow, gval):
    """The coefficients of the systems side by side: least squares under their equalities, and under
    the inequalities grow . p >= gval where there are any."""
    if len(systems) == 1:
        sy = systems[0]
        A, y, crow, cval, unknowns = sy.A, sy.y, sy.crow, sy.cval, sy.unknowns
    else:
        starts = np.cumsum([0] + [sy.unknowns for sy in systems])
        unknowns = int(starts[-1])
        A = np.zeros((sum(len(sy.y) for sy in systems), unknowns))
        y = np.concatenate([sy.y for sy in systems])
        crow, cval, r0 = [], [], 0
        for i, sy in enumerate(systems):
            A[r0:r0 + len(sy.y), starts[i]:starts[i + 1]] = sy.A
            r0 += len(sy.y)
            for c, v in zip(sy.crow, sy.cval):
                full = np.zeros(unknowns)
                full[starts[i]:starts[i + 1]] = c
                crow.append(full)
                cval.append(v)
    if crow:
        C, d = np.array(crow), np.array(cval)
        p0 = np.linalg.lstsq(C, d, rcond=None)[0]
        _, sv, vt = np.linalg.svd(C)
        rank = int(np.sum(sv > sv[0] * 1e-12)) if len(sv) else 0
        N = vt[rank:].T
    else:
        p0, N = np.zeros(unknowns), np.eye(unknowns)
    if N.shape[1]:
        z = np.linalg.lstsq(A @ N, y - A @ p0, rcond=None)[0]
    else:
        z = np.zeros(0)
    if grow and N.shape[1]:
        G, h = np.array(grow) @ N, np.array(gval) - np.array(grow) @ p0
        # A hair inside every inequality, so the rounding of the written coefficients keeps it.
        h = h + 1e-9 * max(1.0, float(np.max(np.abs(y))))
        if (G @ z < h).any():
            z = _least_squares_under(A @ N, y - A @ p0, G, h, z)
    return p0 + N @ z


def _least_squares_under(M, r, G, h, z0):
    """min |M z - r|^2 subject to G z >= h, z0 the fit without the inequalities.

    M has few columns and is well conditioned, but the inequalities are many and nearly parallel
    (points a few feet apart on one curve), and some are rows of rounding noise. Solved all at once in
    the least-distance form by non-negative least squares, such a set made the solve stop at points
    that held the inequalities far from the least-squares one, where the rounding of the linear-algebra
    library decided. Here a linear programme finds a point inside every inequality, and from it a
    primal active-set method walks, each step an equality-constrained least squares by orthogonal
    factorisations, to the point that meets the optimality conditions (every inequality held, every
    multiplier of a held one non-negative); nothing else is accepted. The minimum of a strictly convex
    problem is unique, so a library that rounds differently finds the same one."""
    S = np.linalg.svd(M, compute_uv=False)
    if S.size == 0 or S[-1] <= S[0] * 1e-13:
        raise FitCheckError("fit under inequalities: the fit has no unique solution")
    size = max(1.0, float(np.max(np.abs(h))), float(np.max(np.abs(z0))))
    feasible = 1e-9 * size
    # An inequality at a point whose value the equalities already fix (a band's end joined to a given
    # band) has a row of rounding noise only: it holds or fails as a number, and scaled up it would
    # become a random constraint.
    norms = np.linalg.norm(G, axis=1)
    fixed = norms <= 1e-9 * float(np.max(norms))
    if (h[fixed] > feasible).any():
        raise FitCheckError("fit under inequalities found no solution (the inequalities contradict)")
    # Each other inequality scaled to a unit row: the same set of fits, slacks in one measure.
    G, h = G[~fixed] / norms[~fixed, None], h[~fixed] / norms[~fixed]

    # The start: a point that holds every inequality with room to spare, by a linear programme.
    from scipy.optimize import linprog
    n = M.shape[1]
    room = 1e-3 * size
    lp = linprog(np.r_[np.zeros(n), -1.0], A_ub=np.hstack([-G, np.ones((len(h), 1))]), b_ub=-h,
                 bounds=[(-1e3 * size, 1e3 * size)] * n + [(None, room)], method="highs")
    if lp.status != 0 or lp.x[-1] < -feasible:
        raise FitCheckError("fit under inequalities found no solution (the inequalities contradict)")
    z = lp.x[:n]
    working: list = []
    for _ in range(50 * G.shape[1] + 500):
        grad = M @ z - r
        if working:
            _, sv, vt = np.linalg.svd(G[working])
            N = vt[int(np.sum(sv > sv[0] * 1e-12)):].T
        else:
            N = np.eye(M.shape[1])
        step = N @ np.linalg.lstsq(M @ N, -grad, rcond=None)[0] if N.shape[1] else np.zeros(M.shape[1])
        if np.linalg.norm(step) <= 1e-13 * size:
            lam = np.linalg.lstsq(G[working].T, M.T @ grad, rcond=None)[0] if working else np.zeros(0)
            if not working or lam.min() >= -1e-12 * max(1.0, float(np.max(np.abs(lam)))):
                if (G @ z - h).min() < -feasible:
                    break
                return z
            del working[int(np.argmin(lam))]
            continue
        along = G @ step
        slack = G @ z - h
        alpha, blocking = 1.0, None
        for i in np.flatnonzero(along < -1e-12 * np.linalg.norm(step)):
            if i in working:
                continue
            a = max(0.0, float(slack[i])) / float(-along[i])
            if a < alpha:
                alpha, blocking = a, int(i)
        z = z + alpha * step
        if blocking is not None:
            working.append(blocking)
    raise FitCheckError("fit under inequalities: no least-squares point that holds every inequality found")


def fit_poly(target, lo, hi, degree, anchors=(), samples=41, sig=15) -> Poly:
    """One polynomial over lo..hi (a single-piece line)."""
    return fit_bands(target, lo, hi, [], [degree], anchors=anchors, samples=samples, sig=sig).pieces[0].poly


# ---------------------------------------------------------------------------------------------------
# C++ emitters


def cpp_number(v: float) -> str:
    if v == ELSE:
        return "Else"
    if v == 0:
        return "0.0"
    return repr(float(v))


def cpp_poly(p: Poly) -> str:
    c = p.c
    if not p.highest_first:
        return "Asc(" + ", ".join(cpp_number(v) for v in c[:max(p.degree, 1) + 1]) + ")"
    if p.degree == 0:
        return f"Const({cpp_number(c[0])})"
    if p.degree == 1:
        return f"Lin({cpp_number(c[1])}, {cpp_number(c[0])})"
    if p.degree == 2:
        return f"Quad({cpp_number(c[2])}, {cpp_number(c[1])}, {cpp_number(c[0])})"
    return f"Cubic({cpp_number(c[3])}, {cpp_number(c[2])}, {cpp_number(c[1])}, {cpp_number(c[0])})"


def cpp_piece(p: Piece) -> str:
    tail = ", AtLimit::Below" if p.below else ""
    return f"{{{cpp_number(p.limit)}, {cpp_poly(p.poly)}{tail}}}"


def cpp_piece_list(pl: PieceList, indent: int = 4) -> str:
    """'{{limit, Poly}, ...}', one piece a line after the first, aligned under the first piece."""
    pad = "\n" + " " * (indent + 1)
    return "{" + ("," + pad).join(cpp_piece(p) for p in pl.pieces) + "}"


def cpp_list_decl(name: str, pl: PieceList, comment: str = "") -> str:
    head = f"inline constexpr PieceList {name} = "
    text = head + cpp_piece_list(pl, len(head)) + ";\n"
    return (f"// {comment}\n" if comment else "") + text


def cpp_table_decl(name: str, lists: Sequence[PieceList], labels: Sequence[str], comment: str = "") -> str:
    """An array of piece lists, one row per line of the chart, each row led by /* label */."""
    width = max(len(l) for l in labels)
    out = [f"// {comment}"] if comment else []
    out.append(f"inline constexpr PieceList {name}[] = {{")
    for label, pl in zip(labels, lists):
        lead = f"    /* {label:>{width}} */ "
        out.append(lead + cpp_piece_list(pl, len(lead)) + ",")
    out.append("};")
    return "\n".join(out) + "\n"


def supplied_file(how_derived: Sequence[str], namespace: str, body: str) -> str:
    """A complete *_supplied.h: the derivation comment, the include, the tables in their namespace."""
    lines = [f"// {l}".rstrip() for l in how_derived]
    lines.append("// Written by tools/fitgen/generate.py; do not edit by hand.")
    lines += ["#pragma once", "", '#include "core/charts/chart_machinery.h"', "", f"namespace {namespace} {{", ""]
    return "\n".join(lines) + "\n" + body.rstrip("\n") + f"\n\n}}  // namespace {namespace}\n"


# ---------------------------------------------------------------------------------------------------
# Checks


def steps_at_limits(pl: PieceList) -> list:
    """(limit, value of the piece above minus the piece below) at every interior limit."""
    return [(p.limit, pl.pieces[i + 1].poly(p.limit) - p.poly(p.limit)) for i, p in enumerate(pl.pieces[:-1])]


def check_continuity(pl: PieceList, tol: float, what: str) -> None:
    for limit, step in steps_at_limits(pl):
        if not abs(step) <= tol:
            raise FitCheckError(f"{what}: step {step:.3g} at limit {limit} exceeds {tol:g}")


def check_anchor(f: Callable[[float], float], x, y: float, tol: float, what: str) -> None:
    v = f(x)
    if not abs(v - y) <= tol:
        raise FitCheckError(f"{what}: anchor {x} gives {v!r}, expected {y!r} within {tol:g}")


def check_monotone(f: Callable[[float], float], xs: Sequence[float], direction: int, what: str,
                   tol: float = 0.0) -> None:
    """direction +1: rising, -1: falling, over consecutive xs, allowing tol against the trend."""
    vals = [f(x) for x in xs]
    for (x0, v0), (x1, v1) in zip(zip(xs, vals), zip(xs[1:], vals[1:])):
        if direction * (v1 - v0) < -tol:
            raise FitCheckError(f"{what}: not {'rising' if direction > 0 else 'falling'} between {x0} and {x1}")


def check_max_deviation(pl: Callable[[float], float], target: Callable[[float], float], lo: float, hi: float,
                        tol: float, what: str, samples: int = 401) -> float:
    worst = max(abs(pl(x) - target(x)) for x in np.linspace(lo, hi, samples).tolist())
    if not worst <= tol:
        raise FitCheckError(f"{what}: deviates {worst:.3g} from its target (tolerance {tol:g})")
    return worst


def check_all(points: Iterable, predicate: Callable, what: str) -> None:
    """predicate(*point) must hold at every point (a tuple); the first failing point is named."""
    for pt in points:
        if not predicate(*pt):
            raise FitCheckError(f"{what}: fails at {pt}")
