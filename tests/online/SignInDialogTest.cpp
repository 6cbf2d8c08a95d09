#include "game/online/popups/SignInDialogViewModel.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "services/ServiceHub.h"

#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

namespace Vorlan::Testing {
namespace {

using Answer = std::optional<std::optional<std::string>>;

class SignInDialogTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        dialog = &Service<UIService>::Get()->ViewStack()->GetViewModel<SignInDialogViewModel>();
    }

    /// Asks through the services, as the platform sign-in does; the answer lands in `into`.
    void Ask(std::string_view provider, Answer& into, bool silently = false) {
        auto record = [&into](const std::optional<std::string>& account) { into = account; };
        if (silently)
            ServiceHub::Get().AskSilently(provider, {&owner, record});
        else
            ServiceHub::Get().Ask(provider, {&owner, record});
        RunFrames(2);
    }

    void Type(std::string text) {
        dialog->Object().Find("Account")->Get<InputField>()->SetText(std::move(text));
    }

    struct Owner : Tracked {
    } owner;
    Ref<SignInDialogViewModel> dialog;
};

TEST_F(SignInDialogTest, TakesAnAccountNameOrACancelAndRemembersTheName) {
    Answer first, second;
    Ask("facebook", first);
    EXPECT_TRUE(dialog->Showing());
    // No name signs nobody in.
    Type("   ");
    dialog->OnOKPressed();
    EXPECT_FALSE(first.has_value());
    EXPECT_TRUE(dialog->Showing());

    // A second sign-in cancels the one still open.
    Ask("google", second);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, std::nullopt);
    Type(" Greta ");
    dialog->OnOKPressed();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, std::optional<std::string>("Greta"));
    EXPECT_FALSE(dialog->Showing());

    // A silent sign-in shows nothing: the remembered account, or a cancel where there is none.
    Answer google, facebook;
    Ask("google", google, true);
    Ask("facebook", facebook, true);
    EXPECT_FALSE(dialog->Showing());
    EXPECT_EQ(google, Answer(std::optional<std::string>("Greta")));
    EXPECT_EQ(facebook, Answer(std::optional<std::string>()));

    // The name is offered again the next time.
    Answer again;
    Ask("google", again);
    EXPECT_EQ(dialog->Object().Find("Account")->Get<InputField>()->GetText(), "Greta");
    dialog->OnCancelPressed();
    EXPECT_EQ(again, Answer(std::optional<std::string>()));
}

} // namespace
} // namespace Vorlan::Testing
