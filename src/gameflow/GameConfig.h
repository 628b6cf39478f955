#pragma once
// Tuning values of the game, a data asset the game flow controller holds. Only ShakeForce is read
// by code; the rest are carried for content.

#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"

class GameConfig : public engine::DataAsset {
public:
    float ShakeDura = 0.2f;
    float ShakeStrength = 3;
    int ShakeVibrato = 10;
    float ShakeForce = 3;
    unsigned BeltLayerMask = 0;
    unsigned BuckleLayerMask = 0;
    float HorizontalFOV = 29.842f;
    engine::AnimationCurve DriveCameraDampCurve;
    float BuckleSnapDist = 0.3f;
    float BuckleMoveOutDist = 0.4f;
    float RopeLengthNear = 0.99f;
    float RopeLengthNearAdd = 0.1f;
    float RopeLengthAdd = 0.1f;
    float PinRotateSpeed = 1;
    float MoveLengthThreshold = 0.1f;
    float PullAudioDura = 0.34f;
    engine::AnimationCurve PullAudioVolumCurve;
    float TrunkThrottleIncrease = 100;
    float TrunkThrottleDecrease = 100;
    float TrunkBrakeIncrease = 100;
    float TrunkBrakeDecrease = 100;
};
