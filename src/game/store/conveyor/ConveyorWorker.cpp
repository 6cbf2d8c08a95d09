/*
 * Runs one station of a conveyor line: its worker takes parts from the input stack and puts them
 * on products riding the belt. Init links the stations' belts and numbers the stations, and
 * StartJob then starts the routine that loops for the worker. At the head of the line that routine
 * turns a part into a new product; at later stations it waits for a product to pass. The head's
 * Update also starts and stops all the belts down the line together, so the routines of later
 * stations depend on it through IsMoving.
 */
#include "game/store/conveyor/ConveyorWorker.h"

#include "engine/scene/Pool.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/store/buildables/UpgradeSpot.h"
#include "game/store/buildables/UpgradeUtils.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PrefabsConfig.h"
#include "game/store/conveyor/ConveyorBelt.h"
#include "game/store/items/CombinedWorldItem.h"
#include "game/store/items/ItemStack.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(ConveyorWorker);

namespace {
/// The longest line that is walked.
constexpr int MaxBelts = 99;
/// Parts are joined to one product at least this far apart.
constexpr float SecondsBetweenParts = 1.5f;
} // namespace

void ConveyorWorker::Describe(Fields& fields) {
    Buildable::Describe(fields);
    fields("isFirstInConveyorLine", _isFirstInConveyorLine);
    fields("nextConveyorWorker", _nextConveyorWorker);
    fields("inputItem", _inputItem);
    fields("outfit", _outfit);
    fields("character", _character);
    fields("conveyorBelt", _conveyorBelt);
    fields("inputStack", _inputStack);
    fields("crossOverPointA", _crossOverPointA);
    fields("crossOverPointB", _crossOverPointB);
}

// Counts the hand as well as the stack, since a worker who has taken the last part can still serve
// the next product.
bool ConveyorWorker::HasAnItemToAdd() const {
    return (_inputStack && _inputStack->HasItems()) ||
           (_character && _character->HeldItemStack() && _character->HeldItemStack()->HasItems());
}

void ConveyorWorker::Init(class Store& store) {
    Buildable::Init(store);
    if (_character) {
        _character->Init(false, "AI");
        _character->Reset(_character->Object().Position(), _character->Object().Rotation());
        _character->SetAsStationary();
        if (_character->HeldItemStack()) {
            // One part in the hand at a time; the job routine takes another only when the hand is
            // empty.
            _character->HeldItemStack()->SetStackLimit(1);
            _character->HeldItemStack()->ShowRequiredItemUI(false);
        }
        _character->SetCanUseOwnStack(false);
        _character->SetCollideWithOtherObjects(false);
        // The station's own outfit wins over the one that the game config gives to workers in
        // general.
        const CatalogCharacterConfig* outfit =
            _outfit ? _outfit.Get() : GameConfig::Get().WorkerOutfit.Get();
        if (_character->CharacterOutfit())
            _character->CharacterOutfit()->SetOutfit(outfit);
    }
    if (_inputStack) {
        if (_inputItem)
            _inputStack->SetAllowedItem(_inputItem);
        else
            _inputStack->SetAllowAllItems(true);
    }
    // Only the head numbers the line, so that a line of three gets 0, 1 and 2. The count limit
    // ends the walk even if the stations are linked in a ring.
    if (_isFirstInConveyorLine) {
        SetBeltMaxSpeed(CalculateConveyorBeltSpeed());
        size_t index = 0;
        for (ConveyorWorker* station = this; station && index < MaxBelts;
             station = station->_nextConveyorWorker, ++index)
            station->_lineIndex = index;
    }
    // Without a next station the belt keeps the holder set in its content, which is how the last
    // belt can lead to an end stack.
    if (_nextConveyorWorker && _conveyorBelt && _nextConveyorWorker->ConveyorBelt())
        _conveyorBelt->SetNextBelt(_nextConveyorWorker->ConveyorBelt());
    // A station that costs nothing works from the start.
    if (IsBuilt())
        StartJob();
}

void ConveyorWorker::Build() {
    Buildable::Build();
    StartJob();
}

void ConveyorWorker::Upgrade() {
    Buildable::Upgrade();
    // The head's upgrade level alone sets the speed of the line.
    if (_isFirstInConveyorLine)
        SetBeltMaxSpeed(CalculateConveyorBeltSpeed());
}

