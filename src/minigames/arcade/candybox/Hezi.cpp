/*
 * Runs one box through preview, opening, comparison and closing as timed routines, and sends its
 * candy and itself away after a match. clickAble is the gate: it is set once a lid has shut again
 * and cleared when a preview or an opening begins. hasFly marks a matched box and makes Closing
 * end in a flight instead of a new chance to be tapped. Boxes meet through the game's last-opened
 * pointer, and landed candies are reported through its flyCount. Init needs the start position set
 * beforehand and has to run before a box is played.
 */
#include "minigames/arcade/candybox/Hezi.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "minigames/arcade/candybox/TKGame.h"

ENGINE_REGISTER_TYPE(Hezi, void, "Hezi") {
    type.Field("icon", &Hezi::icon);
    type.Field("flyTime", &Hezi::flyTime, engine::FieldRange::Seconds());
    type.Field("typeID", &Hezi::typeID, engine::FieldRange::Between(1, TKGame::Kinds, "a candy kind"));
    type.Operation("FlyIn", &Hezi::FlyIn);
    type.Operation("FlyOut", &Hezi::FlyOut);
    type.Operation("Show", &Hezi::Show);
    type.Operation("Open", &Hezi::Open);
    type.Operation("Close", &Hezi::Close);
    type.Operation("FlyIcon", &Hezi::FlyIcon);
}

namespace {
const std::string_view OpenClip = "CandyBox_Open";
const std::string_view CloseClip = "CandyBox_Close";
}  // namespace

void Hezi::Awake() {
    // Both the engine and Init may call this. A second pass could record the icon's place after it
    // has flown off.
    if (m_awake) return;
    m_awake = true;
    anim = GetGameObject().GetComponentInChildren<engine::Animation>(true);
    if (!icon) return;
    iconStarPos = icon->GetTransform().LocalPosition();
    m_iconParent = icon->GetTransform().Parent();
}

void Hezi::Init(TKGame& tkGame) {
    // A box switched off in the content has not woken yet; it still needs its icon's place.
    Awake();
    // Routines are stopped before the flags are reset, or one still waiting could set clickAble
    // again or fly the box out later.
    StopAllRoutines();
    engine::Tweens::Kill(GetGameObject());
    game = &tkGame;
    GetTransform().SetPosition(m_startPos);
    hasFly = false;
    clickAble = false;
    if (icon) {
        engine::Tweens::Kill(*icon);
        // FlyIcon may have moved the icon under the game. The parent is restored first because
        // iconStarPos is relative to it.
        icon->GetTransform().SetParent(m_iconParent, false);
        icon->GetTransform().SetLocalPosition(iconStarPos);
        icon->SetActive(true);
    }
}

// The slots and the waiting point are world positions, so the flights move the box in world space.
void Hezi::FlyTo(const engine::Vector3& world) {
    engine::Tweens::Move(GetTransform(), world, flyTime);
}

void Hezi::FlyIn() {
    FlyTo(m_targetPos);
}

void Hezi::FlyOut() {
    FlyTo(m_startPos);
}

void Hezi::PlayClip(std::string_view clip) {
    if (anim) anim->Play(clip);
}

void Hezi::Show() {
    StartRoutine(Preview());
}

engine::Routine Hezi::Preview() {
    clickAble = false;
    PlayClip(OpenClip);
    // The three waits come to 0.25 + 0.6 + 0.15 = 1 second, as long as the game's PreviewDura.
    co_await engine::WaitSeconds(OpenDura);
    co_await engine::WaitSeconds(PreviewHoldDura);
    PlayClip(CloseClip);
    co_await engine::WaitSeconds(CloseDura);
    clickAble = true;
}

void Hezi::Open() {
    if (!clickAble) return;
    StartRoutine(Opening());
}

engine::Routine Hezi::Opening() {
    // A held finger calls Open on each frame of play; clearing the flag at once makes the repeats
    // do nothing.
    clickAble = false;
    PlayClip(OpenClip);
    co_await engine::WaitSeconds(OpenDura);
    if (!game) co_return;
    Hezi* last = game->GetLastHezi();
    // The first box of a pair stays open and cannot be tapped until a second one is compared with
    // it.
    if (!last || last == this) {
        game->SetLastHezi(this);
        co_return;
    }
    if (last->typeID == typeID) {
        // FlyIcon goes before Close because it sets hasFly, which Closing reads to choose its
        // path.
        FlyIcon();
        Close();
        last->FlyIcon();
        last->Close();
    } else {
        Close();
        last->Close();
    }
    game->SetLastHezi(nullptr);
}

void Hezi::Close() {
    StartRoutine(Closing());
}

engine::Routine Hezi::Closing() {
    if (game && game->GetLastHezi() == this) game->SetLastHezi(nullptr);
    // A matched box leaves after 0.3 + 0.15 = 0.45 seconds, just before its candy lands at 0.5.
    if (hasFly) co_await engine::WaitSeconds(IconLeaveDura);
    PlayClip(CloseClip);
    co_await engine::WaitSeconds(CloseDura);
    if (hasFly)
        FlyOut();
    else
        clickAble = true;
}

void Hezi::FlyIcon() {
    if (hasFly) return;
    hasFly = true;
    if (!icon) {
        // Nothing to fly: the pair still counts, or the stage could never end.
        if (game) ++game->flyCount;
        return;
    }
    engine::Transform& flying = icon->GetTransform();
    engine::Vector3 crate = game ? game->GetTargetPos(typeID) : flying.Position();
    // The box leaves the table before its candy lands: the candy flies on its own meanwhile.
    if (game) flying.SetParent(&game->GetTransform(), true);
    engine::Tweens::Path(flying, {IconWayPoint(), crate}, IconFlyDura, engine::PathType::CatmullRom)
        .OnComplete([this] {
            // Counted on landing, not on matching, so a stage does not end while a candy is still
            // in the air.
            if (game) ++game->flyCount;
            if (icon) icon->SetActive(false);
        });
}
