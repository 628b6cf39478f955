/*
 * Runs the whole game as one routine: PlayGame awaits PlayStages, waits briefly and then reports
 * the outcome. Update runs beside it, counting the clock down and reporting progress. The two meet
 * in result: Update sets -1 when time is up, and PlayStages checks it between steps and leaves;
 * reaching the end sets 1. Boxes raise flyCount as their candies land, which is what moves the
 * sequence on. Within a stage the order is lay out, fly in, preview, tap, and the waits between
 * the steps give the boxes time to finish their own moves.
 */
#include "minigames/arcade/candybox/TKGame.h"

#include <cstdio>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/candybox/Hezi.h"

ENGINE_REGISTER_TYPE(TKGame, Level, "TKGame") {
    type.Field("txtTimer", &TKGame::txtTimer);
    type.Field("cam", &TKGame::cam);
    type.Field("xiangzi", &TKGame::xiangzi);
    type.Field("xiangziGroup1", &TKGame::xiangziGroup1);
    type.Field("xiangziGroup2", &TKGame::xiangziGroup2);
    type.Field("heziGroup1", &TKGame::heziGroup1);
    type.Field("heziGroup2", &TKGame::heziGroup2);
    type.Field("heziInPos", &TKGame::heziInPos);
    type.Field("heziOutPos", &TKGame::heziOutPos);
    type.Field("startUI", &TKGame::startUI);
    type.Field("winEffect", &TKGame::winEffect);
    type.Field("boxAnim", &TKGame::boxAnim);
    type.Field("flyPos", &TKGame::flyPos, engine::FieldRange::Between(0, 1000, "a child index"));
    type.Operation("OnStartClick", &TKGame::OnStartClick);
    type.Operation("ShowSuccess", &TKGame::ShowSuccess);
    type.Operation("ShowFail", &TKGame::ShowFail);
}

namespace {

engine::Vector3 ChildPosition(const engine::GameObject* parent, int index, const engine::Vector3& fallback) {
    if (!parent) return fallback;
    const engine::Transform* child = parent->GetTransform().GetChild(index);
    return child ? child->Position() : fallback;
}

}  // namespace

void TKGame::Awake() {
    ShowTimer();
    // Remembered before any bump moves the crate, so that InitXiangzi can put it back.
    if (xiangzi) xiangziPos = xiangzi->GetTransform().Position();
    if (startUI) startUI->SetActive(true);
}

void TKGame::Update() {
    // m_shownCount starts at -1, so the first Update reports a progress of 0; six landed candies
    // report 6 / 12 = 0.5.
    if (flyCount != m_shownCount) {
        m_shownCount = flyCount;
        LevelContext::Progress(float(flyCount) / float(AllCandies));
    }
    // Once decided, the clock and its text stand still. On the frame time runs out this test has
    // already passed, so ShowTimer below still writes 0.00.
    if (result != 0) return;
    if (startTimer) {
        time -= engine::Time::DeltaTime();
        if (time <= 0) {
            time = 0;
            // Just marks the loss; PlayStages notices it at its next check and PlayGame reports
            // it.
            result = -1;
        }
    }
    ShowTimer();
}

void TKGame::ShowTimer() {
    char text[sizeof m_shown];
    std::snprintf(text, sizeof text, "%.2f", double(time));
    // The text changes every frame the clock runs; an unchanged one is not written again.
    if (std::string_view(text) == m_shown) return;
    std::snprintf(m_shown, sizeof m_shown, "%s", text);
    if (txtTimer) txtTimer->SetText(text);
}

