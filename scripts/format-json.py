#!/usr/bin/env python3
"""Rewrites JSON data files in the house style: two-space indents, and any array or object that
fits in 100 columns kept on one line. Usage: scripts/format-json.py FILE..."""
import json
import sys

WIDTH = 100


def flat(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def fmt(v, indent, lead=0):
    """`lead` is what already stands on the line before the value (a key)."""
    one = flat(v)
    if not isinstance(v, (list, dict)) or not v or indent + lead + len(one) + 1 <= WIDTH:
        return one
    pad = " " * (indent + 2)
    if isinstance(v, list):
        items = [pad + fmt(x, indent + 2) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + fmt(x, indent + 2, len(json.dumps(k, ensure_ascii=False)) + 2) for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    with open(path, "w", encoding="utf-8") as f:
        f.write(fmt(data, 0) + "\n")
