#!/usr/bin/env python3
"""Times the Python module against the same work in C++.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [--entries N]

Prints, each the median of five rounds:
  - one velor.horoscope() call, and the native command alone (the C++ work
    for the same JSON: parsing the options, the cast, writing the JSON);
  - velor.batch of N entries with jobs=1 and jobs=8, as dicts and as JSON;
  - velor.positions of 1,000,000 instants for one body, and the same C++
    loop over those instants called without the array (positions with one
    instant at a time would add a Python call each: not what is compared).
No figure is judged here; doc/python.md keeps them."""
import argparse
import statistics
import time

import numpy

import velor
from velor import _velor

ENTRY = dict(date="1991-09-01", time="17:30", zone="+05:30", longitude="80:16", latitude="13:05", name="Ravi")


def median_seconds(work, rounds=5):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--entries", type=int, default=100_000)
    parser.add_argument("--instants", type=int, default=1_000_000)
    args = parser.parse_args()

    calls = 2000
    options = velor._options(dict(ENTRY, format="json"))
    python_call = median_seconds(lambda: [velor.horoscope(**ENTRY) for _ in range(calls)]) / calls
    native_call = median_seconds(lambda: [_velor.run("horoscope", options) for _ in range(calls)]) / calls
    print(f"velor.horoscope(): {python_call * 1e6:.1f} us; the native command alone: {native_call * 1e6:.1f} us;"
          f" ratio {python_call / native_call:.2f}")

    entries = [dict(ENTRY, time=f"{i % 24:02d}:{i % 60:02d}") for i in range(args.entries)]
    for as_json in (False, True):
        one = median_seconds(lambda: sum(1 for _ in velor.batch(entries, jobs=1, as_json=as_json)), rounds=3)
        eight = median_seconds(lambda: sum(1 for _ in velor.batch(entries, jobs=8, as_json=as_json)), rounds=3)
        kind = "JSON texts" if as_json else "dicts"
        print(f"velor.batch of {args.entries} as {kind}: jobs=1 {one:.2f} s, jobs=8 {eight:.2f} s,"
              f" {one / eight:.2f} times")

    instants = 2451545.0 + numpy.arange(args.instants) * 0.37
    vectorised = median_seconds(lambda: velor.positions(instants, bodies=["MO"]), rounds=3)
    chunked = median_seconds(lambda: [velor.positions(instants[i:i + 100_000], bodies=["MO"])
                                      for i in range(0, args.instants, 100_000)], rounds=3)
    print(f"velor.positions of {args.instants} instants: {vectorised:.2f} s"
          f" ({vectorised / args.instants * 1e6:.2f} us each); in blocks of 100,000: {chunked:.2f} s")


if __name__ == "__main__":
    main()