void ConveyorWorker::Load(const ClientServerShared::ConveyorWorkerData& data) {
    Buildable::Load(data);
    if (IsBuilt())
        StartJob();
    // Worked out after Buildable::Load, because the speed depends on the upgrade level.
    if (_isFirstInConveyorLine)
        SetBeltMaxSpeed(CalculateConveyorBeltSpeed());
    if (Upgradable() && Buildable::Initiated())
        if (const Ref<UpgradeSpot> spot = Object().GetInChildren<UpgradeSpot>())
            spot->Refresh();
}

ClientServerShared::ConveyorWorkerData ConveyorWorker::Save() const {
    ClientServerShared::ConveyorWorkerData data;
    Buildable::Save(data);
    return data;
}

void ConveyorWorker::StartJob() {
    // Init, Build and Load may each come here for the same station; the running check keeps a
    // second routine from taking parts out of the same hand.
    if (_inputStack && !_job.IsRunning() && Object().IsActive())
        _job = StartRoutine(JobRoutine());
}

float ConveyorWorker::CalculateConveyorBeltSpeed() const {
    const GameConfig& config = GameConfig::Get();
    return UpgradeUtils::CalculateNewIncreasedValueFromUpgrade(
        UpgradeLevel(), config.ConveyorSpeed, config.ConveyorBeltSpeedUpgradePercent);
}

float ConveyorWorker::CalculateConveyorAddDelay() const {
    const GameConfig& config = GameConfig::Get();
    return UpgradeUtils::CalculateNewDecreasedValueFromUpgrade(
        UpgradeLevel(), config.ConveyorAddDelay, config.ConveyorAddSpeedUpgradePercent);
}

void ConveyorWorker::SetBeltMaxSpeed(float maxSpeed) {
    const ConveyorWorker* station = this;
    // Follows the links between stations rather than those between belts, so it works in Init
    // before the belts are joined.
    for (int i = 0; station && i < MaxBelts; ++i, station = station->_nextConveyorWorker)
        if (station->_conveyorBelt) {
            station->_conveyorBelt->SetMaxBeltSpeed(maxSpeed);
            // A moving belt changes speed at once; a standing one takes up the new maximum when
            // SetIsMoving starts it.
            if (station->_conveyorBelt->IsMoving())
                station->_conveyorBelt->SetActiveBeltSpeed(maxSpeed);
        }
}

std::vector<ConveyorBelt*> ConveyorWorker::DownlineBelts() const {
    std::vector<class ConveyorBelt*> belts;
    ItemHolder* holder = _conveyorBelt;
    // Follows the holders from belt to belt and stops at the first that is not a belt, such as an
    // end stack. The limit also ends a ring of belts.
    while (belts.size() < MaxBelts) {
        auto* belt = dynamic_cast<class ConveyorBelt*>(holder);
        if (!belt)
            break;
        belts.push_back(belt);
        holder = belt->NextHolder();
    }
    return belts;
}

// One station with nothing to add halts the whole line, so that no product rides past it without
// its part. A belt that has no worker does not hold the line up.
bool ConveyorWorker::DoAllDownlineWorkersHaveItems() const {
    for (const class ConveyorBelt* belt : DownlineBelts()) {
        const Ref<ConveyorWorker> station = belt->ConveyorWorker();
        if (station && !station->HasAnItemToAdd())
            return false;
        // A full end stack holds the line, so that finished goods are never dropped.
        if (belt->IsBlocked())
            return false;
    }
    return true;
}

void ConveyorWorker::Update() {
    Buildable::Update();
    if (!_isFirstInConveyorLine)
        return;
    // Decided once and then given to all the belts, so that they start and stop in the same frame.
    const bool moving = DoAllDownlineWorkersHaveItems();
    for (class ConveyorBelt* belt : DownlineBelts())
        belt->SetIsMoving(moving);
}

bool ConveyorWorker::IsItemInWorkingArea(const WorldItem& item) const {
    const Vector3 position = item.Object().Position();
    // Each point is a plane whose up direction faces into the area, and an item must be in front
    // of both. With A at x = 2 facing +x and B at x = 4 facing -x, x = 3 is inside, while x = 5
    // lies behind B. A point that is not set gives no limit, and an item exactly on a plane is
    // outside.
    for (const Ref<SceneObject>& point : {_crossOverPointA, _crossOverPointB})
        if (point && Dot(position - point->Position(), point->Up()) <= 0)
            return false;
    return true;
}

