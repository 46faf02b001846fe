"""Contaminated-runway distance charts: the depth lines, wind and slope factors and configuration maps
that the flight manual's fits leave open.

Everything starts from the given rows in fieldlength/contaminated_given.h (read from the C++ source):

- Depth lines. Each open line keeps its given first band (and its given constant bands). Beyond them
  its target runs through knots at 2.5, 5, 7.5 and 10 mm: the value a given datum fixes there (a full
  given line, an anchor, a given constant band), otherwise the line's shortfall against its grid value
  interpolated linearly across the grid between the nearest lines known at that depth. Between two
  given values a knot is kept within them and in their direction; after the last given value a line
  never rises with depth, so deeper contaminant never makes a distance worth more than the data say.
  The line is then fitted into its fixed bands (kinds as the chart fixes them) with equal values at
  every limit, exact anchors, and no band rising where its target falls. A line is checked to rise
  with depth only towards a given value of its line at least as high further on.
- Wind and slope factors. With both end bands given: a cubic Hermite bridge between them (through the
  downhill anchor of the accelerate-stop side). With one end given: that band continued with its own
  relative growth, f(x) = f(x0) (x / x0)^e, e = x0 f'(x0) / f(x0). Fitted with equal values at limits,
  and held so that a contaminated runway never keeps more of a distance for a slope or a wind than a
  wet one does at the same running distance (the flaps-20 wet factors); next to a given band that lies
  on the other side, by no more than that band does at its limit.
- Ice and compacted snow: the reduction's open bands are least-squares fits of the exact inverse of
  the given actual-distance maps.
- Anti-ice maps: the reduction passes through the images at its limits that the actual chart's limits
  give (a monotone cubic through them between the given end bands; L bands through their two images,
  Q bands through theirs and the anchor where there is one); the actual map is the fit of its inverse
  into the actual chart's bands, through the same image points.
"""

from __future__ import annotations

import importlib.util
import math
from pathlib import Path

import numpy as np
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator
from scipy.optimize import brentq

import fitlib as F

GIVEN = "fieldlength/contaminated_given.h"
OUT = "fieldlength/contaminated_supplied.h"
KIND_DEGREE = {"C": 0, "K": 0, "L": 1, "Q": 2}


def given(name):
    return F.read_piece_lists(GIVEN, name)


def whole(name):
    return given(name).pieces[0].poly


# ---------------------------------------------------------------------------------------------------
# A band fit with fixed bands, exact points, equal values at limits and monotone bands


def _poly_from_local(coef, m, h, degree):
    """a t² + b t + c with t = (x - m) / h, as monomial coefficients (constant first)."""
    c = list(coef) + [0.0] * (3 - len(coef))
    c0, c1, c2 = c[0], c[1], c[2]
    # a slope or curvature below a millionth of a foot across the band is rounding noise of a flat band
    c1 = 0.0 if abs(c1) < 1e-6 else c1
    c2 = 0.0 if abs(c2) < 1e-6 else c2
    A = c2 / (h * h)
    B = c1 / h - 2.0 * c2 * m / (h * h)
    C = c2 * m * m / (h * h) - c1 * m / h + c0
    out = [C, B, A][: degree + 1]
    return [F.round_sig(v, 15) for v in out]


