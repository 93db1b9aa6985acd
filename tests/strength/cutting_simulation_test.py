#!/usr/bin/env python3
"""The cutting simulation on shapes whose answer is known without it: a tool so large that the gear
is a rack (its tooth space is the tool's tooth), the involute and the tooth thickness of ISO 21771,
the radius of curvature at the root by the rolling of a line or a circle, the undercut limit of a
sharp rack, the tool's positions swept one by one, and the section of method B worked out by hand for
a 20-tooth gear cut by a rack (where method B is exact).

    /usr/bin/python3 -m unittest tests/strength/cutting_simulation_test.py
"""

import math
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cutting_simulation as cs  # noqa: E402

ALPHA = 20 * cs.DEG
M = 4.0


def rack(z=20, x=0.0, rho=0.38, hfP=1.25):
    return cs.Rack(z, M, ALPHA, hfP, rho, x)


def cutter(z=40, z0=25, x0=0.0, rho=0.0, x=0.0, ha0=1.25):
    return cs.Cutter(z, M, ALPHA, z0, x0, ha0, rho, x)


def section_point(tool):
    phi = cs.critical_rotation(tool, 60 if tool.internal else 30)
    return phi, cs.fillet_point(tool, phi)[0]


class RackLimit(unittest.TestCase):
    """With 200000 teeth the gear is a rack and its tooth space the tool's tooth (the section
    approaches it as 1/z: 3e-3 mm off with 20000 teeth): the tooth is
    s_r = m (pi/2 + 2 hfP tan alpha) wide at the root line, a rounding of radius rho touches the
    tangent at tau to the centre line at rho (1/cos alpha - tan alpha - cos tau) inside each side,
    and the fillet's radius is the rounding's."""

    def test_section_of_a_rack_tooth(self):
        s_r = M * (math.pi / 2 + 2 * 1.25 * math.tan(ALPHA))
        for name, make, tau in (("rack", lambda rho: rack(z=200000, rho=rho), 30),
                                ("cutter", lambda rho: cutter(z=200000, z0=100000, rho=rho), 60)):
            for rho in (0.0, 0.1, 0.38):
                with self.subTest(tool=name, rho=rho):
                    tool = make(rho)
                    phi, point = section_point(tool)
                    r = rho * M
                    expected = s_r + 2 * r * (1 / math.cos(ALPHA) - math.tan(ALPHA) - math.cos(tau * cs.DEG))
                    self.assertAlmostEqual(2 * abs(point[0]), expected, delta=5e-4)
                    self.assertAlmostEqual(cs.curvature_radius(tool, phi), r, delta=5e-4)


class Involute(unittest.TestCase):
    """The generated flank is the involute: its half tooth angle at the radius R is
    (pi/2 + 2 x tan alpha)/z + inv alpha - inv alpha_R for an external gear and
    (pi/2 + 2 x tan alpha)/|z| - inv alpha + inv alpha_R for an annulus (ISO 21771)."""

    def test_flank_follows_the_involute_of_the_thickness(self):
        # gear, tool, shift, radii between the form circle and the tip
        tools = (("external", rack(z=20, x=0.0), 0.0, (38.5, 40, 42, 43.5)),
                 ("shifted", rack(z=23, x=0.4, rho=0.2), 0.4, (44, 46, 48)),
                 ("annulus", cutter(z=40, z0=25, x0=0.0, x=0.0), 0.0, (76.5, 80, 83)),
                 ("shifted annulus", cutter(z=60, z0=25, x0=0.3, x=0.25, rho=0.1), 0.25, (116, 118, 120)))
        for name, tool, x, radii in tools:
            rb = M * tool.z / 2 * math.cos(ALPHA)
            sign = -1 if tool.internal else 1
            thickness = (math.pi / 2 + 2 * x * math.tan(ALPHA)) / tool.z
            for R in radii:
                with self.subTest(gear=name, R=R):
                    point, normal = cs.flank_at_radius(tool, R)
                    self.assertAlmostEqual(math.hypot(*point), R, delta=1e-9)
                    half = thickness + sign * (cs.inv(ALPHA) - cs.inv(math.acos(rb / R)))
                    self.assertAlmostEqual(abs(math.atan2(point[0], point[1])), half, delta=1e-9)
                    # The flank's normal is tangent to the base circle.
                    self.assertAlmostEqual(abs(cs.cross(point, normal)), rb, delta=1e-7)


