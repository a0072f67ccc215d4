#!/usr/bin/env python3
"""Turns the coefficient tables in data/astro/ into constant C++ tables.

Run by the build (never by hand); the output goes to the build tree.

  gen_coefficient_tables.py astro <data/astro dir> <output dir>
      the VSOP87 series, the abridged Earth and planet series, the nutation
      and the Earth-velocity tables, for the astronomical-algorithms library
  gen_coefficient_tables.py wmm <wmm2010.cof> <output dir>
      the World Magnetic Model 2010 Gauss coefficients

Every number is checked to be a plain decimal before it is written into C++
source, and every series is checked to be complete (terms numbered 1..n in
order), so a damaged data file stops the build instead of producing a table
with a hole in it.
"""

import csv
import os
import re
import sys

NUMBER = re.compile(r"^-?(\d+(\.\d*)?|\.\d+)$")
INTEGER = re.compile(r"^-?\d+$")

VSOP87_FILES = [
    # (file, class stem, coordinates in order)
    ("vsop87a_earth.csv", "VSOP87A_Earth", "XYZ"),
    ("vsop87b_earth.csv", "VSOP87B_Earth", "LBR"),
    ("vsop87d_earth.csv", "VSOP87D_Earth", "LBR"),
    ("vsop87d_mercury.csv", "VSOP87D_Mercury", "LBR"),
    ("vsop87d_venus.csv", "VSOP87D_Venus", "LBR"),
    ("vsop87d_mars.csv", "VSOP87D_Mars", "LBR"),
    ("vsop87d_jupiter.csv", "VSOP87D_Jupiter", "LBR"),
    ("vsop87d_saturn.csv", "VSOP87D_Saturn", "LBR"),
    ("vsop87d_uranus.csv", "VSOP87D_Uranus", "LBR"),
    ("vsop87d_neptune.csv", "VSOP87D_Neptune", "LBR"),
]

PLANETS = ["mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune"]

HEADER_NOTE = "// Generated at build time from data/astro/ by scripts/gen_coefficient_tables.py.\n// Do not edit; edit the data file instead.\n"


def fail(msg):
    sys.stderr.write("gen_coefficient_tables: %s\n" % msg)
    sys.exit(1)


def number(text, where):
    text = text.strip()
    if not NUMBER.match(text):
        fail("%s: not a plain decimal number: %r" % (where, text))
    return text


def integer(text, where):
    text = text.strip()
    if not INTEGER.match(text):
        fail("%s: not an integer: %r" % (where, text))
    return text


def read_csv(path, expected_header):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != expected_header:
        fail("%s: unexpected header %r" % (path, rows[0] if rows else None))
    return rows[1:]


def collect_series(rows, path, key_columns, coord_filter=None):
    """Groups rows into {coordinate: {power: [(A, B, C), ...]}}.

    key_columns: number of leading columns before power (coordinate and
    possibly planet); rows are checked to be numbered 1..n per series."""
    series = {}
    for lineno, row in enumerate(rows, start=2):
        where = "%s:%d" % (path, lineno)
        if len(row) != key_columns + 5:
            fail("%s: expected %d columns" % (where, key_columns + 5))
        key = tuple(row[:key_columns])
        if coord_filter is not None and not coord_filter(key):
            continue
        power = int(integer(row[key_columns], where))
        index = int(integer(row[key_columns + 1], where))
        a = number(row[key_columns + 2], where)
        b = number(row[key_columns + 3], where)
        c = number(row[key_columns + 4], where)
        terms = series.setdefault(key, {}).setdefault(power, [])
        if index != len(terms) + 1:
            fail("%s: term %d out of order (expected %d)" % (where, index, len(terms) + 1))
        terms.append((a, b, c))
    return series


def emit_table(out, name, powers):
    """Writes the per-power term arrays and the table of series."""
    top = max(powers) if powers else -1
    for p in range(top + 1):
        terms = powers.get(p)
        if not terms:
            continue
        out.append("static const VSOP87Coefficient %s_%d[] = {" % (name, p))
        for a, b, c in terms:
            out.append("    {%s, %s, %s}," % (a, b, c))
        out.append("};")
    out.append("const VSOP87Coefficient2 %s[] = {" % name)
    for p in range(top + 1):
        terms = powers.get(p)
        if terms:
            out.append("    {%s_%d, %d}," % (name, p, len(terms)))
        else:
            out.append("    {nullptr, 0},")
    out.append("};")
    out.append("const std::size_t %s_Size = %d;" % (name, top + 1))
    out.append("")


