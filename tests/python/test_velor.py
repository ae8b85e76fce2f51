"""The Python module against the command line: the same entries give the
same records, the same messages and the same bytes."""
import datetime
import json
import os
import random
import subprocess
import threading
import zoneinfo

import numpy
import pytest

import velor

BINARY = os.environ["VELOR_BINARY"]


# The command line reads no settings file here: the module never does.
CLI_ENVIRONMENT = {k: v for k, v in os.environ.items() if k != "VELOR_CONFIG"}
CLI_ENVIRONMENT["XDG_CONFIG_HOME"] = "/nonexistent"


def cli(*arguments):
    run = subprocess.run([BINARY, *arguments], capture_output=True, text=True, env=CLI_ENVIRONMENT)
    return run.returncode, run.stdout, run.stderr


def cli_options(options):
    arguments = []
    for name, value in options.items():
        arguments.append("--" + name.replace("_", "-"))
        if value is not True:
            arguments.append(str(value))
    return arguments


ENTRIES = [
    dict(date="1991-09-01", time="17:30", zone="+05:30", longitude="80:16", latitude="13:05", name="Ravi"),
    dict(date="2024-07-04", time="21:15", zone="America/New_York", longitude="74W", latitude="40:43N"),
    dict(date="1943-06-01", time="12:00", zone="Asia/Kolkata", longitude=80.27, latitude=13.08,
         ayanamsa="lahiri"),
    dict(date="-0044-03-15", time="11:00", longitude="12:29", latitude="41:54", ayanamsa="raman"),
    dict(date="2000-01-01", time="00:00:07", zone="LMT", longitude=-0.5, latitude=51.5, sunrise="visible"),
    dict(date="1991-09-01", time="17:30", zone="+05:30", longitude="80:16", latitude="13:05",
         dasa=True, dasa_depth=3, dasa_at="2030-01-01"),
]


def random_entries(count, seed):
    draw = random.Random(seed)
    for _ in range(count):
        yield dict(date=f"{draw.randint(-5999, 5999):04d}-{draw.randint(1, 12):02d}-{draw.randint(1, 28):02d}"
                   .replace("0-", "-", 0) if False else
                   f"{draw.randint(1, 5999):04d}-{draw.randint(1, 12):02d}-{draw.randint(1, 28):02d}",
                   time=f"{draw.randint(0, 23):02d}:{draw.randint(0, 59):02d}",
                   zone=draw.choice(["+05:30", "-03:00", "+00:00", "Asia/Kolkata", "Europe/Paris"]),
                   longitude=round(draw.uniform(-180, 180), 4), latitude=round(draw.uniform(-89, 89), 4),
                   ayanamsa=draw.choice(["velor", "lahiri", "tropical", "krishnamurti"]))


@pytest.mark.parametrize("entry", ENTRIES + list(random_entries(20, 7)))
def test_horoscope_equals_the_command_lines_json(entry):
    status, out, err = cli(*cli_options(entry), "--format", "json")
    assert status == 0, err
    assert velor.horoscope(**entry) == json.loads(out)


@pytest.mark.parametrize("entry", ENTRIES[:3])
def test_page_and_svg_are_the_command_lines_bytes(entry):
    assert velor.page(**entry) == cli(*cli_options(entry))[1]
    assert velor.svg(**entry) == cli(*cli_options(entry), "--format", "svg")[1]


def test_panchangam_and_dasa_are_the_command_lines_members():
    day = dict(date="2026-12-20", zone="+05:30", longitude="80:16", latitude="13:05")
    assert velor.panchangam(**day) == json.loads(cli("--panchangam", *cli_options(day), "--format", "json")[1])
    birth = dict(ENTRIES[0], dasa_depth=1, dasa_at="2030-01-01")
    whole = json.loads(cli(*cli_options(birth), "--dasa", "--format", "json")[1])
    assert velor.dasa(**birth) == {"dasa": whole["dasa"], "dasa_at": whole["dasa_at"]}


