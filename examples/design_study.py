#!/usr/bin/python3
"""A small design study with gearcap: which pinion teeth, module and helix angle carry 45 kW at
1450 rev/min with the bending and pitting safety required, at the least mass of the gear bodies?

    PYTHONPATH=build/python /usr/bin/python3 examples/design_study.py [PLOT.png]

Prints the lightest design that meets the requirement with its safety factors, and plots the smallest
safety factor of every valid variant against the mass of its gears (PLOT.png, default
design_study.png).
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pint  # noqa: E402

import gearcap  # noqa: E402

ureg = pint.UnitRegistry()
REQUIRED = {"SF": 1.4, "SH": 1.1}

pair = gearcap.Pair(z2=71, b=40 * ureg.mm, n1=1450 * ureg.rpm, P1=45 * ureg.kW)
table = gearcap.study(pair, {"z1": range(19, 31), "mn": [2, 2.5, 3, 4], "Beta": [0, 10, 15]}, require=REQUIRED)
table["mass"] = table["mass1"] + table["mass2"]
valid = table[table["state"] == "valid"]
passing = valid[valid["passes"]]
if passing.empty:
    sys.exit("no variant meets the requirement")
best = passing.loc[passing["mass"].idxmin()]

# The lightest design again as one pair, with its results and what limits their validity.
design = pair.copy().set(z1=int(best["z1"]), mn=best["mn"], Beta=best["Beta"])
results = design.calculate()
print(f"{len(table)} variants, {len(valid)} valid, {len(passing)} meet SF >= {REQUIRED['SF']}, "
      f"SH >= {REQUIRED['SH']}")
print(f"lightest: variant {best['variant']} z1={best['z1']:g} mn={best['mn']:g} Beta={best['Beta']:g} "
      f"mass={best['mass']:.3f} kg SF1={results.SF1:.3f} SF2={results.SF2:.3f} SH1={results.SH1:.3f} "
      f"SH2={results.SH2:.3f}")
for text in results.validity:
    print("validity:", text.splitlines()[0])

figure, axes = plt.subplots(figsize=(7, 4.5))
others = valid[~valid["passes"]]
axes.scatter(others["mass"], others["Smin"], s=12, color="0.6", label="below the requirement")
axes.scatter(passing["mass"], passing["Smin"], s=14, color="tab:blue", label="meets the requirement")
axes.scatter([best["mass"]], [best["Smin"]], s=60, color="tab:red", marker="*", label="lightest")
axes.axhline(min(REQUIRED.values()), color="0.3", linewidth=0.8, linestyle="--")
axes.set_xlabel("mass of pinion and wheel [kg]")
axes.set_ylabel("smallest safety factor Smin")
axes.set_title("z1 19..30, mn 2..4 mm, Beta 0..15° at 45 kW, 1450 rev/min, b 40 mm")
axes.legend(loc="lower right")
figure.tight_layout()
figure.savefig(sys.argv[1] if len(sys.argv) > 1 else "design_study.png", dpi=100)
