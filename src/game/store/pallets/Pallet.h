#pragma once

#include "game/store/buildables/Buildable.h"

namespace ClientServerShared {
struct FoodStackManagerData;
struct PalletData;
} // namespace ClientServerShared

namespace Vorlan {

class ItemStack;

/// A station where raw goods appear: once it is built, its stack fills itself.
class Pallet : public Buildable {
public:
    void Describe(Fields& fields) override;
    Ref<class ItemStack> ItemStack() const { return _itemStack; }

    void Init(class Store& store) override;
    void Build() override;
    void Load(const ClientServerShared::PalletData& data);
    ClientServerShared::PalletData Save() const;

protected:
    void OnCreate() override;

private:
    Ref<class ItemStack> _itemStack;
};

/// Owns the store's pallets, which workers look through for the goods that stations need.
class FoodStackManager : public Component {
public:
    void Describe(Fields& fields) override;
    const std::vector<Ref<Pallet>>& Pallets() const { return _pallets; }

    void Init(class Store& store);
    void Load(const ClientServerShared::FoodStackManagerData& data);
    ClientServerShared::FoodStackManagerData Save() const;

private:
    std::vector<Ref<Pallet>> _pallets;
    Ref<class Store> _store;
};

} // namespace Vorlan
