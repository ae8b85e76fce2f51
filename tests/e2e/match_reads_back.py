"""Reads velor match's JSON and SVG back with Python's parsers, for the
end-to-end tests.

    match_reads_back.py JSON [SVG]
        JSON is the output of velor match --format json, SVG that of
        --format svg for the same persons. Prints every place where the JSON
        is not the shape the command promises (the ten poruthams and eight
        kootas in order, the count, verdict and total following from them),
        where the SVG is not well-formed or self-contained, or where its
        marks and bars disagree with the JSON; exits 1 if there is one.
"""
import json
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
PORUTHAMS = ["dinam", "ganam", "mahendram", "stree_deergham", "yoni", "rasi",
             "rasi_athipathi", "vasyam", "rajju", "vedhai"]
KOOTAS = ["varna", "vashya", "tara", "yoni", "graha_maitri", "gana", "bhakoot", "nadi"]
FORBIDDEN = {"script", "foreignObject", "image", "a", "use", "style", "iframe"}


def check_person(problems, who, person):
    if list(person) != ["nakshatra", "pada", "rasi"]:
        problems.append(f"{who}: members {list(person)}")
        return
    if not 1 <= person["nakshatra"]["index"] <= 27:
        problems.append(f"{who}: nakshatra {person['nakshatra']}")
    if person["pada"] is not None and not 1 <= person["pada"] <= 4:
        problems.append(f"{who}: pada {person['pada']}")
    if not 1 <= person["rasi"]["index"] <= 12:
        problems.append(f"{who}: rasi {person['rasi']}")


def check_json(match):
    problems = []
    members = list(match)
    expected = ["girl", "boy", "poruthams", "matched_count", "verdict", "ashtakoota",
                "conventions"]
    if members[:7] != expected or members[7:] not in ([], ["chevvai_dosham"]):
        problems.append(f"members {members}")
        return problems
    check_person(problems, "girl", match["girl"])
    check_person(problems, "boy", match["boy"])
    names = [p["name"] for p in match["poruthams"]]
    if names != PORUTHAMS:
        problems.append(f"poruthams {names}")
    worth = {"matched": 1, "medium": 0.5, "not_matched": 0}
    results = {p["name"]: p["result"] for p in match["poruthams"]}
    if any(r not in worth for r in results.values()):
        problems.append(f"results {results}")
        return problems
    count = sum(worth[r] for r in results.values())
    if match["matched_count"] != count:
        problems.append(f"matched_count {match['matched_count']}, the results give {count}")
    verdict = ("not recommended: rajju dosham" if results["rajju"] == "not_matched" else
               "not recommended: vedhai dosham" if results["vedhai"] == "not_matched" else
               "excellent" if count >= 8 else "acceptable" if count >= 6 else "not recommended")
    if match["verdict"] != verdict:
        problems.append(f"verdict {match['verdict']!r}, expected {verdict!r}")
    kootas = match["ashtakoota"]["kootas"]
    if [k["name"] for k in kootas] != KOOTAS or [k["max"] for k in kootas] != list(range(1, 9)):
        problems.append(f"kootas {kootas}")
    for k in kootas:
        if not 0 <= k["points"] <= k["max"] or k["points"] * 2 != int(k["points"] * 2):
            problems.append(f"koota {k}")
    total = sum(k["points"] for k in kootas)
    if match["ashtakoota"]["total"] != total or match["ashtakoota"]["max"] != 36:
        problems.append(f"ashtakoota {match['ashtakoota']['total']}, the kootas give {total}")
    if match["conventions"].get("chevvai_houses") != [2, 4, 7, 8, 12]:
        problems.append(f"conventions {match['conventions']}")
    for who, d in match.get("chevvai_dosham", {}).items():
        if d is None:
            continue
        for reference in ("lagnam", "moon", "venus"):
            house = d[f"mars_house_from_{reference}"]
            if d[f"from_{reference}"] != (house in (2, 4, 7, 8, 12)):
                problems.append(f"{who} chevvai from {reference}: {d}")
    return problems


def check_svg(path, match):
    problems = []
    root = ET.parse(path).getroot()
    if root.tag != SVG + "svg":
        problems.append(f"root {root.tag}")
    for element in root.iter():
        if element.tag.replace(SVG, "") in FORBIDDEN:
            problems.append(f"forbidden element {element.tag}")
    marks = [(g.get("data-name"), g.get("data-result")) for g in root.iter(SVG + "g")
             if g.get("class") == "porutham"]
    expected = [(p["name"], p["result"]) for p in match["poruthams"]]
    if marks != expected:
        problems.append(f"marks {marks}, JSON {expected}")
    bars = [(g.get("data-name"), float(g.get("data-points")), int(g.get("data-max")))
            for g in root.iter(SVG + "g") if g.get("class") == "koota"]
    expected = [(k["name"], k["points"], k["max"]) for k in match["ashtakoota"]["kootas"]]
    if bars != expected:
        problems.append(f"bars {bars}, JSON {expected}")
    return problems


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        match = json.load(f)
    problems = check_json(match)
    if len(sys.argv) > 2:
        problems += check_svg(sys.argv[2], match)
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
