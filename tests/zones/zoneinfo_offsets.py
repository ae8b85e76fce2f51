"""The offsets an independent reader of the same time-zone database gives.

Reads lines "ZONE YEAR MONTH DAY HOUR MINUTE FOLD" on standard input and
writes, for each, the offset from UT in seconds that Python's zoneinfo (the
system's tzdata) applies to that local time with that fold.
"""
import datetime
import sys
import zoneinfo

for line in sys.stdin:
    zone, year, month, day, hour, minute, fold = line.split()
    local = datetime.datetime(int(year), int(month), int(day), int(hour), int(minute),
                              tzinfo=zoneinfo.ZoneInfo(zone), fold=int(fold))
    print(int(local.utcoffset().total_seconds()))