def fit_line(target, lo, hi, limits, kinds, fixed=None, anchors=(), no_join=(), direction=None,
             samples=41, band_target=None, bounds=()):
    """Least squares of target over lo..hi into the bands given by limits (ascending) and kinds.
    fixed: {band: Poly} bands taken as they are; anchors: (x, y) the fit passes; equal values at every
    limit not in no_join; direction(band) -> +1/-1/0: the band's slope may not have the other sign.
    band_target(band, x), when given, is the target of each band on its own. bounds: (x, sense, value)
    with sense +1 (the line at x at least value) or -1 (at most value), on bands that are not fixed;
    the fit is then the exact least-squares solution under them."""
    fixed = fixed or {}
    n = len(limits) + 1
    edges = [lo] + list(limits) + [hi]
    degrees = [KIND_DEGREE[k] for k in kinds]
    assert len(degrees) == n, (limits, kinds)
    free = [b for b in range(n) if b not in fixed]
    off, pos = {}, 0
    for b in free:
        off[b] = pos
        pos += degrees[b] + 1
    nun = pos
    mids = [(edges[b] + edges[b + 1]) / 2 for b in range(n)]
    hs = [max((edges[b + 1] - edges[b]) / 2, 1e-9) for b in range(n)]

    def row(b, x, deriv=False):
        r = np.zeros(nun)
        t = (x - mids[b]) / hs[b]
        for k in range(degrees[b] + 1):
            if deriv:
                r[off[b] + k] = 0.0 if k == 0 else k * t ** (k - 1) / hs[b]
            else:
                r[off[b] + k] = t ** k
        return r

    def band_of(x):
        for i, l in enumerate(limits):
            if x < l:
                return i
        return n - 1

    rows, rhs = [], []
    for b in free:
        for x in np.linspace(edges[b], edges[b + 1], samples):
            rows.append(row(b, float(x)))
            rhs.append(float(target(float(x)) if band_target is None else band_target(b, float(x))))
    A, y = np.array(rows), np.array(rhs)

    cons, vals = [], []

    def value_term(b, x):
        """(row, constant) so that band b at x = row·p + constant."""
        if b in fixed:
            return np.zeros(nun), fixed[b](x)
        return row(b, x), 0.0

    for i, l in enumerate(limits):
        if i in no_join:
            continue
        (r1, c1), (r2, c2) = value_term(i, l), value_term(i + 1, l)
        if i in fixed and i + 1 in fixed:
            continue
        cons.append(r1 - r2)
        vals.append(c2 - c1)
    for x, v in anchors:
        b = band_of(x)
        assert b not in fixed, (x, v)
        cons.append(row(b, x))
        vals.append(v)

    extra = []
    for _ in range(40):
        C = np.array(cons + [e[0] for e in extra]) if cons or extra else np.zeros((0, nun))
        d = np.array(vals + [e[1] for e in extra])
        if len(C):
            p0 = np.linalg.lstsq(C, d, rcond=None)[0]
            _, sv, vt = np.linalg.svd(C)
            rank = int(np.sum(sv > sv[0] * 1e-12)) if len(sv) else 0
            N = vt[rank:].T
        else:
            p0, N = np.zeros(nun), np.eye(nun)
        z = np.linalg.lstsq(A @ N, y - A @ p0, rcond=None)[0] if N.shape[1] else np.zeros(0)
        if bounds:
            # sense * (row · (p0 + N z)) >= sense * value
            G = np.array([sense * (row(band_of(x), x) @ N) for x, sense, _ in bounds])
            h = np.array([sense * (v - row(band_of(x), x) @ p0) for x, sense, v in bounds])
            if (G @ z < h).any():
                z = F._least_squares_under(A @ N, y - A @ p0, G, h, z)
        p = p0 + (N @ z if N.shape[1] else 0)
        if direction is None:
            break
        bad = None
        for b in free:
            sgn = direction(b)
            if not sgn or degrees[b] == 0:
                continue
            for x in (edges[b], edges[b + 1]):
                slope = float(row(b, x, deriv=True) @ p)
                if sgn * slope < -1e-9 and not any(e[2] == (b, x) for e in extra):
                    bad = (row(b, x, deriv=True), 0.0, (b, x))
                    break
            if bad:
                break
        if not bad:
            break
        extra.append(bad)

    pieces = []
    for b in range(n):
        if b in fixed:
            poly = fixed[b]
        else:
            coef = [float(p[off[b] + k]) for k in range(degrees[b] + 1)]
            c = _poly_from_local(coef, mids[b], hs[b], degrees[b])
            if degrees[b] == 0:
                poly = F.Const(c[0])
            elif degrees[b] == 1:
                poly = F.Lin(c[1], c[0])
            else:
                poly = F.Quad(c[2], c[1], c[0])
        pieces.append(F.Piece(limits[b] if b < n - 1 else F.ELSE, poly))
    return F.PieceList(pieces)


def check(cond, what):
    if not cond:
        raise F.FitCheckError(what)


# ---------------------------------------------------------------------------------------------------
# Depth lines

ASD_GRID = [2000, 4000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000]
AGD_GRID = list(range(3000, 16001, 1000))

ASD_LIMITS = [
    [1.4961, 3.0258, 5.6925, 8.5245],
    [0.9793, 2.199, 4.5142, 7.3256, 9.2481],
    [0.5659, 2.1163, 4.0801, 6.3127, 8.5039, 9.1654],
    [1.1034, 2.8398, 4.6796, 6.8088, 8.876],
    [1.0207, 2.4057, 3.2326, 4.4109, 6.5607, 8.5659, 9.3928],
    [0.938, 2.4264, 3.4393, 4.4522, 7.4496, 8.876],
    [1.0413, 2.3023, 3.0258, 4.5762, 7.3049, 9.0827],
    [0.6486, 1.7649, 2.7984, 3.7287, 5.4238, 7.2429, 9],
    [1.2894, 2.385, 2.9845, 4.2661, 5.8579, 7.9664, 8.8553],
    [1.2274, 2.5504, 3.2532, 4.1421, 6.3127, 8.7519, 9.4755],
    [1.186, 2.137, 2.8191, 3.584, 4.8036, 6.5607, 8.2145, 8.938],
    [1.186, 2.0956, 2.5504, 3.1085, 4.1628, 5.4031, 8.5039, 9.1447],
    [0.8553, 2.0336, 2.6744, 3.7494, 5.2377, 7.3669, 8.6693, 9.3514],
]
ASD_KINDS = ["LQQQL", "LQQQQC", "LQQQQCL", "LQQQQL", "CQQQQQLL", "LQQQQLL", "LQQQQQL", "LQQQQQQL",
             "LQQQQQLL", "LQQQQQLL", "LQQQQQQLL", "LQQQQQQLL", "LQQQQQQLL"]

