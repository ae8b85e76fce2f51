"""Runs velor --format table and --format json on the same seeded random
entries (with --vargas all, the true node or the mean one, and zodiacs with
short and long names) and reads every field of the table back against the
JSON of the same horoscope: each body's sidereal longitude truncated to the
second, sign, nakshatra, pada, navaamsam sign, speed, the R (a retrograde
planet, Mars to Saturn) and C (combust) marks; the birth's panchang; the
vargas' signs. Every line must fit 80 columns.

    table_agrees_with_json.py VELOR_BINARY [COUNT]

Prints each disagreement and exits 1 if there is one.
"""
import json
import random
import re
import subprocess
import sys

PLANETS = ("MA", "ME", "JU", "VE", "SA")
SIGNS = ["Mesham", "Vrishabham", "Mithunam", "Katakam", "Simham", "Kanya", "Thula",
         "Vrischikam", "Dhanusam", "Makaram", "Kumbham", "Meenam"]
BODY_LINE = re.compile(r"^([A-Z]{2}) (\S+) +(\d+) (\d\d)' (\d\d)\"  (\S+) +(\S+) +(\d) +(\S+) +"
                       r"(-?\d+\.\d{3}) ([R-]) ([C-])$")


def run(binary, args):
    done = subprocess.run([binary] + args, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("velor %s: status %d: %s" % (" ".join(args), done.returncode, done.stderr))
    return done.stdout


def entries(draw):
    args = ["--date", "%04d-%02d-%02d" % (draw.randint(1800, 2200), draw.randint(1, 12),
                                          draw.randint(1, 28)),
            "--time", "%02d:%02d" % (draw.randint(0, 23), draw.randint(0, 59)),
            "--zone", draw.choice(["+05:30", "-08:00", "+00:00"]),
            "--longitude", "%.4f" % draw.uniform(-180, 180),
            "--latitude", "%.4f" % draw.uniform(-66, 66),
            "--name", "N" * draw.randint(0, 58),
            "--node", draw.choice(["mean", "true"])]
    zodiac = draw.choice(["", "lahiri", "user:2000-01-01:23.853055555", "tropical"])
    return args + (["--ayanamsa", zodiac] if zodiac else [])


def check_bodies(lines, h, where, problems):
    rows = {m.group(1): m for m in (BODY_LINE.match(line) for line in lines) if m}
    if len(rows) != 10:
        problems.append("%s: %d body lines" % (where, len(rows)))
        return
    for body in h["bodies"]:
        m = rows[body["code"]]
        seconds = int(body["sidereal_degrees"] * 3600.0)
        got = (int(m.group(3)), int(m.group(4)), int(m.group(5)), m.group(6), m.group(7).strip(),
               int(m.group(8)), m.group(9), float(m.group(10)), m.group(11) == "R",
               m.group(12) == "C")
        want = (seconds // 3600, seconds // 60 % 60, seconds % 60, body["tamil_sign"],
                body["nakshatra"].strip(), body["pada"], SIGNS[body["navaamsam_sign_index"]],
                round(body["speed_degrees_per_day"], 3),
                body["retrograde"] and body["code"] in PLANETS, body["combust"])
        if got[:7] != want[:7] or abs(got[7] - want[7]) > 0.0011 or got[8:] != want[8:]:
            problems.append("%s %s: table %s, JSON %s" % (where, body["code"], got, want))


def check_panchang(text, h, where, problems):
    p = h["panchang"]
    wanted = ["  Thithi     %2d %s, %s" % (p["thithi"]["number"], p["thithi"]["name"],
                                          p["thithi"]["paksham"]),
              "  Nakshatra  %2d %s, pada %d" % (p["nakshatra"]["number"],
                                                p["nakshatra"]["name"], p["nakshatra"]["pada"]),
              "  Yoga       %2d %s" % (p["yoga"]["number"], p["yoga"]["name"]),
              "  Karana     %2d %s" % (p["karana"]["number"], p["karana"]["name"]),
              "  Vara       %s (" % p["vara"]["name"]]
    for line in wanted:
        if line not in text:
            problems.append("%s: no line %r" % (where, line))
    for member in ("sunrise", "sunset"):
        clock = p[member][11:19] if p[member] else "none"
        if "%s %s" % (member, clock) not in text:
            problems.append("%s: no %s %s" % (where, member, clock))


def check_vargas(lines, h, where, problems):
    start = lines.index("Divisional charts: the sign of each body, 1 Mesham to 12 Meenam")
    codes = lines[start + 1].split()
    for line in lines[start + 2:start + 12]:
        fields = line.split()
        for code, sign in zip(codes, fields[1:]):
            if int(sign) != h["vargas"][code]["signs"][fields[0]]:
                problems.append("%s %s %s: table %s, JSON %d" % (
                    where, fields[0], code, sign, h["vargas"][code]["signs"][fields[0]]))


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    draw = random.Random(22)
    problems = []
    for _ in range(count):
        args = entries(draw) + ["--vargas", "all"]
        where = " ".join(args)
        table = run(binary, args + ["--format", "table"])
        h = json.loads(run(binary, args + ["--format", "json"]))
        lines = table.split("\n")
        for line in lines:
            if len(line) > 80:
                problems.append("%s: %d columns: %s" % (where, len(line), line))
        check_bodies(lines, h, where, problems)
        check_panchang(table, h, where, problems)
        check_vargas(lines, h, where, problems)
    for problem in problems:
        print(problem)
    print("%d tables read, %d disagreements" % (count, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
