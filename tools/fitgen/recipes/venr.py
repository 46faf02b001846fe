"""En-route climb speed: the lines of 55000 .. 90000 lb between the given 50000-lb and 95000-lb lines.

Recipe:
- Target: linear in weight between the two given lines at the same altitude,
  V(W, x) = V50(x) + (V95(x) - V50(x)) * (W - 50000) / 45000. (On the fully given Vref chart this
  rebuilds the inner lines from the outer ones to within about 1.3 kt; the climb speed follows the
  same weight law.)
- Bands: the number of bands, their kinds (straight or quadratic) and the start of the open last band
  are the chart's; the other limits are spread evenly from 0 ft to the start of the last band.
- Least squares on -2000 .. 52000 ft, the pieces made to meet at every limit.
The 60000-lb line has more pieces than one piece list holds; it is written as a lower and an upper
list split at one of its limits.
"""

import fitlib as F

SOURCE = "core/charts/venr_vref_tables.h"
OUTPUT = "core/charts/venr_supplied.h"

# weight: (kinds from low to high, 1 straight / 2 quadratic; start of the open last band, ft)
LINES = {
    55000: ([1] + [2] * 8 + [1] * 2, 46879.0),
    60000: ([1] + [2] * 6 + [1] + [2] * 4 + [1], 45255.0),
    65000: ([1] + [2] * 8 + [1], 42898.0),
    70000: ([1] + [2] * 4 + [1] + [2] * 3 + [1] * 2, 41847.0),
    75000: ([1] * 2 + [2] * 3 + [1] + [2] * 2 + [1] * 2, 39936.3),
    80000: ([1] + [2] * 3 + [1] * 2 + [2] * 2 + [1], 38408.0),
    85000: ([1] * 2 + [2] * 5 + [1], 37324.84),
    90000: ([1] + [2] * 3 + [1] * 2 + [2] * 2 + [1] * 2, 36910.83),
}
X_RANGE = (-2000.0, 52000.0)
SPLIT_PIECES = 7  # pieces of the lower list of a line longer than a piece list holds


def generate():
    v50 = F.read_piece_lists(SOURCE, "kVenrLine50000")
    v95 = F.read_piece_lists(SOURCE, "kVenrLine95000")
    fitted = {}
    for w, (kinds, last_start) in LINES.items():
        n = len(kinds)
        limits = [round(last_start * i / (n - 1), 1) for i in range(1, n - 1)] + [last_start]
        share = (w - 50000) / 45000

        def target(x, share=share):
            return v50(x) + (v95(x) - v50(x)) * share

        pl = F.fit_bands(target, *X_RANGE, limits, kinds, continuous=True, sig=12)
        F.check_max_deviation(pl, target, 0.0, 45000.0, 0.25, f"Venr {w} lb")
        F.check_continuity(pl, 1e-6, f"Venr {w} lb")
        F.check_monotone(pl, [500.0 * i for i in range(0, 101)], +1, f"Venr {w} lb against altitude")
        fitted[w] = pl

    lines = [v50] + [fitted[w] for w in LINES] + [v95]
    xs = [250.0 * i for i in range(-8, 201)]
    for lighter, heavier in zip(lines, lines[1:]):
        F.check_all([(x,) for x in xs], lambda x: heavier(x) > lighter(x), "Venr lines rise with weight")

    body = []
    for w, pl in fitted.items():
        if len(pl.pieces) <= 12:
            body.append(F.cpp_list_decl(f"kLine{w}", pl, f"{w} lb"))
        else:
            lower = F.PieceList(pl.pieces[:SPLIT_PIECES])
            upper = F.PieceList(pl.pieces[SPLIT_PIECES:])
            split = lower.pieces[-1].limit
            body.append(F.cpp_list_decl(f"kLine{w}Lower", lower,
                                        f"{w} lb below {split:g} ft (the last piece ends there)"))
            body.append(F.cpp_list_decl(f"kLine{w}Upper", upper, f"{w} lb from {split:g} ft"))
    text = F.supplied_file(
        ["En-route climb speed (kt) against the chart pressure altitude (ft), 55000 .. 90000 lb.",
         "Not the flight manual's own fits: each line is linear in weight between the given 50000-lb",
         "and 95000-lb lines, fitted by least squares into the chart's band count, kinds and start of",
         "the open last band, the other limits spread evenly from 0 ft, the pieces meeting at every",
         "limit. A value on a limit takes the piece above."],
        namespace="venr_supplied", body="\n".join(body))
    return {OUTPUT: text}