AGD_LIMITS = [
    [2.7959, 4.2109, 5.8163, 7.7211, 9.4354],
    [1.517, 3.3946, 4.7007, 6.0612, 7.3946, 9.1361, 9.5442],
    [0.5646, 2.3878, 3.9932, 5.4354, 6.5782, 7.8844, 9.1088, 9.4898],
    [0.8912, 2.8231, 3.9388, 5.3537, 6.4694, 7.8571, 9.2177, 9.7891],
    [0.619, 2.932, 5.3537, 6.5782, 8.2925, 9.7619],
    [0.6735, 3.8571, 5.6531, 7.1497, 8.3197, 9.381, 9.6531],
    [0.4286, 2.5782, 4.1565, 5.5714, 6.6871, 8.1837, 9.3537, 9.7075],
    [0.8095, 2.5782, 5.2177, 7.2041, 9.0544, 9.6259],
    [0.8095, 2.9592, 5.5714, 7.8571, 9.0816, 9.5442],
    [0.4286, 2.3878, 4.483, 6.7959, 8.2925, 8.9456],
    [0.5374, 2.7687, 5.1361, 7.2313, 8.8095, 9.381],
    [1.517, 3.4218, 5.6531, 7.3129, 8.5918],
    [0.7551, 2.4694, 4.2381, 5.7891, 7.2585, 8.6463, 9.7347],
    [0.8367, 2.6599, 4.102, 5.6531, 6.7415, 8.0748, 9.5986],
]
AGD_KINDS = ["LQQQQL", "LLQQQQLL", "LQQQQQQLL", "LQQQQQQQL", "LQQQQQL", "LQQQQQLL", "LQQQQLQLL",
             "LQQQQLL", "LQQQQLL", "LQQQQLL", "LQQQQLL", "LQQQQL", "LQQQQQLL", "LQQQQQQL"]

# Values the manual's examples fix (depth in mm, reference distance in ft).
ASD_ANCHORS = {1: [(5.0, 4123.5869)], 4: [(1.0207, 7999.9996)], 5: [(5.0, 8862.4548), (10.0, 8853.3398)],
               6: [(5.0, 9768.3074)], 11: [(5.0, 14114.776)]}
AGD_ANCHORS = {1: [(2.5, 3540.5605)], 5: [(5.0, 5802.0302)], 6: [(5.0, 6442.7795), (10.0, 3766.8901)],
               12: [(10.0, 4366.4322)]}

KNOT_DEPTHS = [2.5, 5.0, 7.5, 10.0]
HI_DEPTH = 10.0


