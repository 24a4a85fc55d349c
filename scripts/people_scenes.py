#!/usr/bin/env python3
"""Writes the stealth (12) and target (13) scene files. The level panels, story panel and sounds
are taken from the career scene so every mode shows the same panels; the rest is laid out here."""
import copy
import json
import os
import subprocess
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


def text(name, anchor, pos, size, value, font=28, align="MiddleCenter", color=(1, 1, 1, 1), scale=None, strong=False):
    o = {"name": name, "components": [rect(anchor, pos, size),
                                      {"type": "Text", "text": value, "fontSize": font, "alignment": align,
                                       "color": list(color), "outline": True, "raycastTarget": False}]}
    if strong:  # over a light floor: a dark, wider outline keeps it readable
        o["components"][1].update({"outlineColor": [0, 0, 0, 0.9], "outlineWidth": 2})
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
    if "prefab" in canvas:
        with open(os.path.join(ROOT, "assets", "prefabs", canvas["prefab"] + ".json")) as f:
            canvas = json.load(f)
    pops = child(canvas, "PopUps")
    for p in pops["children"]:
        if p["name"] == "GameOver":
            # The rewarded continue puts a truck back on the road: not offered on foot.
            p["children"][0]["children"] = [c for c in p["children"][0]["children"] if c["name"] != "Revive"]
    pops["children"] = [p for p in pops["children"] if p["name"] in popups_keep]
    story = child(canvas, "Story")
    extras = child(canvas, "Extras")
    # FIX repairs a truck: there is none on foot or on the board.
    extras["children"] = [c for c in extras["children"] if c["name"] != "RepairBtn"]
    return story, extras, pops


POPUPS = ["LevelComplete", "TimeOver", "GameOver", "Pause", "LastLevelComplete", "RateUs", "Loading",
          "RewardGranted", "RewardFailed", "Unlock"]


def controller(progress_key, player, extra_canvas=(), chances=None):
    gc = {"name": "GameController", "components": [{
        "type": "gameControler", "progressKey": progress_key,
        "Story": "Canvas/Story", "gameCountText": "Canvas/Hud/Count", "timetxt": "Canvas/Hud/Time",
        "gameCanvas": ["Canvas/Extras", *extra_canvas],
        "popUps": ["Canvas/PopUps/" + p for p in POPUPS[:9]],
        "gamePlayer": player, "storyText": "Canvas/Story/Box/Text",
        "rewardText": ["Canvas/PopUps/LevelComplete/Box/Reward", "Canvas/PopUps/LastLevelComplete/Box/Reward"],
        "unlockPopups": ["Canvas/PopUps/Unlock"],
        "lossReasonText": "Canvas/PopUps/GameOver/Box/Reason",
        "playerData": {"gamePlaySound": "music_drive", "levelCompleteSound": "Sounds/LevelComplete",
                       "levelFailSound": "Sounds/LevelFail"},
    }]}
    if chances is not None:
        gc["components"][0]["startChances"] = chances
    return gc


def common(src):
    music = {"name": "bgSound", "components": [{"type": "AudioSource", "clip": "music_drive", "loop": True,
                                                "playOnAwake": False}]}
    return [top(src, "AdManager"), top(src, "Sounds"), music, top(src, "btnSound"), top(src, "PhysicsSettings")]


def bar(camera, owner):
    """The threat bar over a head, turned to the camera."""
    return {"name": "Bar", "position": [0, 2.25, 0],
            "components": [{"type": "BillboardBar", "m_Camera": camera}, {"type": "threatBarView", "fill": owner + "/Bar/Fill", "width": 0.9}],
            "children": [
                {"name": "Back", "components": [{"type": "MeshRenderer", "mesh": "box", "size": [0.98, 0.2, 0.02],
                                                  "color": [0.08, 0.08, 0.1, 1], "unlit": True}]},
                {"name": "Fill", "position": [0, 0, -0.015], "scale": [0.001, 1, 1],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "size": [1, 0.13, 0.02],
                                 "color": [0.2, 1, 0.1, 1], "unlit": True}]}]}


