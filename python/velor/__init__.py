"""VELOR from Python: horoscopes, the panchangam and the dasa as Python objects.

Every function takes the command line's long options as keyword arguments,
with ``_`` for ``-`` (``dasa_depth=3`` is ``--dasa-depth 3``), and returns
what the command line writes: ``velor.horoscope(...)`` is ``json.loads`` of
``velor --format json`` for the same options, ``velor.page(...)`` and
``velor.svg(...)`` its page and SVG text. A value is given as the command
line's text, or as a Python number where the option takes one; a flag such
as ``print`` as ``True``; ``None`` leaves an option out. ``date`` and
``time`` also take ``datetime.date`` and ``datetime.time`` (which carry
their own seconds: ``datetime.time(17, 30)`` is 17:30:00, where
``time="17:30"`` is second 30 as on the command line), and ``when`` an aware
``datetime.datetime`` whose tzinfo gives the zone.

>>> import velor
>>> h = velor.horoscope(date="1991-09-01", time="17:30", zone="+05:30",
...                     longitude="80:16", latitude="13:05", name="Ravi")
>>> h["bodies"][0]["code"]
'LG'

A bad entry raises :class:`velor.Error` with the command line's message.
"""

import datetime as _datetime
import json as _json
import os as _os
from itertools import islice as _islice

from . import _velor

__all__ = ["Error", "horoscope", "panchangam", "dasa", "svg", "page", "batch", "positions",
           "match", "calendar", "places", "BODIES"]

BODIES = ("LG", "SU", "MO", "MA", "ME", "JU", "VE", "SA", "RA", "KE")


class Error(ValueError):
    """A bad entry: the message is the command line's for the same option,
    without its ``velor: `` prefix."""


def _text(name, value):
    if isinstance(value, bool):
        raise TypeError(f"{name}: a flag is given as True, not as a value")
    if isinstance(value, str):
        return value
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, _datetime.datetime):
        raise TypeError(f"{name}: a datetime.datetime is given as when=")
    if name == "date" and isinstance(value, _datetime.date):
        return f"{value.year:04d}-{value.month:02d}-{value.day:02d}"
    if name == "time" and isinstance(value, _datetime.time):
        if value.tzinfo is not None:
            raise TypeError("time: a datetime.time without tzinfo; the zone is zone=")
        return f"{value.hour:02d}:{value.minute:02d}:{value.second:02d}"
    raise TypeError(f"{name}: expected a str or a number, not {type(value).__name__}")


def _zone_of(when):
    zone = when.tzinfo
    key = getattr(zone, "key", None)
    if key:
        return key
    offset = when.utcoffset()
    minutes, rest = divmod(int(offset.total_seconds()), 60)
    if rest:
        raise Error(f"when: the offset {offset} is not a whole number of minutes")
    sign = "-" if minutes < 0 else "+"
    minutes = abs(minutes)
    return f"{sign}{minutes // 60:02d}:{minutes % 60:02d}"


def _options(keywords):
    """The keyword arguments as the command line's (name, value) options."""
    keywords = dict(keywords)
    when = keywords.pop("when", None)
    if when is not None:
        if not isinstance(when, _datetime.datetime) or when.tzinfo is None or when.utcoffset() is None:
            raise TypeError("when: expected an aware datetime.datetime")
        for name in ("date", "time", "zone"):
            if keywords.get(name) is not None:
                raise TypeError(f"when= gives the {name}; {name}= cannot stand beside it")
        keywords["date"] = when.date()
        keywords["time"] = when.timetz().replace(tzinfo=None)
        keywords["zone"] = _zone_of(when)
    options = []
    for key, value in keywords.items():
        name = key.replace("_", "-")
        if value is None or value is False:
            continue
        if value is True:
            options.append((name, ""))
        else:
            options.append((name, _text(name, value)))
    return options


def _result(output):
    out, err, status = output
    if status == 0:
        return out
    lines = err.strip().splitlines()
    if not lines:
        return Error(f"exit status {status}")
    # The last message line, with the candidates of a place name after it.
    first = max((i for i, line in enumerate(lines) if line.startswith("velor: ")), default=len(lines) - 1)
    message = "\n".join(lines[first:])
    if message.startswith("velor: "):
        message = message[len("velor: "):]
    return Error(message)


def _checked(output):
    result = _result(output)
    if isinstance(result, Error):
        raise result
    return result


