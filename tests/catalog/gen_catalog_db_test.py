#!/usr/bin/env python3
"""The catalogue generator stops on malformed input, says where, and leaves
no database behind; good input gives the same database every time.

    gen_catalog_db_test.py <gen_catalog_db.py> <fixture csv directory>
"""

import hashlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None
FIXTURE = None


def run(csv_dir, output):
    return subprocess.run([sys.executable, GENERATOR, csv_dir, output], capture_output=True, text=True)


class Generator(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="gen-catalog-test-")
        self.csv = os.path.join(self.tmp, "csv")
        shutil.copytree(FIXTURE, self.csv)
        self.out = os.path.join(self.tmp, "out", "skyobj.sqlite")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def edit(self, name, line_no, old, new):
        path = os.path.join(self.csv, name)
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
        self.assertIn(old, lines[line_no - 1], f"{name}:{line_no} holds no {old!r}")
        lines[line_no - 1] = lines[line_no - 1].replace(old, new, 1)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write("\n".join(lines))

    def test_malformed_input_fails_naming_file_and_line(self):
        cases = [
            # (file, line, text to replace, replacement, expected in the message)
            ("dso.csv", 3, "10.684707", "ten", "dso.csv:3: ra_deg 'ten' is not a number"),
            ("dso.csv", 3, "41.268747", "91.5", "dso.csv:3: dec_deg"),
            ("dso.csv", 3, "10.684707", "360.0", "dso.csv:3: ra_deg"),
            ("dso.csv", 3, "10.684707", "nan", "dso.csv:3: ra_deg 'nan' is not a finite number"),
            ("dso.csv", 3, ",31,", ",-31,", "dso.csv:3: m '-31' is not a whole number"),
            ("dso.csv", 3, ",31,", ",31.5,", "dso.csv:3: m"),
            ("dso.csv", 3, "255,", "51,", "dso.csv:3: id_stel '51' appears twice"),
            ("dso.csv", 1, "const_id", "constellation", "dso.csv:1: missing column(s) const_id"),
            ("dso.csv", 3, "3.40,", "3.40,extra,", "dso.csv:3: 11 fields, the header has 10"),
            ("dso_names.csv", 2, "255,1", "256,1", "dso_names.csv:2: id_stel '256' is not in dso.csv"),
            ("dso_names.csv", 3, "255,2", "255,1", "dso_names.csv:3: rank '1' appears twice"),
            ("dso_names.csv", 2, "Andromeda Galaxy", "", "dso_names.csv:2: name_en"),
            ("dso_names.csv", 1, "name_en", "name_english", "dso_names.csv:1: missing column(s) name_en"),
            ("star_names.csv", 2, ",84,", ",99,", "star_names.csv:2: const_id '99' is not in constellations.csv"),
            ("star_names.csv", 2, "1.95", "bright", "star_names.csv:2: vmag 'bright' is not a number"),
            ("doubles.csv", 2, ",9.99,", ",-0.5,", "doubles.csv:2: sep_arcsec '-0.5' is negative"),
            ("doubles.csv", 2, ",12,", ",400,", "doubles.csv:2: pa_deg"),
            ("constellations.csv", 3, "20,Cen", "1,Cen", "constellations.csv:3: const_id '1' appears twice"),
            ("constellations.csv", 1, "name_de", "name_DE", "constellations.csv:1: column name_DE is not a language code"),
            ("dso_names.csv", 1, "name_fr", "name_en", "dso_names.csv:1: a column name appears twice"),
            ("bright_stars.csv", 3, ",Cen,", ",,", "bright_stars.csv:3: bayer_const '' is empty"),
        ]
        for i, (name, line, old, new, expected) in enumerate(cases):
            with self.subTest(file=name, line=line, new=new):
                shutil.rmtree(self.csv)
                shutil.copytree(FIXTURE, self.csv)
                self.edit(name, line, old, new)
                out = os.path.join(self.tmp, f"out{i}", "skyobj.sqlite")
                result = run(self.csv, out)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(expected, result.stderr)
                self.assertEqual(os.listdir(os.path.dirname(out)), [], "output or temporary file left behind")

    def test_missing_file_fails(self):
        os.remove(os.path.join(self.csv, "doubles.csv"))
        result = run(self.csv, self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("doubles.csv: cannot read", result.stderr)

    def test_failure_keeps_the_previous_database(self):
        self.assertEqual(run(self.csv, self.out).returncode, 0)
        with open(self.out, "rb") as f:
            before = f.read()
        self.edit("dso.csv", 3, "10.684707", "ten")
        self.assertEqual(run(self.csv, self.out).returncode, 1)
        with open(self.out, "rb") as f:
            self.assertEqual(f.read(), before)

    def test_same_input_gives_the_same_bytes(self):
        digests = []
        for i in range(2):
            out = os.path.join(self.tmp, f"db{i}.sqlite")
            self.assertEqual(run(self.csv, out).returncode, 0)
            with open(out, "rb") as f:
                digests.append(hashlib.sha256(f.read()).hexdigest())
        self.assertEqual(digests[0], digests[1])

    def test_stand_ins_where_the_source_has_no_value(self):
        self.assertEqual(run(self.csv, self.out).returncode, 0)
        db = sqlite3.connect(self.out)
        q = lambda sql: db.execute(sql).fetchall()
        # Magnitudes: B - 0.77 without V, 99 without either.
        self.assertEqual(q("SELECT vmag FROM tblDso WHERE idNgc = 1"), [(12.63,)])
        self.assertEqual(q("SELECT vmag FROM tblDso WHERE idIc = 5"), [(99.0,)])
        # Double-star names: proper name (translated), Bayer, Flamsteed, HIP.
        self.assertEqual(q("SELECT hip, name_en, name_de FROM tblDoubleStar ORDER BY hip"),
                         [(1001, "HIP 1001", "HIP 1001"), (1002, "β Cyg", "β Cyg"), (1004, "61 Cyg", "61 Cyg"),
                          (91262, "Vega", "Wega")])
        # Unknown separation: left out; unknown position angle: NULL.
        self.assertEqual(q("SELECT posAngle FROM tblDoubleStar WHERE hip = 1004"), [(None,)])
        # Named stars: main names only, plus unnamed stars brighter than 3.0
        # under their Bayer designation; Flamsteed where there is no Bayer.
        self.assertEqual(q("SELECT count(*) FROM tblNamedStar WHERE name_en = 'Cynosura'"), [(0,)])
        self.assertEqual(q("SELECT name_en, name_de FROM tblNamedStar WHERE hip IN (66657, 90000, 24436) ORDER BY hip"),
                         [("Rigel", "Rigel"), ("ε Cen", "ε Cen")])
        self.assertEqual(q("SELECT constGreekSymbol, constAbbr FROM tblNamedStar WHERE hip = 62763"), [("31", "Com")])
        # Name columns follow the CSV headers, table by table.
        columns = lambda t: [r[1] for r in q(f"PRAGMA table_info({t})") if "ame_" in r[1]]
        self.assertEqual(columns("tblDsoName"), ["name_en", "name_fr"])
        self.assertEqual(columns("tblConstellation"), ["constName_en", "constName_de"])


if __name__ == "__main__":
    GENERATOR, FIXTURE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
