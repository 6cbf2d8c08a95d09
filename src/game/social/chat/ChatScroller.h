#pragma once

#include "game/social/chat/ChatCellViewData.h"

#include "engine/content/Template.h"
#include "engine/ui/RecyclingList.h"

namespace Vorlan {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Vorlan

namespace Vorlan::Social {

class ChatCellView;

/// The rows of one chat: the channel's history, then each message that comes while it shows,
/// newest at the bottom, in a list that builds only the rows in view.
class ChatScroller : public Component, public RecyclingListSource {
public:
    /// How much room a text row takes besides its text, and the width its text wraps at.
    static constexpr float cTextRowExtra = 100;
    static constexpr float cTextWidth = 474;

    void Describe(Fields& fields) override;

    /// Looks up the services and feeds the list. Called once by the chat screen.
    void Init();
    /// Loads the channel's history and follows what comes on it.
    void Show(std::string channelID);

    void AdjustChatPositionForKeyboard(float keyboardHeight);
    void LowerKeyboard();
    void JumpToBottomOfScroller();
    /// Whether the newest rows are in view.
    bool ChatScrollAtBottom() const;
    void RaiseKeyboard() { _keyboardRaised = true; }
    void OnSelectInputField() { _keyboardRaised = true; }
    void OnDeselectInputField() { LowerKeyboard(); }
    void OnInputFieldComplete() {}

    RecyclingList* EnhancedChatScroller() const { return _enhancedChatScroller.Get(); }
    const std::vector<ChatCellViewData>& Data() const { return _data; }
    const std::string& ChannelID() const { return _channelID; }
    bool ListeningToMessages() const { return _listeningToMessages; }
    /// The row height of a text message: its text's height plus the room around it.
    float MeasuredHeight(const std::string& message) const;

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnHistory();
    void OnRecivedMessage(const PubNub::Message& message);
    /// Keeps a row that can be shown, measured.
    void Add(ChatCellViewData row);
    Routine FadeOverlayRoutine();

    Ref<RecyclingList> _enhancedChatScroller;
    Template<ChatCellView> _chatCellViewPrefab;
    Ref<CanvasGroup> _chatLoadingOverlay;
    Ref<Text> _fakeMessageBox;
    std::vector<ChatCellViewData> _data;
    Ref<RectTransform> _chatScrollerRectTransform;
    Vector2 _initialAnchoredPosition;
    bool _keyboardRaised = false;
    std::string _channelID;
    bool _listeningToMessages = false;
    bool _initialPositionKnown = false;
};

} // namespace Vorlan::Social
