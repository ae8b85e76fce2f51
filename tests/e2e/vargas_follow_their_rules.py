"""Runs velor --format json --vargas all for seeded random entries and reads
every divisional chart's sign of every body afresh from the printed
sidereal_degrees, by the rules in words (odd signs Mesham, Mithunam, ...;
movable Mesham, Katakam, Thula, Makaram; fiery Mesham, Simham, Dhanusam).

    vargas_follow_their_rules.py VELOR_BINARY [COUNT]

Prints each disagreement and exits 1 if there is one.
"""
import json
import math
import random
import subprocess
import sys


def by_rule(n, s, d):
    odd = s % 2 == 0
    quality = s % 3
    element = s % 4
    part = int(math.floor(d / (30.0 / n))) if n != 30 else 0
    if n == 1:
        return s
    if n == 2:
        return 4 if (part == 0) == odd else 3
    if n == 3:
        return (s + 4 * part) % 12
    if n == 4:
        return (s + 3 * part) % 12
    if n == 7:
        return ((s if odd else s + 6) + part) % 12
    if n == 9:
        return ([s, s + 8, s + 4][quality] + part) % 12
    if n == 10:
        return ((s if odd else s + 8) + part) % 12
    if n in (12, 60):
        return (s + part) % 12
    if n in (16, 45):
        return ([0, 4, 8][quality] + part) % 12
    if n == 20:
        return ([0, 8, 4][quality] + part) % 12
    if n == 24:
        return ((4 if odd else 3) + part) % 12
    if n == 27:
        return ([0, 3, 6, 9][element] + part) % 12
    if n == 30:
        spans = ([(5, 0), (5, 10), (8, 8), (7, 2), (5, 6)] if odd
                 else [(5, 1), (7, 5), (8, 11), (5, 9), (5, 7)])
        start = 0
        for width, sign in spans:
            if d < start + width:
                return sign
            start += width
        return spans[-1][1]
    if n == 40:
        return ((0 if odd else 6) + part) % 12
    raise ValueError(n)


def near_edge(n, d):
    width = 1.0 if n == 30 else 30.0 / n
    into = math.fmod(d, width)
    return into < 1e-7 or width - into < 1e-7


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    draw = random.Random(9)
    problems = []
    for _ in range(count):
        args = [binary, "--format", "json", "--vargas", "all",
                "--date", "%04d-%02d-%02d" % (draw.randint(1800, 2200), draw.randint(1, 12),
                                              draw.randint(1, 28)),
                "--time", "%02d:%02d" % (draw.randint(0, 23), draw.randint(0, 59)),
                "--zone", "+05:30",
                "--longitude", "%.4f" % draw.uniform(-180, 180),
                "--latitude", "%.4f" % draw.uniform(-60, 60)]
        h = json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)
        vargas = h["vargas"]
        if len(vargas) != 16:
            problems.append("%s: %d charts, not 16" % (" ".join(args), len(vargas)))
        for body in h["bodies"]:
            degrees = body["sidereal_degrees"] % 360.0
            s = int(degrees // 30)
            d = degrees - 30 * s
            for code, chart in vargas.items():
                n = int(code[1:])
                if near_edge(n, d):
                    continue
                want = by_rule(n, s, d) + 1
                got = chart["signs"][body["code"]]
                if got != want:
                    problems.append("%s %s at %.9f degrees: sign %d, the rule gives %d (%s)" % (
                        code, body["code"], degrees, got, want, " ".join(args)))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