class RootCurvature(unittest.TestCase):
    """At the middle of the space the path of the rounding's centre, at the distance h from the
    pitch point, has the radius h²/(r + h) when a rack line rolls on the pitch circle r, and
    (R - r)(r - d)²/(r² + d (R - r)) when the cutter's pitch circle r rolls inside the annulus's R,
    d being the centre's distance from the cutter's axis; the fillet adds the rounding's radius."""

    def test_radius_at_the_bottom_of_the_space(self):
        for rho in (0.0, 0.25):
            with self.subTest(tool="rack", rho=rho):
                tool = rack(z=20, rho=rho)
                h = tool.rw - tool.centre[1]
                start, _ = cs.fillet_range(tool)
                self.assertAlmostEqual(cs.curvature_radius(tool, start), h * h / (tool.rw + h) + rho * M, delta=1e-6)
            with self.subTest(tool="cutter", rho=rho):
                tool = cutter(z=40, z0=25, rho=rho)
                R, r, d = tool.rw, tool.rw0, math.hypot(*tool.centre)
                start, _ = cs.fillet_range(tool)
                expected = (R - r) * (r - d) ** 2 / (r * r + d * (R - r)) + rho * M
                self.assertAlmostEqual(cs.curvature_radius(tool, start), expected, delta=1e-6)


class Undercut(unittest.TestCase):
    """A sharp rack corner leaves the involute whole down to the base circle while x >= 1.25 -
    (z/2) sin² alpha (0.0802 for z = 20); well below that its path cuts the involute away above the
    base circle."""

    def test_undercut_below_the_limit_shift(self):
        limit = 1.25 - 10 * math.sin(ALPHA) ** 2
        rb = 40 * math.cos(ALPHA)
        self.assertIsNone(cs.undercut_radius(rack(z=20, x=limit + 0.01, rho=0.0)))
        for x in (limit - 0.4, limit - 0.6):
            with self.subTest(x=x):
                radius = cs.undercut_radius(rack(z=20, x=x, rho=0.0))
                self.assertIsNotNone(radius)
                self.assertGreater(radius, rb + 0.01)

    def test_a_flank_end_just_past_T_undercuts(self):
        # The undercut is shallow (about 0.43 mm per square shift unit past the limit on this rack),
        # never below the base circle; a grid too coarse for it must not report a whole involute.
        rb = 40 * math.cos(ALPHA)
        for rho in (0.0, 0.38):
            limit = 1.25 - (1 - math.sin(ALPHA)) * rho - 10 * math.sin(ALPHA) ** 2
            for overshoot in (0.001, 0.01, 0.05, 0.1):
                with self.subTest(rho=rho, overshoot=overshoot):
                    radius = cs.undercut_radius(rack(z=20, x=limit - overshoot, rho=rho))
                    self.assertIsNotNone(radius)
                    self.assertGreaterEqual(radius, rb - 1e-12)
                    self.assertLess(radius, rb + overshoot ** 2)

    def test_a_shallow_undercut_leaves_the_mates_tip_room(self):
        # z 14, x 0.1 lies 0.08 below the limit 0.181: the contact starts at the undercut point, just
        # above the base circle 52.623, not at the point the flank end cuts on the other branch.
        pair = cs.pair_of(cs.EXTERNAL, {"z1": 14, "x1": 0.1})
        db1 = 14 * M * math.cos(ALPHA)
        self.assertFalse(pair.tip_interference[2])
        self.assertGreater(pair.form_diameter[1], db1)
        self.assertLess(pair.form_diameter[1], db1 + 0.02)


