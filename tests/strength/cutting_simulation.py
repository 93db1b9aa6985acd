#!/usr/bin/env python3
"""Gear cutting simulated from the kinematics of generation, for the tests of the tooth root: the
critical section of a generated tooth, computed from the tooth form the tool actually leaves. It
shares no code and no formula of the tooth form factor with gearcap.

    /usr/bin/python3 tests/strength/cutting_simulation.py            print the table of cases
    /usr/bin/python3 tests/strength/cutting_simulation.py --write F  write it to the file F
    /usr/bin/python3 tests/strength/cutting_simulation.py --check F  exit 1 unless F holds it

The tooth space of an external gear is cut by its basic rack, that of an internal wheel by its
pinion-type cutter (involute teeth, tip circle, tip corners rounded by the radius rho, 0 for a sharp
corner), both rolling on the gear's pitch circle. A helical gear is cut as its virtual spur gear
(zn = z / (cos² betab cos beta) in the normal section, the cutter likewise with zn0).

The generated flank is the envelope of the tool's positions. A point of the tool touches it where
its normal passes through the pitch point P, the instantaneous centre of the relative motion. The
tip rounding touches with its point C + rho * unit(C - P), C being its centre: the fillet is the
path of C offset by rho, and for rho = 0 the path of the corner itself. The section then follows
the tooth form alone:
  - critical point: where the tangent to the fillet makes 30° (external) or 60° (internal) with
    the tooth's centre line; sFn is the chord between the two such points, rhoF the radius of
    curvature of the fillet there (from the intersection of neighbouring normals);
  - hFe: from that chord to where the normal of the generated flank at the load point of
    ISO 6336-3 method B (the outer point of single tooth contact of the virtual gear, on the
    diameter den) meets the centre line.
Whether the critical point is left by every other position of the tool is checked by sweeping the
tool's whole tooth outline through the cut.

Lengths in mm, angles in radians unless named in degrees.
"""

import math
import sys

import numpy as np

DEG = math.pi / 180


class GenerationError(ValueError):
    """The tool can not cut the gear as given (a tip rounding that does not fit, a pointed tool)."""


def inv(a):
    return math.tan(a) - a


def inverse_involute(target):
    """The angle in (0, pi/2) whose involute is `target`; none for target <= 0, where the shift
    sum is beyond the critical one."""
    if target <= 0:
        raise GenerationError("the sum of the shift coefficients is beyond the critical one")
    low, high = 0.0, 1.5
    for _ in range(200):
        middle = (low + high) / 2
        if inv(middle) < target:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def rotation(angle):
    c, s = math.cos(angle), math.sin(angle)
    return np.array([[c, -s], [s, c]])


def unit(v):
    return v / np.hypot(v[0], v[1])


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


# ---------------------------------------------------------------------------------------------
# The tools. Each is placed in the fixed frame of the cut: the gear's centre at the origin, the
# pitch point P = (0, rw) and, at the gear's rotation phi = 0, the tool's tooth centred on the
# y axis in the space it cuts. Each knows its pose for the gear's rotation phi and the right side
# (x > 0) of its tooth: the centre and radius of the tip rounding, the fan of its normals, and
# its flank as points with outward normals.
# ---------------------------------------------------------------------------------------------


