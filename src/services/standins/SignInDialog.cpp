/*
 * Answers each sign-in request immediately from a queue of prepared answers, noting how often and
 * for which provider it was asked.
 */
#include "services/standins/SignInDialog.h"

namespace Vorlan::StandIns {

void ScriptedSignInDialog::Ask(std::string_view provider,
                               Callback<const std::optional<std::string>&> onAnswer) {
    ++asked;
    lastProvider = std::string(provider);
    // Stays empty once the queue runs out.
    std::optional<std::string> answer;
    if (!_answers.empty()) {
        answer = std::move(_answers.front());
        _answers.pop_front();
    }
    onAnswer(answer);
}

} // namespace Vorlan::StandIns
