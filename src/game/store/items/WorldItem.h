#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;
class CombinedWorldItem;
class ItemHolder;

/// A good or a cash note: pooled, carried, stacked, sold. Goods of one kind share an id.
class WorldItem : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ID() const { return _id; }
    const std::string& IconTex() const { return _iconTex; }
    bool IsCash() const { return _isCash; }
    float Height() const { return _height; }
    Ref<SceneObject> ModelContainer() const { return _modelContainer; }
    Ref<SceneObject> StackTransform() const { return _stackTransform; }
    bool IsInHolder() const { return _isInHolder; }
    bool CanCollect() const { return _canCollect; }
    bool IsAnimating() const { return _isAnimating; }
    float TimeSinceLastAddedToHolder() const { return Time::Since(_timeOfLastAddedToHolder); }
    Ref<ItemHolder> Holder() const { return _holder; }

    /// Readies a copy fresh from the pool.
    virtual void Init();
    virtual void Despawn();
    void KillTweens();
    virtual void SetAsAnimating(bool animating) { _isAnimating = animating; }
    virtual void AddedToHolder(ItemHolder& holder, bool canCollect);
    virtual void AddedToCombinedItem(CombinedWorldItem& item);
    virtual void RemovedFromHolder();
    virtual void SetAsCollectable() { _canCollect = true; }
    /// Hands the item to physics with a kick and a random spin.
    virtual void MakeDynamic(Vector3 force, float angularForce);
    /// Waits, then puts the item on `holder` with a hop.
    void AddToHolderAfterDelay(ItemHolder& holder, float delay);
    /// The note flies into the character, who earns its value.
    virtual void CollectAsCash(Character& character);

    /// What one cash note is worth.
    static constexpr int CashValue = 10;

private:
    Routine AddToHolderAfterDelayRoutine(Ref<ItemHolder> holder, float delay);

    std::string _id;
    std::string _iconTex;
    bool _isCash = false;
    float _height = 0.4f;
    Ref<SceneObject> _modelContainer;
    Ref<SceneObject> _stackTransform;

    bool _isInHolder = false;
    bool _canCollect = true;
    bool _isAnimating = false;
    double _timeOfLastAddedToHolder = 0;
    Ref<ItemHolder> _holder;
};

} // namespace Vorlan