void TKGame::PlayConfettiFx() {
    if (!winEffect) return;
    for (auto* fx : winEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Play();
}

void TKGame::OnStartClick() {
    // The panel hides itself on the first press; a second click in the same frame starts nothing.
    if (m_started) return;
    m_started = true;
    if (startUI) startUI->SetActive(false);
    LevelContext::PlayStarted();
    StartRoutine(PlayGame());
}

void TKGame::InitXiangzi(engine::GameObject* group) {
    for (engine::GameObject* g : {xiangziGroup1, xiangziGroup2})
        if (g) g->SetActive(false);
    if (group) group->SetActive(true);
    if (!xiangzi) return;
    // A tween still running on the crate would overwrite the position set next.
    engine::Tweens::Kill(xiangzi->GetTransform());
    xiangzi->GetTransform().SetPosition(xiangziPos);
}

void TKGame::InitHezi(engine::GameObject* group) {
    for (engine::GameObject* g : {heziGroup1, heziGroup2})
        if (g) g->SetActive(false);
    boxs.clear();
    if (!group) return;
    group->SetActive(true);
    // Passing true takes in boxes that are switched off as well; Init wakes those itself.
    boxs = group->GetComponentsInChildren<Hezi>(true);
    std::vector<int> freeSlots;
    for (int i = 0; i < Slots; ++i) freeSlots.push_back(i);
    engine::Vector3 out = heziOutPos ? heziOutPos->GetTransform().Position() : engine::Vector3(0);
    engine::RandomGenerator& random = LevelContext::Random();
    for (size_t i = 0; i < boxs.size(); ++i) {
        Hezi& box = *boxs[i];
        box.SetStartPos(out);
        // A box beyond the six slots has nowhere to go: it stays where boxes wait.
        box.SetTargetPos(out);
        if (!freeSlots.empty()) {
            // Reseeds the level's shared generator for each box from its index and the frame
            // number: six boxes laid out in frame 100 use seeds 100 to 105. Later draws from that
            // generator follow on from the last seed.
            random.InitState(uint32_t(i + engine::Time::FrameCount()));
            size_t pick = size_t(random.Range(0, int(freeSlots.size())));
            box.SetTargetPos(ChildPosition(heziInPos, freeSlots[pick], out));
            // A drawn slot is removed so that no two boxes share one: drawing index 2 from 0 to 5
            // leaves 0, 1, 3, 4, 5.
            freeSlots.erase(freeSlots.begin() + std::ptrdiff_t(pick));
        }
        // Init comes last because it places the box at the start position set above.
        box.Init(*this);
    }
}

engine::Vector3 TKGame::GetTargetPos(int typeID) const {
    engine::Vector3 crate = xiangzi ? xiangzi->GetTransform().Position() : engine::Vector3(0);
    size_t kind = size_t(typeID - 1);
    // Kind 5 with the default table reads flyPos[4] = 1, the second child of the group. A kind
    // outside the table lands on the crate itself.
    if (typeID < 1 || kind >= flyPos.size()) return crate;
    // The first group gives the landing places in the second stage too; their positions are read
    // even while the group is switched off.
    return ChildPosition(xiangziGroup1, flyPos[kind], crate);
}

void TKGame::heziFlyin() {
    for (Hezi* box : boxs) box->FlyIn();
}

void TKGame::heziShow() {
    for (Hezi* box : boxs) box->Show();
}

void TKGame::PlayCrate(const char* clip) {
    if (boxAnim) boxAnim->Play(clip);
}

void TKGame::ShowSuccess() {
    if (winEffect) winEffect->SetActive(true);
    LevelContext::PlaySound("Win", 1.f);
    LevelContext::GameSuccess();
}

void TKGame::ShowFail() {
    LevelContext::PlaySound("Fail", 1.f);
    LevelContext::GameFail();
}

void TKGame::DetectTap() {
    // While the game is paused (time scale 0) a touch is meant for the pause screen, not the table.
    if (engine::Time::TimeScale() <= 0) return;
    if (engine::Input::TouchCount() < 1 || !cam) return;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::GetTouch(0).position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit) || !hit.GetGameObject()) return;
    // A finger that stays down casts again on every frame of play; the box ignores taps while it
    // is opening, open or closing.
    if (Hezi* box = hit.GetGameObject()->GetComponent<Hezi>()) box->Open();
}

engine::Routine TKGame::PlayGame() {
    co_await PlayStages();
    // PlayStages can leave from inside a tapping loop with the flag still set, so it is cleared
    // here for every way out.
    m_tapping = false;
    co_await engine::WaitSeconds(OutcomeDelay);
    if (result <= 0)
        ShowFail();
    else
        ShowSuccess();
}

engine::Routine TKGame::PlayStages() {
    // The counters and result are reset before the first wait, as Update reads them while the
    // routine sleeps.
    flyCount = 0;
    time = TotalTime;
    startTimer = false;
    result = 0;
    InitXiangzi(xiangziGroup1);
    InitHezi(heziGroup1);
    m_stage = 1;
    co_await engine::WaitSeconds(StartDura);

    PlayCrate("Box_Open");
    heziFlyin();
    co_await engine::WaitSeconds(FlyInDura);
    heziShow();
    co_await engine::WaitSeconds(PreviewDura);
    // Started after the wait, so the first preview costs no time.
    startTimer = true;

    m_tapping = true;
    // Waiting for the next frame lets Update and the boxes' routines change result and flyCount
    // between two checks.
    while (flyCount < StageCandies) {
        if (result != 0) co_return;
        DetectTap();
        co_await engine::NextFrame();
    }
    m_tapping = false;
    // The time may run out in the frame that brings the sixth candy, which ends the loop above
    // without its own check.
    if (result != 0) co_return;

    PlayCrate("Box_Close");
    // The clock keeps running through the changeover: 0.5 + 0.5 + 0.25 = 1.25 seconds pass before
    // the second preview begins.
    co_await engine::WaitSeconds(CrateCloseDura);
    InitXiangzi(xiangziGroup2);
    InitHezi(heziGroup2);
    m_stage = 2;
    // Two legs of 0.25 seconds, out and back, fill the 0.5 seconds of ChangeOverDura.
    if (xiangzi)
        engine::Tweens::LocalMoveZ(xiangzi->GetTransform(), BumpZ, BumpDura)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    co_await engine::WaitSeconds(ChangeOverDura);

    if (result != 0) co_return;
    PlayCrate("Box_Open");
    heziFlyin();
    co_await engine::WaitSeconds(FlyInDura);
    if (result != 0) co_return;
    heziShow();

    // Taps are read during this preview already, but they open nothing until a box has finished
    // its preview and become clickable.
    m_tapping = true;
    while (true) {
        // The loss is tested before the count, so if the clock runs out in the frame the twelfth
        // candy lands, the level is lost.
        if (result != 0) co_return;
        if (flyCount >= AllCandies) break;
        DetectTap();
        co_await engine::NextFrame();
    }
    // Any value other than 0 also stops the clock in Update, so the time left stays on show.
    result = 1;
}
