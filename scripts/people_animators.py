#!/usr/bin/env python3
"""Writes the animation controllers of the stealth and target modes' people ("person" for the
crowd, targets, runners and prisoners; "killer" for killers and the predator). Their states and
scripts are the modes' own; the clips come from the shared humanoid's controller, by state name,
so the people move like every other character of the game."""
import copy
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ANIM = os.path.join(ROOT, "assets", "animators")


def clips():
    path = os.path.join(ANIM, "humanoid.json")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        h = json.load(f)
    out = {}
    for layer in h["layers"][:1]:
        for s in layer.get("states", []):
            out[s["name"]] = s
        for m in layer.get("machines", []):
            for s in m.get("states", []):
                out[s["name"]] = s
    return out


def scaled(motions, factor):
    """The same keys with their angles scaled: a walk from the run."""
    out = copy.deepcopy(motions)
    for m in out:
        if m.get("type") == "keys":
            m["keys"] = [[k[0]] + [v * factor for v in k[1:]] for k in m["keys"]]
        elif "amplitude" in m:
            m["amplitude"] *= factor
    return out


def state(c, name, clip=None, length=None, loop=True, behaviours=(), transitions=(), factor=1.0):
    src = c.get(clip or name)
    s = {"name": name, "length": length or (src["length"] if src else 1.0), "loop": loop}
    if src and src.get("motions"):
        s["motions"] = scaled(src["motions"], factor) if factor != 1.0 else copy.deepcopy(src["motions"])
    if behaviours:
        s["behaviours"] = list(behaviours)
    if transitions:
        s["transitions"] = list(transitions)
    return s


def flag(p, on=True):
    return {"param": p} if on else {"param": p, "mode": "ifNot"}


def go(to, *conds, duration=0.2):
    t = {"to": to, "duration": duration}
    if conds:
        t["conditions"] = list(conds)
    return t


def person(c):
    idles = [state(c, "idle%d" % n, transitions=[go("walk", flag("walk")), go("run", flag("run"))]) for n in range(5)]
    pick = {"name": "idlePick", "length": 0.05, "loop": False, "transitions": [
        {"to": "idle%d" % n, "conditions": [{"param": "idle", "mode": "equals", "threshold": n}]} for n in range(5)]}
    return {
        "parameters": [{"name": "idle", "type": "int"}, {"name": "walk", "type": "bool"}, {"name": "run", "type": "bool"},
                       {"name": "death", "type": "trigger"}, {"name": "layDown", "type": "bool"}],
        "layers": [{
            "name": "Base", "default": "Idles",
            "machines": [{"name": "Idles", "default": "idlePick", "behaviours": ["stateMachineBehavior"],
                          "states": [pick] + idles}],
            "states": [
                state(c, "walk", clip="run", length=1.0, factor=0.45,
                      transitions=[go("run", flag("run")), go("Idles", flag("walk", False), flag("run", False))]),
                state(c, "run", behaviours=["statechecker", "statechecker3"],
                      transitions=[go("walk", flag("run", False), flag("walk")),
                                   go("Idles", flag("run", False), flag("walk", False))]),
                state(c, "death", loop=False, transitions=[{"to": "layDown1", "exitTime": 1}]),
                state(c, "layDown1"),
            ],
            "anyState": [{"to": "death", "conditions": [flag("death")], "canTransitionToSelf": False}],
        }]}


def killer(c):
    return {
        "parameters": [{"name": "idle", "type": "bool"}, {"name": "attack", "type": "bool"}, {"name": "walk", "type": "bool"},
                       {"name": "run", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "layers": [{
            "name": "Base", "default": "stand",
            "states": [
                state(c, "stand", clip="idle0", transitions=[go("walk", flag("walk")), go("idle", flag("idle"))]),
                state(c, "walk", clip="run", length=1.1, factor=0.4,
                      transitions=[go("idle", flag("idle")), go("stand", flag("walk", False))]),
                state(c, "idle", clip="idle3", transitions=[go("attack", flag("attack"), duration=0.1)]),
                state(c, "attack"),
            ],
            "machines": [{"name": "Down", "default": "death", "behaviours": ["statechecker2"], "states": [
                state(c, "death", loop=False, transitions=[{"to": "layDown", "exitTime": 1}]),
                state(c, "layDown", transitions=[go("run", flag("run"))]),
                state(c, "run", transitions=[go("layDown1", flag("run", False))]),
                state(c, "layDown1")]}],
            "anyState": [{"to": "death", "conditions": [flag("death")], "canTransitionToSelf": False}],
        }]}


def write(name, doc):
    path = os.path.join(ANIM, name + ".json")
    with open(path, "w") as f:
        json.dump(doc, f)
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "format-json.py"), path], check=True)
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    c = clips()
    write("person", person(c))
    write("killer", killer(c))
