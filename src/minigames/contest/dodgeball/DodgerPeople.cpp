#include "minigames/contest/dodgeball/DodgerPeople.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_TYPE(DodgerPeople, RagdollPeople, "DodgerPeople") {}

void DodgerPeople::Awake() {
    RagdollPeople::Awake();
    // Standing, the limbs are kinematic but touchable: the balls' triggers report them.
    for (engine::Collider* c : m_cols) c->SetEnabled(true);
}
