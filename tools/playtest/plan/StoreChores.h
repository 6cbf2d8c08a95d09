#pragma once

#include <optional>
#include <vector>

namespace Vorlan {

class Buildable;
class ItemStack;
class Store;

/// What a brisk player reads off the bakery to choose the next thing to do. The store planner
/// and the tests that play the store by its controls follow the same rules.
namespace StoreChores {

/// The stations that can be bought now: shown, not yet built, not locked, and paid in coins
/// rather than unlocked by an ad.
std::vector<Buildable*> ForSale();
/// Whether every station is built, or with `withAds` also those that an ad unlocks.
bool AllStationsBuilt(bool withAds = false);
int HiredWorkers(const Store& store);

/// Goods to take from one stack to another.
struct Carry {
    const ItemStack* from;
    const ItemStack* to;
};
/// A finished product to the counter, else raw goods from a pallet to the line input that has
/// the fewest; none when there is nothing to carry.
std::optional<Carry> NextCarry(const Store& store);
/// Does the next carry with `standBy`, which stands by a stack until the hand has settled; false
/// when there is nothing to carry.
template <class StandBy> bool CarryNext(const Store& store, StandBy standBy) {
    const std::optional<Carry> chore = NextCarry(store);
    if (chore) {
        standBy(*chore->from);
        standBy(*chore->to);
    }
    return chore.has_value();
}

} // namespace StoreChores
} // namespace Vorlan
