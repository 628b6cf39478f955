/*
 * Runs a two-lock wheel puzzle against a clock, from the start click to the reported outcome.
 * OnStartClick launches PlayGame, a routine that draws the code, moves the camera and the note,
 * and waits for the wheels to match. Swipes arrive in OnDragEnd, which hands them to TurnWheel; a
 * finished turn writes the wheel's value into set, and PlayGame compares set with target once a
 * frame. The two sides meet in shared flags: interacting lets swipes through, startTimer runs the
 * clock in Update, and result ends the play when it leaves 0.
 */
#include "minigames/arcade/spinlock/SpinLockGame.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/SceneTouch.h"

ENGINE_REGISTER_TYPE(SpinLockGame, Level, "SpinLockGame") {
    type.Field("txtTimer1", &SpinLockGame::txtTimer1);
    type.Field("txtTimer2", &SpinLockGame::txtTimer2);
    type.Field("startUI", &SpinLockGame::startUI);
    type.Field("numb", &SpinLockGame::numb);
    type.Field("numbTrig", &SpinLockGame::numbTrig);
    type.Field("symbols", &SpinLockGame::symbols);
    type.Field("camPosStart", &SpinLockGame::camPosStart);
    type.Field("camPosStep1", &SpinLockGame::camPosStep1);
    type.Field("camPosStep", &SpinLockGame::camPosStep);
    type.Field("camPosStep2", &SpinLockGame::camPosStep2);
    type.Field("cam", &SpinLockGame::cam);
    type.Field("paper", &SpinLockGame::paper);
    type.Field("guideFinger", &SpinLockGame::guideFinger);
    type.Field("winEffect", &SpinLockGame::winEffect);
    type.Field("lockAnim1", &SpinLockGame::lockAnim1);
    type.Field("lockAnim2", &SpinLockGame::lockAnim2);
    type.Operation("OnStartClick", &SpinLockGame::OnStartClick);
    type.Operation("ShowSuccess", &SpinLockGame::ShowSuccess);
    type.Operation("ShowFail", &SpinLockGame::ShowFail);
}

const engine::Vector3 SpinLockGame::HandPosition{-0.0466f, -0.0295f, 0.13f};
const engine::Vector3 SpinLockGame::HandAngles{-148.752f, 32.55899f, -88.07999f};
const engine::Vector3 SpinLockGame::FlipAngles{-137.515f, 1.931992f, -45.04901f};

// The whole name has to be the number: with limit 6, "3" gives 3, while "3a", "6", "-1" and an
// empty name give -1.
int SpinLockGame::NameNumber(const engine::GameObject& go, int limit) {
    std::string_view name = go.GetName();
    int value = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size() || value < 0 || value >= limit) return -1;
    return value;
}

void SpinLockGame::Awake() {
    if (paper) {
        m_paperPosition = paper->GetTransform().LocalPosition();
        paper->SetActive(false);
    }
    if (startUI) startUI->SetActive(true);
    if (guideFinger) guideFinger->GetGameObject().SetActive(false);
    for (engine::GameObject* trig : numbTrig) {
        if (!trig) continue;
        SceneTouch& touch = SceneTouch::Get(*trig);
        touch.onBeginDrag.AddListener([this](const engine::PointerEventData& e) { OnDragBegin(e); });
        touch.onDrag.AddListener([this](const engine::PointerEventData& e) { OnDrag(e); });
        touch.onEndDrag.AddListener([this, trig](const engine::PointerEventData& e) { OnDragEnd(*trig, e); });
    }
    ShowTimer();
}

// Does nothing until PlayGame sets result to 0, because result starts at -1. At time-out it only
// writes result; PlayGame notices that and ends the game. The clock is clamped first, so the
// ShowTimer call below still shows 0.00 in that last frame.
void SpinLockGame::Update() {
    if (result != 0) return;
    if (startTimer) {
        time -= engine::Time::DeltaTime();
        if (time <= 0) {
            time = 0;
            result = -1;
        }
    }
    ShowTimer();
}

void SpinLockGame::PlayConfettiFx() {
    if (!winEffect) return;
    for (auto* fx : winEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Play();
}

void SpinLockGame::ShowTimer() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(time));
    for (engine::Text* timer : {txtTimer1, txtTimer2})
        if (timer && timer->String != text) timer->SetText(text);
}

