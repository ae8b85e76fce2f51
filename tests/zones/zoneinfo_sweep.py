"""Zone offsets past the compiled database's listed transitions, from Python's zoneinfo.

Usage: zoneinfo_sweep.py FIRST_YEAR LAST_YEAR DAY_STEP

Writes, for every zone zoneinfo knows, lines "ZONE YEAR MONTH DAY HOUR MINUTE
OFFSET0 OFFSET1": the offsets from UT in seconds zoneinfo applies to that
local time with fold 0 and fold 1. The local times are 12:00 on every
DAY_STEP-th day from FIRST_YEAR-01-01 to LAST_YEAR-12-31, and one minute
before and one minute after every change of offset in those years (each on
the clock in force at that instant). zoneinfo follows the POSIX rule at the
end of each zone's file after its last transition, as the C library does.
"""
import datetime
import sys
import zoneinfo

UTC = datetime.timezone.utc


def offset(zone, local, fold):
    return int(local.replace(tzinfo=zone, fold=fold).utcoffset().total_seconds())


def offset_at(zone, seconds):
    return datetime.datetime.fromtimestamp(seconds, zone).utcoffset()


def changes(zone, first, last):
    """The first instants (seconds from 1970) of each new offset in [first, last)."""
    week = 7 * 86400
    found = []
    at = first
    previous = offset_at(zone, at)
    while at < last:
        step = min(week, last - at)
        now = offset_at(zone, at + step)
        if now != previous:
            low, high = at, at + step  # offset at low is previous, at high is not
            while high - low > 1:
                middle = (low + high) // 2
                if offset_at(zone, middle) == previous:
                    low = middle
                else:
                    high = middle
            found.append(high)
            previous = offset_at(zone, high)
            at = high
        else:
            at += step
    return found


def line(name, zone, local):
    return "%s %d %d %d %d %d %d %d" % (name, local.year, local.month, local.day, local.hour,
                                        local.minute, offset(zone, local, 0),
                                        offset(zone, local, 1))


def main():
    first_year, last_year, step = (int(a) for a in sys.argv[1:4])
    first = int(datetime.datetime(first_year, 1, 1, tzinfo=UTC).timestamp())
    last = int(datetime.datetime(last_year + 1, 1, 1, tzinfo=UTC).timestamp())
    days = (datetime.date(last_year + 1, 1, 1) - datetime.date(first_year, 1, 1)).days
    out = []
    for name in sorted(zoneinfo.available_timezones()):
        zone = zoneinfo.ZoneInfo(name)
        for day in range(0, days, step):
            noon = datetime.datetime(first_year, 1, 1, 12) + datetime.timedelta(days=day)
            out.append(line(name, zone, noon))
        for at in changes(zone, first, last):
            for seconds in (at - 60, at + 60):
                local = (datetime.datetime(1970, 1, 1) +
                         datetime.timedelta(seconds=seconds) + offset_at(zone, seconds))
                out.append(line(name, zone, local))
    sys.stdout.write("\n".join(out) + "\n")


main()
