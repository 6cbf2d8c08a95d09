#pragma once

#include "engine/base/Callback.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::StandIns {

/// Where the phone would show a platform's own sign-in screen, the game asks this for the name
/// of an account instead. None means the player cancelled.
class SignInDialog {
public:
    virtual ~SignInDialog() = default;
    /// `provider` is "facebook" or "google".
    virtual void Ask(std::string_view provider,
                     Callback<const std::optional<std::string>&> onAnswer) = 0;
    /// A sign-in that shows nothing, as the phone's is for an account it remembers; a dialog
    /// that remembers none answers as cancelled. By default it asks as `Ask` does.
    virtual void AskSilently(std::string_view provider,
                             Callback<const std::optional<std::string>&> onAnswer) {
        Ask(provider, std::move(onAnswer));
    }
};

/// Answers from a script, for tests and the playtest runner: each sign-in takes the next answer,
/// and cancels when there is none left.
class ScriptedSignInDialog : public SignInDialog {
public:
    void Answer(std::string account) { _answers.emplace_back(std::move(account)); }
    void Cancel() { _answers.emplace_back(std::nullopt); }

    void Ask(std::string_view provider,
             Callback<const std::optional<std::string>&> onAnswer) override;

    /// How many times it was asked, and for which provider last.
    int asked = 0;
    std::string lastProvider;

private:
    std::deque<std::optional<std::string>> _answers;
};

} // namespace Vorlan::StandIns
