#include "gameflow/GameConfig.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(GameConfig, void, "GameConfig") {
    type.Field("ShakeDura", &GameConfig::ShakeDura);
    type.Field("ShakeStrength", &GameConfig::ShakeStrength);
    type.Field("ShakeVibrato", &GameConfig::ShakeVibrato);
    type.Field("ShakeForce", &GameConfig::ShakeForce);
    type.Field("BeltLayerMask", &GameConfig::BeltLayerMask);
    type.Field("BuckleLayerMask", &GameConfig::BuckleLayerMask);
    type.Field("HorizontalFOV", &GameConfig::HorizontalFOV);
    type.Field("DriveCameraDampCurve", &GameConfig::DriveCameraDampCurve);
    type.Field("BuckleSnapDist", &GameConfig::BuckleSnapDist);
    type.Field("BuckleMoveOutDist", &GameConfig::BuckleMoveOutDist);
    type.Field("RopeLengthNear", &GameConfig::RopeLengthNear);
    type.Field("RopeLengthNearAdd", &GameConfig::RopeLengthNearAdd);
    type.Field("RopeLengthAdd", &GameConfig::RopeLengthAdd);
    type.Field("PinRotateSpeed", &GameConfig::PinRotateSpeed);
    type.Field("MoveLengthThreshold", &GameConfig::MoveLengthThreshold);
    type.Field("PullAudioDura", &GameConfig::PullAudioDura);
    type.Field("PullAudioVolumCurve", &GameConfig::PullAudioVolumCurve);
    type.Field("TrunkThrottleIncrease", &GameConfig::TrunkThrottleIncrease);
    type.Field("TrunkThrottleDecrease", &GameConfig::TrunkThrottleDecrease);
    type.Field("TrunkBrakeIncrease", &GameConfig::TrunkBrakeIncrease);
    type.Field("TrunkBrakeDecrease", &GameConfig::TrunkBrakeDecrease);
}