def depth_family(grid, limits, kinds, first, full, fixed_extra, anchors, flat_lines, join_tol, spacing,
                 what):
    n = len(grid)

    def fixed_value(k, D):
        """The value a given datum fixes for line k at depth D, or None."""
        if k in full:
            return full[k](D)
        if k in flat_lines:
            return float(grid[k])
        if D < limits[k][0]:
            return first[k](D)
        for x, v in anchors.get(k, []):
            if abs(x - D) < 1e-12:
                return v
        edges = [0.0] + limits[k] + [math.inf]
        for b, poly in fixed_extra.get(k, {}).items():
            if edges[b] <= D < edges[b + 1] or (b == len(limits[k]) and D >= edges[b]):
                return poly(D)
        return None

    def filled(k, D):
        v = fixed_value(k, D)
        if v is not None:
            return v, True
        lo = max(i for i in range(k) if fixed_value(i, D) is not None)
        hi = min(i for i in range(k + 1, n) if fixed_value(i, D) is not None)
        dlo, dhi = grid[lo] - fixed_value(lo, D), grid[hi] - fixed_value(hi, D)
        w = (grid[k] - grid[lo]) / (grid[hi] - grid[lo])
        return grid[k] - (dlo + w * (dhi - dlo)), False

    lines = {}
    for k in range(n):
        if k in full:
            continue
        L1 = limits[k][0]
        knots = {L1: (first[k](L1), True)}
        for D in KNOT_DEPTHS:
            if D > L1 + 0.3:
                knots[D] = filled(k, D)
        for x, v in anchors.get(k, []):
            knots[x] = (v, True)
        edges = limits[k] + [HI_DEPTH]
        for b, poly in fixed_extra.get(k, {}).items():
            a, e = limits[k][b - 1], edges[b]
            knots[a] = (poly(a), True)
            knots[min(e, HI_DEPTH)] = (poly(min(e, HI_DEPTH)), True)
        if k in flat_lines:
            knots = {D: (float(grid[k]), True) for D in [L1] + KNOT_DEPTHS}
        ds, vals = [], []
        for i, D in enumerate(sorted(knots)):
            v, is_given = knots[D]
            if not is_given and vals:
                prev = vals[-1]
                nxt = next((knots[e][0] for e in sorted(knots)[i + 1:] if knots[e][1]), None)
                if nxt is None:
                    v = min(v, prev)
                elif not min(prev, nxt) < v < max(prev, nxt):
                    continue  # off the way between two given values: the curve joins them directly
            ds.append(D)
            vals.append(v)
        pchip = PchipInterpolator(ds, vals, extrapolate=True)

        def target(D, k=k, L1=L1, pchip=pchip):
            return first[k](D) if D < L1 else float(pchip(D))

        def direction(b, k=k, target=target):
            edges = [0.0] + limits[k] + [HI_DEPTH]
            a, e = edges[b], min(edges[b + 1], HI_DEPTH)
            if e <= a:
                return 0
            dv = target(e) - target(a)
            return 0 if abs(dv) < 1e-6 else (1 if dv > 0 else -1)

        fixed = {0: first[k]}
        fixed.update(fixed_extra.get(k, {}))
        no_join = (0,) if k in flat_lines else ()
        pl = fit_line(target, 0.0, HI_DEPTH, limits[k], kinds[k], fixed=fixed,
                      anchors=[(x, v) for x, v in anchors.get(k, []) if x >= L1], no_join=no_join,
                      direction=direction)
        for x, v in anchors.get(k, []):
            F.check_anchor(pl, x, v, 1e-6, f"{what} line {k}")
        F.check_continuity(pl, join_tol, f"{what} line {k}")
        check_depth_credit(pl, k, limits[k], first[k], anchors.get(k, []), fixed_extra.get(k, {}),
                           k in flat_lines, f"{what} line {k}")
        for b in range(len(kinds[k])):
            check(pl.pieces[b].poly.degree == KIND_DEGREE[kinds[k][b]], f"{what} line {k} band {b} kind")
        lines[k] = pl

    family = [full[k] if k in full else lines[k] for k in range(n)]
    depths = np.linspace(0.0, HI_DEPTH, 401).tolist()
    for D in depths:
        vals = [f(D) for f in family]
        for k in range(n - 1):
            check(vals[k + 1] - vals[k] >= spacing, f"{what}: lines {k} and {k + 1} closer than {spacing} ft "
                  f"at {D} mm")
    return lines


def check_depth_credit(pl, k, limits, first, anchors, extra, flat, what):
    """A supplied line never credits more with depth than the given values of its line do: beyond its
    given first band, at every hundredth of a millimetre, it rises with depth only towards a given value
    at least as high further on (an anchor or a given band of its line), so it never rises beyond the
    last of them nor above the highest."""
    if flat:
        return
    edges = [0.0] + list(limits) + [HI_DEPTH]
    given_pts = [(x, v) for x, v in anchors]
    for b, poly in extra.items():
        a, e = edges[b], min(edges[b + 1], HI_DEPTH)
        given_pts += [(a + (e - a) * i / 20, poly(a + (e - a) * i / 20)) for i in range(21)]
    prev = None
    for D in np.arange(limits[0], HI_DEPTH + 1e-9, 0.01).tolist():
        v = pl(D)
        if prev is not None and v > prev + 1e-6:
            later = [gv for x, gv in given_pts if x >= D - 1e-12]
            check(bool(later) and v <= max(later) + 1e-6,
                  f"{what}: rises to {v:.4f} ft at {D:.2f} mm with no given value as high further on")
        prev = v


# ---------------------------------------------------------------------------------------------------
# Wind and slope factors


def hermite_bridge(x0, lo_band, x1, hi_band, mid=None):
    xs, ys, ds = [x0], [lo_band(x0)], [lo_band.c[1]]
    if mid is not None:
        xs.append(mid[0])
        ys.append(mid[1])
        ds.append(((mid[1] - ys[0]) / (mid[0] - x0) + (hi_band(x1) - mid[1]) / (x1 - mid[0])) / 2)
    xs.append(x1)
    ys.append(hi_band(x1))
    ds.append(hi_band.c[1])
    spline = CubicHermiteSpline(xs, ys, ds)
    return lambda x: lo_band(x) if x < x0 else (hi_band(x) if x >= x1 else float(spline(x)))


def power_continuation(band, x0, upward):
    f0, slope = band(x0), band.c[1]
    e = x0 * slope / f0

    def target(x):
        if (x < x0) if upward else (x >= x0):
            return band(x)
        return f0 * (x / x0) ** e
    return target


# The wet runway's own factors, for the same running distance: a contaminated runway never takes out
# less for a slope or a wind than a wet one does. The accelerate-stop ones are the supplied wet factors
# as accel_stop.py makes them, the accelerate-go ones the manual's flaps-20 chart, which a wet runway
# reads too.
ASD_REACH = 34100.0  # the longest running distance a factor is read at: runway and stopway at their largest
AGD_REACH = 20000.0  # the longest runway, with room for a headwind credit
_accel_stop = []