def _without(keywords, *names):
    for name in names:
        if name in keywords:
            raise TypeError(f"{name}= is not taken here: this function chooses it")


def _run(command, keywords):
    return _checked(_velor.run(command, _options(keywords)))


def horoscope(**options):
    """One horoscope as a dict: ``json.loads`` of ``velor --format json``.

    Takes the options of ``velor horoscope`` (date, time, zone, longitude,
    latitude, name, ayanamsa, sunrise, dasa, dasa_depth, ...; ``when`` for an
    aware datetime). Raises :class:`Error` for a bad entry, ``TypeError`` for
    a value of the wrong type.

    >>> velor.horoscope(date="2024-04-14", time="06:00", zone="Asia/Kolkata",
    ...                 longitude=80.27, latitude=13.08)["ayanamsa"]
    'velor'
    """
    _without(options, "format")
    return _json.loads(_run("horoscope", dict(options, format="json")))


def panchangam(**options):
    """The almanac of a day as a dict: ``velor --panchangam --format json``.

    Takes date, longitude, latitude, zone, ayanamsa, sunrise.

    >>> velor.panchangam(date="2026-12-20", zone="+05:30", longitude="80:16",
    ...                  latitude="13:05")["vara"]["name"]
    """
    _without(options, "format")
    return _json.loads(_run("panchangam", dict(options, format="json")))


def dasa(**options):
    """The Vimshottari dasa of a birth: a dict with the ``dasa`` and ``dasa_at``
    members of ``velor --dasa --format json`` (``dasa_at`` None without
    ``dasa_at=``). Takes the horoscope's options and dasa_depth, dasa_year,
    dasa_at.

    >>> velor.dasa(date="1991-09-01", time="17:30", zone="+05:30",
    ...            longitude="80:16", latitude="13:05", dasa_depth=1)["dasa"]["balance"]
    """
    _without(options, "format", "dasa")
    whole = _json.loads(_run("horoscope", dict(options, format="json", dasa=True)))
    return {"dasa": whole.get("dasa"), "dasa_at": whole.get("dasa_at")}


def svg(**options):
    """The SVG document of ``velor --format svg`` as a str.

    >>> velor.svg(date="1991-09-01", time="17:30", zone="+05:30",
    ...           longitude="80:16", latitude="13:05", chart="north")[:5]
    '<?xml'
    """
    _without(options, "format")
    return _run("horoscope", dict(options, format="svg"))


def page(**options):
    """The 60-row page of ``velor --format page`` as a str.

    >>> velor.page(date="1991-09-01", time="17:30", zone="+05:30",
    ...            longitude="80:16", latitude="13:05").splitlines()[0].strip()
    'Om'
    """
    _without(options, "format")
    return _run("horoscope", dict(options, format="page"))


def match(**options):
    """Porutham: ``json.loads`` of ``velor match ... --format json``.

    Takes girl_star and boy_star (a star's number 1-27 or its name, with
    an optional ``:PADA``), or each person's birth (girl_date, girl_time,
    girl_zone, girl_longitude, girl_latitude, and the same with ``boy_``),
    and ``table=True`` for the girl against every star.

    >>> velor.match(girl_star="rohini:2", boy_star="Magam")["verdict"]
    """
    _without(options, "format")
    return _json.loads(_run("match", dict(options, format="json")))


def calendar(period, format="json", **options):
    """The days of a year ("2027") or a month ("2027-01") at a place, as
    ``velor calendar PERIOD``: with ``format="json"`` (the default) the list
    of days, with ``"text"`` or ``"ics"`` the text as a str.

    >>> days = velor.calendar("2027-01", longitude="80:16", latitude="13:05",
    ...                       zone="Asia/Kolkata")
    >>> days[0]["date"]
    '2027-01-01'
    """
    text = _run("calendar", dict(options, period=_text("period", period), format=format))
    return _json.loads(text) if format == "json" else text


def places(text, prefix=False):
    """The atlas's places of a name, the most populous first:
    ``json.loads`` of ``velor places TEXT --format json``, a list of dicts
    with name, ascii_name, division, country, population, latitude,
    longitude, zone and geonames_id. TEXT is NAME, NAME, COUNTRY-CODE or
    NAME, DIVISION (accents and case ignored). With ``prefix=True`` (``velor
    places TEXT --prefix``) the places whose names start with TEXT, the 10
    most populous. An unknown name (or start) raises :class:`velor.Error`
    naming the closest ones.

    >>> velor.places("Madras")[0]["geonames_id"]
    1264527
    >>> velor.places("Chenn", prefix=True)[0]["name"]
    'Chennai'
    """
    if not isinstance(prefix, bool):
        raise TypeError(f"prefix: True or False, not {type(prefix).__name__}")
    return _json.loads(_run("places", {"text": _text("text", text), "prefix": prefix,
                                       "format": "json"}))


