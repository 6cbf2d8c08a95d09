#pragma once

#include "engine/base/Current.h"
#include "engine/scene/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vorlan {

/// What one tween does and how far it has got.
struct TweenState : Tracked {
    Lifetime target;
    std::function<void(float)> apply;
    float duration = 0;
    float delay = 0;
    float time = 0; ///< Seconds since it was made, its delay included.
    Ease ease = Ease::OutQuad;
    std::string id;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Callback<> onComplete;
    bool over = false;
};

/// Advances every tween once a frame, after the routines.
class TweenRunner : public Current<TweenRunner> {
public:
    TweenRunner() = default;
    ~TweenRunner() = default;

    TweenState& Add(const Tracked& target, float seconds, std::function<void(float)> apply,
                    Ease ease);
    void Update();

    void Kill(TweenState& tween);
    void KillAll(Lifetime target);
    void KillAll(std::string_view id);
    void CompleteAll(Lifetime target);
    bool IsTweening(Lifetime target) const;
    void Clear() { _tweens.clear(); }

private:
    /// Jumps to the end with the callback.
    static void Complete(TweenState& tween);
    void RemoveOver();

    std::vector<std::unique_ptr<TweenState>> _tweens;
    bool _updating = false;
};

} // namespace Vorlan
