#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/scene/Layer.h"

#include <map>

namespace Vorlan {

/// The country whose flag stands beside an AI character's name.
enum class AICountry { US, UK, China, France, Brazil, Canada, Italy, Germany, Australia };

/// Movement, magnet, name tags and animation clips of characters.
class PlayerConfig : public ConfigAsset {
public:
    static PlayerConfig& Get();
    void Describe(Fields& fields) override;

    /// Multiplied by the physics step's length: 9 gives 0.18 m/s.
    float PlayerSpeed = 9;
    float CharacterMagnetRadius = 2;
    float SplineLeftRightSpeed = 0.08f;
    float LeftRightEasing = 1;
    float TurningAmount = 1;
    float TurningEasing = 1;
    Vector3 PositionDamping;
    float DetailsFadeStart = 5;
    float DetailsFadeEnd = 10;
    LayerMask CharacterLayers;
    // Clips are named by their file in content/clips/.
    std::string IdleClip, WalkClip, RunClip, CelebrateClip, EquipedClip, LandingClip;
    float WalkSpeed = 2;
    float RunSpeed = 1;
    std::map<std::string, AICountry> AINamesCountry;
    /// Sprite names, indexed by `AICountry`.
    std::vector<std::string> Flags;
};

} // namespace Vorlan
