/*
 * Swaps the model under a character's rotator, turns that rotator to the desired heading, and
 * keeps the active prop at the hips and in the hands. SetOutfit does nothing until Init has given
 * it a character with a rotator. ActivateProp finds the hand reach through the outfit worn at that
 * moment, so a newly set outfit gets the prop's grips only when ActivateProp runs again.
 */
#include "game/store/characters/CharacterOutfit.h"

#include "engine/base/Log.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/HumanoidIK.h"
#include "game/store/characters/Outfit.h"
#include "game/store/player/CharacterMovement.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterOutfit);
VORLAN_COMPONENT(HeldProp);
VORLAN_COMPONENT(CharacterProps);

Ref<SceneObject> CharacterOutfit::HeadTransform() const {
    return _outfit ? _outfit->GetHeadTransform() : nullptr;
}

void CharacterOutfit::SetOutfit(const CatalogCharacterConfig* config) {
    const Ref<SceneObject> rotator = _character ? _character->Rotator() : nullptr;
    if (!rotator)
        return;
    for (SceneObject* object : rotator->Subtree())
        if (object != rotator.Get() && object->Get<class Outfit>())
            object->Destroy();
    // Cleared before the checks below, so that a failed change leaves no outfit rather than a
    // reference to the model just destroyed.
    _outfit = nullptr;
    if (!config || !config->Prefab) {
        Log::Error("Passed in null outfit config to character!");
        return;
    }
    const Ref<SceneObject> model = config->Prefab.Instantiate(rotator);
    _outfit = model->Get<HumanoidOutfit>();
    if (!_outfit) {
        Log::Error("Trying to set an outfit {} which does not have an outfit component!",
                   config->ItemId);
        return;
    }
    // Besides naming the wearer, this sets up the model's hand and head reach, which ActivateProp
    // relies on.
    _outfit->SetCharacter(*_character);
    model->SetLocalPosition({});
    model->SetLocalRotation({});
    model->SetLocalScale(1);
    _activeOutfit = config;
}

void CharacterOutfit::Reset() {
    if (_outfit)
        _outfit->Reset();
}

void CharacterOutfit::SetVisible(bool visible) {
    if (_outfit)
        _outfit->Object().SetActive(visible);
}

void CharacterOutfit::Update() {
    if (!_outfit || !_character || !_character->CharacterMovement() || !_character->Rotator())
        return;
    // Dropping the height keeps the model upright. A heading with almost no horizontal part gives
    // no direction to normalize, so the last facing stays.
    const Vector3 forward = _character->CharacterMovement()->DesiredForward().WithY(0);
    if (forward.SquaredLength() > 1e-6f)
        _character->Rotator()->SetForward(forward.Normalized());
}

void HeldProp::Describe(Fields& fields) {
    fields("usePelvisMotion", _usePelvisMotion);
    fields("leftHandTarget", _leftHandTarget);
    fields("rightHandTarget", _rightHandTarget);
}

void HeldProp::Init() {
    // The exchange returns the old flag, so only the first call stores the pose. A later one would
    // record wherever the prop had been moved to, and Reset would return it there.
    if (std::exchange(_initiated, true))
        return;
    _initialLocalPosition = Object().LocalPosition();
    _initialLocalRotation = Object().LocalRotation();
}

void HeldProp::Reset() {
    Object().SetLocalPosition(_initialLocalPosition);
    Object().SetLocalRotation(_initialLocalRotation);
}

void CharacterProps::Describe(Fields& fields) { fields("activeProp", _activeProp); }

void CharacterProps::ActivateProp() {
    for (SceneObject* child : Object().Children())
        child->SetActive(false);
    if (!_activeProp)
        return;
    _activeProp->Object().SetActive(true);
    // Init has to come before Reset: on first use the stored pose is still the default one, and
    // Reset would write that over the prop's own.
    _activeProp->Init();
    _activeProp->Reset();
    _propInUse = true;

    const Ref<class CharacterOutfit> wearer = _character ? _character->CharacterOutfit() : nullptr;
    const Ref<HumanoidOutfit> outfit = wearer ? wearer->Outfit() : nullptr;
    if (!outfit)
        return;
    const Ref<HumanoidIK> ik = outfit->HumanoidFullIK();
    if (!ik) {
        Log::Error("Cant use prop as the Outfit {} has no IK setup", outfit->Object().Name());
        return;
    }
    // A prop with a single grip leaves the other hand to the clips; clearing that hand also lets
    // go of a grip from an earlier prop.
    if (const Ref<SceneObject> left = _activeProp->LeftHandTarget())
        ik->SetLeftHandTarget(left);
    else
        ik->DisableLeftHand();
    if (const Ref<SceneObject> right = _activeProp->RightHandTarget())
        ik->SetRightHandTarget(right);
    else
        ik->DisableRightHand();
}

void CharacterProps::Update() {
    if (!_propInUse || !_activeProp || !_activeProp->UsePelvisMotion() || !_character)
        return;
    const Ref<CharacterOutfit> outfit = _character->CharacterOutfit();
    const Ref<HumanoidOutfit> humanoid = outfit ? outfit->Outfit() : nullptr;
    if (!humanoid || !humanoid->Pelvis())
        return;
    // A ragdoll's pelvis has fallen away from the model: the prop tumbles on with it, as if
    // still clutched.
    SceneObject& pelvis = *humanoid->Pelvis();
    if (humanoid->RagdollEnabled()) {
        Object().SetPose(pelvis.Position(), pelvis.Rotation());
    } else {
        // Only the offset of the hips is copied, not their turn, so the prop bobs with the clips
        // without rolling along with the pelvis.
        Object().SetLocalPosition(pelvis.LocalPosition());
        Object().SetLocalRotation({});
    }
}

} // namespace Vorlan
