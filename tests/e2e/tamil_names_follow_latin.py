"""Runs velor --format json with --script latin and with --script tamil for
seeded random entries (with --vargas all and --dasa) and compares the two
objects: the same members and numbers everywhere, the strings differing
only where a name is written (signs, bodies, nakshatras, thithis, pakshams,
weekdays, months, years), each in Tamil letters. Across all the charts each
Latin name must always give the same Tamil one and no two Latin names the
same Tamil one, and a few names are pinned to their usual Tamil spelling.

    tamil_names_follow_latin.py VELOR_BINARY [COUNT]

Prints each disagreement and exits 1 if there is one.
"""
import json
import random
import re
import subprocess
import sys

# The members that name something, by the kind of name, as paths with the
# list indices left out.
NAMED = {
    "bodies.label": "body", "bodies.tamil_sign": "sign", "bodies.nakshatra": "nakshatra",
    "gregorian.weekday_name": "weekday", "gregorian.month_name": "gregorian month",
    "tamil.weekday_name": "weekday", "tamil.month_name": "tamil month",
    "tamil.year_name": "year", "tamil_almanac.month_name": "tamil month",
    "tamil_almanac.year_name": "year", "thithi.paksham": "paksham",
    "panchang.thithi.name": "thithi", "panchang.thithi.paksham": "paksham",
    "panchang.nakshatra.name": "nakshatra", "panchang.vara.name": "weekday",
}
# Pinned: the usual Tamil spellings of the first and last of some lists.
PINNED = {
    ("sign", "Mesham"): "மேஷம்", ("sign", "Meenam"): "மீனம்",
    ("nakshatra", "Aswini"): "அசுவினி", ("nakshatra", "Revathi"): "ரேவதி",
    ("tamil month", "Chitthirai"): "சித்திரை", ("tamil month", "Panguni"): "பங்குனி",
    ("weekday", "Sunday"): "ஞாயிறு", ("weekday", "NYaayar"): "ஞாயிறு",
    ("weekday", "Saturday"): "சனி", ("year", "Prabava"): "பிரபவ",
    ("year", "Akshaya"): "அட்சய", ("thithi", "Prathamai"): "பிரதமை",
    ("thithi", "Amavaasai"): "அமாவாசை", ("thithi", "Pournami"): "பௌர்ணமி",
    ("body", "LAGNAM-EASTERN HORIZON"): "லக்னம்",
}
TAMIL = re.compile(r"^[\u0B80-\u0BFF ()]+$")


def run(binary, args):
    done = subprocess.run([binary] + args, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("velor %s: status %d: %s" % (" ".join(args), done.returncode, done.stderr))
    return json.loads(done.stdout)


def walk(latin, tamil, path, where, pairs, problems):
    if isinstance(latin, dict):
        if path == ["conventions"] and isinstance(tamil, dict):
            tamil = {key: value for key, value in tamil.items() if key != "script"}
        if not isinstance(tamil, dict) or list(latin) != list(tamil):
            problems.append("%s %s: other members %s" % (where, path, list(tamil)))
            return
        for key in latin:
            walk(latin[key], tamil[key], path + [key], where, pairs, problems)
    elif isinstance(latin, list):
        if not isinstance(tamil, list) or len(latin) != len(tamil):
            problems.append("%s %s: another list" % (where, path))
            return
        for a, b in zip(latin, tamil):
            walk(a, b, path, where, pairs, problems)
    else:
        name = ".".join(path)
        kind = NAMED.get(name)
        if kind is None or not isinstance(latin, str):
            if latin != tamil:
                problems.append("%s %s: %r became %r" % (where, name, latin, tamil))
        elif not TAMIL.match(tamil):
            problems.append("%s %s: %r is not in Tamil letters" % (where, name, tamil))
        else:
            pairs.setdefault((kind, latin.strip()), set()).add(tamil)


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    draw = random.Random(23)
    problems = []
    pairs = {}
    for _ in range(count):
        args = ["--format", "json", "--vargas", "all", "--dasa",
                "--date", "%04d-%02d-%02d" % (draw.randint(1800, 2200), draw.randint(1, 12),
                                              draw.randint(1, 28)),
                "--time", "%02d:%02d" % (draw.randint(0, 23), draw.randint(0, 59)),
                "--zone", "+05:30", "--longitude", "%.4f" % draw.uniform(-180, 180),
                "--latitude", "%.4f" % draw.uniform(-60, 60)]
        latin = run(binary, args + ["--script", "latin"])
        tamil = run(binary, args + ["--script", "tamil"])
        if "script" not in tamil["conventions"] or "script" in latin["conventions"]:
            problems.append("%s: conventions.script only under tamil" % " ".join(args))
        walk(latin, tamil, [], " ".join(args), pairs, problems)
    given = {}
    for (kind, latin), tamil in sorted(pairs.items()):
        if len(tamil) != 1:
            problems.append("%s %r became each of %s" % (kind, latin, sorted(tamil)))
        for name in tamil:
            given.setdefault((kind, name), []).append(latin)
    for (kind, name), latins in sorted(given.items()):
        # The Tamil weekday in Latin letters and the English one name one day.
        if len(latins) > 1 and kind != "weekday":
            problems.append("%s %r stands for each of %s" % (kind, name, latins))
    for key, want in PINNED.items():
        if key in pairs and pairs[key] != {want}:
            problems.append("%s %r gave %s, not %r" % (key[0], key[1], sorted(pairs[key]), want))
    for problem in problems:
        print(problem)
    print("%d charts, %d names seen, %d disagreements" % (count, len(pairs), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
