#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CurrencyUI;

/// The bar of the HUD that holds the two counters. It shows each counter only where the title
/// data's economy has that currency, and the game shows the bar again on every restart.
class CurrencyDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<SceneObject> _container;
    Ref<CurrencyUI> _currencyUISoft;
    Ref<CurrencyUI> _currencyUIHard;
};

} // namespace Vorlan