def test_datetimes_carry_their_seconds_and_their_zone():
    base = dict(longitude="80:16", latitude="13:05")
    by_text = velor.horoscope(date="1991-09-01", time="17:30:00", zone="Asia/Kolkata", **base)
    assert velor.horoscope(date=datetime.date(1991, 9, 1), time=datetime.time(17, 30),
                           zone="Asia/Kolkata", **base) == by_text
    aware = datetime.datetime(1991, 9, 1, 17, 30, tzinfo=zoneinfo.ZoneInfo("Asia/Kolkata"))
    assert velor.horoscope(when=aware, **base) == by_text
    fixed = datetime.datetime(1991, 9, 1, 17, 30, tzinfo=datetime.timezone(datetime.timedelta(hours=5, minutes=30)))
    assert velor.horoscope(when=fixed, **base)["ut"] == by_text["ut"]
    assert velor.horoscope(date="1991-09-01", time="17:30", zone="Asia/Kolkata", **base)["local"]["second"] == 30


@pytest.mark.parametrize("options", [
    dict(date="1991-13-01", time="17:30", longitude="80:16", latitude="13:05"),
    dict(date="1991-09-01", time="25:00", longitude="80:16", latitude="13:05"),
    dict(date="1991-09-01", time="17:30", longitude="200", latitude="13:05"),
    dict(date="1991-09-01", time="17:30", zone="Asia/Chennai", longitude="80:16", latitude="13:05"),
    dict(date="1991-09-01", time="17:30", longitude="80:16"),
    dict(date="1991-09-01", time="17:30", longitude="80:16", latitude="13:05", ayanamsa="none"),
])
def test_bad_entries_raise_the_command_lines_message(options):
    status, out, err = cli(*cli_options(options), "--format", "json")
    assert status == 2 and out == ""
    with pytest.raises(velor.Error) as raised:
        velor.horoscope(**options)
    assert str(raised.value) == err.strip().removeprefix("velor: ")
    assert isinstance(raised.value, ValueError)


def test_unknown_keywords_and_wrong_types():
    with pytest.raises(velor.Error, match="unknown option '--colour'"):
        velor.horoscope(colour="red")
    with pytest.raises(velor.Error, match="--batch goes with velor batch"):
        velor.horoscope(batch="-")
    for bad in (dict(date=[1991]), dict(time=object()), dict(name=b"Ravi"), dict(when="1991-09-01")):
        with pytest.raises(TypeError):
            velor.horoscope(**bad)
    with pytest.raises(TypeError):
        velor.horoscope(format="page")


def test_batch_keeps_the_order_and_puts_errors_in_place():
    entries = list(random_entries(300, 3))
    entries.insert(5, dict(date="1991-02-30", time="17:30", longitude="1", latitude="1"))
    entries.insert(77, dict(dat="1991-02-01"))
    entries.insert(150, dict(date=datetime.date(1991, 2, 1), time=datetime.time(1, 2, 3), longitude=1, latitude=2))
    expected = []
    for entry in entries:
        try:
            expected.append(velor.horoscope(**entry))
        except velor.Error as error:
            expected.append(str(error))
    for jobs in (1, 3, 8):
        got = [r if isinstance(r, dict) else str(r) for r in velor.batch(entries, jobs=jobs)]
        assert got == expected, jobs
        texts = list(velor.batch(entries, jobs=jobs, as_json=True))
        assert [json.loads(t) if isinstance(t, str) else str(t) for t in texts] == expected
    assert isinstance(list(velor.batch(entries[5:6]))[0], velor.Error)


def test_batch_reads_an_endless_iterable_a_block_at_a_time():
    def endless():
        n = 0
        while True:
            n += 1
            yield dict(date="2000-01-01", time=f"{n % 24:02d}:00", longitude="0", latitude="0")
    results = velor.batch(endless(), jobs=2)
    first = [next(results) for _ in range(1200)]
    assert [r["local"]["hour"] for r in first[:30]] == [(n + 1) % 24 for n in range(30)]


