/*
 * Feeds the mail screens with messages made by the tests and checks the list, the opened message,
 * its reward boxes and the paying of gifts. SetMail replaces the mail in the title data, ShowPopup
 * on the list fills the boxes, and pressing a box opens the message in the second popup, from
 * where gifts are claimed. A claim is answered some frames later, so the tests poll the player's
 * read-only data for it and then compare the soft balance with the one taken before.
 */
#include "game/support/GameFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/economy/mail/MailMessageBox.h"
#include "game/economy/mail/MailPopup.h"
#include "game/economy/mail/RewardBox.h"
#include "game/economy/mail/ViewMailPopup.h"
#include "game/online/ProfileService.h"
#include "game/store/currency/CurrencyService.h"
#include "game/ui/GenericPopup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using ClientServerShared::CurrencyType;
using ClientServerShared::TitleDataReward;
using ClientServerShared::VTDMailMessage;

// The fields are in order: whether it is a currency, which one, the amount, and the catalog item,
// which a currency does not have.
TitleDataReward Soft(int amount) { return {true, CurrencyType::SC, amount, std::nullopt}; }
// The counterpart for catalog items: no currency, an amount of one, and the item's id.
TitleDataReward Item(std::string id) { return {false, CurrencyType::Unknown, 1, std::move(id)}; }

// The message expires 30 days from now whatever its age, so a test that wants expired mail sets
// TimeExpires itself. Without gifts the field stays unset instead of holding an empty list.
VTDMailMessage Message(std::string uid, int sentDaysAgo, std::vector<TitleDataReward> gifts = {}) {
    VTDMailMessage message;
    message.UID = uid;
    message.Title.English = "Title of " + uid;
    message.Message.English = "Text of " + uid;
    message.TimeSent.Time = Clock::UtcNow() - TimeSpan::Days(sentDaysAgo);
    message.TimeExpires.Time = Clock::UtcNow() + TimeSpan::Days(30);
    if (!gifts.empty())
        message.Gifts = std::move(gifts);
    return message;
}

/// The shipped game, booted, with the mail of the test as its title data. Claims go to the
/// backend inside the game, which knows the messages of the game's own backend content.
class MailTest : public GameFixture {
protected:
    // Boot comes first because the services and popups below are those of the running game.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ui = Service<UIService>::Get();
        mail = &ui->ViewStack()->GetViewModel<MailPopup>();
        view = &ui->ViewStack()->GetViewModel<ViewMailPopup>();
        currency = Service<CurrencyService>::Get();
    }

    // Works on a copy of the current title data and changes nothing but the messages, so the rest
    // of the game keeps its shipped values. Popups are shown after this call to take up the new
    // mail.
    void SetMail(std::vector<VTDMailMessage> messages) {
        ClientServerShared::VorlanTitleData titleData = TitleDataService::CurrentTitleData();
        titleData.Mail.Messages = std::move(messages);
        TitleDataService::SetCurrentTitleData(std::move(titleData));
    }

    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> titles;
        for (const Ref<MailMessageBox>& box : mail->Boxes())
            if (box && box->Object().IsActiveSelf())
                titles.push_back(box->Object().Find("Title")->Get<Text>()->GetText());
        return titles;
    }

    // Fetched anew on each call and not kept in the fixture, so that a poll looks at the current
    // records.
    ClientServerShared::ReadOnlyPlayerData& ReadOnly() {
        return Service<ProfileService>::Get()
            ->GetClientPlayerInfo()
            ->GetClientReadOnlyPlayerData()
            .Data();
    }

    /// Runs frames until the condition holds, for at most ten seconds of game time.
    template <class Condition> bool RunUntil(Condition condition) {
        // The condition is asked before each frame, so nothing runs if it holds already. After the
        // 600th frame, ten seconds at 60 a second, the return asks once more.
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            engine->RunFrame();
        return condition();
    }

    /// Opens the only message of the list, claims its gifts and waits for the backend's answer.
    /// The soft balance before the claim.
    int OpenAndClaim(const std::string& uid) {
        mail->ShowPopup();
        RunFrames(2);
        // Takes the first box, so the test must have set a message that is listed.
        mail->Boxes()[0]->OnOpenPressed();
        RunFrames(2);
        // Read after the message is open and before the claim, so the difference later is the
        // claim's alone.
        const int before = currency->SoftCurrency();
        view->OnClaimGiftPressed();
        // An EXPECT, as an ASSERT cannot leave a function that returns a value; a claim that gets
        // no answer fails here and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return ReadOnly().ClaimedMailGifts.contains(uid); }));
        return before;
    }

    // False as long as the popup or its component is not there, which lets a test poll it before
    // the first error.
    bool ErrorShowing() const {
        const Ref<SceneObject> popup = ui->Object().Find("GenericPopup");
        return popup && popup->Get<GenericPopup>() && popup->Get<GenericPopup>()->Showing();
    }

    Ref<UIService> ui;
    Ref<MailPopup> mail;
    Ref<ViewMailPopup> view;
    Ref<CurrencyService> currency;
};

