/*
 * Runs one play as a chain in which the end of each step starts the next. Awake deals the objects,
 * OnPress starts the first shuffle and OnKeyPartMoveEnd the later ones through AutoShuffle.
 * CheckComplete counts the filled slots; once all are filled, m_complete shuts out presses and
 * shuffles and DoorSequence sends the camera off. Animation events then lead through OnCameraExit
 * to OpenDoorAnimFinish and the win, while OnDollWin ends the play as lost.
 */
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/guessthebox/CurtainParents.h"
#include "minigames/arcade/guessthebox/UIGuessTheBox.h"

// The content binds to these strings, not to the C++ names: "CurtainParents" fills the member
// curtainParents.
ENGINE_REGISTER_TYPE(GuessTheBoxLevel, LevelCommon, "GuessTheBoxLevel") {
    type.Field("DoorAnim", &GuessTheBoxLevel::DoorAnim);
    type.Field("CameraAnim", &GuessTheBoxLevel::CameraAnim);
    type.Field("CurtainParents", &GuessTheBoxLevel::curtainParents);
    type.Field("UI", &GuessTheBoxLevel::UI);
    type.Field("DollAnim", &GuessTheBoxLevel::DollAnim);
    type.Field("IsOpeningBox", &GuessTheBoxLevel::IsOpeningBox);
    type.Field("KeyUIs", &GuessTheBoxLevel::KeyUIs);
    type.Field("KeyPickDura", &GuessTheBoxLevel::KeyPickDura, engine::FieldRange::Seconds());
    type.Field("DoorKeyParent", &GuessTheBoxLevel::DoorKeyParent);
    type.Field("KeyUi", &GuessTheBoxLevel::KeyUi);
    type.Operation("OnPress", &GuessTheBoxLevel::OnPress);
    type.Operation("OnKeyPartMoveEnd", &GuessTheBoxLevel::OnKeyPartMoveEnd);
    type.Operation("AutoShuffle", &GuessTheBoxLevel::AutoShuffle);
    type.Operation("OnCameraExit", &GuessTheBoxLevel::OnCameraExit);
    type.Operation("OpenDoorAnimFinish", &GuessTheBoxLevel::OpenDoorAnimFinish);
    type.Operation("OnDollWin", &GuessTheBoxLevel::OnDollWin);
}

void GuessTheBoxLevel::Awake() {
    // Which curtain hides what is dealt afresh each play, so that a retried level is not learnt by heart.
    if (curtainParents) curtainParents->DealObjects(LevelContext::Random());
    if (CameraAnim) CameraAnim->SetTrigger("Enter");
    if (DollAnim) DollAnim->SetTrigger("Idle");
}

// A press that passes the guards hides the start screen, but it reports the play as started and
// shuffles only while HasShuffle is false.
void GuessTheBoxLevel::OnPress() {
    if (m_complete || !LevelContext::IsPlaying() || IsOpeningBox) return;
    if (!curtainParents || curtainParents->IsShuffle()) return;
    if (UI && UI->StartScreen) UI->StartScreen->SetActive(false);
    if (!curtainParents->HasShuffle) {
        LevelContext::PlayStarted();
        curtainParents->StartShuffle();
    }
}

void GuessTheBoxLevel::OnKeyPartMoveEnd() {
    Invoke("AutoShuffle", ReshuffleDelay);
}

// Runs ReshuffleDelay after it was asked for. A curtain may be opening or the key complete by
// then, so the state is tested again here.
void GuessTheBoxLevel::AutoShuffle() {
    if (IsOpeningBox || m_complete || !curtainParents) return;
    if (!curtainParents->HasShuffle) curtainParents->StartShuffle();
}

// A slot is filled once something is parented under it. A null slot counts too, so a gap in KeyUIs
// cannot block the win. With 3 of 4 filled the progress is 0.75 and the method returns; an empty
// list skips the division and counts as complete.
void GuessTheBoxLevel::CheckComplete() {
    size_t filled = 0;
    for (engine::GameObject* slot : KeyUIs)
        if (!slot || slot->GetTransform().ChildCount() > 0) ++filled;
    if (!KeyUIs.empty()) LevelContext::Progress(float(filled) / float(KeyUIs.size()));
    if (filled < KeyUIs.size()) return;
    m_complete = true;
    HideHint();  // nothing is left to pick: the hint would hang over the door
    StartRoutine(DoorSequence());
}

engine::Routine GuessTheBoxLevel::DoorSequence() {
    co_await engine::WaitSeconds(DoorDelay);
    if (CameraAnim) CameraAnim->SetTrigger("Exit");
}

void GuessTheBoxLevel::OnCameraExit() {
    if (KeyUi && DoorKeyParent) {
        engine::Transform& key = KeyUi->GetTransform();
        // Reparent first: the position, rotation and scale set next are relative to DoorKeyParent.
        key.SetParent(&DoorKeyParent->GetTransform(), false);
        key.SetLocalPosition(engine::Vector3(0));
        key.SetLocalRotation(engine::Quat::Identity());
        // The lock's own scale is made for this: the display shrinks to a key that fits it.
        key.SetLocalScale(engine::Vector3(1800.f));
    }
    if (DoorAnim) DoorAnim->SetTrigger("Open");
}

void GuessTheBoxLevel::OpenDoorAnimFinish() {
    if (DoorAnim) DoorAnim->SetEnabled(false);
    Succ();
}

void GuessTheBoxLevel::OnDollWin() {
    HideHint();
    Fail();
}

void GuessTheBoxLevel::HideHint() {
    if (UI && UI->Hint) UI->Hint->SetActive(false);
}