class Rack:
    """The basic rack cutting an external gear of z teeth with the profile shift x: datum line at
    r + x m, tooth thickness pi m / 2 there, addendum hfP m (the gear's dedendum), flank angle
    alpha, tip corners rounded by rho m. Its tooth points to the gear's centre."""

    def __init__(self, z, m, alpha, hfP, rho, x):
        self.m, self.alpha, self.z = m, alpha, z
        self.rw = m * z / 2
        self.internal = False
        self.datum = self.rw + x * m
        tip = self.datum - hfP * m
        r = rho * m
        self.rho = r
        centre_y = tip + r
        centre_x = math.pi * m / 4 + (centre_y - r * math.sin(alpha) - self.datum) * math.tan(alpha) - r * math.cos(
            alpha)
        if centre_x <= 0:
            raise GenerationError("the tip roundings of the rack overlap")
        self.centre = np.array([centre_x, centre_y])
        self.tip_y = tip
        # +1 when the rounding's centre lies beyond the pitch line, where the rounding touches on
        # the far side of its centre from P; -1 on the near side.
        self.centre_side = 1 if centre_y < self.rw else -1

    def pose(self, phi):
        """Rotation of the tool and its translation in the fixed frame."""
        return 0.0, np.array([-self.rw * phi, 0.0])

    def fan(self):
        """Normals of the rounding, as angles from the tip's (first) to the flank's (last)."""
        return -math.pi / 2, -self.alpha

    def contact_rotation(self, p, n):
        """The gear's rotation at which the tool's point p with the normal n cuts: where the normal
        passes through P, (p_x - rw phi) n_y - (p_y - rw) n_x = 0."""
        return (p[0] - (p[1] - self.rw) * n[0] / n[1]) / self.rw

    def flank_point(self, t):
        """Point and outward normal of the right flank at the height t above the datum line."""
        p = np.array([math.pi * self.m / 4 + t * math.tan(self.alpha), self.datum + t])
        return p, np.array([math.cos(self.alpha), -math.sin(self.alpha)])

    def flank_range(self):
        """Heights of the flank from where the rounding meets it to well beyond the gear's tip."""
        foot = self.centre[1] - self.rho * math.sin(self.alpha) - self.datum
        return foot, foot + 4 * self.m

    def outline(self, count=600):
        """The whole tooth as a closed polygon: flanks, roundings and tip, closed far above."""
        return _mirrored(self._right_side(count))

    def _right_side(self, count):
        a0, a1 = self.fan()
        arc = [self.centre + self.rho * np.array([math.cos(t), math.sin(t)]) for t in np.linspace(a0, a1, count)]
        low, high = self.flank_range()
        flank = [self.flank_point(t)[0] for t in np.linspace(low, high + 4 * self.m, count)[1:]]
        return np.array([[0.0, self.tip_y]] + arc + flank)


class Cutter:
    """The pinion-type cutter of z0 teeth and profile shift x0 cutting an annulus of |z| teeth and
    profile shift x: involute teeth of the base radius rb0, tooth thickness m (pi/2 + 2 x0 tan
    alpha) on the reference circle, tip radius m (z0/2 + x0 + ha0), tip corners rounded by rho m.
    It turns about (0, a) inside the annulus, both rolling on their working pitch circles; its tooth
    points away from its centre."""

    def __init__(self, z, m, alpha, z0, x0, ha0, rho, x):
        z = abs(z)
        self.m, self.alpha, self.z = m, alpha, z
        self.internal = True
        alpha_w = inverse_involute(2 * math.tan(alpha) * (x0 + x) / (z0 - z) + inv(alpha))
        self.rw = m * z / 2 * math.cos(alpha) / math.cos(alpha_w)
        self.rw0 = m * z0 / 2 * math.cos(alpha) / math.cos(alpha_w)
        self.a = self.rw - self.rw0
        self.rb0 = m * z0 / 2 * math.cos(alpha)
        self.ra0 = m * (z0 / 2 + x0 + ha0)
        self.half_angle_ref = (math.pi / 2 + 2 * x0 * math.tan(alpha)) / z0 + inv(alpha)
        r = rho * m
        self.rho = r
        radius = self.ra0 - r
        if radius <= self.rb0:
            raise GenerationError("the tip rounding of the cutter reaches below its base circle")
        if self._half_angle(self.ra0) <= 0:
            raise GenerationError("the cutter's teeth are pointed")
        # The centres of roundings touching the flank lie on the involute turned by rho / rb0.
        angle = self._half_angle(radius) - r / self.rb0
        if angle <= 0:
            raise GenerationError("the tip rounding does not fit the cutter's tooth")
        self.centre = radius * np.array([math.sin(angle), math.cos(angle)])
        self.centre_angle = angle
        self.centre_side = 1 if radius > self.rw0 else -1
        self.centre_pressure_angle = math.acos(self.rb0 / radius)
        self.tip_angle = self._half_angle(self.ra0)

    def _half_angle(self, radius):
        return self.half_angle_ref - inv(math.acos(self.rb0 / radius))

    def pose(self, phi):
        turn = phi * self.rw / self.rw0
        return turn, np.array([0.0, self.a])

    def fan(self):
        # From the radial direction at C, clockwise by 90° less the pressure angle at C.
        radial = math.pi / 2 - self.centre_angle
        return radial, radial - (math.pi / 2 - self.centre_pressure_angle)

    def contact_rotation(self, p, n):
        """The gear's rotation at which the cutter's point p with the normal n cuts. The normal
        passes through P when rw0 cos(theta_n + turn) + cross(p, n) = 0 (the cutter's centre lies
        rw0 below P). Of the two tangents from P to the base circle the right flank cuts along the
        one rising to the right, so its normal points up there."""
        c = -cross(p, n) / self.rw0
        if abs(c) > 1:
            raise GenerationError("a flank point of the cutter never touches the annulus")
        theta = math.atan2(n[1], n[0])
        turn = next(_wrap(s * math.acos(c) - theta) for s in (1, -1) if math.sin(s * math.acos(c)) > 0)
        return turn * self.rw0 / self.rw

    def flank_point(self, radius):
        """Point and outward normal of the right flank at `radius` from the cutter's centre."""
        psi = self._half_angle(radius)
        pressure = math.acos(self.rb0 / radius)
        radial = np.array([math.sin(psi), math.cos(psi)])
        clockwise = np.array([math.cos(psi), -math.sin(psi)])
        return radius * radial, math.sin(pressure) * radial + math.cos(pressure) * clockwise

    def flank_range(self):
        foot = np.hypot(*(self.centre + self.rho * self._fan_normal(1)))
        return self.rb0 * 1.0000001, foot

    def _fan_normal(self, share):
        a0, a1 = self.fan()
        t = a0 + share * (a1 - a0)
        return np.array([math.cos(t), math.sin(t)])

    def outline(self, count=600):
        """The whole tooth as a closed polygon: tip, roundings, flanks, closed inside the body."""
        return _mirrored(self._right_side(count))

    def _right_side(self, count):
        a0, a1 = self.fan()
        tip = [self.ra0 * np.array([math.sin(t), math.cos(t)]) for t in np.linspace(0, self.centre_angle, 50)]
        arc = [self.centre + self.rho * np.array([math.cos(t), math.sin(t)]) for t in np.linspace(a0, a1, count)]
        low, high = self.flank_range()
        flank = [self.flank_point(r)[0] for r in np.linspace(high, low, count)[1:]]
        # Below the base circle the tooth goes on radially down to the cutter's body.
        inner = [self.flank_point(low)[0] * s for s in np.linspace(1, 0.5, 20)[1:]]
        return np.array(tip + arc + flank + inner)