TEST_F(MailTest, TheListShowsMessagesThatHaveNotExpiredOldestFirst) {
    VTDMailMessage expired = Message("expired", 9);
    // Sent nine days ago, it would head the list if expiry were not looked at. The others are
    // given out of order: sent 3, 2 and 1 days ago, they must come out as first, second, third.
    expired.TimeExpires.Time = Clock::UtcNow() - TimeSpan::Hours(1);
    SetMail({Message("third", 1), expired, Message("first", 3), Message("second", 2)});
    mail->ShowPopup();
    RunFrames(2);
    EXPECT_THAT(ListedTitles(),
                testing::ElementsAre("Title of first", "Title of second", "Title of third"));
    EXPECT_TRUE(mail->Object().Find("Messages")->IsActiveSelf());
    EXPECT_FALSE(mail->Object().Find("NoMail")->IsActiveSelf());
    mail->HidePopup();
    RunFrames(30);

    // Boxes made for a longer list are kept and hidden; only expired mail means no mail.
    SetMail({expired});
    mail->ShowPopup();
    RunFrames(2);
    EXPECT_THAT(ListedTitles(), testing::IsEmpty());
    // Three boxes remain from the first list, whose fourth message had expired and got none.
    EXPECT_EQ(mail->Boxes().size(), 3u);
    EXPECT_FALSE(mail->Object().Find("Messages")->IsActiveSelf());
    EXPECT_TRUE(mail->Object().Find("NoMail")->IsActiveSelf());
}

