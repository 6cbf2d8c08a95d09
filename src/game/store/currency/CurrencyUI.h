#pragma once

#include "engine/content/Template.h"
#include "shared/CurrencyType.h"

namespace Vorlan {

/// One counter of the HUD. An award counts its number up as coins fly from where the money was
/// earned to the counter's icon, one share of the award with each coin. The counter shows the
/// balance less what is still flying in, however spending and awards interleave.
class CurrencyUI : public Component {
public:
    static constexpr float _pitchIncrement = 0.05f;

    /// How many coins an award sends, and what each carries: a tenth of the award, 1 to 20 coins.
    struct Burst {
        int count;
        int share;
    };
    static Burst BurstFor(int gained);

    void Describe(Fields& fields) override;
    int CurrentValue() const { return _currentValue; }

    void InstantUpdateValue(int value);
    void EarnCurrency(int newValue, int gained, Vector3 worldPositionStart);
    void OnParticleComplete(int increment);
    void OnAllParticlesComplete(int newValue);
    void UpdateValue(int newValue);
    void OnPurchaseMore();

protected:
    void OnStart() override;
    /// A hidden counter's coins stop flying: it shows the whole balance again.
    void OnDisable() override;

private:
    Routine FlyInRoutine(int newValue, Burst burst, Vector3 start);
    Routine CoinRoutine(Vector2 from, Vector2 spread, int share);
    /// Canvas units of the flight layer for a screen pixel.
    Vector2 ToLayer(Vector2 pixels) const;
    void PlaySFX();
    std::string TweenId() const;

    ClientServerShared::CurrencyType _currencyType = ClientServerShared::CurrencyType::SC;
    Ref<SceneObject> _currencyText;
    Ref<SceneObject> _icon;
    Ref<SceneObject> _iconVFX;
    /// The coin that flies in with each share of an award, over the counter's canvas.
    Template<> _coinPrefab;
    /// Where the coins fly: a full-screen layer anchored at its bottom left.
    Ref<SceneObject> _flightLayer;
    int _currentValue = 0;
    int _shownValue = 0;
    int _balance = 0;  ///< The balance as last told.
    int _inFlight = 0; ///< Of the balance, what coins are still carrying to the counter.
    float _pitch = 1;
};

} // namespace Vorlan
