"""Reads velor's SVG document back with Python's XML parser, for the
end-to-end tests.

    svg_agrees_with_json.py SVG JSON STYLE [tamil]
        SVG is the output of --format svg (with --chart STYLE, south or
        north), JSON that of --format json for the same horoscope, both with
        --script tamil when "tamil" follows (the squares then write the
        bodies' Tamil codes, and the fonts are named). Prints every
        place where the document is not well-formed, not self-contained, or
        does not agree with the JSON (a body outside the square of its sign,
        a house holding the wrong sign, the name not read back as given), and
        exits 1 if there is one.
"""
import json
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
GENERIC_FAMILIES = {"serif", "sans-serif", "monospace"}
# The Tamil script's fonts, named before the generic family.
TAMIL_FONT_FAMILIES = "'Noto Sans Tamil', 'Lohit Tamil', sans-serif"
# The squares' codes in Tamil script, as a Tamil jathagam abbreviates Lagnam,
# Suriyan, Chandran, Sevvai, Budhan, Guru, Sukkiran, Sani, Raagu and Kethu.
TAMIL_CODES = {"LG": "லக்", "SU": "சூரி", "MO": "சந்", "MA": "செவ்", "ME": "புத",
               "JU": "குரு", "VE": "சுக்", "SA": "சனி", "RA": "ராகு", "KE": "கேது"}
FORBIDDEN = {"script", "foreignObject", "image", "a", "use", "style", "iframe"}


def classes(element):
    return element.get("class", "").split()


def text_of(element):
    return "".join(element.itertext())


def check_self_contained(root, tamil):
    problems = []
    if root.tag != SVG + "svg" or root.get("version") != "1.1":
        problems.append("the root is %s version %s, not svg 1.1" % (root.tag, root.get("version")))
    for element in root.iter():
        name = element.tag.replace(SVG, "")
        if not element.tag.startswith(SVG):
            problems.append("element %s outside the SVG namespace" % element.tag)
        if name in FORBIDDEN:
            problems.append("a %s element" % name)
        for attribute, value in element.attrib.items():
            if "href" in attribute or "url(" in value or attribute.startswith("on"):
                problems.append("%s attribute %s=%r" % (name, attribute, value))
            if (attribute == "font-family" and value not in GENERIC_FAMILIES
                    and not (tamil and value == TAMIL_FONT_FAMILIES)):
                problems.append("font family %r is not generic" % value)
    return problems


PLANETS = {"MA", "ME", "JU", "VE", "SA"}


def marks_of(body):
    """The marks after a body's code: (R) for a retrograde planet, (C) for a
    combust body."""
    marks = "(R)" if body["code"] in PLANETS and body["retrograde"] else ""
    return marks + ("(C)" if body["combust"] else "")


