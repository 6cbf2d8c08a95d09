#pragma once

#include "engine/scene/Component.h"
#include "shared/CurrencyType.h"

#include <map>

namespace Vorlan {

class CurrencyUI;

/// The soft and hard balances of the running game. Awards count up on the HUD's counters with
/// coins that fly in from where they were earned; spending is instant and callers test first.
class CurrencyService : public Component {
public:
    using CurrencyType = ClientServerShared::CurrencyType;

    int SoftCurrency() const { return _softCurrency; }
    int HardCurrency() const { return _hardCurrency; }

    void AwardCurrency(CurrencyType type, int value, Vector3 worldPosition);
    /// Takes the amount from the soft balance without a test: callers check the balance first.
    void SpendCash(int amount);
    /// Takes the balances that a backend login delivered.
    void Refresh(const std::map<std::string, int>& balances);
    /// Sets both balances, as loaded from the player's record.
    void SetBalances(int soft, int hard);
    /// The HUD's counter for one currency registers itself here.
    void SetCounter(CurrencyType type, CurrencyUI* counter);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowBalances();

    int _softCurrency = 0;
    int _hardCurrency = 0;
    Ref<CurrencyUI> _softCurrencyUI;
    Ref<CurrencyUI> _hardCurrencyUI;
    double _timeOfLastSpend = -100;
};

} // namespace Vorlan
