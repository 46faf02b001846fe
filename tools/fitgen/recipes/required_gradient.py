"""Required second-segment gradient, flaps 20: the distance lines of 10 % to 2 % (slots 1 to 7).

The flaps-20 chart gives its 12 % and 1.6 % lines; the lines between them are the flaps-10 lines of
the same gradient moved by the flaps-20 offset of those two lines, blended by the inverse gradient
(a climb's distance to a height goes with 1 / gradient):

    L20_k(h) = L10_k(h) + (1 - w_k) (L20_12(h) - L10_12(h)) + w_k (L20_1.6(h) - L10_1.6(h)),
    w_k = (1/g_k - 1/12) / (1/1.6 - 1/12),

for the low set (h below 400 ft) and the high set separately. Each line is then fitted into the piece
limits the chart fixes, continuous at them; every low-set line starts with a piece through the origin.
"""

from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import fitlib as F  # noqa: E402
import _limits_cpp_tables as T  # noqa: E402

SOURCE = "core/charts/required_gradient.cpp"
OUT = "core/charts/required_gradient_supplied.h"
GRADS = [12, 10, 8, 6, 5, 4, 3, 2, 1.6]

LOW_LIMITS = {
    1: [139.3548, 336], 2: [99.6129, 226.0645, 299.871], 3: [58.8387, 300.9032], 4: [46.4516, 300.3871],
    5: [32.5161, 251.3548, 355.0968], 6: [20.1, 200.8, 330.8], 7: [6.1935, 188.3871, 299.3548],
}
HIGH_LIMITS = {
    1: [560.1036, 1017.098, 1264.249], 2: [494.8187, 1001.554, 1198.964], 3: [515.0259, 1000, 1206.736],
    4: [501.0363, 1004.663, 1240.933], 5: [502.5907, 898.9637, 1355.958], 6: [501.0363, 1035.751, 1303.109],
    7: [496.373, 1010.881, 1287.565],
}
LOW_RANGE = (0.0, 400.0)
HIGH_RANGE = (400.0, 1600.0)


def blend_weight(g: float) -> float:
    return (1 / g - 1 / 12) / (1 / 1.6 - 1 / 12)


def degrees_for(limits, low: bool):
    # Low set: a straight piece through the origin, curved pieces, a straight last piece. High set:
    # straight pieces with one curved piece after the first limit, like the flaps-10 lines.
    n = len(limits) + 1
    if low:
        return [1] + [2] * (n - 2) + [1]
    return [1, 2] + [1] * (n - 2)


def generate():
    f10_low = T.piece_lists(SOURCE, "kF10Low")
    f10_high = T.piece_lists(SOURCE, "kF10High")
    f20 = {
        "low": (T.piece_lists(SOURCE, "kF20Low12")[0], T.piece_lists(SOURCE, "kF20Low1p6")[0]),
        "high": (T.piece_lists(SOURCE, "kF20High12")[0], T.piece_lists(SOURCE, "kF20High1p6")[0]),
    }
    body = []
    fitted = {}
    for which, f10, limits_of, (lo, hi) in (("low", f10_low, LOW_LIMITS, LOW_RANGE),
                                            ("high", f10_high, HIGH_LIMITS, HIGH_RANGE)):
        first, last = f20[which]
        lines = []
        for k in range(1, 8):
            w = blend_weight(GRADS[k])

            def target(h, k=k, w=w, f10=f10, first=first, last=last):
                return f10[k](h) + (1 - w) * (first(h) - f10[0](h)) + w * (last(h) - f10[8](h))

            limits = limits_of[k]
            anchors = [(0.0, 0.0)] if which == "low" else []
            pl = F.fit_bands(target, lo, hi, limits, degrees_for(limits, which == "low"),
                             anchors=anchors, continuous=True)
            start = 25.0 if which == "low" else lo
            # A straight piece through the origin cannot follow the curved flaps-10 lines of the low
            # heights closely; 150 ft is about the largest such gap.
            F.check_max_deviation(pl, target, start, hi, 150.0, f"{which} {GRADS[k]} % line")
            F.check_monotone(pl, [start + i * (hi - start) / 100 for i in range(101)], +1,
                             f"{which} {GRADS[k]} % line")
            lines.append(pl)
        fitted[which] = [first] + lines + [last]
        labels = [f"{g} %" for g in GRADS[1:8]]
        body.append(F.cpp_table_decl(
            f"kF20{'Low' if which == 'low' else 'High'}Slots1to7", lines, labels,
            comment=f"Flaps 20, {'obstacles below 400 ft' if which == 'low' else 'obstacles at 400 ft and above'}: "
                    "distance (ft) against the height h (ft), slots 1 to 7."))

    # The lines keep their order (shorter distance for a steeper gradient), and the supplied ones lie
    # beyond flaps 10 up to 1500 ft within the steps of the given lines (the given 12 % line itself falls
    # short of flaps 10 above about 1450 ft).
    def ordered(h):
        lines = fitted["low" if h < 400 else "high"]
        values = [pl(h) for pl in lines]
        return all(a < b for a, b in zip(values, values[1:]))

    F.check_all([(25.0 + 5 * i,) for i in range(316)], ordered, "flaps-20 lines in gradient order")

    def beyond_flaps10(h):
        lines, ref = (fitted["low"], f10_low) if h < 400 else (fitted["high"], f10_high)
        return all(lines[k](h) >= ref[k](h) - 25.0 for k in range(1, 8))

    F.check_all([(25.0 + 5 * i,) for i in range(296)], beyond_flaps10, "flaps-20 lines beyond flaps 10")

    how = [
        "Required second-segment gradient, flaps 20: the distance lines of 10 % to 2 %.",
        "Supplied lines, derived by tools/fitgen/recipes/required_gradient.py from the flaps-10 lines of the",
        "same gradient, moved by the flaps-20 offsets of the given 12 % and 1.6 % lines blended by inverse",
        "gradient; fitted by least squares into the piece limits of the chart, continuous at them, every",
        "low-set line starting with a piece through the origin.",
    ]
    return {OUT: F.supplied_file(how, "required_gradient_supplied", "\n".join(body))}
