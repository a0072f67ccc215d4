#!/usr/bin/env python3
"""Builds the read-only sky catalogue database "skyobj.sqlite" from the CSV
extracts in data/catalog/ (see data/README.md for their sources).

    gen_catalog_db.py <csv directory> <output .sqlite>

The input directory holds constellations.csv, dso.csv, dso_names.csv,
star_names.csv, doubles.csv and bright_stars.csv. Every value is checked; a
malformed file stops the build with the file, line and reason, and leaves no
output behind. The same input always gives the same database.

Name columns: each table gets a column per language whose CSV has one
(name_xx becomes name_xx, or constName_xx for constellations); the English
column must exist. The application falls back to English, table by table,
when a language has no column.
"""

import csv
import math
import os
import sqlite3
import sys
import tempfile

# Deep-sky objects without a V magnitude: B - V of a typical galaxy (the
# median of the galaxies of the source that have both), else a magnitude
# that sorts last and fails every magnitude filter.
B_MINUS_V = 0.77
NO_MAGNITUDE = 99.0

# Stars this bright get a row among the named stars even without a proper
# name, under their Bayer designation, so that every bright alignment star
# is listed.
BRIGHT_STAR_LIMIT = 3.0


class InputError(Exception):
    pass


class Reader:
    """Rows of one CSV file as dicts, with checked field conversions that
    report the file and line of a bad value."""

    def __init__(self, directory, name, required):
        self.name = name
        path = os.path.join(directory, name)
        try:
            with open(path, encoding="utf-8", newline="") as f:
                text = f.read()
        except OSError as e:
            raise InputError(f"{name}: cannot read: {e.strerror}")
        except UnicodeDecodeError:
            raise InputError(f"{name}: not UTF-8")
        if text.startswith("\ufeff"):
            raise InputError(f"{name}: starts with a byte-order mark")
        reader = csv.reader(text.splitlines())
        try:
            self.header = next(reader)
        except StopIteration:
            raise InputError(f"{name}: empty file")
        if len(set(self.header)) != len(self.header):
            raise InputError(f"{name}:1: a column name appears twice")
        missing = [c for c in required if c not in self.header]
        if missing:
            raise InputError(f"{name}:1: missing column(s) {', '.join(missing)}")
        self.rows = []
        try:
            for fields in reader:
                line = reader.line_num
                if not fields:
                    raise InputError(f"{name}:{line}: empty line")
                if len(fields) != len(self.header):
                    raise InputError(
                        f"{name}:{line}: {len(fields)} fields, the header has {len(self.header)}")
                self.rows.append((line, dict(zip(self.header, fields))))
        except csv.Error as e:
            raise InputError(f"{name}:{reader.line_num}: {e}")

    def languages(self, prefix="name_"):
        langs = [c[len(prefix):] for c in self.header if c.startswith(prefix)]
        if "en" not in langs:
            raise InputError(f"{self.name}:1: no {prefix}en column")
        for lang in langs:
            if not (lang.isascii() and lang.isalpha() and lang.islower()):
                raise InputError(f"{self.name}:1: column {prefix}{lang} is not a language code")
        return langs

    def fail(self, line, column, value, why):
        raise InputError(f"{self.name}:{line}: {column} {value!r} {why}")

    def number(self, line, row, column, low=None, high=None, empty=False):
        text = row[column]
        if text == "":
            if empty:
                return None
            self.fail(line, column, text, "is empty")
        try:
            value = float(text)
        except ValueError:
            self.fail(line, column, text, "is not a number")
        if not math.isfinite(value):
            self.fail(line, column, text, "is not a finite number")
        if (low is not None and value < low) or (high is not None and value > high):
            self.fail(line, column, text, f"is outside {low} to {high}")
        return value

    def integer(self, line, row, column, low=1, empty=False):
        text = row[column]
        if text == "":
            if empty:
                return None
            self.fail(line, column, text, "is empty")
        if not (text.isascii() and text.isdigit()):
            self.fail(line, column, text, "is not a whole number")
        value = int(text)
        if value < low:
            self.fail(line, column, text, f"is below {low}")
        return value

    def unique_integer(self, line, row, column, seen):
        """A whole number of at least 1 that no earlier row of the file had."""
        value = self.integer(line, row, column)
        if value in seen:
            self.fail(line, column, row[column], "appears twice")
        seen.add(value)
        return value

    def text(self, line, row, column):
        value = row[column]
        if value != value.strip() or value == "":
            self.fail(line, column, value, "is empty or has blanks at an end")
        return value

    def names(self, line, row, langs):
        return [self.text(line, row, "name_" + lang) for lang in langs]


