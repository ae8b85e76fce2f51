"""The calendar's iCalendar file parses with python3-icalendar, and its
events are the JSON's festivals, date for date.

Run by ctest (test calendar_ics) with VELOR_BINARY set to the program."""
import datetime
import json
import os
import subprocess

import icalendar

ARGS = ["calendar", "2027", "--longitude", "80.27", "--latitude", "13.08", "--zone", "+05:30"]


def run(*extra):
    env = dict(os.environ, SOURCE_DATE_EPOCH="1800000000")
    return subprocess.run([os.environ["VELOR_BINARY"], *ARGS, *extra], env=env, check=True,
                          capture_output=True).stdout


def test_ics_dates_equal_the_json_dates():
    ics = run("--format", "ics")
    calendar = icalendar.Calendar.from_ical(ics)
    assert calendar["VERSION"] == "2.0"
    assert calendar["PRODID"]
    assert all(line.endswith(b"\r") and len(line) <= 76 for line in ics.split(b"\n")[:-1])
    events = []
    for event in calendar.walk("VEVENT"):
        start = event["DTSTART"].dt
        assert event["DTEND"].dt == start + datetime.timedelta(days=1)
        assert "80.270" in str(event["DESCRIPTION"])
        events.append((start.isoformat(), str(event["SUMMARY"])))
    days = json.loads(run("--format", "json"))
    expected = [(d["date"], f["name"]) for d in days for f in d["festivals"]]
    assert sorted(events) == sorted(expected)
    assert len(events) > 120


def test_uids_are_stable_and_unique():
    first = icalendar.Calendar.from_ical(run("--format", "ics"))
    second = icalendar.Calendar.from_ical(run("--format", "ics", "--festivals", "major"))
    uids = {str(e["SUMMARY"]) + e["DTSTART"].dt.isoformat(): str(e["UID"]) for e in first.walk("VEVENT")}
    assert len(set(uids.values())) == len(uids)
    for e in second.walk("VEVENT"):
        assert uids[str(e["SUMMARY"]) + e["DTSTART"].dt.isoformat()] == str(e["UID"])


def test_the_stamp_is_source_date_epoch_or_the_releases_date():
    stamped = icalendar.Calendar.from_ical(run("--format", "ics"))
    # 1800000000 s after 1970-01-01 00:00 UT is 2027-01-15 08:00:00 UT.
    assert {e["DTSTAMP"].dt for e in stamped.walk("VEVENT")} == {
        datetime.datetime(2027, 1, 15, 8, 0, 0, tzinfo=datetime.timezone.utc)}
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    plain = [subprocess.run([os.environ["VELOR_BINARY"], *ARGS, "--format", "ics"], env=env, check=True,
                            capture_output=True).stdout for _ in range(2)]
    assert plain[0] == plain[1], "the same entries give the same bytes"
    assert b"DTSTAMP:20270101T000000Z\r\n" in plain[0]
