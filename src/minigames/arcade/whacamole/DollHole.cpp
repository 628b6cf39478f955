#include "minigames/arcade/whacamole/DollHole.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/whacamole/WhacAMoleMiniGame.h"

ENGINE_REGISTER_TYPE(DollHole, void, "DollHole") {
    type.Field("Anim", &DollHole::Anim);
    type.Field("MiniGame", &DollHole::MiniGame);
    type.Operation("Schedule", &DollHole::Schedule);
    type.Operation("GettingMad", &DollHole::GettingMad);
}

const uint32_t DollHole::IdleCloseHash = engine::Animator::StringToHash("Hole_Idle_Close");
const uint32_t DollHole::OpeningHash = engine::Animator::StringToHash("Hole_Opening");
const uint32_t DollHole::IdleHash = engine::Animator::StringToHash("Hole_Idle");

uint32_t DollHole::StateHash() const {
    return Anim ? Anim->GetCurrentStateInfo(0).shortNameHash : 0;
}

bool DollHole::CanHit() const {
    uint32_t state = StateHash();
    return state == IdleHash || state == OpeningHash;
}

bool DollHole::IsHoleClose() const {
    return StateHash() == IdleCloseHash;
}

void DollHole::Open() {
    if (!Anim) return;
    Anim->SetTrigger("Open");
    LevelContext::PlaySound("WhacAMole_Pop", 0.6f);
}

void DollHole::SetStart(bool forceOpen) {
    if (!forceOpen) {
        Schedule();
        return;
    }
    if (IsHoleClose()) Open();
}

void DollHole::Schedule() {
    // Once the game is decided no doll comes up again: a strike that lands after a doll got mad
    // would otherwise start this hole's schedule anew behind the failure.
    if (!MiniGame || MiniGame->IsComplete() || MiniGame->IsGettingMad() || !IsHoleClose()) return;
    if (LevelContext::Random().Value() < MiniGame->OpenProbability) {
        Open();
        return;
    }
    Invoke("Schedule", MiniGame->ScheduleInterval);
}

void DollHole::SetStopSchedule() {
    CancelInvoke("Schedule");
}

void DollHole::Close() {
    if (Anim) Anim->SetTrigger("Close");
}

void DollHole::OnFail() {
    if (Anim) Anim->SetTrigger("End");
}

void DollHole::GettingMad() {
    if (MiniGame) MiniGame->OnGettingMad();
}

void DollHole::OnHit() {
    if (Anim) {
        Anim->SetTrigger("Hit");
        // The doll goes down now, not at the animator's next step: until then it would still count
        // as up, and a second strike in that frame would score it twice and leave a "Hit" behind
        // that knocks the hole's next doll down as it rises.
        Anim->Update(0);
    }
    LevelContext::PlaySound("WhacAMole_Hit");
    Invoke("Schedule", RescheduleDura);
    if (MiniGame) MiniGame->OnDollHoleHit();
}
