#!/usr/bin/env python3
"""Writes the stealth (12) and target (13) scene files. The level panels, story panel and sounds
are taken from the career scene so every mode shows the same panels; the rest is laid out here."""
import copy
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "assets", "scenes")


def career():
    with open(os.path.join(SCENES, "driving.json")) as f:
        return json.load(f)


def top(scene, name):
    return copy.deepcopy(next(o for o in scene["objects"] if o["name"] == name))


def child(o, name):
    return copy.deepcopy(next(c for c in o["children"] if c["name"] == name))


def rect(anchor, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}


def text(name, anchor, pos, size, value, font=28, align="MiddleCenter", color=(1, 1, 1, 1), scale=None):
    o = {"name": name, "components": [rect(anchor, pos, size),
                                      {"type": "Text", "text": value, "fontSize": font, "alignment": align,
                                       "color": list(color), "outline": True, "raycastTarget": False}]}
    if scale is not None:
        o["scale"] = scale
    return o


def box(name, pos, size, color, static=True, obstacle=False, collider=False, mesh="box", euler=None, extra=()):
    comps = [{"type": "MeshRenderer", "mesh": mesh, "size": size, "color": list(color), "isStatic": static}]
    if obstacle:
        comps.append({"type": "NavObstacle", "size": size})
    if collider:
        comps.append({"type": "BoxCollider", "size": size})
    comps.extend(extra)
    o = {"name": name, "position": pos, "components": comps}
    if euler:
        o["euler"] = euler
    return o


def panels(src, popups_keep):
    """The career's level panels, story panel and pause button, without the driving-only controls."""
    canvas = next(o for o in src["objects"] if o["name"] == "Canvas")
    pops = child(canvas, "PopUps")
    for p in pops["children"]:
        if p["name"] == "GameOver":
            # The rewarded continue puts a truck back on the road: not offered on foot.
            p["children"][0]["children"] = [c for c in p["children"][0]["children"] if c["name"] != "Revive"]
    pops["children"] = [p for p in pops["children"] if p["name"] in popups_keep]
    story = child(canvas, "Story")
    extras = child(canvas, "Extras")
    return story, extras, pops


POPUPS = ["LevelComplete", "TimeOver", "GameOver", "Pause", "LastLevelComplete", "RateUs", "Loading",
          "RewardGranted", "RewardFailed", "Unlock"]


def controller(progress_key, player, extra_canvas=(), levels=6):
    return {"name": "GameController", "components": [{
        "type": "gameControler", "LevelsParent": "Levels",
        "Story": "Canvas/Story", "gameCountText": "Canvas/Hud/Count", "timetxt": "Canvas/Hud/Time",
        "gameCanvas": ["Canvas/Extras", *extra_canvas],
        "popUps": ["Canvas/PopUps/" + p for p in POPUPS[:9]],
        "gamePlayer": player, "storyText": "Canvas/Story/Box/Text",
        "rewardText": ["Canvas/PopUps/LevelComplete/Box/Reward", "Canvas/PopUps/LastLevelComplete/Box/Reward"],
        "unlockPopups": ["Canvas/PopUps/Unlock"],
        "playerData": {"LevelSpeedLimits": [0] * levels, "gamePlaySound": "music_drive", "levelCompleteSound": "Sounds/LevelComplete",
                       "levelFailSound": "Sounds/LevelFail"},
    }]}


def common(src):
    return [top(src, "AdManager"), top(src, "Sounds"), top(src, "bgSound"), top(src, "btnSound"),
            top(src, "PhysicsSettings")]


def bar(camera, owner):
    """The threat bar over a head, turned to the camera."""
    return {"name": "Bar", "position": [0, 2.25, 0],
            "components": [{"type": "BillboardBar", "m_Camera": camera}, {"type": "threatBarView", "fill": owner + "/Bar/Fill"}],
            "children": [
                {"name": "Back", "components": [{"type": "MeshRenderer", "mesh": "box", "size": [0.86, 0.13, 0.02],
                                                  "color": [0.08, 0.08, 0.1, 1], "unlit": True}]},
                {"name": "Fill", "position": [0, 0, -0.015], "scale": [0.001, 1, 1],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "size": [1, 0.09, 0.02],
                                 "color": [0.2, 1, 0.1, 1], "unlit": True}]}]}


HUMANOID = os.path.exists(os.path.join(ROOT, "assets", "prefabs", "character", "humanoid.json"))


def stand_in(shirt):
    """A plain figure for builds without the shared humanoid."""
    return [box("Legs", [0, 0.45, 0], [0.36, 0.9, 0.24], [0.2, 0.22, 0.3, 1], static=False),
            box("Torso", [0, 1.2, 0], [0.46, 0.6, 0.28], shirt, static=False),
            box("Head", [0, 1.62, 0], [0.24, 0.26, 0.24], [0.9, 0.72, 0.58, 1], static=False)]


