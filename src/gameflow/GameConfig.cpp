/*
 * Registers the tuning asset with the type registry, pairing each member with a string name. Some
 * fields also carry a range kind: a size for distances and the shake strength, seconds for
 * durations, a count for the vibrato. The rest are registered without one.
 */
#include "gameflow/GameConfig.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(GameConfig, void, "GameConfig") {
    type.Field("ShakeDura", &GameConfig::ShakeDura, engine::FieldRange::Seconds());
    type.Field("ShakeStrength", &GameConfig::ShakeStrength, engine::FieldRange::Size());
    type.Field("ShakeVibrato", &GameConfig::ShakeVibrato, engine::FieldRange::Count());
    // GamePlay::Shake multiplies a unit direction by this value, and uses 3, the same as the
    // member's default, when no asset is set.
    type.Field("ShakeForce", &GameConfig::ShakeForce);
    type.Field("BeltLayerMask", &GameConfig::BeltLayerMask);
    type.Field("BuckleLayerMask", &GameConfig::BuckleLayerMask);
    type.Field("HorizontalFOV", &GameConfig::HorizontalFOV);
    type.Field("DriveCameraDampCurve", &GameConfig::DriveCameraDampCurve);
    type.Field("BuckleSnapDist", &GameConfig::BuckleSnapDist, engine::FieldRange::Size());
    type.Field("BuckleMoveOutDist", &GameConfig::BuckleMoveOutDist, engine::FieldRange::Size());
    type.Field("RopeLengthNear", &GameConfig::RopeLengthNear, engine::FieldRange::Size());
    type.Field("RopeLengthNearAdd", &GameConfig::RopeLengthNearAdd, engine::FieldRange::Size());
    type.Field("RopeLengthAdd", &GameConfig::RopeLengthAdd, engine::FieldRange::Size());
    type.Field("PinRotateSpeed", &GameConfig::PinRotateSpeed);
    type.Field("MoveLengthThreshold", &GameConfig::MoveLengthThreshold, engine::FieldRange::Size());
    type.Field("PullAudioDura", &GameConfig::PullAudioDura, engine::FieldRange::Seconds());
    // The string is the registered name, so it keeps the spelling of the member; changing it
    // changes the name the registry knows.
    type.Field("PullAudioVolumCurve", &GameConfig::PullAudioVolumCurve);
    type.Field("TrunkThrottleIncrease", &GameConfig::TrunkThrottleIncrease);
    type.Field("TrunkThrottleDecrease", &GameConfig::TrunkThrottleDecrease);
    type.Field("TrunkBrakeIncrease", &GameConfig::TrunkBrakeIncrease);
    type.Field("TrunkBrakeDecrease", &GameConfig::TrunkBrakeDecrease);
}
