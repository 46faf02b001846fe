"""Tests of the database converter: the magnetic model against the model's published test values,
and the text forms of the airport fields."""

import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import convert  # noqa: E402
import wmm  # noqa: E402

# Published test values of WMM2025 at the model epoch: year, geodetic latitude and longitude (deg),
# height above the ellipsoid (km), then X, Y, Z (nT), declination and inclination (deg). The first
# row is the worked point the magvar package documents (README: 80 N 0 E at sea level), the second
# a row of the model's test-value file (43 N 93 E at 65 km), the third the package's equator point
# (declination only).
TEST_VALUES = [
    (2025.0, 80, 0, 0, 6521.6, 145.9, 54791.5, 1.28, 83.21),
    (2025.0, 43, 93, 65, 24299.85, 210.52, 50037.92, 0.50, 64.10),
    (2025.0, 0, 120, 0, None, None, None, -0.16, None),
]


class MagneticModel(unittest.TestCase):
    def test_reproduces_the_published_values(self):
        coefficients = wmm.load_coefficients()
        for year, lat, lon, height, x, y, z, decl, incl in TEST_VALUES:
            with self.subTest(lat=lat, lon=lon, height=height):
                north, east, down = wmm.field(lat, lon, height, year, coefficients)
                for got, want in ((north, x), (east, y), (down, z)):
                    if want is not None:
                        self.assertAlmostEqual(got, want, delta=0.1)
                self.assertAlmostEqual(math.degrees(math.atan2(east, north)), decl, delta=0.005)
                if incl is not None:
                    self.assertAlmostEqual(math.degrees(math.atan2(down, math.hypot(north, east))), incl, delta=0.005)

    def test_secular_change_moves_the_field_with_the_date(self):
        # Half a decade later the same point has a different declination; the yearly change terms
        # are read, not dropped.
        c = wmm.load_coefficients()
        self.assertNotAlmostEqual(wmm.declination(80, 0, 0, 2025.0, c), wmm.declination(80, 0, 0, 2029.5, c), places=2)


class FieldTexts(unittest.TestCase):
    def test_angles_carry_their_seconds(self):
        cases = [
            ((39.223202, "N", "S"), ("39-13-23.5N", "141203.5N")),
            ((-106.869003, "E", "W"), ("106-52-08.4W", "384728.4W")),
            ((0.0, "N", "S"), ("0-00-00.0N", "0.0N")),
            # 59.96 seconds round up into the next minute, never to "60.0".
            ((10 + 59 / 60 + 59.96 / 3600, "N", "S"), ("11-00-00.0N", "39600.0N")),
        ]
        for (value, pos, neg), want in cases:
            with self.subTest(value=value):
                self.assertEqual(convert.angle_texts(value, pos, neg), want)

    def test_variation_in_whole_degrees(self):
        for decl, want in ((8.42, "8E"), (-12.5, "13W"), (0.4, "0"), (-0.49, "0"), (179.6, "180E")):
            with self.subTest(decl=decl):
                self.assertEqual(convert.variation_text(decl), want)

    def test_text_is_printable_ascii_without_commas(self):
        cases = [("Genève, Cointrin", "Geneve; Cointrin"), ("  A\tB\nC ", "A B C"), (None, ""), ("Zürich", "Zurich")]
        for raw, want in cases:
            with self.subTest(raw=raw):
                self.assertEqual(convert.plain_text(raw), want)

    def test_a_line_is_each_field_and_a_comma_stored(self):
        table = convert.stored_byte_table()
        line = convert.scramble_line(["AB", ""], table)
        self.assertEqual(line, bytes([table[ord(c) - 0x20] for c in "AB,,"]) + b"\r\n")
        self.assertNotIn(ord(","), line[:-2])
        self.assertNotIn(ord('"'), line[:-2])


class UpdateSet(unittest.TestCase):
    def test_the_three_files_stand_under_the_server_names(self):
        import tempfile
        files = {"Dvbhp1.hlp": b"airports", "Dvbhp2.hlp": b"runways", "DBdatumc.txt": b"20260216\r\n"}
        with tempfile.TemporaryDirectory() as tmp:
            folder = convert.write_update_set(files, tmp)
            self.assertEqual(folder, Path(tmp) / "podatci")
            got = {p.name: p.read_bytes() for p in folder.iterdir()}
        self.assertEqual(got, {"Osam87.ini": b"airports", "Sesta87.ini": b"runways", "DBdatumi.txt": b"20260216\r\n"})


if __name__ == "__main__":
    unittest.main()