void SpinLockGame::OnStartClick() {
    // One game per level: a second press (two clicks within a frame) must not start a second game.
    if (m_started) return;
    m_started = true;
    if (startUI) startUI->SetActive(false);
    LevelContext::PlayStarted();
    StartRoutine(PlayGame());
}

void SpinLockGame::OnDragBegin(const engine::PointerEventData&) {
    if (interacting) startTimer = true;
}

void SpinLockGame::OnDrag(const engine::PointerEventData&) {}

void SpinLockGame::OnDragEnd(engine::GameObject& dragged, const engine::PointerEventData& eventData) {
    if (!interacting) return;
    int wheel = NameNumber(dragged, int(numb.size()) < Wheels ? int(numb.size()) : Wheels);
    if (wheel < 0 || !numb[size_t(wheel)]) return;
    // A y at release lower than or equal to the press counts as down, so a drag with no vertical
    // travel also turns the wheel down.
    TurnWheel(wheel, eventData.position.y <= eventData.pressPosition.y);
}

bool SpinLockGame::IsTurning(int wheel) const {
    return wheel >= 0 && wheel < Wheels && m_turning[size_t(wheel)];
}

// Starts one step and returns at once; the tween's completion finishes it. Values wrap at both
// ends: down from 5 gives (5 + 1) % 6 = 0, up from 0 gives (0 + 5) % 6 = 5. The caller must pass a
// wheel below Wheels whose entry in numb is set, as OnDragEnd checks.
void SpinLockGame::TurnWheel(int wheel, bool down) {
    size_t i = size_t(wheel);
    int next = down ? (set[i] + 1) % Values : (set[i] + Values - 1) % Values;
    float degrees = down ? StepDegrees : -StepDegrees;
    SceneTouch* touch = i < numbTrig.size() && numbTrig[i] ? &SceneTouch::Get(*numbTrig[i]) : nullptr;
    // Blocked until the wheel stops: next comes from the value before the turn, so a second swipe
    // meanwhile would count from the old value and lose a step.
    if (touch) touch->hitEnable = false;
    m_turning[i] = true;
    LevelContext::PlaySound("SpinLock_Tick", 0.8f);
    engine::Tweens::LocalAxisAdd(numb[i]->GetTransform(), engine::Vec3::Right, degrees, TurnDura)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, i, next, touch] {
            // The value counts only now that the wheel has stopped on it.
            set[i] = next;
            m_turning[i] = false;
            if (touch) touch->hitEnable = true;
        });
}

// Draws a target and a starting value for each wheel and puts a copy of each target symbol on the
// note. Copies left by an earlier call are destroyed first.
void SpinLockGame::initSymbols() {
    for (engine::GameObject* copy : showsymbols)
        if (copy) GetEngine().Destroy(copy);
    showsymbols.clear();
    if (!symbols) return;
    engine::Transform& holder = symbols->GetTransform();
    // The originals are the holder's first children; copies made below are appended after them.
    const int originals = holder.ChildCount() < Values ? holder.ChildCount() : Values;
    if (originals == 0) {
        engine::Log::Error("spin lock: the symbol holder has no symbols");
        return;
    }
    engine::RandomGenerator& random = LevelContext::Random();
    const uint32_t frames = uint32_t(engine::Time::FrameCount());
    for (int i = 0; i < Wheels && i < int(numb.size()); ++i) {
        size_t w = size_t(i);
        random.InitState(frames + uint32_t(i));
        int k = random.Range(0, Values);
        if (k >= originals) k %= originals;
        engine::GameObject& symbol = holder.GetChild(k)->GetGameObject();
        int value = NameNumber(symbol, Values);
        // A symbol whose name spells no wheel value could never be matched: it counts as its place.
        if (value < 0) value = k;
        target[w] = value;
        random.InitState(uint32_t(i) * 13u + frames);
        // The offset of 1 to 5 keeps a wheel from starting on its target: target 4 with offset 3
        // starts at (4 + 3) % 6 = 1.
        set[w] = (target[w] + random.Range(1, Values)) % Values;
        // Angle and value must agree with TurnWheel, which adds 30 degrees per step down: value 4
        // stands at 120 degrees.
        if (numb[w]) numb[w]->GetTransform().SetLocalEulerAngles({float(set[w]) * StepDegrees, 0, 0});

        engine::GameObject* copy = GetEngine().Instantiate(symbol, &holder);
        if (engine::Transform* place = holder.GetChild(i < originals ? i : i % originals))
            copy->GetTransform().SetLocalPosition(place->LocalPosition());
        copy->SetActive(false);
        showsymbols.push_back(copy);
    }
}

