"""Writes the guess the box templates (content/Level/GuessTheBox/Level_1..3.json) and their animator
controllers (content/Animators/GuessTheBox/): the room, the row of curtains with what they hide, the
key display, the door, the overlay, and the shuffles as keyframed swaps of two curtains at a time.
Each template's shuffle clips come from its own fixed random seed, so running this again writes the
same files. Run from anywhere: python3 content/Level/GuessTheBox/generate_templates.py
"""
import json, math, random, os
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))

def dump(path, obj):
    with open(path, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')

def R(shape, size, color, **kw):
    c = {"type": "Renderer", "Shape": shape, "Size": size, "Color": color}
    c.update(kw)
    return c

def obj(name, pos=None, comps=None, children=None, rot=None, scale=None, active=None):
    o = {"name": name}
    if pos is not None: o["position"] = pos
    if rot is not None: o["rotation"] = rot
    if scale is not None: o["scale"] = scale
    if active is not None: o["active"] = active
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def key(t, v): return {"time": round(t, 4), "value": v}
def track(path, prop, keys): return {"path": path, "property": prop, "keys": keys}
def state(name, length, tracks=None, events=None, loop=False):
    clip = {"length": round(length, 4), "loop": loop, "tracks": tracks or []}
    if events: clip["events"] = events
    return {"name": name, "clip": clip}
def anyto(to, trig, self_ok=True):
    return {"from": "Any State", "to": to, "canTransitionToSelf": self_ok, "conditions": [{"parameter": trig}]}

GOLD = "#f4c430"; GOLD_DARK = "#b8860b"
CLOTH = "#c0283c"; CLOTH_DARK = "#8e1b2b"

# ---------- key parts: (name, pieces) in display units, laid along x ----------
def bow():
    return [obj("Ring", [0, 0, 0], [R("Cylinder", [0.34, 0.06, 0.34], GOLD)], rot=[90, 0, 0]),
            obj("Hole", [0, 0, -0.035], [R("Cylinder", [0.15, 0.02, 0.15], "#3a2a10")], rot=[90, 0, 0])]
def collar():
    return [obj("Band", [0, 0, 0], [R("Box", [0.1, 0.16, 0.07], GOLD)]),
            obj("Ridge", [0, 0, -0.02], [R("Box", [0.05, 0.2, 0.05], GOLD_DARK)])]
def shaft(length):
    return [obj("Rod", [0, 0, 0], [R("Box", [length, 0.08, 0.06], GOLD)])]
def bit():
    return [obj("Spine", [0, 0, 0], [R("Box", [0.22, 0.08, 0.06], GOLD)]),
            obj("Tooth1", [-0.06, -0.09, 0], [R("Box", [0.06, 0.12, 0.06], GOLD)]),
            obj("Tooth2", [0.07, -0.07, 0], [R("Box", [0.06, 0.08, 0.06], GOLD)])]
def blade():
    return [obj("Rod", [0, 0, 0], [R("Box", [0.5, 0.08, 0.06], GOLD)]),
            obj("Tooth1", [0.1, -0.09, 0], [R("Box", [0.06, 0.12, 0.06], GOLD)]),
            obj("Tooth2", [0.2, -0.07, 0], [R("Box", [0.06, 0.08, 0.06], GOLD)])]

# name, pieces, x offset in the key, placeholder box size
KEYS = {
    2: [("Bow", bow(), -0.26, [0.36, 0.36, 0.02]), ("Blade", blade(), 0.17, [0.52, 0.22, 0.02])],
    3: [("Bow", bow(), -0.33, [0.36, 0.36, 0.02]), ("Shaft", shaft(0.42), 0.06, [0.44, 0.1, 0.02]),
        ("Bit", bit(), 0.38, [0.24, 0.24, 0.02])],
    4: [("Bow", bow(), -0.35, [0.36, 0.36, 0.02]), ("Collar", collar(), -0.12, [0.12, 0.22, 0.02]),
        ("Shaft", shaft(0.34), 0.11, [0.36, 0.1, 0.02]), ("Bit", bit(), 0.4, [0.24, 0.24, 0.02])],
}

def doll():
    skin = "#f5cfa8"
    return obj("Doll", [0, 0, 0], [
        {"type": "Animator", "Controller": "Animators/GuessTheBox/Doll"},
        {"type": "G.AnimationEvent", "onAnimFinished": [{"target": "", "component": "GuessTheBoxLevel", "operation": "OnDollWin"}]}],
        [obj("Dress", [0, 0.18, 0], [R("Cylinder", [0.42, 0.36, 0.42], "#f0821e")]),
         obj("Shirt", [0, 0.42, 0], [R("Cylinder", [0.3, 0.14, 0.3], "#ffd84a")]),
         obj("Head", [0, 0.64, 0], [R("Sphere", [0.32, 0.32, 0.32], skin)]),
         obj("Hair", [0, 0.69, 0.04], [R("Sphere", [0.34, 0.3, 0.32], "#1c1410")]),
         obj("TailL", [-0.17, 0.62, 0.03], [R("Sphere", [0.12, 0.16, 0.12], "#1c1410")]),
         obj("TailR", [0.17, 0.62, 0.03], [R("Sphere", [0.12, 0.16, 0.12], "#1c1410")]),
         obj("EyeL", [-0.06, 0.65, -0.15], [R("Sphere", [0.05, 0.06, 0.03], "#111111")]),
         obj("EyeR", [0.06, 0.65, -0.15], [R("Sphere", [0.05, 0.06, 0.03], "#111111")]),
         obj("Mouth", [0, 0.58, -0.155], [R("Box", [0.06, 0.015, 0.01], "#c0392b")])])

def curtain(i, x, hidden, key_index):
    # paths are relative to the level's root
    me = "CurtainParents/Curtain%d" % (i + 1)
    comps = [
        {"type": "Animator", "Controller": "Animators/GuessTheBox/Curtain"},
        {"type": "Curtain", "Anim": me, "ObjectParent": me + "/ObjectParent", "ObjectTarget": me + "/ObjectTarget", "KeyIndex": key_index},
        {"type": "BoxCollider", "Size": [1.0, 1.5, 1.0], "Center": [0, 0.75, 0]},
        {"type": "BoxColliderButton", "onClickEvent": [{"target": me, "component": "Curtain", "operation": "OnClick"}]},
    ]
    if hidden == "doll":
        comps[1]["DollAnim"] = me + "/ObjectParent/Doll"
        inside = [doll()]
    else:
        name, pieces, _, _ = hidden
        # small enough to stay inside the cloth, however it stands
        inside = [obj(name, [0, 0.28, 0], None, pieces, scale=[1.6, 1.6, 1.6])]
    return obj("Curtain%d" % (i + 1), [x, 0, 0], comps, [
        obj("Base", [0, 0.03, 0], [R("Cylinder", [1.0, 0.06, 1.0], "#3b2a4a")]),
        obj("ObjectParent", [0, 0.08, 0], None, inside),
        obj("ObjectTarget", [0, 1.75, -0.4]),
        obj("Cloth", [0, 0, 0], None, [
            obj("Drape", [0, 0.76, 0], [R("Box", [0.9, 1.36, 0.9], CLOTH)]),
            obj("FoldL", [-0.22, 0.76, -0.455], [R("Box", [0.05, 1.3, 0.02], CLOTH_DARK)]),
            obj("FoldM", [0, 0.76, -0.455], [R("Box", [0.05, 1.3, 0.02], CLOTH_DARK)]),
            obj("FoldR", [0.22, 0.76, -0.455], [R("Box", [0.05, 1.3, 0.02], CLOTH_DARK)]),
            obj("Hem", [0, 0.1, 0], [R("Box", [0.96, 0.12, 0.96], GOLD)]),
            obj("Cap", [0, 1.48, 0], [R("Box", [1.0, 0.12, 1.0], GOLD)]),
            obj("Knob", [0, 1.62, 0], [R("Sphere", [0.2, 0.2, 0.2], GOLD)]),
        ]),
    ])

# ---------- shuffles ----------
def arc_keys(a, b, t0, T, R_, side, n=6):
    ks = []
    for k in range(n + 1):
        f = k / n
        e = 0.5 - 0.5 * math.cos(math.pi * f)
        ks.append(key(t0 + T * f, [round(a + (b - a) * e, 4), 0, round(side * R_ * math.sin(math.pi * f), 4)]))
    return ks

def shuffle_clip(name, X, arrangement, swaps, T, R_):
    """One shuffle state: the swaps in turn, T seconds each, the two curtains passing each other on
    arcs R_ in front and behind. arrangement[s] = curtain in slot s at the start; swaps = slot pairs."""
    n = len(X)
    keys = {c: [key(0, [X[s], 0, 0])] for s, c in enumerate(arrangement)}
    arr = list(arrangement)
    t = 0.0
    for (a, b) in swaps:
        ca, cb = arr[a], arr[b]
        keys[ca] += arc_keys(X[a], X[b], t, T, R_, -1)
        keys[cb] += arc_keys(X[b], X[a], t, T, R_, +1)
        arr[a], arr[b] = cb, ca
        t += T
    length = t + 0.05
    tracks = []
    for c in range(n):
        ks = keys[c]
        last = ks[-1]["value"]
        ks.append(key(length, last))
        tracks.append(track("Curtain%d" % (c + 1), "localPosition", ks))
    return state(name, length, tracks, [{"time": round(length, 4), "function": "OnShuffleEnd"}]), arr

def random_swaps(rng, n, count, far):
    out = []
    prev = None
    while len(out) < count:
        a = rng.randrange(n)
        d = rng.choice([1, 1, 2] if far and n > 2 else [1])
        b = a + d if a + d < n else a - d
        if b < 0 or b >= n: continue
        p = tuple(sorted((a, b)))
        if p == prev: continue
        out.append(p); prev = p
    return out

def closing_swaps(start, now):
    """Swaps of slots that bring arrangement `now` back to `start`."""
    arr = list(now); out = []
    for s in range(len(arr)):
        if arr[s] != start[s]:
            j = arr.index(start[s])
            out.append((s, j)); arr[s], arr[j] = arr[j], arr[s]
    return out

def curtains_controller(n, X, seed, counts, far, T, R_):
    # Shuffle3 is played again and again, so it must leave every curtain where it found it.
    rng = random.Random(seed)
    home = list(range(n))
    cloth_up = 1.55
    # the cloths come to rest a little before the event, so that the last pose written is the rest
    def cloth_tracks(y0, y1, L):
        return [track("Curtain%d/Cloth" % (c + 1), "localPosition", [key(0, [0, y0, 0]), key(L - 0.1, [0, y1, 0])]) for c in range(n)]
    states = [state("Idle", 0.1)]
    states.append(state("Appear", 0.5, cloth_tracks(0, cloth_up, 0.5), [{"time": 0.5, "function": "OnObjectsAppear"}]))
    states.append(state("Disappear", 0.5, cloth_tracks(cloth_up, 0, 0.5), [{"time": 0.5, "function": "OnObjectsDisappear"}]))
    s1, arr1 = shuffle_clip("Shuffle1", X, home, random_swaps(rng, n, counts[0], far), T, R_)
    s2, arr2 = shuffle_clip("Shuffle2", X, arr1, random_swaps(rng, n, counts[1], far), T, R_)
    while True:
        sw = random_swaps(rng, n, counts[2], far)
        a = list(arr2)
        for (p, q) in sw: a[p], a[q] = a[q], a[p]
        close = closing_swaps(arr2, a)
        if 1 <= len(close) <= 2 and all(abs(p - q) <= 2 for (p, q) in close): break
    s3, arr3 = shuffle_clip("Shuffle3", X, arr2, sw + close, T, R_)
    assert arr3 == arr2
    states += [s1, s2, s3]
    return {
        "parameters": [{"name": p, "type": "Trigger"} for p in ["Appear", "Disappear", "Shuffle1", "Shuffle2", "Shuffle3"]],
        "defaultState": "Idle",
        "states": states,
        "transitions": [anyto("Appear", "Appear", False), anyto("Disappear", "Disappear", False),
                        anyto("Shuffle1", "Shuffle1", False), anyto("Shuffle2", "Shuffle2", False),
                        anyto("Shuffle3", "Shuffle3", True)],
    }

# ---------- shared controllers ----------
CAM_PLAY = [0, 3.8, -9.4]; CAM_PLAY_ROT = [18, 0, 0]
DOOR_X = 9.0; WALL_Z = 2.6
CAM_DOOR = [DOOR_X, 1.6, WALL_Z - 5.2]; CAM_DOOR_ROT = [6, 0, 0]

def controllers():
    cam = {
        "parameters": [{"name": "Enter", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
        "defaultState": "Play",
        "states": [
            state("Play", 0.1),
            state("Enter", 1.0, [
                track("", "localPosition", [key(0, [0, 7.5, -14]), key(1.0, CAM_PLAY)]),
                track("", "localEulerAngles", [key(0, [30, 0, 0]), key(1.0, CAM_PLAY_ROT)])]),
            state("Exit", 1.4, [
                track("", "localPosition", [key(0, CAM_PLAY), key(0.5, [3.0, 3.6, -7.4]), key(1.4, CAM_DOOR)]),
                track("", "localEulerAngles", [key(0, CAM_PLAY_ROT), key(1.4, CAM_DOOR_ROT)])],
                [{"time": 1.4, "function": "OnAnimCameraExit"}]),
        ],
        "transitions": [anyto("Enter", "Enter", False), anyto("Exit", "Exit", False)],
    }
    door = {
        "parameters": [{"name": "Open", "type": "Trigger"}],
        "defaultState": "Closed",
        "states": [state("Closed", 0.1),
                   state("Open", 1.8, [
                       track("Hinge", "localEulerAngles", [key(0, [0, 0, 0]), key(0.5, [0, 0, 0]), key(1.5, [0, -105, 0])])],
                       [{"time": 1.8, "function": "OnAnimFinished"}])],
        "transitions": [anyto("Open", "Open", False)],
    }
    dollc = {
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Win", "type": "Trigger"}],
        "defaultState": "Rest",
        "states": [state("Rest", 0.1),
                   state("Idle", 1.6, [track("", "localEulerAngles", [key(0, [0, -12, 0]), key(0.8, [0, 12, 0]), key(1.6, [0, -12, 0])])], loop=True),
                   state("Win", 1.6, [
                       track("", "localScale", [key(0, [1, 1, 1]), key(0.4, [1.5, 1.5, 1.5]), key(0.6, [1.35, 1.35, 1.35])]),
                       track("", "localEulerAngles", [key(0, [0, 0, 0]), key(0.5, [0, 360, 0]), key(0.9, [0, 720, 0])]),
                       track("Head", "localEulerAngles", [key(0.9, [0, 0, 0]), key(1.1, [0, 0, 12]), key(1.3, [0, 0, -12]), key(1.5, [0, 0, 0])])],
                       [{"time": 1.6, "function": "OnAnimFinished"}])],
        "transitions": [anyto("Idle", "Idle", False), anyto("Win", "Win", False)],
    }
    cur = {
        "parameters": [{"name": "Open", "type": "Trigger"}],
        "defaultState": "Closed",
        "states": [state("Closed", 0.1),
                   state("Open", 1.25, [track("Cloth", "localPosition", [
                       key(0, [0, 0, 0]), key(0.25, [0, 1.55, 0]), key(0.95, [0, 1.55, 0]), key(1.15, [0, 0, 0])])],
                       [{"time": 0.3, "function": "OnAnimOpen"}, {"time": 1.25, "function": "OnAnimEventNonParam"}])],
        "transitions": [anyto("Open", "Open", True)],
    }
    d = ROOT + '/Animators/GuessTheBox'
    os.makedirs(d, exist_ok=True)
    dump(d + '/Camera.json', cam); dump(d + '/Door.json', door); dump(d + '/Doll.json', dollc); dump(d + '/Curtain.json', cur)

def ui(parts):
    def rt(amin, amax, pos, size):
        return {"type": "RectTransform", "AnchorMin": amin, "AnchorMax": amax, "AnchoredPosition": pos, "SizeDelta": size}
    full = rt([0, 0], [1, 1], [0, 0], [0, 0])
    def text(s, size, color, bold=True):
        return {"type": "Text", "String": s, "FontSize": size, "Bold": bold, "Alignment": "MiddleCenter", "Color": color, "RaycastTarget": False}
    start = obj("Start", None, [full], [
        obj("Dim", None, [full, {"type": "Image", "Color": [0, 0, 0, 0.45], "RaycastTarget": True},
                          {"type": "EventTrigger", "OnPointerDown": [{"target": "", "component": "GuessTheBoxLevel", "operation": "OnPress"}]}]),
        obj("Card", None, [rt([0.5, 0.5], [0.5, 0.5], [0, -80], [900, 560]), {"type": "Image", "Color": "#ffffff", "RaycastTarget": False, "Sprite": "Panel"}]),
        obj("Title", None, [rt([0.5, 0.5], [0.5, 0.5], [0, 110], [860, 120]), text("GUESS THE BOX", 76, "#c0283c")]),
        obj("Rule", None, [rt([0.5, 0.5], [0.5, 0.5], [0, -40], [860, 170]),
                           text("Watch where the %d key parts hide,\nfollow the curtains as they shuffle\nand tap them. Keep away from the doll!" % parts, 40, "#4a4f6a", False)]),
        obj("Tap", None, [rt([0.5, 0.5], [0.5, 0.5], [0, -225], [700, 100]), text("TAP TO START", 64, "#e08a00"),
                          {"type": "Animator", "Controller": "Animators/UI/Pulse"}]),
    ])
    hint = obj("Hint", None, [rt([0.5, 0], [0.5, 0], [0, 250], [900, 100]), {"type": "Image", "Color": "#0b0d26cc", "RaycastTarget": False, "Sprite": "PillWhite"}],
               [obj("Text", None, [full, text("Tap the curtains that hide the key", 44, "#ffe9a8")])])
    return obj("UI", None, [{"type": "Canvas", "RenderMode": "Overlay", "SortOrder": -1},
                            {"type": "CanvasScaler", "ReferenceResolution": [1080, 1920], "MatchWidthOrHeight": 0.5},
                            {"type": "UIGuessTheBox", "StartScreen": "UI/Start"}], [hint, start])

def level(num, n, spacing, speed, appear, counts, far, seed):
    parts = KEYS[n - 1]
    X = [round((i - (n - 1) / 2) * spacing, 4) for i in range(n)]
    # what each curtain hides in the content (the level deals them afresh each play)
    hidden = [p for p in parts] + ["doll"]
    curtains = []
    for i in range(n):
        h = hidden[i]
        curtains.append(curtain(i, X[i], h, i if h != "doll" else 0))
    ctrl = curtains_controller(n, X, seed, counts, far, T=0.5, R_=0.75)
    dump(ROOT + '/Animators/GuessTheBox/Curtains_%d.json' % num, ctrl)

    slots = []
    for (name, pieces, x, ph) in parts:
        slots.append(obj("Slot" + name, [x, 0, 0], [R("Box", ph, [1, 1, 1, 0.3])]))
    # the panel goes with the key into the lock, where it is the key's plate
    panel = obj("KeyPanel", [0, 0, 0.1], [R("Box", [1.2, 0.5, 0.02], [0.06, 0.05, 0.12, 0.85])])
    key_ui = obj("KeyUi", [0, 1.35, 4.0], None, slots + [panel])
    camera = obj("Camera", CAM_PLAY, [
        {"type": "Camera", "FieldOfView": 60, "ClearColor": "#1a1030"},
        {"type": "PhysicsRaycaster"},
        {"type": "Animator", "Controller": "Animators/GuessTheBox/Camera"},
        {"type": "GuessTheBoxCamera"}], [key_ui], rot=CAM_PLAY_ROT)
    camera["tag"] = "MainCamera"

    wall_w = 26
    room = [
        obj("Sun", [0, 10, -6], [{"type": "Light", "Color": "#ffffff", "Intensity": 1.0}], rot=[50, 25, 0]),
        obj("Floor", [4, -0.05, 0], [R("Box", [wall_w, 0.1, 14], "#6b3f2a")]),
        obj("Wall", [4, 4, WALL_Z + 0.1], [R("Box", [wall_w, 8, 0.2], "#23405a")]),
    ] + [obj("Plank%d" % k, [-3.6 + 0.4 + 0.8 * k, 0.0, -1.95], [R("Box", [0.78, 0.06, 9.1], "#e0b070" if k % 2 else "#d3a062")]) for k in range(9)] + [
        obj("StageEdge", [0, -0.02, -1.95], [R("Box", [7.4, 0.05, 9.3], "#8a5a30")]),
        obj("DrapeL", [-3.9, 3.5, WALL_Z - 0.05], [R("Box", [1.0, 7.0, 0.2], CLOTH_DARK)]),
        obj("DrapeR", [3.9, 3.5, WALL_Z - 0.05], [R("Box", [1.0, 7.0, 0.2], CLOTH_DARK)]),
        obj("Valance", [0, 5.6, WALL_Z - 0.1], [R("Box", [8.8, 1.0, 0.2], CLOTH)]),
    ]
    lock_scale = 0.0003
    door = obj("Door", [DOOR_X, 0, WALL_Z - 0.3], [
        {"type": "Animator", "Controller": "Animators/GuessTheBox/Door"},
        {"type": "G.AnimationEvent", "onAnimFinished": [{"target": "", "component": "GuessTheBoxLevel", "operation": "OpenDoorAnimFinish"}]}], [
        obj("Light", [0, 1.15, 0.2], [R("Box", [1.3, 2.3, 0.02], "#fff3c4", EmissionColor="#fff3c4")]),
        obj("FrameL", [-0.75, 1.2, 0], [R("Box", [0.18, 2.5, 0.3], "#4a2c17")]),
        obj("FrameR", [0.75, 1.2, 0], [R("Box", [0.18, 2.5, 0.3], "#4a2c17")]),
        obj("FrameTop", [0, 2.45, 0], [R("Box", [1.68, 0.18, 0.3], "#4a2c17")]),
        obj("Hinge", [-0.64, 0, -0.02], None, [
            obj("Leaf", [0.64, 1.15, 0], [R("Box", [1.28, 2.3, 0.1], "#9a6232")], [
                obj("PanelTop", [0, 0.5, -0.06], [R("Box", [0.9, 0.8, 0.02], "#7d4c24")]),
                obj("PanelBottom", [0, -0.55, -0.06], [R("Box", [0.9, 0.8, 0.02], "#7d4c24")]),
                obj("Lock", [0.3, 0.0, -0.07], [R("Box", [0.26, 0.36, 0.03], "#3a3340")], [
                    obj("KeyHole", [0, 0, -0.02], [R("Box", [0.05, 0.14, 0.01], "#0e0a06")]),
                    obj("DoorKeyParent", [-0.1, 0, -0.06], None, None, scale=[lock_scale] * 3)]),
            ])]),
    ])
    confetti = obj("ConfettiFx", [DOOR_X, 2.6, WALL_Z - 1.5], [{"type": "ParticleSystem", "Duration": 1.5, "Looping": False, "PlayOnAwake": False,
        "MaxParticles": 150, "StartLifetime": [1.0, 1.8], "StartSpeed": [5, 9], "StartSize": [0.08, 0.16],
        "StartColor": ["#ff4f9a", "#ffd23f"], "GravityModifier": 0.8, "EmissionRate": 0,
        "Bursts": [{"Time": 0, "Count": 90}, {"Time": 0.4, "Count": 50}], "Shape": {"Type": "Cone", "Angle": 35, "Radius": 1},
        "SimulationSpace": "World"}])
    row = obj("CurtainParents", [0, 0.03, 0], [
        {"type": "Animator", "Controller": "Animators/GuessTheBox/Curtains_%d" % num, "Speed": speed},
        {"type": "CurtainParents", "Anim": "CurtainParents", "AppearTime": appear}], curtains)
    doll_path = None
    for i in range(n):
        if hidden[i] == "doll": doll_path = "CurtainParents/Curtain%d/ObjectParent/Doll" % (i + 1)
    lvl = {"name": "GuessTheBox_%d" % num,
           "components": [{"type": "GuessTheBoxLevel", "DoorAnim": "Door", "CameraAnim": "Camera",
                           "CurtainParents": "CurtainParents", "UI": "UI", "DollAnim": doll_path,
                           "ConfettiFx": "ConfettiFx",
                           "KeyUIs": ["Camera/KeyUi/Slot" + p[0] for p in parts],
                           "KeyPickDura": 0.3, "DoorKeyParent": "Door/Hinge/Leaf/Lock/DoorKeyParent", "KeyUi": "Camera/KeyUi"}],
           "children": [camera] + room + [row, door, confetti, ui(len(parts))]}
    dump(ROOT + '/Level/GuessTheBox/Level_%d.json' % num, lvl)

controllers()
level(1, 3, 1.6, 1.0, 2.0, (4, 5, 5), False, 11)
level(2, 4, 1.3, 1.25, 2.0, (5, 6, 6), True, 22)
level(3, 5, 1.15, 1.5, 1.6, (6, 7, 7), True, 33)