def write_file(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, path)


def source_file(body_lines):
    lines = [HEADER_NOTE.rstrip("\n"), '#include "astro/algorithms/AACoefficientTables.h"', "",
             "namespace Telk {", "namespace AATables {", ""]
    lines += body_lines
    lines += ["}  // namespace AATables", "}  // namespace Telk", ""]
    return "\n".join(lines)


def gen_astro(data_dir, out_dir):
    inc_dir = os.path.join(out_dir, "astro", "algorithms")
    os.makedirs(inc_dir, exist_ok=True)
    decls = []

    # Complete VSOP87 series: one source file per data file.
    for fname, stem, coords in VSOP87_FILES:
        path = os.path.join(data_dir, "vsop87", fname)
        series = collect_series(read_csv(path, ["coordinate", "power", "index", "A", "B", "C"]), path, 1)
        if sorted(k[0] for k in series) != sorted(coords):
            fail("%s: coordinates %r, expected %r" % (path, sorted(series), coords))
        body = []
        for coord in coords:
            name = "%s_%s" % (stem, coord)
            emit_table(body, name, series[(coord,)])
            decls.append(name)
        write_file(os.path.join(out_dir, "AATables_%s.cpp" % stem), source_file(body))

    # Abridged series (coefficients in units of 1e-8).
    body = []
    path = os.path.join(data_dir, "earth_abridged.csv")
    earth = collect_series(read_csv(path, ["series", "power", "index", "A", "B", "C"]), path, 1)
    for coord in "LBR":
        name = "Earth_%s" % coord
        emit_table(body, name, earth[(coord,)])
        decls.append(name)
    path = os.path.join(data_dir, "earth_abridged_j2000.csv")
    earth_j2000 = collect_series(read_csv(path, ["series", "power", "index", "A", "B", "C"]), path, 1)
    for coord in "LB":
        name = "EarthJ2000_%s" % coord
        emit_table(body, name, earth_j2000[(coord,)])
        decls.append(name)
    path = os.path.join(data_dir, "planets_abridged.csv")
    planets = collect_series(read_csv(path, ["planet", "series", "power", "index", "A", "B", "C"]), path, 2)
    for planet in PLANETS:
        for coord in "LBR":
            name = "%s_%s" % (planet.capitalize(), coord)
            if (planet, coord) not in planets:
                fail("%s: no %s series for %s" % (path, coord, planet))
            emit_table(body, name, planets[(planet, coord)])
            decls.append(name)
    write_file(os.path.join(out_dir, "AATables_Abridged.cpp"), source_file(body))

    # Nutation (63 rows).
    path = os.path.join(data_dir, "nutation_iau1980_63.csv")
    rows = read_csv(path, ["D", "M", "Mprime", "F", "Omega", "sin_coeff", "sin_rate", "cos_coeff", "cos_rate"])
    body = ["const NutationCoefficient Nutation[] = {"]
    for lineno, row in enumerate(rows, start=2):
        where = "%s:%d" % (path, lineno)
        if len(row) != 9:
            fail("%s: expected 9 columns" % where)
        ints = [integer(v, where) for v in row[:6]]
        sin_rate = number(row[6], where)
        cos_coeff = integer(row[7], where) if row[7].strip() else "0"
        cos_rate = number(row[8], where) if row[8].strip() else "0"
        body.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s}," % (*ints, sin_rate, cos_coeff, cos_rate))
    body += ["};", "const std::size_t NutationSize = %d;" % len(rows), ""]
    write_file(os.path.join(out_dir, "AATables_Nutation.cpp"), source_file(body))

    # Earth velocity (36 rows of 23 integers).
    path = os.path.join(data_dir, "aberration_ron_vondrak_36.csv")
    header = ["L2", "L3", "L4", "L5", "L6", "L7", "L8", "Lprime", "D", "Mprime", "F",
              "X_sin", "X_sin_T", "X_cos", "X_cos_T", "Y_sin", "Y_sin_T", "Y_cos", "Y_cos_T",
              "Z_sin", "Z_sin_T", "Z_cos", "Z_cos_T"]
    rows = read_csv(path, header)
    body = ["const AberrationCoefficient Aberration[] = {"]
    for lineno, row in enumerate(rows, start=2):
        where = "%s:%d" % (path, lineno)
        if len(row) != 23:
            fail("%s: expected 23 columns" % where)
        body.append("    {%s}," % ", ".join(integer(v, where) for v in row))
    body += ["};", "const std::size_t AberrationSize = %d;" % len(rows), ""]
    write_file(os.path.join(out_dir, "AATables_Aberration.cpp"), source_file(body))

    # The declarations.
    h = [HEADER_NOTE.rstrip("\n"), "#pragma once", "", "#include <cstddef>", "",
         '#include "astro/algorithms/AberrationCoefficient.h"',
         '#include "astro/algorithms/NutationCoefficient.h"',
         '#include "astro/algorithms/VSOP87Coefficient.h"',
         '#include "astro/algorithms/VSOP87Coefficient2.h"', "",
         "namespace Telk {", "namespace AATables {", "",
         "// Each table holds one series per power of time, index n for tau^n;",
         "// <name>_Size is the number of series. The abridged tables (Earth_*,",
         "// EarthJ2000_*, <Planet>_*) hold coefficients A in units of 1e-8.", ""]
    for name in decls:
        h.append("extern const VSOP87Coefficient2 %s[];" % name)
        h.append("extern const std::size_t %s_Size;" % name)
    h += ["", "extern const NutationCoefficient Nutation[];", "extern const std::size_t NutationSize;",
          "extern const AberrationCoefficient Aberration[];", "extern const std::size_t AberrationSize;", "",
          "}  // namespace AATables", "}  // namespace Telk", ""]
    write_file(os.path.join(inc_dir, "AACoefficientTables.h"), "\n".join(h))