def check_chart(root, chart, style, expected_sign, marks=None, tamil=False):
    """expected_sign: body code -> sign index; marks: body code -> marks."""
    marks = marks or {}
    problems = []
    group = root.find(".//%sg[@id='%s']" % (SVG, chart))
    if group is None:
        return ["no chart %s" % chart]
    if classes(group) != ["chart", style]:
        problems.append("%s: class %r, not 'chart %s'" % (chart, group.get("class"), style))
    squares = [g for g in group.iter(SVG + "g") if "sign" in classes(g)]
    signs = sorted(int(g.get("data-sign")) for g in squares)
    if signs != list(range(12)):
        problems.append("%s: squares for signs %s, not each of 0 to 11 once" % (chart, signs))
    found = {}
    lagnam_squares = []
    for square in squares:
        sign = int(square.get("data-sign"))
        if square.get("id") != "%s-sign-%d" % (chart, sign):
            problems.append("%s: square of sign %d has id %r" % (chart, sign, square.get("id")))
        if "lagnam" in classes(square):
            lagnam_squares.append(sign)
        for text in square.iter(SVG + "text"):
            if "body" in classes(text):
                code = text.get("data-body")
                if code in found:
                    problems.append("%s: %s appears twice" % (chart, code))
                found[code] = sign
                shown = TAMIL_CODES[code] if tamil else code
                if not text_of(text).startswith(shown + marks.get(code, "") + " "):
                    problems.append("%s: %s reads %r" % (chart, code, text_of(text)))
        if style == "north":
            house = int(square.get("data-house"))
            want = (expected_sign["LG"] + house - 1) % 12
            if sign != want:
                problems.append("%s: house %d holds sign %d, not %d" % (chart, house, sign, want))
            caption = [t for t in square.iter(SVG + "text") if "sign-name" in classes(t)]
            if not caption or not text_of(caption[0]).startswith("%d " % (sign + 1)):
                problems.append("%s: house %d is not labelled %d" % (chart, house, sign + 1))
    for code, sign in expected_sign.items():
        if found.get(code) != sign:
            problems.append("%s: %s is in the square of sign %s, not %d" % (
                chart, code, found.get(code), sign))
    if lagnam_squares != [expected_sign["LG"]]:
        problems.append("%s: the marked squares are %s, not the Lagnam's %d" % (
            chart, lagnam_squares, expected_sign["LG"]))
    return problems


def check(svg_path, json_path, style, tamil=False):
    try:
        root = ET.parse(svg_path).getroot()
    except ET.ParseError as error:
        return ["not well-formed XML: %s" % error]
    with open(json_path, encoding="utf-8") as f:
        h = json.load(f)
    problems = check_self_contained(root, tamil)
    if tamil and root.get("font-family") != TAMIL_FONT_FAMILIES:
        problems.append("the Tamil fonts are not named: %r" % root.get("font-family"))

    name = root.find(".//%stext[@class='name']" % SVG)
    want = h["name"] or "Horoscope"
    if name is None or text_of(name) != want:
        problems.append("the name reads %r, not %r" % (None if name is None else text_of(name), want))
    title = root.find(SVG + "title")
    if title is None or title.text != want:
        problems.append("the title is not the name")

    rasi = {b["code"]: b["sign_index"] for b in h["bodies"]}
    navaamsam = {b["code"]: b["navaamsam_sign_index"] for b in h["bodies"]}
    marks = {b["code"]: marks_of(b) for b in h["bodies"]}
    problems += check_chart(root, "rasi", style, rasi, marks, tamil)
    problems += check_chart(root, "navaamsam", style, navaamsam, marks, tamil)

    rows = [g for g in root.iter(SVG + "g") if "body-row" in classes(g)]
    if [g.get("data-body") for g in rows] != [b["code"] for b in h["bodies"]]:
        problems.append("the table's rows are not the ten bodies in report order")
    for g in rows:
        code = g.get("data-body")
        if (int(g.get("data-sign")) != rasi.get(code)
                or int(g.get("data-navaamsam-sign")) != navaamsam.get(code)):
            problems.append("the table's row of %s names other signs" % code)
    for css_class in ("tamil-date", "panchang", "vara", "ayanamsa"):
        if root.find(".//%stext[@class='%s']" % (SVG, css_class)) is None:
            problems.append("no %s line" % css_class)
    line = root.find(".//%stext[@class='panchang']" % SVG)
    p = h["panchang"]
    if line is not None:
        want = "thithi %s (%d, %s)" % (p["thithi"]["name"], p["thithi"]["number"],
                                       p["thithi"]["paksham"])
        want_star = "nakshatra %s pada %d" % (p["nakshatra"]["name"], p["nakshatra"]["pada"])
        for part in (want, want_star, "yoga " + p["yoga"]["name"], "karana " + p["karana"]["name"]):
            if part not in text_of(line):
                problems.append("the panchang line %r lacks %r" % (text_of(line), part))
    return problems


def main():
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] != "tamil"):
        print(__doc__)
        return 2
    problems = check(sys.argv[1], sys.argv[2], sys.argv[3], len(sys.argv) == 5)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