def _accel_stop_recipe():
    """The accel_stop recipe and its output text, made once."""
    if not _accel_stop:
        found = importlib.util.spec_from_file_location("fitgen_recipe_accel_stop",
                                                       Path(__file__).with_name("accel_stop.py"))
        recipe = importlib.util.module_from_spec(found)
        found.loader.exec_module(recipe)
        _accel_stop.append((recipe, recipe.generate()[recipe.OUT]))
    return _accel_stop[0]


def wet_factor(side, kind):
    recipe, text = _accel_stop_recipe()
    if side == "ASD":
        return F.piece_lists_in(text, f"kF20Wet{kind}")
    return recipe.agd_f20_factor(kind)


def wet_bounds(wet, sense, limits, fixed, reach):
    """Points at which the open bands keep to the wet factor: at most it (sense -1) where the input is
    positive (uphill, headwind), at least it (sense +1) where it is negative (downhill, tailwind), so
    that factor * input never leaves a contaminated distance longer than the wet one. Where a given
    band meets an open one on the wrong side of the wet factor, the open band starts from the given
    value: the bound gives way across that band by the given band's own excess at the limit."""
    edges = [1800.0] + list(limits) + [reach]
    give = {}
    for b in range(len(edges) - 1):
        if b in fixed:
            continue
        for side, nb, x in ((-1, b - 1, edges[b]), (+1, b + 1, edges[b + 1])):
            if nb in fixed:
                gap = max(0.0, -sense * (fixed[nb](x) - wet(x)))
                give[b] = max(give.get(b, 0.0), gap)

    def bound(x):
        """The bound at x, or None on a given band."""
        b = next((i for i, l in enumerate(limits) if x < l), len(limits))
        return None if b in fixed else float(wet(x)) - sense * give.get(b, 0.0)

    out = []
    for b in range(len(edges) - 1):
        if b in fixed:
            continue
        for x in np.arange(edges[b], edges[b + 1], 25.0).tolist() + [edges[b + 1] - 1e-6]:
            out.append((float(x), sense, bound(float(x))))
    return out, bound, max(give.values(), default=0.0)


def factor(target, limits, kinds, fixed, anchors=(), lo=2000.0, hi=17000.0, what="", wet=None):
    """wet: (wet factor, sense, reach), the bound of wet_bounds."""
    bounds, held, give = (), target, 0.0
    if wet:
        bounds, bound, give = wet_bounds(wet[0], wet[1], limits, fixed, wet[2])
        sense = wet[1]

        def held(x):
            v, lim = target(x), bound(x)
            return v if lim is None else (max(v, lim) if sense > 0 else min(v, lim))
    try:
        pl = fit_line(target, lo, hi, limits, kinds, fixed=fixed, anchors=anchors, bounds=bounds)
    except F.FitCheckError as e:
        raise F.FitCheckError(f"{what}: {e}") from None
    F.check_continuity(pl, 1e-6, what)
    for x, v in anchors:
        F.check_anchor(pl, x, v, 1e-6, what)
    # the held target steps where the given band's excess stops giving way
    F.check_max_deviation(pl, held, lo, hi, 40.0 + give, what)
    if bounds:
        F.check_all(bounds, lambda x, sense, v: sense * (pl(x) - v) >= -1e-4,
                    f"{what}: takes out no less than on a wet runway")
    return pl


# ---------------------------------------------------------------------------------------------------
# Maps


def inverse(f, lo=-5000.0, hi=40000.0):
    return lambda y: brentq(lambda x: f(x) - y, lo, hi, xtol=1e-10, rtol=1e-14)


def reduction_from_actual(actual, limits, kinds, fixed, what):
    # Band b of the reduction maps onto band b of the actual map (its limits are the images of the
    # reduction's), so each band is the inverse of its own actual piece, steps between pieces kept.
    pieces = [F.PieceList.whole(p.poly) for p in actual.pieces]
    inverses = [inverse(p) for p in pieces]
    pl = fit_line(None, 2000.0, 17000.0, limits, kinds, fixed=fixed, no_join=tuple(range(len(limits))),
                  band_target=lambda b, x: inverses[b](x))
    for lim, step in F.steps_at_limits(pl):
        check(abs(step) <= 3.0, f"{what}: step {step} at {lim}")
    return pl


def roundtrip(red, act, what, tol):
    worst = max(abs(act(red(x)) - x) for x in np.linspace(2000.0, 17000.0, 601).tolist())
    check(worst <= tol, f"{what}: round trip {worst} ft")
    return worst


