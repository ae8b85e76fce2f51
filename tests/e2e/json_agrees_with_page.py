"""Reads velor's JSON with Python's json module, for the end-to-end tests.

    json_agrees_with_page.py check PAGE JSON
        PAGE is the output of --format page, JSON that of --format json for
        the same horoscope. Prints every place where a value of the JSON does
        not give the text of the page, and exits 1 if there is one.

    json_agrees_with_page.py dasa TABLE JSON
        TABLE is the output of --format dasa, JSON that of --format json with
        --dasa (and the same --dasa-depth, --dasa-year and --dasa-at) for the
        same horoscope. Prints every place where the dasa of the JSON does not
        give the table, or its periods do not tile their parents, and exits 1
        if there is one.

    json_agrees_with_page.py summary JSONL
        One line per JSON object of the file (JSON Lines): name, the local
        entries and zone, the UT entries, and the ten body codes.
"""
import json
import sys

SIGN_CHART = (8, 7)       # row, column of the sign chart's corner
NAVAAMSAM_CHART = (8, 40)
CELL_COLUMNS = [8, 16, 24, 24, 24, 24, 16, 8, 0, 0, 0, 0]
CELL_ROWS = [0, 0, 0, 5, 10, 15, 15, 15, 15, 10, 5, 0]
REPORT_ORDER = ["LG", "SU", "MO", "MA", "ME", "JU", "VE", "SA", "RA", "KE"]
# The page's own texts of the names the JSON spells otherwise.
PAGE_TEXTS = {"Capricorn": "Capricon", "Aayilyam": "Aayilyam "}


def page_text(name):
    return PAGE_TEXTS.get(name, name)


def date_line(d):
    return "%s, %i %s %2i, %2ih%2i UT(GMT)." % (
        d["weekday_name"], d["year"], d["month_name"], d["day"], d["hour"], d["minute"])


def put(row, column, text):
    row = list(row)
    for i, c in enumerate(text):
        if column + i < len(row):
            row[column + i] = c
    return "".join(row)


def chart_cell(rows, corner, sign):
    top = corner[0] + CELL_ROWS[sign]
    left = corner[1] + CELL_COLUMNS[sign]
    # Rows 1 to 4 of the cell, and the border crossing below it that takes a
    # ninth code.
    return "\n".join(rows[top + r][left:left + 8] for r in range(1, 6))


