"""Landing brake-energy and tire-speed limit charts: the lines at 2000 to 14000 ft.

The chart gives the fits of the lines at 0 and 15000 ft, the band structure of every line (the
edges and the kind, linear or quadratic, of each piece) and each line's values at -40, 0, 20, 40
and 50 deg C in whole pounds. Recipe, per line:
- Pieces: exactly the bands and kinds of the chart's structure; a value on an edge takes the piece
  above.
- Equalities: the pieces take the same value on both sides of every edge.
- Objective, in order of weight: the five tabled values (a heavy weight, so a line passes exactly
  through them wherever its pieces leave the freedom; a linear piece holding three of them is the
  least-squares line through them); then the jumps of the slope at the edges, so the line is as
  smooth as its structure allows; then a small pull of every piece's curvature towards none.
- Checks: every tabled value within 0.5 lb (it rounds to the table), joins within 0.01 lb (the
  chart allows 2), every line falling as the temperature rises and each line above the line of the
  next altitude, lines 0 and 15000 ft included, over -50 to 65 deg C.
"""

import re

import numpy as np

import fitlib as F

SOURCE = "landing/landing_weight_limit_tables.h"
OUTPUT = "landing/landing_weight_limit_supplied.h"
ALTITUDES = [0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000]
SCALE = 50.0  # deg C: the fit works in t / SCALE
POINT_WEIGHT = 1e4
CURVATURE_WEIGHT = 1e-3
CHECK_T = np.arange(-50.0, 65.0 + 1e-9, 0.25).tolist()


def read_tables():
    text = (F.REPO / SOURCE).read_text(encoding="utf-8")
    block = text[text.index("kLineBands[10]"):]
    block = block[:block.index("};")]
    bands = re.findall(r'\{"([^"]+)",\s*"([^"]+)"\}', block)
    temps = [float(v) for v in re.search(r"kLineValueTempsDegC = \{([^}]*)\}", text).group(1).split(",")]

    def values(name):
        b = text[text.index(name):]
        b = b[b.index("{") + 1:b.index("};")]
        b = re.sub(r"/\*.*?\*/", " ", b)
        return [[float(v) for v in row.split(",")] for row in re.findall(r"\{([^{}]*)\}", b)]

    return bands, temps, values("kBrakeEnergyLineValuesLb"), values("kTireSpeedLineValuesLb")


def parse_structure(text):
    """'L -2.7797 Q 24.0678 L' -> degrees [1, 2, 1], edges [-2.7797, 24.0678]."""
    tokens = text.split()
    kinds, edges = tokens[0::2], [float(e) for e in tokens[1::2]]
    return [{"L": 1, "Q": 2}[k] for k in kinds], edges


def fit_line(degrees, edges, temps, values):
    n = len(degrees)
    offsets = np.cumsum([0] + [d + 1 for d in degrees])
    unknowns = int(offsets[-1])
    probe = F.PieceList([F.Piece(e, F.Const(0.0)) for e in edges] + [F.Piece(F.ELSE, F.Const(0.0))])

    def value_row(band, t):
        r = np.zeros(unknowns)
        u = t / SCALE
        for k in range(degrees[band] + 1):
            r[offsets[band] + k] = u ** k
        return r

    def slope_row(band, t):
        r = np.zeros(unknowns)
        u = t / SCALE
        for k in range(1, degrees[band] + 1):
            r[offsets[band] + k] = k * u ** (k - 1)
        return r

    # Continuity at the edges: the exact equalities, solved in their null space.
    C = np.array([value_row(i, e) - value_row(i + 1, e) for i, e in enumerate(edges)]).reshape(-1, unknowns)
    if len(C):
        _, sv, vt = np.linalg.svd(C)
        rank = int(np.sum(sv > sv[0] * 1e-12))
        N = vt[rank:].T
    else:
        N = np.eye(unknowns)

    rows, rhs = [], []
    for t, v in zip(temps, values):
        rows.append(POINT_WEIGHT * value_row(probe.index(t), t))
        rhs.append(POINT_WEIGHT * v)
    for i, e in enumerate(edges):
        rows.append(slope_row(i, e) - slope_row(i + 1, e))
        rhs.append(0.0)
    for band in range(n):
        if degrees[band] == 2:
            r = np.zeros(unknowns)
            r[offsets[band] + 2] = CURVATURE_WEIGHT
            rows.append(r)
            rhs.append(0.0)
    A, y = np.array(rows), np.array(rhs)
    z = np.linalg.lstsq(A @ N, y, rcond=None)[0]
    p = N @ z

    pieces = []
    for band in range(n):
        c = [F.round_sig(float(p[offsets[band] + k]) / SCALE ** k, 12) for k in range(degrees[band] + 1)]
        poly = F.Lin(c[1], c[0]) if degrees[band] == 1 else F.Quad(c[2], c[1], c[0])
        pieces.append(F.Piece(edges[band] if band < n - 1 else F.ELSE, poly))
    return F.PieceList(pieces)