def ra_dec(reader, line, row):
    ra = reader.number(line, row, "ra_deg", 0.0, 360.0)
    if ra == 360.0:
        reader.fail(line, "ra_deg", row["ra_deg"], "is outside 0 to below 360")
    dec = reader.number(line, row, "dec_deg", -90.0, 90.0)
    return math.radians(ra), math.radians(dec)


def magnitude(reader, line, row, column):
    return reader.number(line, row, column, -30.0, 30.0, empty=True)


def read_constellations(directory):
    r = Reader(directory, "constellations.csv", ["const_id", "abbr", "name_en"])
    langs = r.languages()
    out = {}
    abbrs = {}
    ids = set()
    for line, row in r.rows:
        const_id = r.unique_integer(line, row, "const_id", ids)
        abbr = r.text(line, row, "abbr")
        if abbr in abbrs:
            r.fail(line, "abbr", abbr, "appears twice")
        abbrs[abbr] = const_id
        out[const_id] = (abbr, r.names(line, row, langs))
    if not out:
        raise InputError("constellations.csv: no rows")
    return langs, out


def const_id_of(reader, line, row, constellations):
    const_id = reader.integer(line, row, "const_id")
    if const_id not in constellations:
        reader.fail(line, "const_id", row["const_id"], "is not in constellations.csv")
    return const_id


def read_dso(directory, constellations):
    r = Reader(directory, "dso.csv",
               ["id_stel", "m", "c", "ngc", "ic", "ra_deg", "dec_deg", "vmag", "bmag", "const_id"])
    rows = []
    seen = set()
    for line, row in r.rows:
        id_stel = r.unique_integer(line, row, "id_stel", seen)
        numbers = [r.integer(line, row, col, empty=True) or 0 for col in ("m", "c", "ngc", "ic")]
        ra, dec = ra_dec(r, line, row)
        vmag = magnitude(r, line, row, "vmag")
        if vmag is None:
            bmag = magnitude(r, line, row, "bmag")
            vmag = round(bmag - B_MINUS_V, 2) if bmag is not None else NO_MAGNITUDE
        rows.append((id_stel, *numbers, const_id_of(r, line, row, constellations), ra, dec, vmag))
    return rows


def read_dso_names(directory, dso_ids):
    r = Reader(directory, "dso_names.csv", ["id_stel", "rank", "name_en"])
    langs = r.languages()
    rows = []
    seen = set()
    for line, row in r.rows:
        id_stel = r.integer(line, row, "id_stel")
        if id_stel not in dso_ids:
            r.fail(line, "id_stel", row["id_stel"], "is not in dso.csv")
        rank = r.integer(line, row, "rank")
        if (id_stel, rank) in seen:
            r.fail(line, "rank", row["rank"], "appears twice for this object")
        seen.add((id_stel, rank))
        rows.append((id_stel, rank, *r.names(line, row, langs)))
    return langs, rows


def designation(reader, line, row):
    """Bayer letter and constellation, else Flamsteed number and
    constellation, else two empty texts."""
    if row["bayer"]:
        return row["bayer"], reader.text(line, row, "bayer_const")
    if row["flamsteed"]:
        reader.integer(line, row, "flamsteed")
        return row["flamsteed"], reader.text(line, row, "flamsteed_const")
    return "", ""


STAR_COLUMNS = ["hip", "ra_deg", "dec_deg", "vmag", "vmag_bsc", "bayer", "bayer_const", "flamsteed",
                "flamsteed_const", "const_id"]


