"""The number comparison of generate.py --check: what counts as the committed table, what does not."""

import unittest

import generate

TABLE = """// derivation
inline constexpr PieceList kLine = {{4000.0, Quad(3.51913703880645e-05, 0.297904555343225, 456.288963582258)},
                                    {Else, Lin(-0.0912753694921945, 847.950550017206)}};
inline constexpr PieceList kDepth[] = {
    /* line  1, 2000 ft */ {{6.5607, Quad(-9.12117119052262e-07, 1.00073841833938e-05, 7999.999972761)},
                            {Else, Const(2000.0)}},
};
"""


def changed(old, new):
    assert old in TABLE, old
    return TABLE.replace(old, new)


class NumbersDiffer(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("the same text", TABLE, True),
            ("last digits of every kind of number",
             changed("456.288963582258", "456.288963582259").replace("-0.0912753694921945", "-0.0912753694921946"),
             True),
            # 1e-15 more on x^2 moves the line by 1.6e-8 ft at the table's 4000 ft, of some 2200 ft
            ("a coefficient's term moved far below a printed digit",
             changed("3.51913703880645e-05", "3.51913703890645e-05"), True),
            # the depth table is read up to 6.6 mm: 1e-11 on x^2 is 4e-10 ft there, but a thousandth
            # of a foot on its constant is more than 1e-7 of its 8000 ft
            ("a near-zero coefficient of a table read at small inputs",
             changed("-9.12117119052262e-07", "-9.12126177563446e-07"), True),
            ("a constant moved by a thousandth of a foot", changed("7999.999972761", "7999.998972761"), False),
            ("a slope moved by a millionth of itself", changed("0.297904555343225", "0.297904853247780"), False),
            ("a band limit moved", changed("{6.5607,", "{6.5608,"), False),
            ("a sign flipped", changed("Lin(-0.0912753694921945", "Lin(0.0912753694921945"), False),
            ("a polynomial of another degree", changed("Const(2000.0)", "Lin(0.0, 2000.0)"), False),
            ("a row's label", changed("line  1", "line  2"), False),
            ("a piece more", changed("{Else, Const(2000.0)}}", "{7.0, Const(2000.0)}, {Else, Const(2000.0)}}"), False),
        ]
        for what, generated, same in cases:
            with self.subTest(what):
                self.assertEqual(generate._numbers_differ(TABLE, generated) is None, same)


if __name__ == "__main__":
    unittest.main()