def gen_wmm(cof_path, out_dir):
    inc_dir = os.path.join(out_dir, "core")
    os.makedirs(inc_dir, exist_ok=True)
    with open(cof_path) as f:
        lines = f.read().splitlines()
    if not lines or "WMM-2010" not in lines[0] or not lines[0].split()[0] == "2010.0":
        fail("%s: not the WMM2010 coefficient file" % cof_path)
    tables = {k: [["0"] * 13 for _ in range(13)] for k in ("G", "H", "GDot", "HDot")}
    expected = [(n, m) for n in range(1, 13) for m in range(n + 1)]
    seen = []
    for lineno, line in enumerate(lines[1:], start=2):
        where = "%s:%d" % (cof_path, lineno)
        if line.startswith("9999"):
            break
        fields = line.split()
        if len(fields) != 6:
            fail("%s: expected 6 fields" % where)
        n, m = int(integer(fields[0], where)), int(integer(fields[1], where))
        values = [number(v, where) for v in fields[2:]]
        seen.append((n, m))
        for key, v in zip(("G", "H", "GDot", "HDot"), values):
            tables[key][n][m] = v
    if seen != expected:
        fail("%s: coefficient lines are not n = 1..12, m = 0..n in order" % cof_path)

    h = [HEADER_NOTE.rstrip("\n"), "#pragma once", "", "namespace Telk {", "namespace Wmm2010 {", "",
         "// Gauss coefficients [n][m] (nT) and their secular variation (nT per year),",
         "// epoch 2010.0, n = 0..12, m = 0..n; the rest of each table is zero.",
         "extern const float G[13][13];", "extern const float H[13][13];",
         "extern const float GDot[13][13];", "extern const float HDot[13][13];", "",
         "}  // namespace Wmm2010", "}  // namespace Telk", ""]
    write_file(os.path.join(inc_dir, "Wmm2010Coefficients.h"), "\n".join(h))

    src = [HEADER_NOTE.rstrip("\n"), '#include "core/Wmm2010Coefficients.h"', "",
           "namespace Telk {", "namespace Wmm2010 {", ""]
    for key in ("G", "H", "GDot", "HDot"):
        src.append("const float %s[13][13] = {" % key)
        for n in range(13):
            src.append("    {%s}," % ", ".join(v + "f" if "." in v else v for v in tables[key][n]))
        src.append("};")
        src.append("")
    src += ["}  // namespace Wmm2010", "}  // namespace Telk", ""]
    write_file(os.path.join(out_dir, "Wmm2010Coefficients.cpp"), "\n".join(src))


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("astro", "wmm"):
        fail("usage: gen_coefficient_tables.py astro|wmm <input> <output dir>")
    os.makedirs(sys.argv[3], exist_ok=True)
    if sys.argv[1] == "astro":
        gen_astro(sys.argv[2], sys.argv[3])
    else:
        gen_wmm(sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()
