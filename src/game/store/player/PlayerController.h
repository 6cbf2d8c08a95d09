#pragma once

#include "engine/content/Assets.h"
#include "game/world/FlowParticipants.h"

namespace Vorlan {

class CatalogCharacterConfig;
class Character;
class XYInputHandler;

/// Ties the joystick to the player's character, locks movement while a spot's screen is open and
/// puts the character back on the level's start marker on every reset.
class PlayerController : public FlowPlayer {
public:
    void Describe(Fields& fields) override;

    Ref<class Character> Character() const { return _character; }
    bool MovementLocked() const { return _movementLocked; }
    void SetMovementLocked(bool locked) { _movementLocked = locked; }

    /// Finishes the character at the end of start-up: its name, the owned character it wears,
    /// its body.
    void PostTryEnableOnlineMode() override;
    SceneObject* CharacterObject() const override;
    void FaceDirection(Vector3 direction) override;
    /// Puts the character on the start marker.
    void OnReset();
    /// Where the reset puts the character; start-up moves it to the saved position.
    void SetStartPose(Vector3 position, Quaternion rotation);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void PhysicsUpdate() override;

private:
    /// The saved choice of the characters the player owns.
    const CatalogCharacterConfig* WornCharacter() const;

    Ref<class Character> _character;
    bool _movementLocked = false;
    /// Worn when the player owns no character that could be worn, which a sound start-up never
    /// leaves behind.
    Asset<CatalogCharacterConfig> _defaultCharacter;
    Ref<XYInputHandler> _inputHandler;
    Vector3 _startPosition;
    Quaternion _startRotation;
    bool _hasStart = false;
};

} // namespace Vorlan