HUMANOID = os.path.exists(os.path.join(ROOT, "assets", "prefabs", "character", "humanoid.json"))


def stand_in(shirt):
    """A plain figure for builds without the shared humanoid."""
    return [box("Legs", [0, 0.45, 0], [0.36, 0.9, 0.24], [0.2, 0.22, 0.3, 1], static=False),
            box("Torso", [0, 1.2, 0], [0.46, 0.6, 0.28], shirt, static=False),
            box("Head", [0, 1.62, 0], [0.24, 0.26, 0.24], [0.9, 0.72, 0.58, 1], static=False)]


LOOKS = {"climber": 0, "guard": 1, "prisoner": 2, "walker": 3, "shopper": 4, "hood": 5}


def person_template(name, tag, controller_name, shirt, extra, camera="Camera", look="walker"):
    o = {"name": name, "tag": tag, "active": False,
            "components": [
                {"type": "Animator", "controller": controller_name},
                {"type": "NavAgent", "speed": 1.2, "radius": 0.35, "height": 1.8, "acceleration": 6},
                {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
                {"type": "threatBarHandler"}, {"type": "personPick"}, *extra],
            "children": [bar(camera, "Templates/" + name)]}
    if HUMANOID:
        o["prefab"] = "character/humanoid"
        o["components"].append({"type": "CharacterLook", "look": LOOKS[look]})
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
    objs.append({"name": "Camera", "position": [0, 19, -24], "euler": [47, 0, 0],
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
        person_template("Killer", "killer", "killer", [0.12, 0.12, 0.14, 1], killer_extra, look="hood"),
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
    legend = [text(n, [0, 0.5], [215, 190 - i * 52], [400, 46], "%s: %s" % (a, b), font=25, align="MiddleLeft",
                   color=(1, 0.92, 0.55, 1), scale=[0, 0, 0], strong=True) for i, (n, a, b) in enumerate(tags)]
    hud = {"name": "Hud", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
           "children": [text("Time", [0.5, 1], [0, -40], [240, 60], "00:00", font=44),
                        text("Count", [0.5, 0.5], [0, 80], [300, 150], "", font=110),
                        text("Targets", [0, 1], [170, -40], [320, 50], "TARGETS LEFT 0", font=30, align="MiddleLeft"),
                        text("Message", [0.5, 0.5], [0, 200], [700, 70], "", font=44, color=(1, 0.85, 0.2, 1)),
                        text("Hint", [0.5, 0], [0, 34], [1100, 40],
                             "Tap or click a person to stop them  -  arrows/stick aim, Space or A fires", font=22,
                             strong=True),
                        *legend]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]},
                                                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
              "children": [hud, extras, story, pops]}
    objs.append(canvas)
    objs.append(controller("TargetLevel", "Crosshair"))
    return {"name": "targets", "comment": "Target mode: a crowd on a plaza, killers stalking their targets, threat bars, "
                                           "the tag legend, the predator level. Written by scripts/people_scenes.py.",
            "objects": objs}


MOVE_TWEEN = os.path.exists(os.path.join(ROOT, "game", "fx", "move_tween.hpp"))
RIDER_LAYER = 8   # the visible rider and its crash detector, which follow the board


def board_rider(at):
    """The board course's ball-bodied board (as "Player") and the rider that follows it. The board
    is live from the start: there is no swipe-to-start hint here, the countdown holds it."""
    with open(os.path.join(SCENES, "board_course.json")) as f:
        src = json.load(f)
    ball, rider = top(src, "Ball"), top(src, "Rider")
    ball["name"] = "Player"
    ball["position"] = list(at)
    ball["components"] = [c for c in ball["components"] if c["type"] != "BoardAutopilot"]
    next(c for c in ball["components"] if c["type"] == "RigidBody")["isKinematic"] = False
    next(c for c in rider["components"] if c["type"] == "followBallPos")["Ball"] = "Player"
    rider["position"] = list(at)
    return [ball, rider, top(src, "Swipe")]
PEOPLE_LAYER = 9  # prisoner and companion: the board passes through them, the catch is by distance
BOARD_LAYER = 2   # where the board's own collider sits


def wall(name, pos, size):
    return box(name, pos, size, [0.62, 0.6, 0.56, 1], obstacle=True, collider=True)


def stealth_person(name, tag, shirt, extra, layer=0, active=True, look="prisoner"):
    o = {"name": name, "tag": tag, "layer": layer, "components": [
        {"type": "Animator", "controller": "person"},
        {"type": "NavAgent", "speed": 1.4, "radius": 0.35, "height": 1.8, "acceleration": 8}, *extra]}
    if not active:
        o["active"] = False
    if HUMANOID:
        o["prefab"] = "character/humanoid"
        o["components"].append({"type": "CharacterLook", "look": LOOKS[look]})
    else:
        o["children"] = stand_in(shirt)
    return o


def stealth():
    src = career()
    story, extras, pops = panels(src, POPUPS)
    guards = ["Guards/Guard%d" % (i + 1) for i in range(4)]
    onlookers = ["Yard/Inmates/Inmate%d" % (i + 1) for i in range(6)]
    cars = ["Road/Car%d" % (i + 1) for i in range(3)] if MOVE_TWEEN else []
    objs = [{"name": "Director", "components": [{
        "type": "StealthDirector", "GameControler": "GameController", "prisoner": "Prisoner", "companion": "Companion",
        "playerStart": "PlayerStart", "guards": guards, "onlookers": onlookers, "cars": cars,
        "distanceText": "Canvas/Hud/Distance"}]}]
    objs += common(src)
    settings = next(o for o in objs if o["name"] == "PhysicsSettings")
    # The rider and its detector pass through the board under them and the people it chases.
    settings["components"][0]["ignoreCollisions"] = [[BOARD_LAYER, PEOPLE_LAYER], [RIDER_LAYER, PEOPLE_LAYER],
                                                     [RIDER_LAYER, BOARD_LAYER], [RIDER_LAYER, RIDER_LAYER]]
    objs.append({"name": "Sun", "euler": [48, 200, 0], "components": [{"type": "Light", "intensity": 1.1}]})
    objs.append({"name": "PlayerStart", "position": [0, 0.6, -14]})
    yard = [{"name": "Ground", "tag": "Ground", "position": [0, -0.5, 0], "scale": [64, 1, 64],
             "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.58, 0.55, 0.48, 1], "isStatic": True},
                            {"type": "NavSurface"}, {"type": "BoxCollider"}]},
            {"name": "Outside", "tag": "Ground", "position": [0, -0.52, 0], "scale": [160, 1, 160],
             "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.36, 0.5, 0.3, 1], "isStatic": True}]},
            {"name": "Gateway", "tag": "Ground", "position": [0, -0.5, 37], "scale": [8, 1, 10],
             "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.5, 0.48, 0.44, 1], "isStatic": True},
                            {"type": "NavSurface"}, {"type": "BoxCollider"}]},
            wall("WallSouth", [0, 2, -32.5], [66, 4, 1]),
            wall("WallEast", [32.5, 2, 0], [1, 4, 66]),
            wall("WallWest", [-32.5, 2, 0], [1, 4, 66]),
            wall("WallNorthW", [-18.5, 2, 32.5], [29, 4, 1]),
            wall("WallNorthE", [18.5, 2, 32.5], [29, 4, 1]),
            box("CellBlock", [0, 4, -27], [34, 8, 8], [0.5, 0.48, 0.5, 1], obstacle=True, collider=True),
            box("Roof", [0, 8.2, -27], [35, 0.4, 9], [0.35, 0.3, 0.3, 1]),
            box("Canteen", [-20, 2.5, 8], [10, 5, 7], [0.66, 0.6, 0.48, 1], obstacle=True, collider=True),
            box("Workshop", [20, 2.5, 12], [9, 5, 9], [0.55, 0.6, 0.66, 1], obstacle=True, collider=True),
            box("Court", [8, 0.01, -8], [14, 0.02, 9], [0.45, 0.35, 0.28, 1]),
            box("Hoop1", [2, 1.6, -8], [0.15, 3.2, 0.15], [0.2, 0.2, 0.2, 1], obstacle=True),
            box("Hoop2", [14, 1.6, -8], [0.15, 3.2, 0.15], [0.2, 0.2, 0.2, 1], obstacle=True),
            {"name": "Inmates", "children": [stealth_person("Inmate%d" % (i + 1), "Untagged", [0.95, 0.55, 0.15, 1],
                                                            [{"type": "publicDetect"}]) for i in range(6)]}]
    for i, (x, z) in enumerate([(-6, -14), (12, -2), (-14, -4), (22, -16), (-24, 20), (6, 18)]):
        yard[-1]["children"][i]["position"] = [x, 0, z]
    objs.append({"name": "Yard", "children": yard})
    # Guard posts at the corners, the gate in the north wall.
    posts = []
    for i, (x, z) in enumerate([(-29, -29), (29, -29), (-29, 29), (29, 29)]):
        posts.append({"name": "Post%d" % (i + 1), "position": [x, 0, z], "children": [
            box("Legs", [0, 3, 0], [2.4, 6, 2.4], [0.4, 0.38, 0.36, 1], obstacle=True, collider=True),
            box("Cabin", [0, 7, 0], [3.4, 2, 3.4], [0.3, 0.32, 0.4, 1]),
            box("Lamp", [0, 8.3, 0], [0.6, 0.6, 0.6], [1, 0.95, 0.6, 1], extra=[])]})
    objs.append({"name": "Posts", "children": posts})
    objs.append({"name": "Gate", "position": [0, 1, 34], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [8, 2, 3]}, {"type": "prisonEscapeChecker"}],
        "children": [
            {"name": "Alarm", "active": False, "children": [
                box("LightW", [-5, 4, -1.5], [1, 1, 1], [1, 0.1, 0.05, 1], static=False),
                box("LightE", [5, 4, -1.5], [1, 1, 1], [1, 0.1, 0.05, 1], static=False)]},
            box("PostW", [-4.5, 2, -1.5], [1.2, 6, 1.2], [0.4, 0.38, 0.36, 1]),
            box("PostE", [4.5, 2, -1.5], [1.2, 6, 1.2], [0.4, 0.38, 0.36, 1]),
            box("Beam", [0, 5.2, -1.5], [10, 0.6, 0.8], [0.4, 0.38, 0.36, 1])]})
    points = {"G1": [(-26, -20), (-26, 24), (-8, 26)], "G2": [(26, -20), (26, 24), (8, 26)],
              "G3": [(-10, -18), (10, -18), (10, 2), (-10, 2)], "G4": [(-18, 20), (18, 20)]}
    guard_objs, point_objs = [], []
    for i, (g, pts) in enumerate(points.items()):
        refs = []
        for k, (x, z) in enumerate(pts):
            point_objs.append({"name": "%sP%d" % (g, k + 1), "position": [x, 0, z]})
            refs.append("PatrolPoints/%sP%d" % (g, k + 1))
        o = stealth_person("Guard%d" % (i + 1), "guard", [0.15, 0.2, 0.35, 1], look="guard", extra=[
            {"type": "prisonerPatroling", "points": refs},
            {"type": "RigidBody", "isKinematic": True, "useGravity": False},
            {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.45, "height": 1.8, "center": [0, 0.9, 0]}])
        o["position"] = [pts[0][0], 0, pts[0][1]]
        o["components"][0]["controller"] = "person"
        guard_objs.append(o)
    objs.append({"name": "PatrolPoints", "children": point_objs})
    objs.append({"name": "Guards", "children": guard_objs})
    road = [box("Asphalt", [0, 0.015, 0], [64, 0.03, 7], [0.22, 0.22, 0.24, 1]),
            box("Line", [0, 0.035, 0], [64, 0.01, 0.2], [0.95, 0.9, 0.5, 1])]
    if MOVE_TWEEN:
        for i, (x, z, t, d) in enumerate([(-28, -1.8, 6.0, 0.0), (28, 1.8, 5.0, 1.5), (-28, -1.8, 4.5, 3.5)]):
            road.append({"name": "Car%d" % (i + 1), "position": [x, 0, z], "components": [
                {"type": "moveTween", "direction": "x", "pos": [-x, 0, z], "timeTaken": t, "delay": d, "movement": "pinpong"}],
                "children": [{"name": "Body", "tag": "runningCar", "components": [
                    {"type": "MeshRenderer", "mesh": "box", "size": [4, 1.4, 2], "color": [[0.8, 0.15, 0.1, 1], [0.1, 0.35, 0.8, 1], [0.9, 0.8, 0.2, 1]][i]},
                    {"type": "RigidBody", "isKinematic": True, "useGravity": False},
                    {"type": "BoxCollider", "isTrigger": True, "size": [4, 1.4, 2], "center": [0, 0.7, 0]}],
                    "children": [box("Cab", [0.4, 1.7, 0], [2, 0.8, 1.8], [0.15, 0.18, 0.22, 1], static=False)]}]})
    objs.append({"name": "Road", "position": [0, 0, 4], "children": road})
    catch_zone = {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}
    objs.append(stealth_person("Prisoner", "run", [1, 0.45, 0.05, 1], [
        {"type": "fleeRoute"}, {"type": "RigidBody", "isKinematic": True, "useGravity": False}, catch_zone],
        layer=PEOPLE_LAYER))
    objs.append(stealth_person("Companion", "companion", [1, 0.6, 0.1, 1], [
        {"type": "fleeRoute"}, {"type": "RigidBody", "isKinematic": True, "useGravity": False}, dict(catch_zone)],
        layer=PEOPLE_LAYER, active=False))
    # The camera comes first: the board looks for the main camera when it wakes. Levels start the
    # rider far enough from the cell block that the camera behind it stays out of the building.
    objs.append({"name": "Camera", "tag": "MainCamera", "position": [0, 8, -30],
                 "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 400,
                                 "backgroundColor": [0.62, 0.76, 0.9, 1]},
                                {"type": "ChaseCamera", "target": "Rider", "distance": 8, "height": 5,
                                 "lookHeight": 0.8}]})
    objs += board_rider([0, 0.6, -14])
    player = "Player"
    hud = {"name": "Hud", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
           "children": [text("Time", [0.5, 1], [0, -40], [240, 60], "00:00", font=44),
                        text("Count", [0.5, 0.5], [0, 80], [300, 150], "", font=110),
                        text("Distance", [0, 1], [170, -40], [320, 50], "PRISONER 0 m", font=30, align="MiddleLeft"),
                        text("Hint", [0.5, 0], [0, 34], [1100, 40],
                             "Catch the prisoner before he reaches the gate  -  arrows/stick ride, Space or A jumps",
                             font=22, strong=True)]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]},
                                                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
              "children": [hud, extras, story, pops]}
    objs.append(canvas)
    # As on the board course: the first crash puts the rider back, the second ends the level.
    objs.append(controller("StealthLevel", player, chances=0))
    return {"name": "stealth", "comment": "Stealth and escape: the prison yard, its walls, gate and guard posts, patrols, "
                                           "onlookers, crossing cars, the prisoner on the run and the player's board. "
                                           "Written by scripts/people_scenes.py.", "objects": objs}


def write(name, scene):
    path = os.path.join(SCENES, name + ".json")
    with open(path, "w") as f:
        json.dump(scene, f)
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "format-json.py"), path], check=True)
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    which = sys.argv[1:] or ["targets", "stealth"]
    if "stealth" in which:
        write("stealth", stealth())
    if "targets" in which:
        write("targets", targets())