def check(page_path, json_path):
    with open(page_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines[-1] != "" or len(lines) != 61:
        return ["the page has %d lines, not 60 ended by a line feed" % (len(lines) - 1)]
    rows = [line.ljust(78) for line in lines[:60]]
    with open(json_path, encoding="utf-8") as f:
        h = json.load(f)
    problems = []

    def expect(what, got, expected):
        if got != expected:
            problems.append("%s: page %r, from the JSON %r" % (what, got, expected))

    expect("name line", rows[1].rstrip(), ("        Name: " + h["name"]).rstrip())
    expect("Gregorian date line", rows[2][8:8 + len(date_line(h["gregorian"]))],
           date_line(h["gregorian"]))
    place = h["place"]
    expect("longitude", rows[3][28:41], "%8.3f deg." % (place["longitude"] * 57.2957795))
    expect("latitude", rows[3][55:68], "%8.3f deg." % (place["latitude"] * 57.2957795))
    expect("longitude as given", "%8.3f" % place["longitude_degrees"], rows[3][28:36])
    tamil = put(" " * 78, 8, date_line(h["tamil"]) + " ")
    tamil = put(tamil, 51, ", %s varsham." % h["tamil"]["year_name"])
    expect("Tamil date line", rows[4].rstrip(), tamil.rstrip())
    t = h["thithi"]
    expect("thithi line", rows[5].rstrip(),
           "        MOON PHASE (thithi): %s %5.2f" % (t["paksham"], t["value"]))
    expect("thithi half", t["paksham"].startswith("shukla"), t["paksha_index"] == 1)

    bodies = h["bodies"]
    expect("report order", [b["code"] for b in bodies], REPORT_ORDER)
    moon = bodies[2]
    expect("nakshatra line", rows[6][8:20 + len(page_text(moon["nakshatra"]))],
           "Nakshatram: " + page_text(moon["nakshatra"]))
    for i, b in enumerate(bodies):
        row = rows[30 + i]
        expect(b["code"] + " label", row[8:8 + len(b["label"]) + 1], b["label"] + ":")
        text = "%7.3f deg., %s %2i%%, %s %2i%%" % (
            b["sidereal_degrees"], page_text(b["nakshatra"]), b["nakshatra_percent"], b["tamil_sign"],
            b["sign_percent"])
        expect(b["code"] + " body line", row[31:31 + len(text)], text)
        turn = (b["tropical_degrees"] - b["sidereal_degrees"] - h["ayanamsa_degrees"]) % 360.0
        # Under a named mean ayanamsa the Moon, on the true equinox, also
        # loses the nutation in longitude, at most about 17.4 arc seconds.
        mean_ayanamsa = h.get("ayanamsa", "velor") not in ("velor", "tropical")
        allowed = 17.5 / 3600.0 if mean_ayanamsa and b["code"] == "MO" else 1e-6
        if min(turn, 360.0 - turn) > allowed:
            problems.append("%s: tropical less sidereal is not the ayanamsa" % b["code"])
        sign = b["sign_index"] % 12
        if b["code"] not in chart_cell(rows, SIGN_CHART, sign):
            problems.append("%s not in the cell of sign %d of the sign chart" % (b["code"], sign))
        nav = b["navaamsam_sign_index"]
        if b["code"] not in chart_cell(rows, NAVAAMSAM_CHART, nav):
            problems.append("%s not in the cell of sign %d of the navaamsam chart" % (b["code"], nav))
    return problems


DASA_INDENTS = [0, 10, 21]
DASA_START, DASA_END = 37, 58


def dasa_check(table_path, json_path):
    with open(table_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    with open(json_path, encoding="utf-8") as f:
        h = json.load(f)
    problems = []

    def expect(what, got, expected):
        if got != expected:
            problems.append("%s: the table has %r, the JSON gives %r" % (what, got, expected))

    d = h["dasa"]
    minutes = h["local"]["zone_minutes"]
    zone = ("-" if minutes < 0 else "+") + "%02d:%02d" % (abs(minutes) // 60, abs(minutes) % 60)
    expect("heading", lines[0], "Vimshottari dasa: ayanamsa %s, year of %.10g days, local times at %s"
           % (d["ayanamsa"], d["year_days"], zone))
    b = d["balance"]
    expect("balance", lines[2], "Balance at birth: %d years %d months %.2f days (%.2f days)"
           % (b["years"], b["months"], b["days"], b["total_days"]))
    expect("balance lord", lines[1].endswith("the dasa of " + b["lord"]), True)

    def local(text):
        if not text.endswith(zone):
            problems.append("%s is not in the zone %s" % (text, zone))
        return text[:-len(zone)].replace("T", " ")

    rows = []

    def flatten(periods, level, parent):
        for i, p in enumerate(periods):
            rows.append((level, p["lord"], local(p["start"]), local(p["end"])))
            if parent is not None:
                if i == 0 and p["start"] != parent["start"]:
                    problems.append("%s starts after its parent %s" % (p, parent["lord"]))
                if i == len(periods) - 1 and p["end"] != parent["end"]:
                    problems.append("%s ends before its parent %s" % (p, parent["lord"]))
            if i > 0 and periods[i - 1]["end"] != p["start"]:
                problems.append("gap or overlap before %s" % p)
            flatten(p.get("periods", []), level + 1, p)

    flatten(d["periods"], 0, None)
    table = []
    start = next(i for i, line in enumerate(lines) if line.startswith("Mahadasa")) + 1
    for line in lines[start:]:
        if line == "":
            break
        level = DASA_INDENTS.index(len(line) - len(line.lstrip(" ")))
        table.append((level, line[:DASA_START].strip(), line[DASA_START:DASA_END].strip(),
                      line[DASA_END:].strip()))
    expect("rows", table, rows)
    if len(d["periods"]) not in (8, 9):
        problems.append("%d mahadasas" % len(d["periods"]))

    running = [line for line in lines if line.startswith("Running at ")]
    if "dasa_at" in h:
        expect("lines naming the running periods", len(running), 1)
        named = running[0].split(": ", 1)[1] if running else ""
        lords = " / ".join(s["lord"] for s in h["dasa_at"])
        expect("running periods", named if h["dasa_at"] else "", lords)
        level = d["periods"]
        for s in h["dasa_at"]:
            found = [p for p in level if (p["lord"], p["start"], p["end"]) ==
                     (s["lord"], s["start"], s["end"])]
            if not found:
                problems.append("dasa_at %s is not a period of its level" % s)
                break
            level = found[0].get("periods", [])
    else:
        expect("lines naming the running periods", len(running), 0)
    return problems


def summary(jsonl_path):
    out = []
    with open(jsonl_path, encoding="utf-8") as f:
        for line in f:
            h = json.loads(line)
            if "error" in h:  # a bad line's place in the batch
                continue
            l, u = h["local"], h["ut"]
            out.append("%s|%d-%02d-%02d %02d:%02d:%02d %+d|%d-%02d-%02d %02d:%02d:%02d|%s" % (
                h["name"], l["year"], l["month"], l["day"], l["hour"], l["minute"], l["second"],
                l["zone_minutes"], u["year"], u["month"], u["day"], u["hour"], u["minute"],
                u["second"], " ".join(b["code"] for b in h["bodies"])))
    return out


if __name__ == "__main__":
    if sys.argv[1] in ("check", "dasa"):
        found = (check if sys.argv[1] == "check" else dasa_check)(sys.argv[2], sys.argv[3])
        for p in found:
            print(p)
        sys.exit(1 if found else 0)
    for line in summary(sys.argv[2]):
        print(line)
