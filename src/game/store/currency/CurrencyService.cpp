/*
 * Holds the soft and hard balances in memory and passes changes to the counters that have
 * registered. The numbers come from the player's record at start, from SetBalances or from
 * Refresh. Awards change a balance at once and leave the counter to animate, while spending lowers
 * it and lets Update carry the new number over. Nothing here writes a balance back to the record.
 */
#include "game/store/currency/CurrencyService.h"

#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/store/core/GameHooks.h"
#include "game/store/currency/CurrencyUI.h"
#include "shared/ProfileEntityData.h"

namespace Vorlan {

VORLAN_COMPONENT(CurrencyService);

namespace {
/// How long after spending the soft counter follows the balance directly.
constexpr float FollowAfterSpend = 5;
} // namespace

void CurrencyService::OnCreate() { Service<CurrencyService>::Register(this); }

void CurrencyService::OnDestroy() { Service<CurrencyService>::Unregister(this, true); }

void CurrencyService::OnStart() {
    // With no record yet, the balances stay as they are until SetBalances or Refresh delivers
    // them.
    if (const ClientServerShared::ProfileEntityData* record = GameHooks::EntityData())
        SetBalances(record->SoftCurrency, record->HardCurrency);
}

void CurrencyService::SetBalances(int soft, int hard) {
    _softCurrency = soft;
    _hardCurrency = hard;
    ShowBalances();
}

void CurrencyService::SetCounter(CurrencyType type, CurrencyUI* counter) {
    (type == CurrencyType::HC ? _hardCurrencyUI : _softCurrencyUI) = counter;
    // Counters and balances can arrive in either order: a counter that registers late gets its
    // number here, and an early one gets it from SetBalances.
    ShowBalances();
}

void CurrencyService::ShowBalances() {
    if (_softCurrencyUI)
        _softCurrencyUI->InstantUpdateValue(_softCurrency);
    if (_hardCurrencyUI)
        _hardCurrencyUI->InstantUpdateValue(_hardCurrency);
}

void CurrencyService::AwardCurrency(CurrencyType type, int value, Vector3 worldPosition) {
    if (type != CurrencyType::SC && type != CurrencyType::HC)
        return;
    int& balance = type == CurrencyType::SC ? _softCurrency : _hardCurrency;
    // The whole award is spendable from this moment, before any coin has reached the counter.
    balance += value;
    if (const Ref<CurrencyUI> counter =
            type == CurrencyType::SC ? _softCurrencyUI : _hardCurrencyUI)
        counter->EarnCurrency(balance, value, worldPosition);
}

void CurrencyService::SpendCash(int amount) {
    _softCurrency -= amount;
    _timeOfLastSpend = Time::Now();
}

void CurrencyService::Update() {
    // The last spend starts at -100, so at clock time 0 it already lies 100 seconds back and the
    // counter is not driven before a real spend. Coins in flight stay held back, because
    // InstantUpdateValue subtracts them.
    if (Time::Since(_timeOfLastSpend) < FollowAfterSpend && _softCurrencyUI)
        _softCurrencyUI->InstantUpdateValue(_softCurrency);
}

void CurrencyService::Refresh(const std::map<std::string, int>& balances) {
    Log::Error("Refresh");
    // The rows hold pointers to the balances, so the loop writes to the members themselves. A
    // currency missing from the map keeps its old balance.
    for (const auto& [key, balance, shown] : {std::tuple{"HC", &_hardCurrency, _hardCurrencyUI},
                                              std::tuple{"SC", &_softCurrency, _softCurrencyUI}}) {
        if (const auto found = balances.find(key); found != balances.end()) {
            *balance = found->second;
            if (shown)
                shown->InstantUpdateValue(*balance);
        } else {
            Log::Error("No currency found using key '{}'", key);
        }
    }
}

} // namespace Vorlan