def anti_ice_pair(red_limits, red_kinds, act_limits, act_kinds, red_fixed, act_fixed, anchors, what):
    pts = sorted(set(zip(red_limits, act_limits)) | set(anchors))
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    n = len(red_limits) + 1
    lo_poly = red_fixed.get(0)
    hi_poly = red_fixed.get(n - 1)
    if lo_poly is not None:
        xs, ys = [2000.0] + xs, [lo_poly(2000.0)] + ys
    else:
        xs, ys = [2000.0] + xs, [ys[0] - (ys[1] - ys[0]) / (xs[1] - xs[0]) * (xs[0] - 2000.0)] + ys
    if hi_poly is not None:
        xs, ys = xs + [17000.0], ys + [hi_poly(17000.0)]
    else:
        xs, ys = xs + [17000.0], ys + [ys[-1] + (ys[-1] - ys[-2]) / (xs[-1] - xs[-2]) * (17000.0 - xs[-1])]
    shape = PchipInterpolator(xs, ys)
    target = lambda x: float(shape(x))
    red_anchors = [(x, y) for x, y in zip(red_limits, act_limits)] + list(anchors)
    # each band carries its images: a point on a limit belongs to the band above, so pin the band
    # below at its upper limit by an equal value at the join
    red_anchors = [(x, y) for x, y in red_anchors
                   if not any(b in red_fixed for b in (_band(red_limits, x), _band(red_limits, x) - 1))]
    red = fit_line(target, 2000.0, 17000.0, red_limits, red_kinds, fixed=red_fixed, anchors=red_anchors)
    for x, y in zip(red_limits, act_limits):
        F.check_anchor(red, x, y, 0.01, what + " image")
    for x, y in anchors:
        F.check_anchor(red, x, y, 1e-6, what + " anchor")
    F.check_continuity(red, 1e-6, what)
    inv = inverse(red)
    act_anchors = [(y, x) for x, y in zip(red_limits, act_limits)
                   if not any(b in act_fixed for b in (_band(act_limits, y), _band(act_limits, y) - 1))]
    act = fit_line(inv, 1500.0, 17000.0, act_limits, act_kinds, fixed=act_fixed, anchors=act_anchors)
    F.check_continuity(act, 0.01, what + " actual")
    roundtrip(red, act, what, 5.0)
    return red, act


def _band(limits, x):
    for i, l in enumerate(limits):
        if x < l:
            return i
    return len(limits)


# ---------------------------------------------------------------------------------------------------