def check_line(pl, degrees, edges, temps, values, what):
    worst = 0.0
    for t, v in zip(temps, values):
        F.check_anchor(pl, t, v, 0.5, what)
        worst = max(worst, abs(pl(t) - v))
    F.check_continuity(pl, 0.01, what)
    if pl.limits != edges or [p.poly.degree for p in pl.pieces] != degrees:
        raise F.FitCheckError(f"{what}: pieces differ from the chart's band structure")
    F.check_monotone(pl, CHECK_T, -1, what)
    return worst


def generate():
    bands, temps, be_values, ts_values = read_tables()
    if len(bands) != 10 or len(be_values) != 10 or len(ts_values) != 10:
        raise F.FitCheckError(f"{SOURCE}: expected ten lines of each chart")
    given = {
        "brake energy": (F.read_piece_lists(SOURCE, "kBrakeEnergyLine0"), F.read_piece_lists(SOURCE, "kBrakeEnergyLine9")),
        "tire speed": (F.read_piece_lists(SOURCE, "kTireSpeedLine0"), F.read_piece_lists(SOURCE, "kTireSpeedLine9")),
    }
    body, worst = [], {}
    for chart, column, values, name in [("brake energy", 0, be_values, "kBrakeEnergyLines"),
                                        ("tire speed", 1, ts_values, "kTireSpeedLines")]:
        lines = [given[chart][0]]
        worst[chart] = 0.0
        for k in range(1, 9):
            degrees, edges = parse_structure(bands[k][column])
            what = f"{chart} line {k} ({ALTITUDES[k]} ft)"
            pl = fit_line(degrees, edges, temps, values[k])
            worst[chart] = max(worst[chart], check_line(pl, degrees, edges, temps, values[k], what))
            lines.append(pl)
        lines.append(given[chart][1])
        for k in range(9):
            F.check_all([(t,) for t in CHECK_T], lambda t, k=k: lines[k](t) > lines[k + 1](t),
                        f"{chart}: line {k} above line {k + 1}")
        body.append(F.cpp_table_decl(name, lines[1:9], [f"{a} ft" for a in ALTITUDES[1:9]],
                                     comment=f"{chart.capitalize()}: weight (lb) against t, lines 1 to 8."))
    text = F.supplied_file([
        "Landing brake-energy and tire-speed limit lines at 2000 to 14000 ft. Not the flight manual's own",
        "fits: each line has exactly the pieces and band edges of the chart's structure, takes the same value",
        "on both sides of every edge, passes through the chart's five line values (within "
        f"{max(worst.values()):.2f} lb; a linear",
        "piece holding three of them is their least-squares line), and otherwise keeps the jumps of its slope",
        "at the edges as small as the structure allows. Every line falls as the temperature rises and lies",
        "above the line of the next altitude from -50 to 65 deg C.",
    ], namespace="landing_weight_limit_supplied", body="\n".join(body))
    return {OUTPUT: text}
