#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CatalogCharacterConfig;
class Character;
class HumanoidOutfit;

/// Dresses a character in the model of a catalog character, under its rotator, and turns the
/// model to where the character wants to face.
class CharacterOutfit : public Component {
public:
    const CatalogCharacterConfig* ActiveOutfit() const { return _activeOutfit; }
    Ref<HumanoidOutfit> Outfit() const { return _outfit; }
    Ref<SceneObject> HeadTransform() const;

    void Init(Character& character) { _character = &character; }
    void SetOutfit(const CatalogCharacterConfig* config);
    void Reset();
    void SetVisible(bool visible);

protected:
    void Update() override;

private:
    const CatalogCharacterConfig* _activeOutfit = nullptr;
    Ref<HumanoidOutfit> _outfit;
    Ref<Character> _character;
};

/// A prop that a character holds, such as a rolling pin; it bobs with the hips, and the outfit's
/// hands reach for its grips.
class HeldProp : public Component {
public:
    void Describe(Fields& fields) override;
    bool UsePelvisMotion() const { return _usePelvisMotion; }
    Ref<SceneObject> LeftHandTarget() const { return _leftHandTarget; }
    Ref<SceneObject> RightHandTarget() const { return _rightHandTarget; }
    /// Remembers the prop's pose the first time.
    void Init();
    /// Puts the prop back in the pose it was first given.
    void Reset();

private:
    bool _usePelvisMotion = true;
    Ref<SceneObject> _leftHandTarget;
    Ref<SceneObject> _rightHandTarget;
    Vector3 _initialLocalPosition;
    Quaternion _initialLocalRotation;
    bool _initiated = false;
};

/// The holder of a character's props. While a prop is in use it follows the pelvis, so that the
/// prop moves with the hips of the clips.
class CharacterProps : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<HeldProp> ActiveProp() const { return _activeProp; }
    bool PropInUse() const { return _propInUse; }
    void Init(Character& character) { _character = &character; }
    void ActivateProp();

protected:
    void Update() override;

private:
    Ref<HeldProp> _activeProp;
    bool _propInUse = false;
    Ref<Character> _character;
};

} // namespace Vorlan