def star_magnitude(reader, line, row):
    # The bright-star catalogue's V is given to 0.01, the other in steps of
    # 0.05: the finer one where there is one.
    bsc = magnitude(reader, line, row, "vmag_bsc")
    vmag = magnitude(reader, line, row, "vmag")
    if bsc is not None:
        return bsc
    return NO_MAGNITUDE if vmag is None else vmag


def read_star_names(directory, constellations):
    """The main name (rank 1) of each named star; returns the languages, the
    rows and, by HIP number, the names for the double stars."""
    r = Reader(directory, "star_names.csv", STAR_COLUMNS + ["rank", "name_en"])
    langs = r.languages()
    rows = []
    names_by_hip = {}
    seen = set()
    for line, row in r.rows:
        hip = r.integer(line, row, "hip")
        rank = r.integer(line, row, "rank")
        if (hip, rank) in seen:
            r.fail(line, "rank", row["rank"], "appears twice for this star")
        seen.add((hip, rank))
        names = r.names(line, row, langs)
        ra, dec = ra_dec(r, line, row)
        vmag = star_magnitude(r, line, row)
        greek, abbr = designation(r, line, row)
        const_id = const_id_of(r, line, row, constellations)
        if rank != 1:
            continue
        names_by_hip[hip] = names
        rows.append((hip, const_id, vmag, ra, dec, greek, abbr, *names))
    return langs, rows, names_by_hip


def read_bright_stars(directory, constellations, named_hips, langs):
    r = Reader(directory, "bright_stars.csv", STAR_COLUMNS)
    rows = []
    seen = set()
    for line, row in r.rows:
        hip = r.unique_integer(line, row, "hip", seen)
        ra, dec = ra_dec(r, line, row)
        vmag = magnitude(r, line, row, "vmag")
        greek, abbr = designation(r, line, row)
        const_id = const_id_of(r, line, row, constellations)
        if hip in named_hips or vmag is None or vmag >= BRIGHT_STAR_LIMIT:
            continue
        name = f"{greek} {abbr}" if greek else f"HIP {hip}"
        rows.append((hip, const_id, star_magnitude(r, line, row), ra, dec, greek, abbr, *([name] * len(langs))))
    return rows


def read_doubles(directory, constellations, names_by_hip, langs):
    r = Reader(directory, "doubles.csv",
               ["hip", "wds", "pa_deg", "sep_arcsec", "ra_deg", "dec_deg", "vmag", "bayer", "bayer_const",
                "flamsteed", "flamsteed_const", "const_id"])
    rows = []
    seen = set()
    for line, row in r.rows:
        hip = r.unique_integer(line, row, "hip", seen)
        wds = r.text(line, row, "wds")
        ra, dec = ra_dec(r, line, row)
        vmag = magnitude(r, line, row, "vmag")
        # The source writes -1 for an unknown separation or position angle.
        # A pair without a separation cannot be judged or shown: left out.
        sep = r.number(line, row, "sep_arcsec", -1.0, 3600.0 * 180)
        if -1.0 < sep < 0:
            r.fail(line, "sep_arcsec", row["sep_arcsec"], "is negative")
        pa = r.number(line, row, "pa_deg", -1.0, 360.0)
        if pa == -1.0:
            pa = None
        elif pa < 0:
            r.fail(line, "pa_deg", row["pa_deg"], "is negative")
        const_id = const_id_of(r, line, row, constellations)
        greek, abbr = designation(r, line, row)
        if sep == -1.0:
            continue
        if hip in names_by_hip:
            names = names_by_hip[hip]
        else:
            # Double stars have no names of their own in the source; these
            # stand-ins are the same in every language.
            names = [f"{greek} {abbr}" if greek else f"HIP {hip}"] * len(langs)
        rows.append((hip, wds, const_id, ra, dec, NO_MAGNITUDE if vmag is None else vmag, sep, pa, *names))
    return rows


def name_columns(prefix, langs):
    return ", ".join(f"{prefix}{lang} TEXT NOT NULL" for lang in langs)


