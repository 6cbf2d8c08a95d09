/*
 * Shows toasts on the main canvas and follows them by game time, reading which toast object is
 * active and what its texts say. Chat toasts wait in a queue, feedback is given up when another
 * toast is up, and connectivity news appears beside whatever is there. The waits are chosen around
 * the time a toast stays up, so a change to that time or to the slide moves the checks too. The
 * last test loads the offline overlay in a small scene of its own.
 */
#include "game/core/network/NetworkService.h"
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/toasts/NotificationService.h"
#include "game/ui/toasts/OfflineOverlay.h"

#include "engine/ui/Text.h"

namespace Vorlan::Testing {
namespace {

using ConnectionType = NetworkService::ConnectionType;

/// The toasts of the main canvas, with a network service to announce connectivity.
class ToastsTest : public PictureFixture {
protected:
    ToastsTest() {
        LoadServices("Network", R"("NetworkService": {})");
        LoadScene("MainScene");
        toasts = Service<NotificationService>::Get();
        canvas = &Service<UIService>::Get()->Object();
    }

    bool Shown(std::string_view toast) { return canvas->Find(toast)->IsActiveSelf(); }
    std::string TextOf(std::string_view path) { return canvas->Find(path)->Get<Text>()->GetText(); }
    void RunSeconds(float seconds) { RunFrames(int(seconds * Time::FramesPerSecond)); }

    Ref<NotificationService> toasts;
    SceneObject* canvas = nullptr;
};

TEST_F(ToastsTest, QueuedChatToastsComeOneAfterAnother) {
    for (const char* message : {"first", "second", "third"})
        toasts->ShowChatNotification({"Baker", "", "t1"}, message);
    RunFrames(1);
    EXPECT_TRUE(Shown("ChatToast"));
    EXPECT_EQ(TextOf("ChatToast/Message"), "first");
    // The first message has left the queue to be shown, so two of the three remain.
    EXPECT_EQ(toasts->QueuedCount(), 2u);
    RunSeconds(3.2f);
    EXPECT_EQ(TextOf("ChatToast/Message"), "first"); // sliding out, the next not yet up
    // About 3.7 seconds after the first toast came up, the second has taken its place.
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("ChatToast/Message"), "second");
    RunSeconds(3.6f);
    EXPECT_EQ(TextOf("ChatToast/Message"), "third");
    EXPECT_EQ(toasts->QueuedCount(), 0u);
}

TEST_F(ToastsTest, NamesAndMessagesAreCut) {
    toasts->ShowFriendInviteNotification({"TwelveLetter", "", "a"});
    RunFrames(1);
    EXPECT_EQ(TextOf("FriendInviteToast/Name"), "TwelveLetter");
    // Lets the invite toast leave, since the next one would otherwise have to wait for it.
    RunSeconds(4);
    toasts->ShowChatNotification({"ThirteenChars", "", "b"}, "twenty-one characters");
    RunFrames(1);
    // Names keep 12 characters and messages 20, then get three dots. The 12-letter name above fits
    // exactly, while 13 and 21 characters are each one too many.
    EXPECT_EQ(TextOf("ChatToast/Name"), "ThirteenChar...");
    EXPECT_EQ(TextOf("ChatToast/Message"), "twenty-one character...");
}

TEST_F(ToastsTest, FeedbackIsDroppedWhileAToastIsUpButConnectivityAlwaysShows) {
    toasts->ShowChatNotification({"Baker", "", "t1"}, "hello");
    RunFrames(1);
    toasts->ShowFeedbackNotification("Copied!");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("FeedbackToast"));
    // Raises the service's event by hand, so no real change of connection is needed.
    Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Raise(ConnectionType::Connected);
    RunFrames(2);
    EXPECT_TRUE(Shown("NetworkToast"));
    EXPECT_TRUE(Shown("ChatToast"));
    RunFrames(20);
    Picture("toasts");
    RunSeconds(5);
    EXPECT_FALSE(Shown("NetworkToast"));
    // The chat toast must be gone as well before feedback is accepted again.
    RunSeconds(1);
    toasts->ShowFeedbackNotification("Copied!");
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown("FeedbackToast"));
    EXPECT_EQ(TextOf("FeedbackToast/Text"), "Copied!");
}

TEST_F(ToastsTest, ReconnectSaysConnectingForASecondInTheShippedGame) {
    LoadScene("Overlay", R"({"objects": [{"name": "Overlay", "RectTransform": {},
        "OfflineOverlay": {"offlineContainer": "Offline", "connectingContainer": "Connecting"},
        "children": [{"name": "Offline", "RectTransform": {}},
                     {"name": "Connecting", "RectTransform": {}}]}]})");
    SceneObject& overlay = *Scenes::Find("Overlay")->Roots().front();
    RunFrames(1);
    EXPECT_TRUE(overlay.Find("Offline")->IsActiveSelf());
    overlay.Get<OfflineOverlay>()->OnReconnectPressed();
    RunFrames(2);
    EXPECT_TRUE(overlay.Find("Connecting")->IsActiveSelf());
    EXPECT_FALSE(overlay.Find("Offline")->IsActiveSelf());
    // Just past the one second for which the overlay says that it is connecting, after which it
    // falls back to the offline view.
    RunSeconds(1.1f);
    EXPECT_TRUE(overlay.Find("Offline")->IsActiveSelf());
    EXPECT_FALSE(overlay.Find("Connecting")->IsActiveSelf());
}

} // namespace
} // namespace Vorlan::Testing