def _mirrored(right):
    """The closed outline of a tooth symmetric to the y axis from its right side (starting on the
    axis), without repeated points."""
    points = np.vstack([right[::-1] * np.array([-1, 1]), right[1:]])
    keep = np.ones(len(points), dtype=bool)
    keep[1:] = np.hypot(*(points[1:] - points[:-1]).T) > 1e-12
    return points[keep]


# ---------------------------------------------------------------------------------------------
# The cut.
# ---------------------------------------------------------------------------------------------


def to_fixed(tool, phi, p, n=None):
    """A point (and a direction) of the tool in the fixed frame at the gear's rotation phi."""
    turn, shift = tool.pose(phi)
    q = rotation(turn) @ p + shift
    return q if n is None else (q, rotation(turn) @ n)


def to_tooth(tool, phi, v):
    """From the fixed frame at the rotation phi to the frame of the tooth right of the space cut
    at phi = 0, its centre line along +y (a point or a direction: the frames share the origin)."""
    return rotation(math.pi / tool.z - phi) @ v


def pitch_point(tool):
    return np.array([0.0, tool.rw])


def fillet_point(tool, phi):
    """The fillet point the rounding leaves at the gear's rotation phi, in the tooth frame, with
    the fillet's normal pointing into the tooth; and the share (0 tip ... 1 flank) of the rounding's
    fan that touches there (outside 0 ... 1: no contact of the rounding at phi)."""
    turn, _ = tool.pose(phi)
    c = to_fixed(tool, phi, tool.centre)
    d = tool.centre_side * unit(c - pitch_point(tool))
    a0, a1 = tool.fan()
    in_tool = rotation(-turn) @ d
    angle = math.atan2(in_tool[1], in_tool[0])
    share = _wrap(angle - a0) / (a1 - a0)
    e = c + tool.rho * d
    return to_tooth(tool, phi, e), to_tooth(tool, phi, d), share


