/*
 * Moves the row through its shuffles by setting animator triggers and letting the animation's
 * callbacks lead to the next step. StartShuffle opens a round, PlayShuffle chooses the trigger and
 * counts, and OnShuffleEnd sets HasShuffle, without which a curtain ignores its tap. DealObjects
 * stands apart: it rearranges what the curtains hold and leaves the animator and the count alone.
 */
#include "minigames/arcade/guessthebox/CurtainParents.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/guessthebox/Curtain.h"

ENGINE_REGISTER_TYPE(CurtainParents, void, "CurtainParents") {
    type.Field("Anim", &CurtainParents::Anim);
    type.Field("AppearTime", &CurtainParents::AppearTime, engine::FieldRange::Seconds());
    type.Operation("StartShuffle", &CurtainParents::StartShuffle);
    type.Operation("OnObjectsAppear", &CurtainParents::OnObjectsAppear);
    type.Operation("Disappear", &CurtainParents::Disappear);
    type.Operation("OnObjectsDisappear", &CurtainParents::OnObjectsDisappear);
    type.Operation("PlayShuffle", &CurtainParents::PlayShuffle);
    type.Operation("OnShuffleEnd", &CurtainParents::OnShuffleEnd);
    type.Operation("EnableAnim", &CurtainParents::EnableAnim);
    type.Operation("DisableAnim", &CurtainParents::DisableAnim);
}

void CurtainParents::StartShuffle() {
    m_isShuffle = true;
    HasShuffle = false;
    if (m_Shuffle == 0) {
        if (Anim) Anim->SetTrigger("Appear");
    } else {
        PlayShuffle();
    }
}

void CurtainParents::OnObjectsAppear() {
    // The call goes by name, so renaming Disappear means changing this string too.
    Invoke("Disappear", AppearTime);
}

void CurtainParents::Disappear() {
    if (Anim) Anim->SetTrigger("Disappear");
}

void CurtainParents::OnObjectsDisappear() {
    PlayShuffle();
}

void CurtainParents::PlayShuffle() {
    char trigger[16] = "Shuffle3";
    // The count is read before it rises: 0 gives "Shuffle1", 1 gives "Shuffle2", and from 2 on the
    // preset text stands.
    if (m_Shuffle < 2) std::snprintf(trigger, sizeof trigger, "Shuffle%d", m_Shuffle + 1);
    if (Anim) Anim->SetTrigger(trigger);
    m_Shuffle += 1;
}

void CurtainParents::OnShuffleEnd() {
    m_isShuffle = false;
    HasShuffle = true;
}

void CurtainParents::EnableAnim() {
    if (Anim) Anim->SetEnabled(true);
}

void CurtainParents::DisableAnim() {
    if (Anim) Anim->SetEnabled(false);
}

void CurtainParents::DealObjects(engine::RandomGenerator& random) {
    struct Hidden {
        engine::Transform* object;
        engine::Animator* dollAnim;
        int keyIndex;
    };
    std::vector<Curtain*> curtains = GetGameObject().GetComponentsInChildren<Curtain>(true);
    std::vector<Hidden> hidden;
    // Everything is collected before anything moves, since reparenting would change child 0 of
    // holders not yet read. A curtain without an object still adds an entry, which keeps both
    // lists the same length.
    for (Curtain* c : curtains) {
        engine::Transform* object = c->ObjectParent ? c->ObjectParent->GetTransform().GetChild(0) : nullptr;
        hidden.push_back({object, c->DollAnim, c->KeyIndex});
    }
    // A shuffle from the end: with three entries, the last swaps with one of 0..2, then the middle
    // one with 0 or 1.
    for (size_t i = hidden.size(); i > 1; --i) std::swap(hidden[i - 1], hidden[size_t(random.Range(0, int(i)))]);
    for (size_t i = 0; i < curtains.size(); ++i) {
        Curtain& c = *curtains[i];
        // The curtain's m_hasItem does not travel with the object, so dealing belongs before any
        // curtain has been emptied.
        c.DollAnim = hidden[i].dollAnim;
        c.KeyIndex = hidden[i].keyIndex;
        // Each object keeps its pose within its holder, so it sits in its new curtain as it did in the old.
        if (hidden[i].object && c.ObjectParent) hidden[i].object->SetParent(&c.ObjectParent->GetTransform(), false);
    }
}