// Integer division groups the copies by lock: 0-2 give 0 and 3-5 give 1. Step -1 equals neither,
// so it hides them all.
void SpinLockGame::ShowSymbos(int step) {
    for (size_t i = 0; i < showsymbols.size(); ++i)
        if (showsymbols[i]) showsymbols[i]->SetActive(step == int(i) / 3);
}

void SpinLockGame::ShowSuccess() {
    if (winEffect) winEffect->SetActive(true);
    LevelContext::PlaySound("Win", 1.f);
    LevelContext::GameSuccess();
}

void SpinLockGame::ShowFail() {
    LevelContext::PlaySound("Fail", 1.f);
    LevelContext::GameFail();
}

// Reads three entries, so first may be at most 3. A wheel still turning counts with its old value,
// as TurnWheel writes set at the stop.
bool SpinLockGame::Matches(int first) const {
    for (int i = first; i < first + 3; ++i)
        if (set[size_t(i)] != target[size_t(i)]) return false;
    return true;
}

void SpinLockGame::OpenLock(engine::Animation* lock) {
    if (lock) lock->Play("Unlock");
    LevelContext::PlaySound("SpinLock_Unlock", 1.f);
}

// The panel is taken to be the text's grandparent, so moving the text to another depth in the
// hierarchy changes what is hidden; with no grandparent nothing is.
void SpinLockGame::HidePanelOf(engine::Text* text) {
    if (!text) return;
    engine::Transform* parent = text->GetTransform().Parent();
    engine::Transform* panel = parent ? parent->Parent() : nullptr;
    if (panel) panel->GetGameObject().SetActive(false);
}

// Only starts the tweens; the caller does the waiting. A null mark leaves the camera in place but
// still changes the field of view.
void SpinLockGame::MoveCamera(engine::GameObject* mark, float fov) {
    if (!cam) return;
    if (mark) engine::Tweens::Move(cam->GetTransform(), mark->GetTransform().Position(), CameraDura);
    engine::Camera* camera = cam;
    engine::Tweens::To(
        &cam->GetGameObject(), [camera] { return camera->FieldOfView; },
        [camera](float f) { camera->FieldOfView = f; }, fov, CameraDura);
}

// Runs beside PlayGame until startTimer is set. The flag is looked at once per HintDura, so the
// finger can stay up to a second after the first swipe begins.
engine::Routine SpinLockGame::FingerHint(bool variantA) {
    if (!guideFinger) co_return;
    engine::GameObject& finger = guideFinger->GetGameObject();
    auto* rect = finger.GetComponent<engine::RectTransform>();
    if (!rect) co_return;
    finger.SetActive(true);
    auto getY = [rect] { return rect->AnchoredPosition.y; };
    auto setY = [rect](float y) { rect->AnchoredPosition.y = y; };
    if (variantA) {
        // Slides down from its place once a second, jumping back each time.
        const float startY = rect->AnchoredPosition.y;
        while (!startTimer) {
            setY(startY);
            engine::Tweens::To(&finger, getY, setY, HintLowY, HintDura);
            co_await engine::WaitSeconds(HintDura);
        }
        engine::Tweens::Kill(finger);
        setY(startY);
    } else {
        // Slides down and back up without end.
        engine::Tween slide =
            engine::Tweens::To(&finger, getY, setY, HintLowY, HintDura).SetLoops(-1, engine::LoopType::Yoyo);
        while (!startTimer) co_await engine::WaitSeconds(HintDura);
        slide.Kill();
    }
    finger.SetActive(false);
}

