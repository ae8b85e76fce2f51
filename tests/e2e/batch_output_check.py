"""Reads a batch's output back, for the batch fuzz test.

    batch_output_check.py OUT ERR SVG_DIR
        OUT and ERR are what the batch wrote on standard output and standard
        error, SVG_DIR its --svg-dir. Prints every place where the output is
        not valid UTF-8, a line of OUT is not one JSON object with its "line"
        number (rising line by line), a line of ERR does not start with
        "velor: ", a file in SVG_DIR is not well-formed XML or is a temporary
        file left behind; exits 1 if there is one.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET


def check_lines(path, problems):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as e:
        problems.append(f"{path}: not valid UTF-8 at byte {e.start}: {data[max(0, e.start - 40):e.start + 40]!r}")
        return []
    if text and not text.endswith("\n"):
        problems.append(f"{path}: does not end on a line feed")
    return text.splitlines()


def main():
    out, err, svg_dir = sys.argv[1:4]
    problems = []
    last = 0
    for i, line in enumerate(check_lines(out, problems), 1):
        try:
            value = json.loads(line)
        except ValueError as e:
            problems.append(f"output line {i} is no JSON ({e}): {line[:200]!r}")
            continue
        if not isinstance(value, dict) or not isinstance(value.get("line"), int):
            problems.append(f"output line {i} is no object with its line number: {line[:200]!r}")
        elif value["line"] <= last:
            problems.append(f"output line {i}: line number {value['line']} after {last}")
        else:
            last = value["line"]
    for i, line in enumerate(check_lines(err, problems), 1):
        if not line.startswith("velor: "):
            problems.append(f"error line {i} is no message: {line[:200]!r}")
    for name in sorted(os.listdir(svg_dir)):
        if name.startswith("."):
            problems.append(f"{name}: a temporary file left behind")
            continue
        try:
            ET.parse(os.path.join(svg_dir, name))
        except ET.ParseError as e:
            problems.append(f"{name}: not well-formed XML: {e}")
    for p in problems[:40]:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