def generate():
    out = []

    # ---- depth lines ----
    asd_first = [pl.pieces[0].poly for pl in given("kASDDepthFirstBands")]
    agd_first = [pl.pieces[0].poly for pl in given("kAGDDepthFirstBands")]
    asd_full = {0: given("kASDDepthLine0"), 12: given("kASDDepthLine12")}
    agd_full = {0: given("kAGDDepthLine0"), 13: given("kAGDDepthLine13")}
    asd_extra = {1: {5: whole("kASDDepthLine1Last")}, 2: {5: whole("kASDDepthLine2Flat")},
                 4: {7: whole("kASDDepthLine4Last")}}
    asd = depth_family(ASD_GRID, ASD_LIMITS, ASD_KINDS, asd_first, asd_full, asd_extra, ASD_ANCHORS,
                       flat_lines={4}, join_tol=0.001, spacing=628.0, what="accelerate-stop depth")
    agd = depth_family(AGD_GRID, AGD_LIMITS, AGD_KINDS, agd_first, agd_full, {}, AGD_ANCHORS,
                       flat_lines=set(), join_tol=1.0, spacing=13.0, what="accelerate-go depth")

    out.append(F.cpp_table_decl(
        "kASDDepthLines", [asd[k] for k in sorted(asd)], [f"line {k:2d}, {ASD_GRID[k]:5d} ft" for k in sorted(asd)],
        comment="Accelerate-stop depth lines 1 to 11: reference distance (ft) against the depth D (mm)."))
    out.append(F.cpp_table_decl(
        "kAGDDepthLines", [agd[k] for k in sorted(agd)], [f"line {k:2d}, {AGD_GRID[k]:5d} ft" for k in sorted(agd)],
        comment="Accelerate-go depth lines 1 to 12: reference distance (ft) against the depth D (mm)."))

    # ---- ice and compacted snow (accelerate-stop only) ----
    ice_act = given("kASDIceActual")
    snow_act = given("kASDCompactedSnowActual")
    ice = reduction_from_actual(ice_act, [4000, 6000, 8000, 10000, 12000, 14000, 15000], "LQLLLQLL",
                                {0: whole("kASDIceBelow4000"), 7: whole("kASDIceFrom15000")}, "ice")
    snow = reduction_from_actual(snow_act, [3000, 5000, 7000, 9000, 11000, 12000], "LLQQQLL",
                                 {0: whole("kASDCompactedSnowBelow3000"), 4: whole("kASDCompactedSnow9000To11000"),
                                  6: whole("kASDCompactedSnowFrom12000")}, "compacted snow")
    roundtrip(ice, ice_act, "ice", 21.0)
    roundtrip(snow, snow_act, "compacted snow", 21.0)

    # ---- anti-ice maps, reduction and actual as pairs ----
    asd_cw_act_first = whole("kASDCowlWingActualBelow3752")
    asd_cw_red_first = F.Lin(F.round_sig(1.0 / asd_cw_act_first.c[1]),
                             F.round_sig(-asd_cw_act_first.c[0] / asd_cw_act_first.c[1]))
    asd_cowl, asd_cowl_act = anti_ice_pair(
        [4000, 6000, 8000, 10000, 12000, 14000, 15000], "LQQLQQLL",
        [3944.948, 5918.467, 7891.986, 9857.143, 11830.66, 13779.09, 14749.13], "LQQLQQLL",
        {0: whole("kASDCowlBelow4000")}, {}, [], "accelerate-stop Cowl")
    asd_cw, asd_cw_act = anti_ice_pair(
        [4000, 6000, 8000, 10000, 12000, 14000], "LLLQQQL",
        [3752.613, 5650.871, 7565.854, 9439.024, 11295.47, 13202.09], "LLLQQQL",
        {0: asd_cw_red_first, 6: whole("kASDCowlWingFrom14000")}, {0: asd_cw_act_first}, [],
        "accelerate-stop Cowl+Wing")
    agd_cowl, agd_cowl_act = anti_ice_pair(
        [4000, 6000, 8000, 10000, 12000, 14000, 15000], "LQQQQLLL",
        [3829.609, 5790.503, 7734.637, 9695.53, 11639.67, 13592.18, 14564.25], "LQQQQLLL",
        {0: whole("kAGDCowlBelow4000")}, {}, [(9000.0, 8723.464)], "accelerate-go Cowl")
    agd_cw, agd_cw_act = anti_ice_pair(
        [4000, 6000, 8000, 10000, 12000, 14000, 15000], "LLQLLQLL",
        [3695.531, 5497.207, 7198.324, 8891.062, 10508.38, 12033.52, 12762.57], "LLQLLQLL",
        {7: whole("kAGDCowlWingFrom15000")}, {}, [], "accelerate-go Cowl+Wing")

    # ---- wind and slope factors ----
    # The accelerate-stop downhill factor at 9000 ft that carries 9000 ft down a 1 % slope onto
    # 10866.8572 ft of compacted snow.
    snow_target = 10866.8572
    x_on_snow = brentq(lambda x: snow(x) - snow_target, 7000.0, 9000.0 - 1e-9, xtol=1e-12, rtol=1e-15)
    downhill_9000 = F.round_sig(9000.0 - x_on_snow, 12)

    asd_lim = [4000, 6000, 8000, 10000, 12000, 14000, 15000]
    asd_dh = factor(hermite_bridge(4000, whole("kASDDownhillBelow4000"), 15000, whole("kASDDownhillFrom15000"),
                                   mid=(9000.0, downhill_9000)),
                    asd_lim, "LQQQQQLL", {0: whole("kASDDownhillBelow4000"), 7: whole("kASDDownhillFrom15000")},
                    anchors=[(9000.0, downhill_9000)], what="accelerate-stop downhill",
                    wet=(wet_factor("ASD", "Downhill"), +1, ASD_REACH))
    asd_uh = factor(hermite_bridge(4000, whole("kASDUphillBelow4000"), 15000, whole("kASDUphillFrom15000")),
                    asd_lim, "LQQQQQLL", {0: whole("kASDUphillBelow4000"), 7: whole("kASDUphillFrom15000")},
                    what="accelerate-stop uphill", wet=(wet_factor("ASD", "Uphill"), -1, ASD_REACH))
    asd_tw = factor(power_continuation(whole("kASDTailwindBelow4000"), 4000.0, True),
                    asd_lim, "LQQQQLLL", {0: whole("kASDTailwindBelow4000")}, what="accelerate-stop tailwind",
                    wet=(wet_factor("ASD", "Tailwind"), +1, ASD_REACH))
    asd_hw = factor(power_continuation(whole("kASDHeadwindBelow3000"), 3000.0, True),
                    [3000, 5000, 7000, 9000, 11000, 12000], "LQQQQLL", {0: whole("kASDHeadwindBelow3000")},
                    what="accelerate-stop headwind", wet=(wet_factor("ASD", "Headwind"), -1, ASD_REACH))
    agd_dh = factor(hermite_bridge(3000, whole("kAGDDownhillBelow3000"), 11000, whole("kAGDDownhillFrom11000")),
                    [3000, 5000, 7000, 9000, 11000], "LQQQQL",
                    {0: whole("kAGDDownhillBelow3000"), 5: whole("kAGDDownhillFrom11000")},
                    what="accelerate-go downhill", wet=(wet_factor("AGD", "Downhill"), +1, AGD_REACH))
    agd_uh = factor(power_continuation(whole("kAGDUphillBelow4000"), 4000.0, True),
                    asd_lim, "LQQQQQLL", {0: whole("kAGDUphillBelow4000")}, what="accelerate-go uphill",
                    wet=(wet_factor("AGD", "Uphill"), -1, AGD_REACH))
    agd_tw = factor(power_continuation(whole("kAGDTailwindBelow4000"), 4000.0, True),
                    asd_lim, "LQQQQQLL", {0: whole("kAGDTailwindBelow4000")}, what="accelerate-go tailwind",
                    wet=(wet_factor("AGD", "Tailwind"), +1, AGD_REACH))
    agd_hw = factor(power_continuation(whole("kAGDHeadwindFrom13000"), 13000.0, False),
                    [3000, 5000, 7000, 9000, 11000, 13000], "LQQQQQL", {6: whole("kAGDHeadwindFrom13000")},
                    what="accelerate-go headwind", wet=(wet_factor("AGD", "Headwind"), -1, AGD_REACH))

    # Trends: uphill shortens and downhill lengthens the stop; a tailwind or a headwind factor is
    # positive; on the accelerate-go side downhill and uphill factors are negative.
    xs = np.linspace(3000.0, 16000.0, 131).tolist()
    F.check_all([(x,) for x in xs], lambda x: asd_dh(x) > 0 and asd_uh(x) < 0 and asd_tw(x) > 0 and asd_hw(x) > 0,
                "accelerate-stop factor signs")
    F.check_all([(x,) for x in xs], lambda x: agd_dh(x) < 0 and agd_uh(x) < 0 and agd_tw(x) > 0 and agd_hw(x) > 0,
                "accelerate-go factor signs")
    for f, name in [(asd_cowl, "ASD Cowl"), (asd_cw, "ASD Cowl+Wing"), (agd_cowl, "AGD Cowl"), (agd_cw, "AGD Cowl+Wing"),
                    (ice, "ice"), (snow, "compacted snow")]:
        F.check_monotone(f, xs, +1, name)

    tables = [
        ("kASDDownhill", asd_dh, "Accelerate-stop downhill factor (ft per %) against the running distance (ft)."),
        ("kASDUphill", asd_uh, "Accelerate-stop uphill factor (ft per %)."),
        ("kASDTailwind", asd_tw, "Accelerate-stop tailwind factor (ft per kt)."),
        ("kASDHeadwind", asd_hw, "Accelerate-stop headwind factor (ft per kt)."),
        ("kAGDDownhill", agd_dh, "Accelerate-go downhill factor (ft per %)."),
        ("kAGDUphill", agd_uh, "Accelerate-go uphill factor (ft per %)."),
        ("kAGDTailwind", agd_tw, "Accelerate-go tailwind factor (ft per kt)."),
        ("kAGDHeadwind", agd_hw, "Accelerate-go headwind factor (ft per kt)."),
        ("kASDCowl", asd_cowl, "Accelerate-stop reduction, anti-ice Cowl: new running distance (ft)."),
        ("kASDCowlWing", asd_cw, "Accelerate-stop reduction, anti-ice Cowl+Wing."),
        ("kASDCompactedSnow", snow, "Accelerate-stop reduction, compacted snow."),
        ("kASDIce", ice, "Accelerate-stop reduction, ice."),
        ("kAGDCowl", agd_cowl, "Accelerate-go reduction, anti-ice Cowl."),
        ("kAGDCowlWing", agd_cw, "Accelerate-go reduction, anti-ice Cowl+Wing."),
        ("kASDCowlActual", asd_cowl_act, "Actual accelerate-stop distance, anti-ice Cowl: new x from x (ft)."),
        ("kASDCowlWingActual", asd_cw_act, "Actual accelerate-stop distance, anti-ice Cowl+Wing."),
        ("kAGDCowlActual", agd_cowl_act, "Actual accelerate-go distance, anti-ice Cowl."),
        ("kAGDCowlWingActual", agd_cw_act, "Actual accelerate-go distance, anti-ice Cowl+Wing."),
    ]
    for name, pl, comment in tables:
        out.append(F.cpp_list_decl(name, pl, comment))

    how = [
        "Contaminated-runway distance charts: the bands the flight manual's fits leave open, made by",
        "tools/fitgen/recipes/contaminated_runway.py from the given rows of contaminated_given.h, which",
        "every list here carries unchanged. Depth lines: given first and constant bands kept; beyond them",
        "a monotone curve through the values the given lines and the examples fix at 2.5, 5, 7.5 and",
        "10 mm (elsewhere the shortfall interpolated across the grid), never rising with depth where no",
        "given value makes it rise; fitted into the chart's bands with equal values at every limit.",
        "Factors: a cubic bridge between given end bands, or a given band continued with its own relative",
        "growth, held to take out no less than the flaps-20 wet factors (next to a given band that takes out",
        "less, no less than it). Ice and compacted snow: fits of the inverse of the given actual maps.",
        "Anti-ice maps: the reduction through the images at its limits, the actual map the fit of its inverse.",
    ]
    text = F.supplied_file(how, "contaminated_supplied", "\n".join(out))
    return {OUT: text}