class RootFormCircle(unittest.TestCase):
    """The involute ends where the tool's flank ends: for a rack the point of the cutting line of
    action at the depth hfP - x below the pitch line, (z/2) m sin alpha - (hfP - x) m / sin alpha
    from the tangent point T; for the cutter of an annulus (sharp, x0 + x = 0, so that both roll on
    their reference circles) its tip's roll length plus the distance |a0| sin alpha between the
    tangent points."""

    def test_where_the_generated_involute_ends(self):
        for z, x, hfP in ((20, 0.0, 1.0), (20, 0.3, 1.25), (40, -0.5, 1.0)):
            with self.subTest(z=z, x=x, hfP=hfP):
                roll = z / 2 * M * math.sin(ALPHA) - (hfP - x) * M / math.sin(ALPHA)
                expected = math.hypot(z / 2 * M * math.cos(ALPHA), roll)
                self.assertAlmostEqual(cs.involute_start_radius(rack(z=z, x=x, rho=0.0, hfP=hfP)), expected,
                                       delta=1e-9)
        rb0, ra0 = 12.5 * M * math.cos(ALPHA), (12.5 + 1.25) * M
        roll = 7.5 * M * math.sin(ALPHA) + math.sqrt(ra0 ** 2 - rb0 ** 2)
        expected = math.hypot(20 * M * math.cos(ALPHA), roll)
        self.assertAlmostEqual(cs.involute_start_radius(cutter(z=40, z0=25)), expected, delta=1e-9)

    def test_the_internal_default_pair_meshes_from_the_pinion_form_circle(self):
        # The annulus's tip (-152) meets the line of action 2.516 mm beyond T1, the pinion's
        # involute starts 1.986 mm after it: of the tip-to-tip 25.389 mm only 20.887 mesh.
        pair = cs.pair_of(cs.INTERNAL, {})
        pbt = math.pi * M * math.cos(ALPHA)
        self.assertTrue(pair.tip_interference[2])
        self.assertFalse(pair.tip_interference[1])
        self.assertAlmostEqual(pair.epsilon_alfa, 20.8871 / pbt, delta=1e-4)


class SweptTool(unittest.TestCase):
    """The envelope found from the normals through the pitch point is what the tool's positions
    leave: no position cuts into it, the nearest one touches it, and a point a hundredth of a
    millimetre into the space is cut (by less at a sharp corner, whose wedge is nearer)."""

    def test_envelope_is_the_boundary_of_the_cut(self):
        for name, tool in (("rack", rack(z=20, x=-0.5, rho=0.2)), ("sharp cutter", cutter(z=40, rho=0.0)),
                           ("rounded cutter", cutter(z=60, z0=15, x0=-0.5, rho=0.25))):
            start, end = cs.fillet_range(tool)
            for phi in np.linspace(start, end, 4)[1:-1]:
                with self.subTest(tool=name, phi=phi):
                    point, normal, _ = cs.fillet_point(tool, phi)
                    depth, nearest = cs.penetration(tool, point)
                    self.assertLess(depth, 1e-4)
                    self.assertLess(nearest, 1e-3)
                    depth, _ = cs.penetration(tool, point - 0.01 * normal)
                    self.assertGreater(depth, 0.005)
                    self.assertLess(depth, 0.01 + 1e-4)


class MethodBHandCalculation(unittest.TestCase):
    """The default pinion (z 20, x 0, rack 1.25 / 0.38, mn 4) and wheel (z 40) of the external pair:
    sFn, rhoF and hFe worked out by hand from ISO 6336-3 method B (sFn1/mn = 1.945, hFe1/mn = 0.993,
    roF1/mn = 0.573), which describes the fillet a rack leaves exactly."""

    def test_sections_of_the_default_pair(self):
        pair = cs.pair_of(cs.EXTERNAL, {})
        for gear, expected in ((1, (7.778994, 2.291811, 3.971181)), (2, (8.520954, 2.118350, 4.180431))):
            with self.subTest(gear=gear):
                s = pair.section(gear)
                for key, value in zip(("sFn", "rhoF", "hFe"), expected):
                    self.assertAlmostEqual(s[key], value, delta=2e-6, msg=key)
                self.assertEqual(s["cut_away"], 0.0)


class ToolsThatCanNotCut(unittest.TestCase):
    def test_refusals(self):
        cases = (("pointed cutter", lambda: cutter(z=60, z0=15, x0=0.5), "pointed"),
                 ("rounding wider than the cutter's tip", lambda: cutter(z=40, z0=25, rho=0.38), "does not fit"),
                 ("roundings of the rack overlapping", lambda: rack(rho=0.5), "overlap"),
                 ("shift sum beyond the critical one", lambda: cutter(z=60, z0=40, x0=0.5), "critical"))
        for name, make, text in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(cs.GenerationError, text):
                    make()


if __name__ == "__main__":
    unittest.main()