def person_template(name, tag, controller_name, shirt, extra, camera="Camera"):
    o = {"name": name, "tag": tag, "active": False,
            "components": [
                {"type": "Animator", "controller": controller_name},
                {"type": "NavAgent", "speed": 1.2, "radius": 0.35, "height": 1.8, "acceleration": 6},
                {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
                {"type": "threatBarHandler"}, {"type": "personPick"}, *extra],
            "children": [bar(camera, "Templates/" + name)]}
    if HUMANOID:
        o["prefab"] = "character/humanoid"
    else:
        o["children"] = stand_in(shirt) + o["children"]
    return o


def targets():
    src = career()
    story, extras, pops = panels(src, POPUPS)
    objs = [{"name": "Director", "components": [
        {"type": "TargetDirector", "GameControler": "GameController", "personTemplate": "Templates/Person",
         "killerTemplate": "Templates/Killer", "tigerTemplate": "Templates/Tiger", "crowdParent": "People",
         "crosshair": "Crosshair", "knife": "Knife", "targetsText": "Canvas/Hud/Targets",
         "messageText": "Canvas/Hud/Message", "plazaHalf": 17},
        {"type": "tagScrript"}]}]
    objs += common(src)
    objs.append({"name": "Camera", "position": [0, 25, -33], "euler": [40, 0, 0],
                 "components": [{"type": "Camera", "fieldOfView": 52, "farClipPlane": 300,
                                 "backgroundColor": [0.62, 0.76, 0.9, 1]}]})
    objs.append({"name": "Sun", "euler": [52, 210, 0], "components": [{"type": "Light", "intensity": 1.1}]})
    # The plaza: paving, a fountain, benches, trees and the buildings round it.
    plaza = [{"name": "Ground", "position": [0, -0.5, 0], "scale": [46, 1, 46],
              "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.72, 0.69, 0.62, 1], "isStatic": True},
                             {"type": "NavSurface"}, {"type": "BoxCollider"}]},
             {"name": "Street", "position": [0, -0.52, 0], "scale": [110, 1, 110],
              "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.3, 0.31, 0.33, 1], "isStatic": True}]}]
    for i in range(-2, 3):
        plaza.append(box("Stripe%d" % (i + 3), [i * 8, 0.01, 0], [0.6, 0.02, 44], [0.62, 0.58, 0.52, 1]))
        plaza.append(box("Cross%d" % (i + 3), [0, 0.012, i * 8], [44, 0.02, 0.6], [0.62, 0.58, 0.52, 1]))
    plaza.append(box("Fountain", [0, 0.4, 0], [5, 0.8, 5], [0.55, 0.6, 0.66, 1], mesh="cylinder", obstacle=True))
    plaza.append(box("Water", [0, 0.82, 0], [4.2, 0.05, 4.2], [0.25, 0.55, 0.85, 1], mesh="cylinder"))
    plaza.append(box("Spout", [0, 1.4, 0], [0.5, 1.6, 0.5], [0.6, 0.64, 0.7, 1], mesh="cylinder"))
    for n, (x, z, r) in enumerate([(-9, -9, 0), (9, -9, 0), (-9, 9, 0), (9, 9, 0), (0, -13, 90), (0, 13, 90)]):
        plaza.append(box("Bench%d" % (n + 1), [x, 0.25, z], [2.4, 0.5, 0.7], [0.5, 0.33, 0.2, 1], obstacle=True,
                         euler=[0, r, 0]))
    for n, (x, z) in enumerate([(-15, -15), (15, -15), (-15, 15), (15, 15), (-15, 0), (15, 0)]):
        plaza.append(box("Trunk%d" % (n + 1), [x, 1, z], [0.4, 2, 0.4], [0.4, 0.27, 0.15, 1], mesh="cylinder",
                         obstacle=True))
        plaza.append(box("Crown%d" % (n + 1), [x, 2.8, z], [2.6, 2.4, 2.6], [0.25, 0.55, 0.25, 1], mesh="sphere"))
    colors = [[0.8, 0.55, 0.45, 1], [0.85, 0.8, 0.65, 1], [0.55, 0.6, 0.7, 1], [0.75, 0.7, 0.8, 1]]
    k = 0
    for side in range(4):
        for i in range(5):
            s = -20 + i * 10
            h = 8 + (i * 7 + side * 3) % 9
            pos = [[s, h / 2, 30], [30, h / 2, s], [s, h / 2, -30], [-30, h / 2, s]][side]
            size = [[9, h, 8], [8, h, 9], [9, h, 8], [8, h, 9]][side]
            k += 1
            plaza.append(box("Building%d" % k, pos, size, colors[(i + side) % 4]))
    objs.append({"name": "Plaza", "children": plaza})
    objs.append({"name": "People"})
    killer_extra = [{"type": "enemyAI"}, {"type": "nextEnemy"}]
    tiger = {"name": "Tiger", "tag": "killer", "active": False, "components": [
        {"type": "Animator", "controller": "killer"},
        {"type": "NavAgent", "speed": 2.6, "radius": 0.5, "height": 1.2, "acceleration": 8},
        {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.6, "height": 2.2, "direction": 2, "center": [0, 0.6, 0]},
        {"type": "AudioSource", "clip": "engine_hum", "playOnAwake": False},
        {"type": "threatBarHandler"}, {"type": "personPick"}, {"type": "runAI"},
        {"type": "TigerAttack", "attackCollider": "Templates/Tiger/Claws"}],
        "children": [
            box("Body", [0, 0.65, 0], [0.8, 0.7, 1.9], [0.93, 0.52, 0.12, 1], static=False),
            box("Stripes", [0, 0.66, 0], [0.82, 0.4, 1.4], [0.15, 0.1, 0.05, 1], static=False),
            box("Head", [0, 0.9, 1.1], [0.6, 0.55, 0.6], [0.95, 0.55, 0.15, 1], static=False),
            box("Tail", [0, 0.8, -1.3], [0.12, 0.12, 0.9], [0.15, 0.1, 0.05, 1], static=False, euler=[-30, 0, 0]),
            *[box("Leg%d" % (n + 1), [x, 0.2, z], [0.18, 0.4, 0.18], [0.9, 0.5, 0.12, 1], static=False)
              for n, (x, z) in enumerate([(-0.3, 0.7), (0.3, 0.7), (-0.3, -0.7), (0.3, -0.7)])],
            {"name": "Claws", "tag": "knife", "active": False, "position": [0, 0.6, 1.2], "components": [
                {"type": "RigidBody", "isKinematic": True, "useGravity": False},
                {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.2, 1.4]}]},
            bar("Camera", "Templates/Tiger")]}
    tiger["children"][-1]["position"] = [0, 1.7, 0]
    objs.append({"name": "Templates", "active": False, "children": [
        person_template("Person", "Untagged", "person", [0.3, 0.55, 0.8, 1], []),
        person_template("Killer", "killer", "killer", [0.12, 0.12, 0.14, 1], killer_extra),
        tiger]})
    objs.append({"name": "Knife", "tag": "knife", "position": [0, -10, 0], "components": [
        {"type": "MeshRenderer", "mesh": "box", "size": [0.06, 0.05, 0.5], "color": [0.85, 0.87, 0.9, 1], "enabled": False},
        {"type": "RigidBody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "size": [0.25, 0.25, 0.8]}]})
    objs.append({"name": "Crosshair", "position": [0, 0.06, -6], "components": [
        {"type": "MeshRenderer", "mesh": "cylinder", "size": [2.2, 0.04, 2.2], "color": [1, 0.15, 0.1, 0.55], "unlit": True}],
        "children": [box("Dot", [0, 0.02, 0], [0.35, 0.04, 0.35], [1, 0.95, 0.2, 1], static=False, mesh="cylinder")]})
    tags = [("tag1", "KILLER", "walks up to a target"), ("tag2", "TARGET", "the one a killer wants"),
            ("tag3", "RED BAR", "high threat"), ("tag4", "GREEN BAR", "ordinary people"),
            ("tag5", "TAP / CLICK", "stop a person"), ("tag6", "AIM", "arrows or stick, Space or A"),
            ("tag7", "INNOCENT", "costs 10 seconds"), ("tag8", "WIN", "stop every killer")]
    legend = [text(n, [0, 0.5], [200, 190 - i * 52], [360, 46], "%s: %s" % (a, b), font=22, align="MiddleLeft",
                   color=(1, 0.92, 0.55, 1), scale=[0, 0, 0]) for i, (n, a, b) in enumerate(tags)]
    hud = {"name": "Hud", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
           "children": [text("Time", [0.5, 1], [0, -40], [240, 60], "00:00", font=44),
                        text("Count", [0.5, 0.5], [0, 80], [300, 150], "", font=110),
                        text("Targets", [0, 1], [170, -40], [320, 50], "TARGETS LEFT 0", font=30, align="MiddleLeft"),
                        text("Message", [0.5, 0.5], [0, 200], [700, 70], "", font=44, color=(1, 0.85, 0.2, 1)),
                        text("Hint", [0.5, 0], [0, 34], [1100, 40],
                             "Tap or click a person to stop them  -  arrows/stick aim, Space or A fires", font=22,
                             color=(1, 1, 1, 0.85)),
                        *legend]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]},
                                                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
              "children": [hud, extras, story, pops]}
    objs.append(canvas)
    objs.append({"name": "Levels", "children": [{"name": "Level%d" % (i + 1), "active": False} for i in range(6)]})
    objs.append(controller("TargetLevel", "Crosshair"))
    return {"name": "targets", "comment": "Target mode: a crowd on a plaza, killers stalking their targets, threat bars, "
                                           "the tag legend, the predator level. Written by scripts/people_scenes.py.",
            "objects": objs}


def write(name, scene):
    path = os.path.join(SCENES, name + ".json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    which = sys.argv[1:] or ["targets"]
    if "targets" in which:
        write("targets", targets())
