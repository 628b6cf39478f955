#include "foundation/PooledItem.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(PooledItem, void, "PooledItem") {
    type.Field("DespawnWhenOutCamera", &PooledItem::DespawnWhenOutCamera);
    type.Operation("Despawn", &PooledItem::Despawn);
    type.Operation("OnParticleSystemStopped", &PooledItem::OnParticleSystemStopped);
}

void PooledItem::Despawn() {
    if (auto* pool = GetEngine().GetSystem<engine::ObjectPool>()) {
        pool->Despawn(GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
    // Set after switching off: the OnEnable of a later spawn clears it again.
    m_isDespawned = true;
}