def _chunks(iterable, size):
    iterator = iter(iterable)
    while True:
        chunk = list(_islice(iterator, size))
        if not chunk:
            return
        yield chunk


def _prepared(chunk):
    """A block of entries as option lists, and the errors found before any
    casting, by their place in the block."""
    prepared = []
    failures = {}
    for index, entry in enumerate(chunk):
        if not isinstance(entry, dict):
            raise TypeError(f"batch entries are dicts, not {type(entry).__name__}")
        if "format" in entry:
            failures[index] = Error("format: a batch entry is cast as JSON; leave format out")
            prepared.append([])
            continue
        try:
            prepared.append(_options(dict(entry, format="json")))
        except Error as error:
            failures[index] = error
            prepared.append([])
    return prepared, failures


def batch(entries, jobs=None, as_json=False):
    """Casts one horoscope for each entry, on ``jobs`` threads (default: one
    per processor), and yields the results in the entries' order.

    Each entry is a dict of :func:`horoscope`'s keyword arguments. Each
    result is that horoscope's dict (with ``as_json=True`` its JSON text, the
    line ``velor --format json`` writes, without the line feed), or an
    :class:`Error` in its place for a bad entry. Entries are read a block at
    a time, and the next block is cast while this one's results are turned
    into dicts, so an endless iterable takes no more memory than two blocks.

    >>> for h in velor.batch([{"date": "1991-09-01", "time": "17:30",
    ...                        "longitude": "80:16", "latitude": "13:05"}]):
    ...     print(h["ut"]["hour"])
    17
    """
    from concurrent.futures import ThreadPoolExecutor

    jobs = jobs if jobs is not None else (_os.cpu_count() or 1)
    if not isinstance(jobs, int) or isinstance(jobs, bool) or not 1 <= jobs <= 1024:
        raise Error("jobs: expected a number of threads, 1 to 1024")
    block = 256 * jobs
    chunks = _chunks(entries, block)
    with ThreadPoolExecutor(max_workers=1) as caster:
        def cast(chunk):
            prepared, failures = _prepared(chunk)
            return caster.submit(_velor.run_many, "horoscope", prepared, jobs), failures

        pending = None
        for chunk in chunks:
            following = cast(chunk)
            if pending is not None:
                yield from _results(pending, as_json)
            pending = following
        if pending is not None:
            yield from _results(pending, as_json)


def _results(pending, as_json):
    future, failures = pending
    for index, output in enumerate(future.result()):
        if index in failures:
            yield failures[index]
            continue
        result = _result(output)
        if isinstance(result, Error):
            yield result
        elif as_json:
            yield result[:-1] if result.endswith("\n") else result
        else:
            yield _json.loads(result)


def positions(instants, bodies=BODIES, ayanamsa="velor", longitude=0.0, latitude=0.0, jobs=1):
    """Sidereal longitudes in degrees (0 to 360) of the bodies at each instant.

    instants: a one-dimensional array of UT Julian Days (float64), each taken
    to the nearest second; bodies: the JSON's body codes; ayanamsa: as
    --ayanamsa; longitude and latitude (degrees, east and north positive)
    matter to the Lagnam (LG) alone. Returns a float64 array of shape
    (len(instants), len(bodies)), equal to the ``sidereal_degrees`` of
    :func:`horoscope` at the same second; computed in C++ on ``jobs``
    threads with the GIL released. Raises :class:`Error` for an unknown body
    or ayanamsa, or an instant outside the years -6000 to 6000.

    >>> import numpy
    >>> velor.positions(numpy.array([2451545.0]), bodies=["SU", "MO"]).shape
    (1, 2)
    """
    import numpy as _numpy
    array = _numpy.ascontiguousarray(instants, dtype=_numpy.float64)
    try:
        return _velor.positions(array, list(bodies), str(ayanamsa), float(longitude), float(latitude),
                                int(jobs))
    except ValueError as error:
        raise Error(str(error)) from None
