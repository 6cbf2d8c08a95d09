/*
 * Links the joystick, the player's character and the game flow. The object registers itself both
 * as the player controller and as the flow's player, so other code can reach it under either role.
 * Start-up, or OnStart for a map loaded later, completes the character; after that each physics
 * step passes the stick on to it, and each game reset puts it back on its start pose.
 */
#include "game/store/player/PlayerController.h"

#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/store/characters/Character.h"
#include "game/store/core/GameHooks.h"
#include "game/store/player/XYInputHandler.h"
#include "game/world/GameController.h"
#include "game/world/Level.h"
#include "game/world/LevelController.h"
#include "shared/ProfileEntityData.h"

namespace Vorlan {

VORLAN_COMPONENT(PlayerController);

void PlayerController::Describe(Fields& fields) {
    fields("character", _character);
    fields("defaultCharacter", _defaultCharacter);
}

void PlayerController::OnCreate() {
    Service<PlayerController>::Register(this);
    Service<FlowPlayer>::Register(this, true);
    _inputHandler = Get<XYInputHandler>();
}

void PlayerController::OnStart() {
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->OnResetGame.Subscribe(this, &PlayerController::OnReset);
    // Start-up finishes the player of the first map; one that comes with a map loaded later, on
    // a change of level, has to finish itself, or it would stand there without a body.
    if (GameHooks::StartupFinished())
        PostTryEnableOnlineMode();
}

void PlayerController::OnDestroy() {
    Service<PlayerController>::Unregister(this, true);
    Service<FlowPlayer>::Unregister(this);
}

SceneObject* PlayerController::CharacterObject() const {
    return _character ? &_character->Object() : nullptr;
}

void PlayerController::FaceDirection(Vector3 direction) {
    if (_character)
        _character->FaceDirection(direction);
}

void PlayerController::PhysicsUpdate() {
    // While any of these holds, no direction is passed on at all, not even a zero one.
    if (_movementLocked || !_character || !_inputHandler || !GameHooks::IsGameInProgress() ||
        GameHooks::IsLevelComplete())
        return;
    _character->MoveInDirection({_inputHandler->Horizontal(), _inputHandler->Vertical()});
}

void PlayerController::SetStartPose(Vector3 position, Quaternion rotation) {
    _startPosition = position;
    _startRotation = rotation;
    _hasStart = true;
}

void PlayerController::OnReset() {
    if (!_character)
        return;
    const Ref<LevelController> levels = Service<LevelController>::Get();
    const Ref<Level> level = levels ? levels->ActiveLevel() : nullptr;
    // A marker in the active level replaces the stored pose on each reset, including one set
    // earlier through SetStartPose. Without a level or a marker the last stored pose is used
    // again, and if there has never been one, the character is reset where it stands.
    if (const Ref<PlayerStart> start = level ? level->GetPlayerStart() : nullptr)
        SetStartPose(start->Object().Position(), start->Object().Rotation());
    if (_hasStart)
        _character->Reset(_startPosition, _startRotation);
    else
        _character->Reset(_character->Object().Position(), _character->Object().Rotation());
}

void PlayerController::PostTryEnableOnlineMode() {
    if (!_character)
        return;
    const std::string name = GameHooks::PlayerDisplayName();
    // Init comes first, then the worn character, and only then is it made moveable, so the player
    // cannot steer a half-finished character.
    _character->Init(true, name.empty() ? "You" : name);
    if (const CatalogCharacterConfig* wear = WornCharacter())
        _character->EquipItem(*wear);
    _character->SetAsMoveable();
}

const CatalogCharacterConfig* PlayerController::WornCharacter() const {
    // Chooses in steps: the equipped items, all owned ones if nothing is equipped, then the
    // default. The default also serves when there is no inventory yet.
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory)
        return _defaultCharacter;
    ClientInventoryCharacters& characters = inventory->CharactersInventory();
    // The saved choice when it is still owned, else the first owned character: a record that
    // names a character the player no longer has must not leave the player without a body.
    std::vector<InventoryItem*> worn = characters.GetEquipedItems();
    // Only a record that names a character is worth an error; a player who has never chosen one
    // falls through to the owned ones silently.
    if (worn.empty()) {
        const ClientServerShared::ProfileEntityData* record = GameHooks::EntityData();
        if (record && record->EquipedCharacter)
            Log::Error("The saved character '{}' is not owned, another is worn",
                       *record->EquipedCharacter);
        worn = characters.GetAll();
    }
    // The first item that is a character with a prefab wins. The cast gives null for other kinds
    // of item, and those are passed over like characters without a prefab.
    for (const InventoryItem* item : worn)
        if (auto* config =
                dynamic_cast<const CatalogCharacterConfig*>(&item->GetCatalogBaseConfig());
            config && config->Prefab) {
            Log::Info("The player wears {}", config->ItemId);
            return config;
        }
    return _defaultCharacter;
}

} // namespace Vorlan