def build(directory, output):
    const_langs, constellations = read_constellations(directory)
    dso = read_dso(directory, constellations)
    dso_langs, dso_names = read_dso_names(directory, {row[0] for row in dso})
    star_langs, named_stars, names_by_hip = read_star_names(directory, constellations)
    bright = read_bright_stars(directory, constellations, set(names_by_hip), star_langs)
    doubles = read_doubles(directory, constellations, names_by_hip, star_langs)

    db = sqlite3.connect(output)
    db.executescript(f"""
        PRAGMA page_size = 4096;
        CREATE TABLE tblConstellation (
            constId INTEGER PRIMARY KEY, abbr TEXT NOT NULL, {name_columns('constName_', const_langs)});
        CREATE TABLE tblDso (
            idStel INTEGER PRIMARY KEY, idM INTEGER NOT NULL, idC INTEGER NOT NULL, idNgc INTEGER NOT NULL,
            idIc INTEGER NOT NULL, constId INTEGER NOT NULL REFERENCES tblConstellation(constId),
            j2kRaRad REAL NOT NULL, j2kDecRad REAL NOT NULL, vmag REAL NOT NULL);
        CREATE TABLE tblDsoName (
            idStel INTEGER NOT NULL REFERENCES tblDso(idStel), rank INTEGER NOT NULL,
            {name_columns('name_', dso_langs)});
        CREATE TABLE tblNamedStar (
            hip INTEGER PRIMARY KEY, constId INTEGER NOT NULL REFERENCES tblConstellation(constId),
            saoVMag REAL NOT NULL, saoJ2kRaRad REAL NOT NULL, saoJ2kDecRad REAL NOT NULL,
            constGreekSymbol TEXT NOT NULL, constAbbr TEXT NOT NULL, {name_columns('name_', star_langs)});
        CREATE TABLE tblDoubleStar (
            hip INTEGER PRIMARY KEY, wds TEXT NOT NULL, constId INTEGER NOT NULL REFERENCES tblConstellation(constId),
            j2kRaRad REAL NOT NULL, j2kDecRad REAL NOT NULL, vmag REAL NOT NULL, sepArcsec REAL NOT NULL,
            posAngle REAL, {name_columns('name_', star_langs)});
        CREATE INDEX idxDsoM ON tblDso(idM);
        CREATE INDEX idxDsoC ON tblDso(idC);
        CREATE INDEX idxDsoNgc ON tblDso(idNgc);
        CREATE INDEX idxDsoIc ON tblDso(idIc);
        CREATE INDEX idxDsoNameId ON tblDsoName(idStel);
    """)

    def insert(table, rows):
        if rows:
            marks = ", ".join("?" * len(rows[0]))
            db.executemany(f"INSERT INTO {table} VALUES ({marks})", rows)

    insert("tblConstellation", [(cid, abbr, *names) for cid, (abbr, names) in sorted(constellations.items())])
    insert("tblDso", dso)
    insert("tblDsoName", dso_names)
    insert("tblNamedStar", sorted(named_stars + bright))
    insert("tblDoubleStar", doubles)
    db.commit()
    db.execute("VACUUM")
    db.close()
    return {"constellations": len(constellations), "deep-sky objects": len(dso),
            "deep-sky names": len(dso_names), "named stars": len(named_stars) + len(bright),
            "double stars": len(doubles)}


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    directory, output = argv[1], argv[2]
    out_dir = os.path.dirname(os.path.abspath(output))
    os.makedirs(out_dir, exist_ok=True)
    # Built beside the output and renamed over it only when complete.
    fd, temp = tempfile.mkstemp(prefix=".skyobj-", suffix=".sqlite", dir=out_dir)
    os.close(fd)
    os.unlink(temp)
    try:
        counts = build(directory, temp)
        os.replace(temp, output)
    except InputError as e:
        print(f"gen_catalog_db: {e}", file=sys.stderr)
        return 1
    finally:
        if os.path.exists(temp):
            os.unlink(temp)
    print("gen_catalog_db: " + ", ".join(f"{v} {k}" for k, v in counts.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