def _wrap(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


def tangent_angle(tool, normal):
    """Angle between the tangent and the tooth's centre line: 90° at the root, small on a flank."""
    towards_root = -1 if not tool.internal else 1
    return math.atan2(towards_root * normal[1], normal[0])


def fillet_range(tool):
    """The rotations between which the rounding touches: from the tip's normal to the flank's."""

    def share(phi):
        return fillet_point(tool, phi)[2]

    # Bracket the shares 0 and 1 within three pitches: 0 nearest the space's middle, 1 nearest that.
    span = 6 * math.pi / tool.z
    grid = np.linspace(-span, span, 2401)
    shares = np.array([share(p) for p in grid])
    ends = []
    near = 0.0
    for target in (0.0, 1.0):
        k = np.nonzero((shares[:-1] - target) * (shares[1:] - target) <= 0)[0]
        if len(k) == 0:
            raise GenerationError("the rounding never touches the gear")
        k = min(k, key=lambda i: abs(grid[i] - near))
        near = _bisect(lambda p: share(p) - target, grid[k], grid[k + 1])
        ends.append(near)
    return ends


def _bisect(f, low, high, iterations=200):
    f_low = f(low)
    for _ in range(iterations):
        middle = (low + high) / 2
        f_middle = f(middle)
        if (f_middle < 0) == (f_low < 0):
            low, f_low = middle, f_middle
        else:
            high = middle
        if abs(high - low) < 1e-16:
            break
    return (low + high) / 2


def critical_rotation(tool, degrees):
    """The rotation at which the fillet's tangent makes `degrees` with the centre line, or None
    when no point of the fillet does."""
    start, end = fillet_range(tool)
    target = degrees * DEG

    def f(phi):
        return tangent_angle(tool, fillet_point(tool, phi)[1]) - target

    if f(start) * f(end) > 0:
        return None
    return _bisect(f, start, end)


def curvature_radius(tool, phi, step=1e-4):
    """Radius of curvature of the fillet at phi: where the normals at phi - h and phi + h meet,
    which is off by a term in h², taken out by halving h once (Richardson)."""

    def meeting(h):
        (p1, n1, _), (p2, n2, _) = fillet_point(tool, phi - h), fillet_point(tool, phi + h)
        # p1 + s n1 = p2 + t n2
        s = cross(p2 - p1, n2) / cross(n1, n2)
        return float(np.hypot(*(p1 + s * n1 - fillet_point(tool, phi)[0])))

    return (4 * meeting(step / 2) - meeting(step)) / 3


def flank_contact(tool, t):
    """The gear's rotation at which the flank point of parameter t cuts, and that point and the
    flank's normal into the tooth, in the tooth frame."""
    p, n = tool.flank_point(t)
    phi = tool.contact_rotation(p, n)
    q, m = to_fixed(tool, phi, p, n)
    return phi, to_tooth(tool, phi, q), to_tooth(tool, phi, m)


def flank_at_radius(tool, radius):
    """The point of the generated flank at `radius` from the gear's centre and its normal."""
    low, high = tool.flank_range()

    def f(t):
        return np.hypot(*flank_contact(tool, t)[1]) - radius

    if f(low) * f(high) > 0:
        raise GenerationError("the load point is not on the generated flank")
    t = _bisect(f, low, high, 100)
    _, point, normal = flank_contact(tool, t)
    return point, normal


def penetration(tool, point, count=4001):
    """How deep the tool's outline reaches past `point` (tooth frame) at its worst position over
    three pitches either side (0 when no position cuts it: a point of the generated form or of the
    tooth), and how near the outline comes to it at its nearest position (0 on the form)."""
    polygon = tool.outline()
    span = 6 * math.pi / tool.z
    phis = np.linspace(-span, span, count)
    local = np.array([_tool_frame(tool, phi, rotation(phi - math.pi / tool.z) @ point) for phi in phis])
    inside = _inside(local, polygon)
    depth = float(_distance_to_polyline(local[inside], polygon).max()) if inside.any() else 0.0
    # The nearest position: among every 20th, then around the best of them.
    coarse = np.arange(0, count, 20)
    best = coarse[int(np.argmin(_distance_to_polyline(local[coarse], polygon)))]
    around = np.arange(max(best - 20, 0), min(best + 21, count))
    nearest = float(_distance_to_polyline(local[around], polygon).min())
    return depth, nearest


def _tool_frame(tool, phi, q):
    turn, shift = tool.pose(phi)
    return rotation(-turn) @ (q - shift)


def _distance_to_polyline(points, polygon):
    a = polygon[:-1][None, :, :]
    b = polygon[1:][None, :, :]
    p = points[:, None, :]
    ab = b - a
    t = np.clip(np.sum((p - a) * ab, axis=2) / np.sum(ab * ab, axis=2), 0, 1)
    nearest = a + t[:, :, None] * ab
    return np.sqrt(np.min(np.sum((p - nearest) ** 2, axis=2), axis=1))


def _inside(points, polygon):
    x, y = points[:, 0][:, None], points[:, 1][:, None]
    x1, y1 = polygon[:, 0][None, :], polygon[:, 1][None, :]
    x2, y2 = np.roll(polygon[:, 0], -1)[None, :], np.roll(polygon[:, 1], -1)[None, :]
    crosses = ((y1 > y) != (y2 > y)) & (x < (x2 - x1) * (y - y1) / np.where(y2 == y1, 1, y2 - y1) + x1)
    return np.count_nonzero(crosses, axis=1) % 2 == 1


def undercut_radius(tool, count=400):
    """Where the fillet crosses the involute it undercuts, the end of the flank that can mesh;
    None when the flank's end does not pass the interference point T and the fillet leaves the
    involute whole."""
    low, high = tool.flank_range()
    ts = np.linspace(low, high, count)
    radius = np.array([np.hypot(*flank_contact(tool, t)[1]) for t in ts])
    # The involute's branch rises from its lowest point (below it the flank's envelope turns back).
    lowest = int(np.argmin(radius))
    if radius[-1] <= radius[lowest]:
        raise GenerationError("the flank's envelope does not rise")
    # Its lowest point, to the last bit: the base circle where the involute starts.
    a, b = ts[max(lowest - 1, 0)], ts[min(lowest + 1, count - 1)]
    for _ in range(100):
        t1, t2 = a + (b - a) / 3, b - (b - a) / 3
        r1, r2 = (np.hypot(*flank_contact(tool, t)[1]) for t in (t1, t2))
        a, b = (a, t2) if r1 < r2 else (t1, b)
    branch = (a, high)
    lowest_radius = np.hypot(*flank_contact(tool, a)[1])

    def involute_angle(r):
        t = _bisect(lambda t: np.hypot(*flank_contact(tool, t)[1]) - r, *branch, 100)
        point = flank_contact(tool, t)[1]
        return abs(math.atan2(point[0], point[1]))

    def depth(point):
        """How much nearer the centre line than the involute a point lies (> 0: it cuts the
        involute away); None where the involute does not reach its radius."""
        r = np.hypot(*point)
        if not lowest_radius < r < radius[-1]:
            return None
        return involute_angle(r) - abs(math.atan2(point[0], point[1]))

    # Only the fillet can cut it: the flank's envelope below the base circle turns into the space.
    # A flank whose end passes T (its envelope turning back at the base circle) always undercuts,
    # if too shallowly for the grid: look again on a finer one, and take the base circle where
    # even that resolves no crossing.
    first, last = fillet_range(tool)
    passes_T = lowest_radius < radius[0] - 1e-12
    for n in (count, 10 * count) if passes_T else (count,):
        phis = np.linspace(first, last, n)
        depths = [depth(fillet_point(tool, phi)[0]) for phi in phis]
        cutting = [k for k, d in enumerate(depths) if d is not None and d > 1e-12]
        if cutting:
            break
    else:
        return float(lowest_radius) if passes_T else None
    # Where the fillet, towards the flank, rises out of the involute.
    k = cutting[-1]
    phi = phis[k]
    if k + 1 < len(phis) and depths[k + 1] is not None:
        phi = _bisect(lambda p: depth(fillet_point(tool, p)[0]) or 0.0, phis[k], phis[k + 1], 100)
    return float(np.hypot(*fillet_point(tool, phi)[0]))


def involute_start_radius(tool):
    """Radius of the gear's root form circle: where the involute that the tool's flank cuts ends on
    the root side, cut by the flank's end at the tip rounding (the rack's lowest flank point, the
    cutter's outermost)."""
    low, high = tool.flank_range()
    return float(np.hypot(*flank_contact(tool, high if tool.internal else low)[1]))


def root_section(tool, load_radius):
    """sFn, rhoF and hFe of the generated tooth, the critical point and whether the tool leaves it
    (a dict); None for the section when the fillet has no point at the critical angle."""
    degrees = 60 if tool.internal else 30
    phi = critical_rotation(tool, degrees)
    if phi is None:
        return None
    point, normal, _ = fillet_point(tool, phi)
    load, load_normal = flank_at_radius(tool, load_radius)
    # The load acts along the flank's normal; it meets the centre line x = 0 at y_load.
    y_load = load[1] - load[0] * load_normal[1] / load_normal[0]
    arm = point[1] - y_load if tool.internal else y_load - point[1]
    depth, _ = penetration(tool, point)
    return {
        "sFn": 2 * abs(point[0]),
        "rhoF": curvature_radius(tool, phi),
        "hFe": arm,
        "point": point,
        "cut_away": depth,
    }


# ---------------------------------------------------------------------------------------------
# The pair: what the load point of method B needs (the virtual gear's tip and the virtual
# transverse contact ratio), and the tool of each gear.
# ---------------------------------------------------------------------------------------------


class Pair:
    """A cylindrical pair as gearcap's inputs give it; z2 < 0 for an annulus, cut by the cutter z0,
    x0. The tip diameters give the tip clearance c* mn at the working centre distance unless
    given as tips."""

    def __init__(self, z1, z2, mn=4.0, alfan_deg=20.0, beta_deg=0.0, x1=0.0, x2=0.0, haP=(1.0, 1.0),
                 caP=(0.25, 0.25), rho=(0.38, 0.38), z0=25, x0=0.0, tips=(None, None)):
        self.z = {1: z1, 2: z2}
        self.x = {1: x1, 2: x2}
        self.mn, self.alfan, self.beta = mn, alfan_deg * DEG, beta_deg * DEG
        self.haP, self.caP, self.rho = {1: haP[0], 2: haP[1]}, {1: caP[0], 2: caP[1]}, {1: rho[0], 2: rho[1]}
        self.z0, self.x0 = z0, x0
        self.internal = z2 < 0
        alfat = math.atan(math.tan(self.alfan) / math.cos(self.beta))
        self.alfat = alfat
        self.betab = math.asin(math.sin(self.beta) * math.cos(self.alfan))
        mt = mn / math.cos(self.beta)
        alfawt = inverse_involute(2 * math.tan(self.alfan) * (x1 + x2) / (z1 + z2) + inv(alfat))
        self.aw = (z1 + z2) * mt / 2 * math.cos(alfat) / math.cos(alfawt)
        d = {g: self.z[g] * mt for g in (1, 2)}
        df = {1: d[1] - 2 * mn * (self.haP[2] + self.caP[2] - x1)}
        if self.internal:
            alfaw0 = inverse_involute(2 * math.tan(self.alfan) * (x0 + x2) / (z0 + z2) + inv(alfat))
            a0 = (z0 + z2) * mt / 2 * math.cos(alfat) / math.cos(alfaw0)
            da0 = z0 * mt + 2 * mn * (x0 + self.haP[1] + self.caP[1])
            df[2] = 2 * a0 - da0
        else:
            df[2] = d[2] - 2 * mn * (self.haP[1] + self.caP[1] - x2)
        da = {1: 2 * (self.aw - self.caP[1] * mn) - df[2], 2: 2 * (self.aw - self.caP[2] * mn) - df[1]}
        da = {g: da[g] if given is None else given for g, given in zip((1, 2), tips)}
        self.d, self.da, self.df = d, da, df
        rb = {g: abs(d[g]) * math.cos(alfat) / 2 for g in (1, 2)}
        tip = {g: math.sqrt((da[g] / 2) ** 2 - rb[g] ** 2) for g in (1, 2)}
        # A flank meshes only where it is an involute: above the point where an undercut fillet
        # crosses the involute (spur pairs of rack-cut gears; the helical cases are not undercut),
        # else up to the root form circle that the end of the tool's flank cuts. A mate's tip
        # reaching past it meets the fillet (tip interference; an undercut leaves it room instead).
        undercut = {g: undercut_radius(self.tool(g)) if self.beta == 0 and not (g == 2 and self.internal) else None
                    for g in (1, 2)}
        form_radius = {g: undercut[g] or self._root_form_radius(g) for g in (1, 2)}
        self.form_diameter = {g: math.copysign(2 * r, da[g]) if r else None for g, r in form_radius.items()}
        # An undercut too shallow for the grid ends at the base circle, found to the last bit.
        form = {g: math.sqrt(max(r ** 2 - rb[g] ** 2, 0.0)) if r else None for g, r in form_radius.items()}
        # Along the line of action from the pinion's base tangent point: the pinion's flank at s,
        # the wheel's at A - s (A + s for an annulus).
        A = abs(self.aw) * math.sin(alfawt)
        side = -1 if self.internal else 1
        start = side * (A - tip[2])
        end = tip[1]
        self.tip_interference = {1: form[2] is not None and end > side * (A - form[2]) and not undercut[2],
                                 2: form[1] is not None and start < form[1] and not undercut[1]}
        if form[1] is not None:
            start = max(start, form[1])
        if form[2] is not None:
            end = min(end, side * (A - form[2]))
        self.epsilon_alfa = (end - start) / (math.pi * mt * math.cos(alfat))
        self.epsilon_alfan = self.epsilon_alfa / math.cos(self.betab) ** 2
        # The tips as far as they mesh.
        reach = {1: end, 2: A - side * start}
        self.da_effective = {g: math.copysign(2 * math.hypot(reach[g], rb[g]), da[g]) for g in (1, 2)}

    def zn(self, gear):
        return abs(self.z[gear]) / (math.cos(self.betab) ** 2 * math.cos(self.beta))

    def load_radius(self, gear):
        """Half of den: the outer point of single tooth contact of the virtual spur gear, one base
        pitch less than the virtual contact ratio's path from the gear's own tip."""
        mn = self.mn
        dn = self.zn(gear) * mn
        dan = dn + abs(self.da_effective[gear]) - abs(self.d[gear])
        rbn = dn * math.cos(self.alfan) / 2
        # The annulus's tip is its smallest circle: its single contact lies further out.
        side = -1 if gear == 2 and self.internal else 1
        base_pitch = math.pi * mn * math.cos(self.alfan)
        roll = math.sqrt((dan / 2) ** 2 - rbn ** 2) - side * base_pitch * (self.epsilon_alfan - 1)
        return math.sqrt(roll ** 2 + rbn ** 2)

    def tool(self, gear):
        mate = 3 - gear
        hfP = self.haP[mate] + self.caP[mate]
        if gear == 2 and self.internal:
            zn0 = self.z0 / (math.cos(self.betab) ** 2 * math.cos(self.beta))
            return Cutter(self.zn(2), self.mn, self.alfan, zn0, self.x0, hfP, self.rho[2], self.x[2])
        return Rack(self.zn(gear), self.mn, self.alfan, hfP, self.rho[gear], self.x[gear])

    def _root_form_radius(self, gear):
        """Where the involute of `gear` ends on its root side, cut by its transverse tool; None for
        a tool that can not be formed (the section then says so), which limits no tip."""
        try:
            return involute_start_radius(self.transverse_tool(gear))
        except GenerationError:
            return None

    def transverse_tool(self, gear):
        """The tool of `gear` in the transverse section (module mn / cos beta, pressure angle alfat,
        shifts and addenda the same in mm): the rack sharp where its flank ends, since the rounding
        starts at the same height in every section; the cutter with its rounding taken as a circle
        of rho mn in the transverse section (exact for spur gears)."""
        mt = self.mn / math.cos(self.beta)
        k = self.mn / mt
        hfP = self.haP[3 - gear] + self.caP[3 - gear]
        if gear == 2 and self.internal:
            return Cutter(self.z[2], mt, self.alfat, self.z0, k * self.x0, k * hfP, k * self.rho[2], k * self.x[2])
        flank_end = hfP - (1 - math.sin(self.alfan)) * self.rho[gear]
        return Rack(self.z[gear], mt, self.alfat, k * flank_end, 0.0, k * self.x[gear])

    def section(self, gear):
        return root_section(self.tool(gear), self.load_radius(gear))


# ---------------------------------------------------------------------------------------------
# The table of cases compared with gearcap: a name, the gear, and the inputs as gearcap-cli --set
# takes them (the internal ones after --internal).
# ---------------------------------------------------------------------------------------------


EXTERNAL, INTERNAL = 1, 2


def _cases():
    cases = []
    for x in (-0.5, 0.0, 0.5, 1.0):
        for rho in (0.0, 0.2, 0.4):
            cases.append((f"external-x{x:g}-rho{rho:g}", EXTERNAL, 1, {"x1": x, "RofP1*": rho}))
    shifted = {"z1": 23, "z2": 79, "mn": 3, "x1": 0.3, "x2": -0.1}
    cases.append(("external-wheel-z79", EXTERNAL, 2, shifted))
    cases.append(("helical-shifted-pinion", EXTERNAL, 1, {**shifted, "Beta": 15}))
    cases.append(("helical-shifted-wheel", EXTERNAL, 2, {**shifted, "Beta": 15, "RofP2*": 0.25}))
    radii = (0.0, 1e-6, 1e-5, 1e-3, 0.1, 0.25, 0.38)
    for rho in radii:
        cases.append((f"internal-default-rho{rho:g}", INTERNAL, 2, {"RofP2*": rho}))
    # The cutter of 40 teeth on an annulus of 80, where x0 = 0.5 stays below the critical shift sum.
    for z0, z2 in ((15, -60), (25, -60), (40, -80)):
        for x0 in (-0.5, 0.0, 0.5):
            for rho in radii:
                cases.append((f"internal-z{z2}-z0{z0}-x0{x0:g}-rho{rho:g}", INTERNAL, 2,
                              {"z2": z2, "z0": z0, "x0": x0, "RofP2*": rho}))
    for rho in (0.0, 1e-3, 0.25):
        cases.append((f"internal-helical-shifted-rho{rho:g}", INTERNAL, 2,
                      {"z1": 25, "x1": 0.2, "Beta": 12, "RofP2*": rho}))
    return cases


CASES = _cases()


def pair_of(gearing, inputs):
    """The pair of gearcap's defaults (z 20/40 or 20/-40, mn 4, 20°, rack 1/0.25, root radius 0.38,
    for the annulus 0 and the cutter 25, 0, tips of constant clearance) with the inputs of a case."""
    internal = gearing == INTERNAL
    return Pair(z1=inputs.get("z1", 20), z2=inputs.get("z2", -40 if internal else 40), mn=inputs.get("mn", 4.0),
                beta_deg=inputs.get("Beta", 0.0), x1=inputs.get("x1", 0.0), x2=inputs.get("x2", 0.0),
                rho=(inputs.get("RofP1*", 0.38), inputs.get("RofP2*", 0.0 if internal else 0.38)),
                z0=inputs.get("z0", 25), x0=inputs.get("x0", 0.0), tips=(inputs.get("da1"), inputs.get("da2")))


def table():
    """One line per case: name, gearing (1 external, 2 internal), gear, the inputs, then sFn, rhoF,
    hFe, den and the depth by which the tool cuts the critical point away (0: it is on the form);
    a case without a critical point on the fillet reads "none", one the tool can not cut "refused"
    and the reason."""
    lines = ["# Generated by tests/strength/cutting_simulation.py: do not edit.",
             "# name gearing gear SYMBOL=VALUE... | sFn rhoF hFe den cutAway (mm)"]
    for name, gearing, gear, inputs in CASES:
        pair = pair_of(gearing, inputs)
        assignments = " ".join(f"{k}={v:g}" for k, v in inputs.items())
        try:
            s = pair.section(gear)
            if s is None:
                values = "none"
            else:
                numbers = (s["sFn"], s["rhoF"], s["hFe"], 2 * pair.load_radius(gear), s["cut_away"])
                values = " ".join(f"{v:.9g}" for v in numbers)
        except GenerationError as error:
            values = "refused: " + str(error)
        lines.append(f"{name} {gearing} {gear} {assignments} | {values}")
    return "\n".join(lines) + "\n"


def _same_table(stored, computed):
    """The same lines, the numbers within 1e-8 of each other (another libm may round otherwise)."""
    a, b = stored.splitlines(), computed.splitlines()
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        words_x, words_y = x.split(), y.split()
        if len(words_x) != len(words_y):
            return False
        for u, v in zip(words_x, words_y):
            if u == v:
                continue
            try:
                if not math.isclose(float(u), float(v), rel_tol=1e-8, abs_tol=1e-12):
                    return False
            except ValueError:
                return False
    return True


def table_command(argv, text, usage):
    """A table script's command line: print the table, --write F, or --check F (exit 1 unless F
    holds it); anything else prints the usage and exits 2."""
    if len(argv) == 3 and argv[1] == "--write":
        with open(argv[2], "w") as out:
            out.write(text)
        return 0
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2]) as stored:
            if not _same_table(stored.read(), text):
                print(f"{argv[2]} is not what the simulation computes; regenerate it with --write", file=sys.stderr)
                return 1
        return 0
    if len(argv) == 1:
        sys.stdout.write(text)
        return 0
    print(usage, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(table_command(sys.argv, table(), __doc__))
