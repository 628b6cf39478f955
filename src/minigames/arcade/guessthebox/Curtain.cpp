/*
 * Carries one curtain from the tap to its outcome. OnClick sets the level's IsOpeningBox, which
 * turns down further taps, then OnAnimOpen moves the hidden object out and Reveal settles what it
 * was. OnAnimEventNonParam ends the opening and gives the row its animator back. For a key part
 * Reveal clears IsOpeningBox and HasShuffle, for an empty curtain the end of the animation does,
 * and for the doll neither does.
 */
#include "minigames/arcade/guessthebox/Curtain.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/guessthebox/CurtainParents.h"
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"

ENGINE_REGISTER_TYPE(Curtain, void, "Curtain") {
    type.Field("Anim", &Curtain::Anim);
    type.Field("ObjectParent", &Curtain::ObjectParent);
    type.Field("ObjectTarget", &Curtain::ObjectTarget);
    type.Field("MoveOutDura", &Curtain::MoveOutDura, engine::FieldRange::Seconds());
    type.Field("DollAnim", &Curtain::DollAnim);
    type.Field("KeyIndex", &Curtain::KeyIndex, engine::FieldRange::Between(0, 64, "a key slot"));
    type.Operation("OnClick", &Curtain::OnClick);
    type.Operation("OnAnimOpen", &Curtain::OnAnimOpen);
    type.Operation("OnAnimEventNonParam", &Curtain::OnAnimEventNonParam);
}

void Curtain::Awake() {
    Level = GetGameObject().GetComponentInParent<GuessTheBoxLevel>();
    if (Anim) Anim->SetEnabled(false);
}

void Curtain::OnClick() {
    if (!Level || !LevelContext::IsPlaying() || Level->IsComplete() || Level->IsOpeningBox) return;
    CurtainParents* row = Level->curtainParents;
    if (!row || !row->HasShuffle) return;
    // Presumed true until OnAnimOpen finds the curtain empty; the end of the animation reads it to
    // tell who reports to the level.
    m_currentHasItem = true;
    row->DisableAnim();
    if (Anim) {
        Anim->SetEnabled(true);
        Anim->SetTrigger("Open");
    }
    Level->IsOpeningBox = true;
    LevelContext::Vibrate();
}

void Curtain::OnAnimOpen() {
    if (!m_hasItem) {
        m_currentHasItem = false;
        return;
    }
    if (!ObjectParent || !ObjectTarget) {
        Reveal();
        return;
    }
    engine::Tweens::Move(ObjectParent->GetTransform(), ObjectTarget->GetTransform().Position(), MoveOutDura).OnComplete([this] { Reveal(); });
}

void Curtain::Reveal() {
    if (!Level) return;
    // The doll leaves IsOpeningBox set, so OnClick refuses the remaining curtains from here on.
    if (IsDollCurtain()) {
        DollAnim->SetTrigger("Win");
        return;
    }
    SendKeyPartToSlot();
    // A curtain gives up its part once; opened again later, it takes the empty path.
    m_hasItem = false;
    Level->IsOpeningBox = false;
    if (Level->curtainParents) Level->curtainParents->HasShuffle = false;
    Level->CheckComplete();
}

void Curtain::SendKeyPartToSlot() {
    engine::Transform* part = ObjectParent ? ObjectParent->GetTransform().GetChild(0) : nullptr;
    engine::GameObject* slot = KeyIndex < int(Level->KeyUIs.size()) ? Level->KeyUIs[size_t(KeyIndex)] : nullptr;
    if (!part || !slot) {
        // Nothing to fly (a curtain without its part, a slot the display lacks): the next shuffle still comes.
        engine::Log::Warn("curtain \"{}\": no key part or no key slot {}", GetGameObject().GetName(), KeyIndex);
        if (part) part->GetGameObject().SetActive(false);
        Level->OnKeyPartMoveEnd();
        return;
    }
    // Keeping the world pose while changing the parent avoids a visible jump: the tweens start
    // where the part is and end at the slot's origin, unrotated and at scale 1.
    part->SetParent(&slot->GetTransform(), true);
    float dura = Level->KeyPickDura;
    engine::Tweens::LocalMove(*part, engine::Vector3(0), dura);
    engine::Tweens::LocalRotate(*part, engine::Quat::Identity(), dura);
    // The callback holds the level and the slot instead of this curtain, so both must outlive the
    // flight. The three tweens share one duration, which lets the scale tween alone report the
    // landing.
    GuessTheBoxLevel* level = Level;
    engine::Tweens::Scale(*part, 1.f, dura).OnComplete([level, slot] {
        if (auto* placeholder = slot->GetComponent<engine::Renderer>())
            placeholder->SetEnabled(false);
        level->OnKeyPartMoveEnd();
    });
}

void Curtain::OnAnimEventNonParam() {
    if (IsDollCurtain() || !Level) return;
    if (Level->curtainParents) Level->curtainParents->EnableAnim();
    if (Anim) Anim->SetEnabled(false);
    if (!m_hasItem) {
        Level->IsOpeningBox = false;
        if (Level->curtainParents) Level->curtainParents->HasShuffle = false;
    }
    // An empty curtain has no flight to report its end, so it calls the level here; with a part,
    // SendKeyPartToSlot makes that call.
    if (!m_currentHasItem) Level->OnKeyPartMoveEnd();
}
