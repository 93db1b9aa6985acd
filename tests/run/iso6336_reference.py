#!/usr/bin/env python3
"""Expected results of whole Calculation runs, evaluated straight from ISO 6336 (2019) and
ISO 6336-6 for the cases of tests/run/end_to_end_test.cpp. It shares no code with gearcap.

    python3 tests/run/iso6336_reference.py

prints, per case, every pinned value with 17 significant digits as the test's table takes it: the
symbols are those of gearcap-cli --dump; sumDF1 ... sumDH2 are the damage sums over the levels.

Computed here from the inputs: the involute geometry (ISO 21771, with the pinion-type cutter of an
annulus), the contact ratios, ZE, ZH, Zepsilon, Zbeta, ZB/ZD, the form factor YF by method B with
the search for the angle Teta (for an annulus, the section on the fillet its pinion-type cutter
generates, taken from the cutting simulation tests/strength/cutting_simulation.py), YS, YSg, Ybeta, YB, YDT, KFbeta = KHbeta^NF, the permissible
stresses with their life, notch, surface, size, lubricant, velocity, roughness and work-hardening
factors, the safety factors, the one-level damages, and for a spectrum the level stresses, the
damage sums and equivalent stresses by Miner and Haibach and the equivalent cycles.

Entered directly, as the Other factors dialog takes them (one-level cases): Kv, KHbeta, KHalfa and
KFalfa. The spectra take their level factors as 1 ("Factors = 1" of the spectrum dialog).

The searches for Teta and for the inverse involute bracket and halve as the program's method
prescribes: the Teta search stops at |F| < 1e-6, which
leaves about 1e-6 in YF, so an exact root would differ from the program by more than the test's
tolerance while both are right.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "strength"))
import cutting_simulation  # noqa: E402

PI = math.pi
DEG = PI / 180


def inv(a):
    return math.tan(a) - a


def sign(v):
    return 1 if v >= 0 else -1


def bracket_search(f, low, step, upper, tolerance):
    """Scan upward by `step` from [low, low + step] until f changes sign, then halve the bracket
    until |f| < tolerance; None when no sign change is found below `upper`."""
    a, b = low, low + step
    bisecting = False
    while True:
        if sign(f(a)) != sign(f(b)):
            b = (a + b) / 2
            bisecting = True
        elif bisecting:
            a, b = b, b + (b - a) / 2
        else:
            a, b = b, b + step
            if b > upper:
                return None
            continue
        if abs(f(b)) < tolerance:
            return b


def solve_involute(target):
    alpha = bracket_search(lambda x: inv(x) - target, 0.0, 0.1, 1.5, 1e-11)
    assert alpha is not None and alpha < 1.5
    return alpha


def teta_search(G, H, zn):
    """Root of 2 G / zn tan(Teta) - H - Teta = 0 (ISO 6336-3, method B); a negative root found
    first is kept only when no root >= 0 follows."""
    F = lambda t: 2 * G / zn * math.tan(t) - H - t
    a, b = -0.08, -0.08 + 0.1
    bisecting = False
    negative = None
    while True:
        if sign(F(a)) != sign(F(b)):
            b = (a + b) / 2
            bisecting = True
        elif bisecting:
            a, b = b, b + (b - a) / 2
        else:
            a, b = b, b + 0.1
            if b <= 1.5:
                continue
            assert negative is not None, "no Teta"
            return negative
        if abs(F(b)) < 1e-6:
            if b >= 0:
                return b
            negative = b
            a = b + 0.001
            b = a + 0.1
            bisecting = False


# --- Geometry -------------------------------------------------------------------------------

def geometry(c):
    """The involute geometry of the pair, its contact ratios and face widths (ISO 21771)."""
    g = dict(c)
    internal = c["z2"] < 0
    g["internal"] = internal
    z1, z2, mn, an, beta = c["z1"], c["z2"], c["mn"], c["Alfan"] * DEG, c["Beta"] * DEG
    x1, x2 = c["x1"], c["x2"]
    haP, caP, RofP = c["haP*"], c["caP*"], c["RofP*"]  # (pinion, wheel)
    at = math.atan(math.tan(an) / math.cos(beta))
    awt = solve_involute(math.tan(an) * 2 * (x1 + x2) / (z1 + z2) + inv(at))
    aw = (z1 + z2) * mn / (2 * math.cos(beta)) * math.cos(at) / math.cos(awt)
    betab = math.asin(math.sin(beta) * math.cos(an))
    d = [mn * z / math.cos(beta) for z in (z1, z2)]
    db = [di * math.cos(at) for di in d]
    dw = [di * math.cos(at) / math.cos(awt) for di in d]
    # Dedendum of each gear from the mating rack's addendum and clearance.
    df1 = d[0] - 2 * mn * (haP[1] + caP[1] - x1)
    df2 = d[1] - 2 * mn * (haP[0] + caP[0] - x2)
    if internal:
        z0, x0 = c["z0"], c["x0"]
        hFfP2 = haP[0] + caP[0]
        da0 = (z0 / (2 * math.cos(beta)) + x0 + hFfP2) * 2 * mn
        inv_aw0 = math.tan(an) * 2 * (x0 + x2) / (z0 + z2) + inv(at)
        assert inv_aw0 > 0
        aw0 = solve_involute(inv_aw0)
        a0 = (z0 + z2) * mn / (2 * math.cos(beta)) * math.cos(at) / math.cos(aw0)
        df2 = 2 * a0 - da0
        g.update(da0=da0, db0=mn * z0 / math.cos(beta) * math.cos(at), Alfaw0=aw0)
    df = [df1, df2]
    # Constant tip clearance at the working centre distance.
    da = [2 * (aw - caP[0] * mn) - df2, 2 * (aw - caP[1] * mn) - df1]
    # Undercut would limit the effective tip diameters; the cases are chosen free of it.
    for i, (z, x) in enumerate(((z1, x1), (z2, x2))):
        if internal and i == 1:
            continue
        hFfP = haP[1 - i] + caP[1 - i] - (1 - math.sin(an)) * RofP[i]
        xmin = hFfP - math.sin(at) ** 2 * (z / 2) / math.cos(beta)
        assert xmin <= x, "undercut"
    # A tip counts as far as the mate's flank is an involute, down to the root form circle that the
    # mate's tool cuts (ISO 21771); past it the tip would meet the fillet. The cutting simulation's
    # tools give where the involutes end.
    pair = cutting_simulation.Pair(z1, z2, mn, c["Alfan"], c["Beta"], x1, x2, haP=tuple(haP), caP=tuple(caP),
                                   rho=tuple(RofP), z0=c.get("z0", 25), x0=c.get("x0", 0.0))
    assert all(abs(pair.da[i + 1] - da[i]) < 1e-6 for i in (0, 1))
    da_eff = [pair.da_effective[i + 1] if pair.tip_interference[i + 1] else da[i] for i in (0, 1)]
    pbt = PI * mn * math.cos(at) / math.cos(beta)
    root = [math.sqrt(da_eff[i] ** 2 - db[i] ** 2) for i in (0, 1)]
    flank2 = -root[1] if internal else root[1]
    ea = ((root[0] + flank2) / 2 - aw * math.sin(awt)) / pbt
    b = face_widths(c["b1"], c["b2"], mn)
    eb = math.sin(beta) * b["b"] / (PI * mn)
    g.update(b)
    g.update(Alfat=at, Alfawt=awt, aw=aw, Betab=betab, beta=beta, an=an, d=d, db=db, dw=dw, df=df,
             da=da, da_eff=da_eff, u=z2 / z1, Epsilonalfa=ea, Epsilonbeta=eb,
             Epsilonalfan=ea / math.cos(betab) ** 2,
             zn=[z / (math.cos(betab) ** 2 * math.cos(beta)) for z in (z1, z2)])
    return g


def face_widths(b1, b2, m):
    """Common face width b and the bending face widths (no axial offset of the wheel)."""
    if b1 <= b2:
        b, bwF1, bwF2 = b1, b1 + m, b1 + min(b2 - b1, m)
    else:
        b, bwF1, bwF2 = b2, b2 + min(m, b1 - b2), b2
    return {"b": min(b, b1, b2), "bwF": [min(bwF1, b1), min(bwF2, b2)]}


# --- Contact factors (ISO 6336-2) -------------------------------------------------------------

def contact_factors(g):
    E, ny = g["E"], g["Ny"]
    g["ZE"] = math.sqrt(1 / (PI * ((1 - ny[0] ** 2) / E[0] + (1 - ny[1] ** 2) / E[1])))
    g["ZH"] = math.sqrt(2 * math.cos(g["Betab"]) / math.tan(g["Alfawt"])) / math.cos(g["Alfat"])
    ea, eb = g["Epsilonalfa"], g["Epsilonbeta"]
    if eb >= 1 or ea > 3:
        g["Zepsilon"] = math.sqrt(1 / ea)
    else:
        g["Zepsilon"] = math.sqrt((4 - ea) * (1 - eb) / 3 + eb / ea)
    g["Zbeta"] = 1 / math.sqrt(math.cos(g["beta"]))
    z, da, db = (g["z1"], g["z2"]), g["da_eff"], g["db"]

    def M(i):
        j = 1 - i
        P = ((math.sqrt(da[i] ** 2 / db[i] ** 2 - 1) - 2 * PI / z[i])
             * (math.sqrt(da[j] ** 2 / db[j] ** 2 - 1) - (ea - 1) * 2 * PI / z[j]))
        return math.tan(g["Alfawt"]) / math.sqrt(P) if P > 0 else 1.0

    def single_pair(Mi):
        Z = 1.0
        if ea > 1 and g["beta"] < 1e-5:
            Z = max(Mi, 1.0)
        if ea > 1 and eb >= 1:
            Z = math.sqrt(g["fZCa"])
        if ea > 1 and eb < 1 and g["beta"] > 1e-5:
            Z = Mi + eb * (math.sqrt(g["fZCa"]) - Mi) if Mi > 1 else 1 + eb * (math.sqrt(g["fZCa"]) - 1)
        return max(Z, 1.0)

    g["ZB"] = single_pair(M(0))
    g["ZD"] = 1.0 if g["internal"] else single_pair(M(1))


# --- Bending factors (ISO 6336-3, method B) ---------------------------------------------------

def form_factor(g, i):
    """sFn, roF, hFe and YF of gear i (0 pinion, 1 wheel)."""
    mn, an, beta = g["mn"], g["an"], g["beta"]
    haP, caP, RofP = g["haP*"], g["caP*"], g["RofP*"]
    hfP = haP[1 - i] + caP[1 - i]
    zn, z, d = g["zn"][i], (g["z1"], g["z2"])[i], g["d"][i]
    x = (g["x1"], g["x2"])[i]
    rho = RofP[i]
    T, k, k_ = PI / 3, math.sqrt(3), 1.0
    if i == 1 and g["internal"]:
        # Root radius of the rack equivalent to the pinion-type cutter.
        T, k, k_ = PI / 6, 1.0, math.sqrt(3)
        rho = RofP[1] + (g["x0"] + haP[0] + caP[0] - RofP[1]) ** 1.95 / (3.156 * 1.036 ** g["z0"])
    E = PI / 4 * mn - math.tan(an) * hfP * mn - (1 - math.sin(an)) * mn * RofP[i] / math.cos(an)
    G = rho - hfP + x
    H = 2 / zn * (PI / 2 - E / mn) - T
    t = teta_search(G, H, zn)
    sFn = mn * (zn * math.sin(T - t) + k * (G / math.cos(t) - rho))
    roF = mn * rho + 2 * G ** 2 * mn / (math.cos(t) * (abs(zn) * math.cos(t) ** 2 - 2 * G))
    dn = mn * zn
    dbn = dn * math.cos(an)
    dan = dn + g["da_eff"][i] - d
    den = 2 * sign(z) * math.sqrt(
        (math.sqrt((dan / 2) ** 2 - (dbn / 2) ** 2)
         - PI * d * math.cos(beta) * math.cos(an) * (g["Epsilonalfan"] - 1) / abs(z)) ** 2
        + (dbn / 2) ** 2)
    aen = math.acos(dbn / den)
    ge = (PI / 2 + 2 * x * math.tan(an)) / zn + inv(an) - inv(aen)
    aFen = aen - ge
    hFe = 0.5 * mn * ((math.cos(ge) - math.sin(ge) * math.tan(aFen)) * den / mn
                      - zn * math.cos(T - t) - k_ * (G / math.cos(t) - rho))
    if i == 1 and g["internal"]:
        sFn, roF, chord = generated_annulus_section(g)
        hFe = chord - 0.5 * (math.cos(ge) - math.sin(ge) * math.tan(aFen)) * abs(den)
    YF = 6 * (hFe / mn) * math.cos(aFen) / ((sFn / mn) ** 2 * math.cos(an)) * g["fepsilon"]
    return sFn, roF, hFe, YF


def generated_annulus_section(g):
    """sFn, roF and the chord's distance from the axis of an annulus at the 60 degree tangent to the
    fillet its pinion-type cutter generates, from the cutting simulation in the virtual spur gear."""
    zn2 = g["zn"][1]
    zn0 = g["z0"] * zn2 / g["z2"]
    tool = cutting_simulation.Cutter(abs(zn2), g["mn"], g["an"], zn0, g["x0"], g["haP*"][0] + g["caP*"][0],
                                     g["RofP*"][1], g["x2"])
    phi = cutting_simulation.critical_rotation(tool, 60)
    point = cutting_simulation.fillet_point(tool, phi)[0]
    return 2 * abs(point[0]), cutting_simulation.curvature_radius(tool, phi), point[1]


def bending_factors(g):
    ea, eb, ean = g["Epsilonalfa"], g["Epsilonbeta"], g["Epsilonalfan"]
    if eb >= 1:
        g["fepsilon"] = 1 / math.sqrt(ean)
    elif eb > 0:
        g["fepsilon"] = math.sqrt((1 - eb + eb / ean) if ean < 2 else ((1 - eb) / 2 + eb / ean))
    else:
        g["fepsilon"] = 1.0 if ean < 2 else 0.7
    beta = g["beta"]
    g["Ybeta"] = (1 - min(eb, 1) * min(beta, PI / 6) * 3 / (2 * PI)) / math.cos(beta) ** 3
    g["YF"], g["YS"], g["YSg"], g["qs"], g["YB"] = [], [], [], [], []
    for i in (0, 1):
        sFn, roF, hFe, YF = form_factor(g, i)
        qs = sFn / (2 * abs(roF))
        assert 1 <= qs < 8
        L = sFn / hFe
        YS = (1.2 + 0.13 * L) * qs ** (1 / (1.21 + 2.3 / L))
        tg, Rog = g["tg"][i], g["Rog"][i]
        YSg = 1.3 * YS / (1.3 - 0.6 * math.sqrt(tg / Rog)) if Rog > 0 else YS
        g["YF"].append(YF)
        g["YS"].append(YS)
        g["YSg"].append(YSg)
        g["qs"].append(qs)
    for i in (0, 1):
        YB = 1.0
        ht = (g["da"][i] - g["df"][i]) / 2
        sR = g["sR"][i]
        if i == 1 and g["internal"]:
            if 1.75 < sR / g["mn"] < 3.5:
                YB = 1.15 * math.log(8.324 * g["mn"] / sR)
        elif 0.5 < sR / ht < 1.2:
            YB = 1.6 * math.log(2.242 * ht / sR)
        g["YB"].append(YB)
    g["YDT"] = 1.0
    if max(g["IT"]) <= 4:
        if 2.05 < ean <= 2.5:
            g["YDT"] = 2.366 - 0.666 * ean
        elif ean > 2.5:
            g["YDT"] = 0.7
    # KFbeta from KHbeta with the exponent NF (ISO 6336-3, from the face width to tooth height).
    h = [(g["da"][0] - g["df"][0]) / 2, abs(g["da"][1] - g["df"][1]) / 2]
    r = max(min(g["bwF"][0] / h[0], g["bwF"][1] / h[1]), 3)
    NF = 1 / (1 + 1 / r + 1 / r ** 2)
    g["KFbeta"] = g.get("KHbeta", 1.0) ** NF


# --- Materials and permissible stresses (ISO 6336-2, -3, -5) --------------------------------

CLASS_A = {"St", "V", "GGGp", "GGGb", "GTS"}


def haibach_exponent(Nlim):
    """Exponent beyond the knee that takes the life factor to 0.85 at 1e10 cycles (ISO 6336-6)."""
    return math.log(Nlim / 1e10) / math.log(0.85)


def permissible_bending(g, i, N):
    m = g["material"][i]
    kind, mn = m["kind"], g["mn"]
    YNstat = 2.5
    NFst = 1e4 if kind in CLASS_A else 1e3
    NFlim = 3e6
    qF = m["qF"]
    qF_ = haibach_exponent(NFlim) if g["haibach"] and N >= NFlim else m["qF_"]
    chi = 0.2 * (1 + 2 * g["qs"][i])
    if kind == "Eh":
        rho_ = 0.003
        Ydst = 0.44 * g["YS"][i] + 0.12
        YX = 1.0 if mn <= 5 else 1.05 - 0.01 * mn
    elif kind == "V":
        Re = m["Re"]
        rho_ = 0.0716 - 8.7e-5 * Re if Re <= 650 else 0.0264 - 2.5e-5 * Re
        w = (300 / Re) ** 0.25
        Ydst = (1 + 0.82 * (g["YS"][i] - 1) * w) / (1 + 0.82 * w)
        YX = 1.0 if mn <= 5 else 1.03 - 0.006 * mn
    Ydref = (1 + math.sqrt(rho_ * chi)) / (1 + math.sqrt(1.2 * rho_))
    YRref = 1.674 - 0.529 * (m["RzF"] + 1) ** 0.1
    stat = m["SigmaFlim"] * 2.0 * YNstat * Ydst
    ref = m["SigmaFlim"] * 2.0 * Ydref * YRref * YX
    assert stat > ref
    if N <= NFst:
        P = stat
    elif N < NFlim:
        P = (NFlim / N) ** (1 / qF) * ref
    elif not g["haibach"]:
        P = ref
    else:
        P = (NFlim / N) ** (1 / qF_) * ref
    return {"ref": ref, "stat": stat, "P": P, "Nlim": NFlim, "q": qF, "q_": qF_, "YX": YX}


def contact_lubrication(g):
    """ZL, ZV, ZR at the reference point of both gears and the work hardening factors."""
    vw = g["dw"][0] * PI * g["n1"] / 60000
    rho = [math.tan(g["Alfawt"]) * g["db"][i] / 2 for i in (0, 1)]
    rho_red = rho[0] * rho[1] / (rho[0] + rho[1])
    RzH = [m["RzH"] for m in g["material"]]
    Rz10 = (RzH[0] + RzH[1]) / 2 * (10 / rho_red) ** (1 / 3)
    nu40 = 170.0
    Z = []
    for m in g["material"]:
        s = m["SigmaHlim"]
        CZL = 0.83 if s < 850 else (s / 4375 + 0.6357 if s <= 1200 else 0.91)
        ZL = min(max(CZL + 4 * (1 - CZL) / (1.2 + 134 / nu40) ** 2, 0.83), 1.15)
        CZV = CZL + 0.02
        ZV = min(max(CZV + 2 * (1 - CZV) / math.sqrt(0.8 + 32 / vw), 0.9), 1.15)
        CZR = 0.15 if s < 850 else (0.32 - 0.0002 * s if s <= 1200 else 0.08)
        ZR = min(max((3 / Rz10) ** CZR, 0.75), 1.15)
        Z.append(ZL * ZV * ZR)
    ZWref, ZWstat = 1.0, 1.0
    pinion, wheel = g["material"]
    if wheel["kind"] == "V" and pinion["kind"] == "Eh":
        HB = [0.95035235263 * m["hardness"] + 0.06966079546 for m in g["material"]]
        if HB[0] >= HB[1]:
            RzHeq = RzH[0] * (10 / rho_red) ** 0.33 * (RzH[0] / RzH[1]) ** 0.66 / (nu40 * vw / 1500) ** 0.33
            RzHeq = min(max(RzHeq, 3), 16)
            hb = HB[1]
            assert 130 <= hb <= 470
            ZWref = min(max((1.2 - (hb - 130) / 1700) * (3 / RzHeq) ** 0.15, 1), 1.2)
            ZWstat = min(max(1.05 - (hb - 130) / 6800, 1), 1.2)
    return Z, ZWref, ZWstat


def permissible_contact(g, i, N, Zref, ZW):
    m = g["material"][i]
    NHlim, NHst, ZNstat = 5e7, 1e5, 1.6
    qH = m["qH"]
    qH_ = haibach_exponent(NHlim) if g["haibach"] and N >= NHlim else m["qH_"]
    ZWref, ZWstat = ZW if i == 1 else (1.0, 1.0)
    stat = m["SigmaHlim"] * ZNstat * ZWstat
    ref = m["SigmaHlim"] * Zref[i] * ZWref
    assert stat > ref
    if N <= NHst:
        P = stat
    elif N < NHlim:
        k = math.log(NHlim / NHst) / math.log(ref / stat)
        P = ref * (N / NHlim) ** (1 / k)
    elif not g["haibach"]:
        P = ref
    else:
        P = ref * (NHlim / N) ** (1 / qH_)
    return {"ref": ref, "stat": stat, "P": P, "Nlim": NHlim, "q": qH, "q_": qH_}


def damage(course, sigma, N, haibach):
    """Damage of N cycles at sigma on the S-N course (Miner: none below the knee stress)."""
    if sigma >= course["ref"]:
        e = course["q"]
    elif haibach:
        e = course["q_"]
    else:
        return 0.0
    return N / (course["Nlim"] * (course["ref"] / sigma) ** e)


# --- Whole runs -------------------------------------------------------------------------------

def prepare(c):
    g = geometry(c)
    contact_factors(g)
    bending_factors(g)
    return g


def nominal_stresses(g, Ft):
    """Contact and root stresses of both gears at Ft without the load factors."""
    u = g["u"]
    sH0 = math.sqrt((u + 1) * Ft / (u * g["b"] * g["d"][0])) * g["ZE"] * g["ZH"] * g["Zepsilon"] * g["Zbeta"]
    sH = [sH0 * g["ZB"], sH0 * g["ZD"]]
    sF = [Ft / (g["bwF"][i] * g["mn"]) * g["YF"][i] * g["YSg"][i] * g["Ybeta"] * g["YB"][i] * g["YDT"]
          for i in (0, 1)]
    return sH, sF


def one_level(c):
    g = prepare(c)
    Ft = 2000 * g["Tjm"] / g["d"][0]
    KH = g["Kv"] * g["KHbeta"] * g["KHalfa"]
    KF = g["Kv"] * g["KFbeta"] * g["KFalfa"]
    sH0, sF0 = nominal_stresses(g, Ft)
    sH = [math.sqrt(KH) * s for s in sH0]
    sF = [KF * s for s in sF0]
    Zref, ZWref, ZWstat = contact_lubrication(g)
    r = {"ZH": g["ZH"], "Zepsilon": g["Zepsilon"], "Ybeta": g["Ybeta"], "YDT": g["YDT"], "KFbeta": g["KFbeta"]}
    for i, gear in enumerate("12"):
        N = g["NL"][i]
        H = permissible_contact(g, i, N, Zref, (ZWref, ZWstat))
        F = permissible_bending(g, i, N)
        r.update({"SigmaH" + gear: sH[i], "SigmaF" + gear: sF[i], "SigmaHP" + gear: H["P"],
                  "SigmaFP" + gear: F["P"], "SH" + gear: H["P"] / sH[i], "SF" + gear: F["P"] / sF[i],
                  "SigmaHP" + gear + "ref": H["ref"], "SigmaHP" + gear + "stat": H["stat"],
                  "SigmaFP" + gear + "ref": F["ref"], "SigmaFP" + gear + "stat": F["stat"],
                  "DH" + gear: damage(H, sH[i], N, g["haibach"]),
                  "DF" + gear: damage(F, sF[i], N, g["haibach"]),
                  "YF" + gear: g["YF"][i], "YB" + gear: g["YB"][i], "YX" + gear + "ref": F["YX"]})
    r["ZB"], r["ZD"] = g["ZB"], g["ZD"]
    return r


def equivalent_stress(course, sigma, Nr, haibach):
    """Damage sum, equivalent stress and cycles of the levels (rising order) by Miner or Haibach."""
    p = len(sigma)
    Ncum = [sum(Nr[k:]) for k in range(p)]
    d = [damage(course, sigma[k], Nr[k], haibach) for k in range(p)]
    D = sum(d)
    assert D > 0 and sigma[-1] < course["stat"]
    if haibach:
        Neq = Ncum[0]
        q = course["q"] if Neq / D <= course["Nlim"] else course["q_"]
    else:
        # The levels below the knee stress are the lowest ones; Neq counts the others.
        Neq = Ncum[sum(1 for s in sigma if s < course["ref"])]
        q = course["q"]
    return D, course["ref"] * (course["Nlim"] * D / Neq) ** (1 / q), Neq


def spectrum(c):
    g = prepare(c)
    g["KHbeta"] = 1.0
    torques = c["spectrumY"]
    X = c["spectrumX"]  # cumulative pinion cycles, spectrum order
    cycles = [X[0]] + [X[i] - X[i - 1] for i in range(1, len(X))]
    Nr_pinion = cycles[::-1]  # rising order
    ratio = g["z1"] / abs(g["z2"])
    Ncum_wheel = [sum(Nr_pinion[k:]) * ratio for k in range(len(X))]
    Nr_wheel = [Ncum_wheel[k] - (Ncum_wheel[k + 1] if k + 1 < len(X) else 0) for k in range(len(X))]
    levels = [nominal_stresses(g, 2000 * T / g["d"][0]) for T in torques[::-1]]
    Zref, ZWref, ZWstat = contact_lubrication(g)
    r = {}
    for i, gear in enumerate("12"):
        Nr = Nr_pinion if i == 0 else Nr_wheel
        for kind, course_of in (("H", lambda N: permissible_contact(g, i, N, Zref, (ZWref, ZWstat))),
                                ("F", lambda N: permissible_bending(g, i, N))):
            sigma = [level[0 if kind == "H" else 1][i] for level in levels]
            # The exponent beyond the knee is that of the permissible stress at the total cycles.
            D, s_eq, Neq = equivalent_stress(course_of(sum(Nr)), sigma, Nr, g["haibach"])
            P = course_of(Neq)["P"]
            # With factors 1 the run at the equivalent load gives the equivalent stress.
            r.update({"sumD" + kind + gear: D, "Sigma" + kind + gear + "ekv": s_eq,
                      "N" + kind + gear + "ekv": Neq, "Sigma" + kind + gear: s_eq,
                      "Sigma" + kind + "P" + gear: P, "S" + kind + gear: P / s_eq})
    return r


# --- The cases --------------------------------------------------------------------------------

# The case-hardened steel of program start keeps the start values of its S-N exponents, which the
# class formulas give only to 5 or 6 digits (qF = ln(3e6/1e3)/ln 2.5 = 8.7378026).
CASE_HARDENED = {"kind": "Eh", "SigmaHlim": 1500, "SigmaFlim": 425, "hardness": 660, "RzH": 4.8, "RzF": 20,
                 "qF": 8.73724908, "qH": 13.222469, "qF_": 49.91250338, "qH_": 32.60122926}
# ISO 6336-5 line 15 (through-hardened alloy steel, MQ) picked from the table, which sets the S-N
# course of its class; yield limit 550 MPa.
THROUGH_HARDENED = {"kind": "V", "SigmaHlim": 635, "SigmaFlim": 272, "hardness": 200, "RzH": 4.8, "RzF": 20,
                    "Re": 550, "qF": math.log(3e6 / 1e4) / math.log(2.5),
                    "qH": math.log(5e7 / 1e5) / math.log(1.6), "qF_": haibach_exponent(3e6),
                    "qH_": haibach_exponent(5e7)}

DEFAULTS = {"Alfan": 20, "haP*": (1.0, 1.0), "caP*": (0.25, 0.25), "RofP*": (0.38, 0.38),
            "material": (CASE_HARDENED, CASE_HARDENED), "E": (206000, 206000), "Ny": (0.3, 0.3),
            "sR": (35, 55), "tg": (0, 0), "Rog": (0, 0), "IT": (8, 8), "n1": 1000,
            "NL": (6e7, 3e7), "haibach": True, "fZCa": 1.0}

HELICAL = dict(DEFAULTS, z1=23, z2=79, mn=3, Beta=15, x1=0.3, x2=-0.1, b1=50, b2=50, n1=1500, fZCa=1.2)

CASES = {
    "HelicalShifted": dict(HELICAL, Tjm=400, Kv=1.12, KHbeta=1.35, KHalfa=1.1, KFalfa=1.15),
    "LargeModuleSpur": dict(DEFAULTS, z1=19, z2=61, mn=8, Beta=0, x1=0.2, x2=-0.05, b1=85, b2=80,
                            Tjm=2500, n1=600, NL=(2e6, 2e6 * 19 / 61), Kv=1.05, KHbeta=1.25, KHalfa=1.05,
                            KFalfa=1.08, material=(CASE_HARDENED, THROUGH_HARDENED), tg=(0.2, 0),
                            Rog=(1.6, 0)),
    "DeepToothThinRims": dict(DEFAULTS, z1=21, z2=67, mn=4, Beta=10, x1=0.35, x2=0.1, b1=50, b2=50,
                              **{"haP*": (1.4, 1.4), "RofP*": (0.25, 0.25)}, sR=(10, 8), IT=(4, 4),
                              Tjm=900, haibach=False, Kv=1.08, KHbeta=1.4, KHalfa=1.2, KFalfa=1.25,
                              fZCa=1.07),
    "Internal": dict(DEFAULTS, z1=24, z2=-73, mn=2.5, Beta=0, x1=0.25, x2=0.25, z0=25, x0=0, b1=40,
                     b2=40, **{"RofP*": (0.38, 0.2)}, sR=(35, 6), Tjm=400, n1=1450, NL=(73000, 24000),
                     Kv=1.1, KHbeta=1.3, KHalfa=1.05, KFalfa=1.1),
    "InternalSharpCutter": dict(DEFAULTS, z1=20, z2=-61, mn=3, Beta=10, x1=0.2, x2=0.1, z0=25, x0=0.3,
                                b1=45, b2=45, **{"RofP*": (0.38, 0.0)}, sR=(35, 8), Tjm=300, n1=1800,
                                NL=(2e7 * 61 / 20, 2e7), Kv=1.15, KHbeta=1.2, KHalfa=1.1, KFalfa=1.2, fZCa=1.07),
}

SPECTRA = {
    "MinerSpectrum": dict(HELICAL, haibach=False, sR=(35, 6), spectrumY=(3000, 2600, 1500, 800),
                          spectrumX=(1e4, 1e5, 2e6, 6e7)),
    "HaibachSpectrum": dict(DEFAULTS, z1=17, z2=52, mn=4, Beta=8, x1=0.15, x2=0, b1=40, b2=40, n1=1200,
                            fZCa=1.07, spectrumY=(2000, 1800, 1300, 900, 500),
                            spectrumX=(2e4, 3e5, 3e6, 2e7, 1.2e8)),
}


def main():
    results = [(name, one_level(case)) for name, case in CASES.items()]
    results += [(name, spectrum(case)) for name, case in SPECTRA.items()]
    for name, values in results:
        print(name)
        for symbol, value in values.items():
            print(f'    {{"{symbol}", {value:.17g}}},')


if __name__ == "__main__":
    main()