TEST_F(MailTest, OpeningAMessageMarksItReadAndShowsItsParts) {
    // The requested height is what the message asks for; height is what the banner must get, and
    // is compared only where the banner is shown.
    struct Case {
        const char* name;
        bool showBanner;
        std::optional<std::string> url;
        int requestedHeight;
        bool bannerShown;
        float height;
    };
    // A request for 100 is raised to 150 and one for 500 is cut to 400. The last two cases show
    // that a banner needs both its switch and an address.
    const Case cases[] = {
        {"low banner", true, "http://127.0.0.1:1/banner.png", 100, true, 150},
        {"high banner", true, "http://127.0.0.1:1/banner.png", 500, true, 400},
        {"no address", true, "", 300, false, 0},
        {"banner off", false, "http://127.0.0.1:1/banner.png", 300, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The case's name serves as the message's id. The cases share one game and its read
        // records, so an id used twice would no longer be marked new in the second round.
        VTDMailMessage message = Message(test.name, 1);
        message.ShowBanner = test.showBanner;
        message.BannerURL = test.url;
        message.BannerHeight = test.requestedHeight;
        SetMail({message});
        mail->ShowPopup();
        RunFrames(2);
        // Still one box in the later rounds: the list uses its box again and does not add another.
        ASSERT_EQ(mail->Boxes().size(), 1u);
        const Ref<MailMessageBox> box = mail->Boxes()[0];
        EXPECT_TRUE(box->Object().Find("New")->IsActiveSelf());
        box->OnOpenPressed();
        RunFrames(2);
        EXPECT_TRUE(view->Showing());
        EXPECT_EQ(view->Object().Find("Subject")->Get<Text>()->GetText(),
                  "Title of " + message.UID.value());
        SceneObject* banner = view->Object().Find("Banner");
        EXPECT_EQ(banner->IsActiveSelf(), test.bannerShown);
        if (test.bannerShown) {
            EXPECT_EQ(banner->Get<RectTransform>()->SizeDelta().y, test.height);
        }
        // No gifts: no gifts area.
        EXPECT_FALSE(view->Object().Find("Gifts")->IsActiveSelf());
        EXPECT_TRUE(Service<ProfileService>::Get()
                        ->GetClientPlayerInfo()
                        ->GetClientPlayerData()
                        .Data()
                        .ReadMailMessages.contains(message.UID.value()));
        // Closing refreshes the box in the list.
        view->OnClosePressed();
        // The box was fetched before the message was opened, so this also shows that the same box
        // is updated in place.
        EXPECT_FALSE(box->Object().Find("New")->IsActiveSelf());
        mail->HidePopup();
        RunFrames(30);
    }
}

TEST_F(MailTest, RewardBoxesShowAmountsKindsAndTheClaimedLook) {
    // One gift for each look: a currency, an item that the catalog knows and one that it does not.
    // The message is claimed below, so its id must be one that the backend has.
    SetMail({Message("bake-fair-2026", 1, {Soft(50), Item("emote-wave"), Item("no-such-item")})});
    mail->ShowPopup();
    RunFrames(2);
    mail->Boxes()[0]->OnOpenPressed();
    RunFrames(2);
    const auto boxes = view->Object().Find("Row")->Children();
    auto part = [&](int box, const char* name) { return boxes[size_t(box)]->Find(name); };
    EXPECT_TRUE(part(0, "Amount")->IsActiveSelf());
    EXPECT_EQ(part(0, "Amount")->Get<Text>()->GetText(), "50");
    EXPECT_FALSE(part(0, "Title")->IsActiveSelf());
    // An emote is not stackable: no amount, and its kind as the title.
    EXPECT_FALSE(part(1, "Amount")->IsActiveSelf());
    EXPECT_TRUE(part(1, "Title")->IsActiveSelf());
    EXPECT_EQ(part(1, "Title")->Get<Text>()->GetText(), "Emote");
    // An item that the catalog does not know hides its box.
    EXPECT_FALSE(boxes[2]->IsActiveSelf());
    EXPECT_TRUE(
        log.Contains("ERROR: Could not locate the item 'no-such-item', hiding the reward box"));
    // Three gifts leave the fourth box of the row without a reward.
    EXPECT_FALSE(boxes[3]->IsActiveSelf());

    const int before = currency->SoftCurrency();
    view->OnClaimGiftPressed();
    ASSERT_TRUE(RunUntil([&] { return ReadOnly().ClaimedMailGifts.contains("bake-fair-2026"); }));
    // The records change as soon as the backend answers, but the boxes turn to their claimed look
    // one after another, so they get a second more.
    RunFrames(60);
    // Only the currency gift moves the balance; the emote and the unknown item add nothing to it.
    EXPECT_EQ(currency->SoftCurrency(), before + 50);
    EXPECT_EQ(part(1, "Title")->Get<Text>()->GetText(), "Claimed");
    EXPECT_FLOAT_EQ(part(1, "Icon")->Get<Image>()->GetColor().a, 0.35f);
    EXPECT_FALSE(view->Object().Find("Gifts/Claim")->Get<Button>()->IsInteractable());
}

// Each currency gift is paid once, and in full as soon as the backend answers, before the walk
// shows the boxes claimed: a game killed during the walk keeps every gift. Closing the screen
// during the walk pays nothing more.
TEST_F(MailTest, EveryCurrencyGiftIsPaidOnceWhateverTheWalkReaches) {
    for (const bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed during the walk" : "walk finished");
        // Both rounds run in one game, and a claimed message cannot be claimed again, so each
        // takes its own.
        const std::string uid = closeEarly ? "bake-fair-2026" : "welcome-2026";
        // Each amount fills a decimal place of its own, so a wrong total names the gift at fault:
        // 54321 in all, 54341 if the 20 were paid twice, 54021 if the 300 were left out.
        SetMail({Message(uid, 1, {Soft(1), Soft(20), Soft(300), Soft(4000), Soft(50000)})});
        const int before = OpenAndClaim(uid);
        RunFrames(5);
        EXPECT_EQ(currency->SoftCurrency(), before + 54321);
        if (closeEarly)
            view->OnClosePressed();
        // Long enough for the walk to end; a payment tied to its steps would show up as a balance
        // above the total.
        RunFrames(300);
        EXPECT_EQ(currency->SoftCurrency(), before + 54321);
        view->HidePopup();
        mail->HidePopup();
        RunFrames(30);
        EXPECT_EQ(currency->SoftCurrency(), before + 54321);
    }
}

TEST_F(MailTest, ASecondClaimIsRefusedByTheBackendAndPaysNothing) {
    SetMail({Message("welcome-2026", 1, {Soft(250)})});
    const int before = OpenAndClaim("welcome-2026");
    RunFrames(60);
    EXPECT_EQ(currency->SoftCurrency(), before + 250);

    // The button no longer works; a claim sent all the same is refused.
    view->OnClosePressed();
    // Opened afresh from the list, so the button's state comes from the claim records and not from
    // the earlier press.
    mail->Boxes()[0]->OnOpenPressed();
    RunFrames(2);
    EXPECT_FALSE(view->Object().Find("Gifts/Claim")->Get<Button>()->IsInteractable());
    // Calls the handler directly, past the disabled button, so that the request reaches the
    // backend and the refusal is the backend's.
    view->OnClaimGiftPressed();
    // An ASSERT, because the next line reads the title through the popup without testing for null.
    ASSERT_TRUE(RunUntil([&] { return ErrorShowing(); }));
    EXPECT_EQ(ui->Object().Find("GenericPopup")->Find("Title")->Get<Text>()->GetText(), "Error");
    EXPECT_FALSE(ui->IsSpinnerShowing());
    EXPECT_TRUE(log.Contains("Opps Something went wrong: "));
    // Leaves time for a late payment before the balance is compared: it must still be up by 250,
    // not by 500.
    RunFrames(60);
    EXPECT_EQ(currency->SoftCurrency(), before + 250);
    // The refusal leaves the button as the records say: still claimed.
    EXPECT_TRUE(ReadOnly().ClaimedMailGifts.contains("welcome-2026"));
}

} // namespace
} // namespace Vorlan::Testing