def test_calls_from_many_python_threads_agree():
    expected = velor.horoscope(**ENTRIES[1])
    failures = []

    def work():
        for _ in range(20):
            if velor.horoscope(**ENTRIES[1]) != expected:
                failures.append(1)
    threads = [threading.Thread(target=work) for _ in range(6)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not failures


def test_positions_equal_the_scalar_cast():
    draw = random.Random(11)
    instants = numpy.array([2415020.0 + draw.uniform(-2_000_000, 1_500_000) for _ in range(40)])
    instants = numpy.round(instants * 86400) / 86400  # whole seconds, as the cast takes them
    for ayanamsa in ("velor", "lahiri"):
        got = velor.positions(instants, bodies=velor.BODIES, ayanamsa=ayanamsa, longitude=80.27, latitude=13.08,
                              jobs=3)
        assert got.shape == (40, 10) and got.dtype == numpy.float64
        for row, jd in zip(got, instants):
            seconds = round((jd - 2415020.0) * 86400)
            # The instant as a UT date and time: the JSON's bodies at it.
            when = datetime.datetime(1899, 12, 31, 12) + datetime.timedelta(seconds=seconds) \
                if seconds > -57_000_000_000 else None
            if when is None or when.year < 1:
                continue
            h = velor.horoscope(date=when.date(), time=when.time(), longitude=80.27, latitude=13.08, ayanamsa=ayanamsa)
            scalar = {b["code"]: b["sidereal_degrees"] for b in h["bodies"]}
            for code, value in zip(velor.BODIES, row):
                assert abs(value - scalar[code]) <= 1e-9, (jd, code, value, scalar[code])


def test_positions_refuse_what_the_cast_refuses():
    with pytest.raises(velor.Error, match="unknown body"):
        velor.positions(numpy.array([2451545.0]), bodies=["XX"])
    with pytest.raises(velor.Error, match="ayanamsa"):
        velor.positions(numpy.array([2451545.0]), ayanamsa="nonsense")
    with pytest.raises(velor.Error, match="outside"):
        velor.positions(numpy.array([2451545.0, 1e12]))
    with pytest.raises(velor.Error, match="outside"):
        velor.positions(numpy.array([float("nan")]))
    assert velor.positions(numpy.array([]), bodies=["SU"]).shape == (0, 1)


def test_every_function_has_its_docstring():
    for name in velor.__all__:
        assert getattr(velor, name).__doc__ or name == "BODIES", name


def test_match_and_calendar_equal_the_command_lines():
    stars = dict(girl_star="rohini:2", boy_star="Magam")
    status, out, err = cli("match", "--girl-star", "rohini:2", "--boy-star", "Magam", "--format", "json")
    assert status == 0, err
    assert velor.match(**stars) == json.loads(out)
    place = dict(longitude="80:16", latitude="13:05", zone="Asia/Kolkata")
    status, out, err = cli("calendar", "2027-01", *cli_options(place), "--format", "json")
    assert status == 0, err
    assert velor.calendar("2027-01", **place) == json.loads(out)
    ics = subprocess.run([BINARY, "calendar", "2027-01", *cli_options(place), "--format", "ics"],
                         capture_output=True, env=CLI_ENVIRONMENT).stdout.decode()
    assert velor.calendar("2027-01", format="ics", **place) == ics
    with pytest.raises(velor.Error):
        velor.match(girl_star="0", boy_star="1")


def test_places_are_the_command_lines():
    # Madras finds Chennai (GeoNames 1264527) and Madras, Oregon; accents
    # and case do not count.
    for text in ("Madras", "São Paulo", "springfield, illinois"):
        status, out, err = cli("places", text, "--format", "json")
        assert status == 0, err
        assert velor.places(text) == json.loads(out)
    assert [p["geonames_id"] for p in velor.places("Madras")][0] == 1264527
    with pytest.raises(velor.Error) as unknown:
        velor.places("Chenaii")
    assert str(unknown.value).startswith("places 'Chenaii': no place of that name in the atlas")
    assert "Chennai, Tamil Nadu, IN" in str(unknown.value)


def test_places_of_a_start_are_the_command_lines():
    # Chennai (GeoNames 1264527) and Madurai (1264521) lead their starts;
    # accents and case do not count.
    for text in ("Chenn", "MĀDU", "sao p, BR"):
        status, out, err = cli("places", text, "--prefix", "--format", "json")
        assert status == 0, err
        assert velor.places(text, prefix=True) == json.loads(out)
    assert velor.places("Chenn", prefix=True)[0]["geonames_id"] == 1264527
    assert velor.places("madu", prefix=True)[0]["geonames_id"] == 1264521
    assert velor.places("Chennai", prefix=False) == velor.places("Chennai")
    with pytest.raises(velor.Error) as none:
        velor.places("Chenaix", prefix=True)
    assert str(none.value).startswith("places 'Chenaix': no place of that name in the atlas")
    with pytest.raises(TypeError):
        velor.places("Chenn", prefix="yes")