void ConveyorWorker::ConvertItemToCombinedAndAddToBelt(WorldItem& item) {
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    // Returns before anything is taken, so the part stays in the hand for a later try.
    if (!prefabs.CombinedWorldItemPrefab || !_conveyorBelt)
        return;
    const Ref<CombinedWorldItem> product =
        Pool::Spawn(prefabs.CombinedWorldItemPrefab, item.Object().Position());
    product->Init();
    // Empties the hand before the product takes the part, so that the two never hold it together.
    // This removes the top item, so the argument must be that same item, as it is in JobRoutine.
    if (_character && _character->HeldItemStack())
        _character->HeldItemStack()->GetAndRemoveHighestItem();
    product->AddItem(item);
    // The product appeared at the hand; this moves it onto the line of the belt.
    _conveyorBelt->AddItem(*product, false);
}

Routine ConveyorWorker::JobRoutine() {
    // A station without a character or a held stack has no job, and its routine ends at once.
    const Ref<ItemStack> hand = _character ? _character->HeldItemStack() : nullptr;
    if (!hand)
        co_return;
    while (true) {
        if (!hand->HasItems() && _inputStack->HasItems()) {
            const Ref<WorldItem> item = _inputStack->GetAndRemoveHighestItem();
            const Vector3 toStack =
                (_inputStack->Object().Position() - _character->Object().Position())
                    .WithY(0)
                    .Normalized();
            _character->FaceDirection(toStack);
            hand->AddItem(*item, true);
        }
        if (hand->HasItems()) {
            // Lets the part finish its way into the hand before it can be moved on.
            co_await WaitWhile([&hand] {
                return hand->GetHighestItem() && hand->GetHighestItem()->IsAnimating();
            });
            _character->FaceDirection({0, 0, -1});
            // Parts are placed only while the line runs. A station with no belt waits here.
            co_await WaitUntil([this] { return _conveyorBelt && _conveyorBelt->IsMoving(); });
            // Read again after the waits, since the hand may have changed in the meantime.
            const Ref<WorldItem> held = hand->GetHighestItem();
            // A part that came into the hand too recently is left there, and the next pass looks
            // at it again.
            if (held && held->TimeSinceLastAddedToHolder() > GameConfig::Get().MoveAgainDelay) {
                if (_isFirstInConveyorLine) {
                    ConvertItemToCombinedAndAddToBelt(*held);
                } else {
                    Routine wait = WaitForItemToPassBy(held);
                    co_await wait;
                }
            }
        }
        if (_isFirstInConveyorLine) {
            // Sets the pace of new products on the line. It is worked out on each pass, so an
            // upgrade counts from the next wait on.
            const float delay = CalculateConveyorAddDelay();
            co_await WaitSeconds(delay);
        } else {
            // Gives up the frame even when there was nothing to do; without it an empty station
            // would loop forever inside one frame.
            co_await NextFrame();
        }
    }
}

// The argument only tells whether the awaited part still exists; what goes onto the product is
// whatever lies on top of the hand.
Routine ConveyorWorker::WaitForItemToPassBy(Ref<WorldItem> item) {
    while (true) {
        if (!item)
            co_return;
        for (const Ref<WorldItem>& passing : _conveyorBelt->Items()) {
            // The part count keeps the stations in order: station 2 serves a product with exactly
            // 2 parts, the head's and station 1's. The time limit spaces the joins: at speed 1 a
            // product rides 0.9 m in those 1.5 seconds, and it must still be in the area
            // afterwards to get its part.
            auto* product = dynamic_cast<CombinedWorldItem*>(passing.Get());
            // A product that waits in the working area while the line stands still must not
            // take a second part from this station.
            if (!product || product == _lastItemAddedTo.Get() || !IsItemInWorkingArea(*product) ||
                (_lineIndex > 0 && product->Parts().size() != _lineIndex) ||
                product->TimeSinceLastAdded() <= SecondsBetweenParts)
                continue;
            const Ref<WorldItem> part = _character->HeldItemStack()->GetAndRemoveHighestItem();
            if (part)
                product->AddItem(*part);
            _lastItemAddedTo = product;
            co_await NextFrame();
            // Ends after one product, so that JobRoutine can fetch the next part. Going on with
            // the loop would also be unsound, as the belt's list may have changed during the wait.
            co_return;
        }
        // No product fits yet, so the belt is searched again in the next frame.
        co_await NextFrame();
    }
}

} // namespace Vorlan