// A time-out does not leave the routine: timedOut skips the stages left, and both endings meet at
// the outcome below, so it is reported in one place.
engine::Routine SpinLockGame::PlayGame() {
    // 1. A fresh clock and code.
    startTimer = false;
    time = TimeLimit;
    result = 0;
    initSymbols();
    ShowTimer();

    engine::Transform* note = paper ? &paper->GetTransform() : nullptr;
    // 2. The first lock's symbols on the note; the camera closes in on the first lock.
    ShowSymbos(0);
    MoveCamera(camPosStep1, PlayFov);
    co_await engine::WaitSeconds(CameraDura);

    // 3. The note comes out of the hand.
    if (note) {
        paper->SetActive(true);
        note->SetLocalPosition(HandPosition);
        engine::Tweens::LocalMove(*note, m_paperPosition, PaperDura);
        // The note's world angles are read before the hand pose overwrites them; they are the goal
        // of this turn and of the one that ends the flip.
        m_paperAngles = note->EulerAngles();
        note->SetLocalEulerAngles(HandAngles);
        engine::Tweens::Rotate(*note, m_paperAngles, PaperDura);
    }
    co_await engine::WaitSeconds(PaperDura);

    // 4. Swipes count from now; a hint shows how until the first one.
    StartRoutine(FingerHint(LevelContext::ABTestA()));
    interacting = true;

    // 5. The first code (a time-out is looked at before the code).
    while (result == 0 && !Matches(0)) co_await engine::NextFrame();
    bool timedOut = result != 0;
    // Swipes are ignored from here until the second lock's turn, but startTimer stays set, so the
    // clock runs on through the opening and the travel.
    interacting = false;
    if (!timedOut) {
        co_await engine::WaitSeconds(0.5f);
        // 6. The first lock opens.
        OpenLock(lockAnim1);
        co_await engine::WaitSeconds(0.25f);
        timedOut = result != 0;
    }
    if (!timedOut) {
        // 7. On to the second lock, turning the note over on the way.
        ShowSymbos(-1);
        if (cam && camPosStep && camPosStep2)
            engine::Tweens::Path(
                cam->GetTransform(),
                {camPosStep->GetTransform().Position(), camPosStep2->GetTransform().Position()}, TravelDura,
                engine::PathType::Linear);
        if (note) {
            // Two turns of 0.35 s take 0.7 s, just inside the 0.75 s of travel, so the note is
            // back at its angles before the new symbols appear.
            engine::Sequence turn = engine::Tweens::NewSequence(paper);
            turn.Append(engine::Tweens::LocalRotate(*note, FlipAngles, PaperFlipDura));
            turn.Append(engine::Tweens::Rotate(*note, m_paperAngles, PaperFlipDura));
        }
        co_await engine::WaitSeconds(TravelDura);
        // 8. The second lock's symbols.
        ShowSymbos(1);
        HidePanelOf(txtTimer1);
        timedOut = result != 0;
    }
    if (!timedOut) {
        interacting = true;
        // 9. The second code; matching it stops the clock.
        while (result == 0 && !Matches(3)) co_await engine::NextFrame();
        timedOut = result != 0;
        interacting = false;
    }
    if (!timedOut) {
        // Set before the waits: Update returns at once when result is not 0, so a win cannot turn
        // into a time-out while the box opens.
        result = 1;
        co_await engine::WaitSeconds(0.5f);
        // 10. The second lock opens.
        OpenLock(lockAnim2);
        co_await engine::WaitSeconds(0.25f);
        // 11. The note goes back into the hand.
        if (note) {
            // The stages overlap. The slide takes 0.5 s, the camera starts 0.25 s into it, and the
            // note is hidden at 0.5 s, when it has arrived; the camera ends its own 0.5 s as the
            // box opens.
            engine::Tweens::LocalMove(*note, HandPosition, PaperDura);
            engine::Tweens::Rotate(*note, HandAngles, PaperDura);
        }
        co_await engine::WaitSeconds(0.25f);
        // 12. The camera steps back to see the whole box.
        MoveCamera(camPosStart, OverviewFov);
        co_await engine::WaitSeconds(0.25f);
        if (paper) paper->SetActive(false);
        co_await engine::WaitSeconds(0.25f);
        // 13. The box opens.
        HidePanelOf(txtTimer2);
        if (auto* box = GetGameObject().GetComponent<engine::Animation>()) box->Play("Open");
        co_await engine::WaitSeconds(OpenDura);
    }
    // 14. The outcome.
    co_await engine::WaitSeconds(OutcomeDelay);
    if (result <= 0)
        ShowFail();
    else
        ShowSuccess();
    co_await engine::NextFrame();
}
