/*
 * Turns a channel's history and live messages into measured rows for a recycling list. Show
 * empties the rows and asks for the history, OnHistory fills them and only then subscribes to new
 * messages, and OnRecivedMessage appends to the same _data. The list reads _data back by index
 * through the source methods at the end, so a change to it is followed by a reload. For the
 * keyboard the whole view moves by an offset from the resting position that OnStart records.
 */
#include "game/social/chat/ChatScroller.h"

#include "game/core/Service.h"
#include "game/social/chat/ChatCellView.h"
#include "game/social/chat/RaiseUIOnKeyboard.h"
#include "game/social/messaging/MessagingService.h"

#include "engine/base/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace Vorlan::Social {
namespace {

using Messaging::MessagingService;
constexpr std::string_view cFadeTweenID = "ChatFade";

} // namespace

VORLAN_COMPONENT(ChatScroller);

void ChatScroller::Describe(Fields& fields) {
    fields("enhancedChatScroller", _enhancedChatScroller);
    fields("chatCellViewPrefab", _chatCellViewPrefab);
    fields("chatLoadingOverlay", _chatLoadingOverlay);
    fields("fakeMessageBox", _fakeMessageBox);
    fields.Operation("OnSelectInputField", this, &ChatScroller::OnSelectInputField);
    fields.Operation("OnDeselectInputField", this, &ChatScroller::OnDeselectInputField);
    fields.Operation("OnInputFieldComplete", this, &ChatScroller::OnInputFieldComplete);
}

void ChatScroller::Init() {
    _chatScrollerRectTransform = Get<RectTransform>();
    if (_enhancedChatScroller)
        _enhancedChatScroller->SetSource(this);
}

// Init may or may not have run by now, so the transform is looked up only if still missing. The
// resting position is taken once, since every later raise is added to it.
void ChatScroller::OnStart() {
    if (!_chatScrollerRectTransform)
        _chatScrollerRectTransform = Get<RectTransform>();
    if (_chatScrollerRectTransform && !_initialPositionKnown) {
        _initialAnchoredPosition = _chatScrollerRectTransform->AnchoredPosition();
        _initialPositionKnown = true;
    }
}

void ChatScroller::Show(std::string channelID) {
    if (channelID.empty()) {
        Log::Error("NUll or empty channel ID passed into ChatScroller");
        return;
    }
    _channelID = std::move(channelID);
    _data.clear();
    if (_enhancedChatScroller)
        _enhancedChatScroller->ReloadData(1);
    // An older fade still running would go on lowering the alpha that is set to 1 here.
    if (_chatLoadingOverlay) {
        Tween::KillAll(*_chatLoadingOverlay);
        _chatLoadingOverlay->Object().SetActive(true);
        _chatLoadingOverlay->SetAlpha(1);
    }
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    Messaging::Channel* channel = messaging ? messaging->FindChannel(_channelID) : nullptr;
    if (!channel) {
        Log::Error("The channel '{}' could not be located", _channelID);
        return;
    }
    channel->GetHistoryFromServer({this, &ChatScroller::OnHistory}, nullptr);
}

void ChatScroller::OnHistory() {
    // The channel is looked up again by _channelID, so no pointer from Show is held while the
    // server answers. A channel without history still gets an empty list that follows new
    // messages.
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    Messaging::Channel* channel = messaging ? messaging->FindChannel(_channelID) : nullptr;
    if (!channel)
        return;
    _data.clear();
    if (channel->History())
        for (const PubNub::HistoryItem& item : *channel->History())
            Add(ChatCellViewData(item));
    if (_enhancedChatScroller)
        _enhancedChatScroller->ReloadData(1);
    Messaging::MessageHandler& handler = messaging->GetMessageHandler();
    // Unsubscribing first keeps a second Show from adding each message twice.
    handler.OnReceivedChatMessage.Unsubscribe(this);
    handler.OnReceivedChatMessage.Subscribe(this, &ChatScroller::OnRecivedMessage);
    _listeningToMessages = true;
    StartRoutine(FadeOverlayRoutine());
}

Routine ChatScroller::FadeOverlayRoutine() {
    if (!_chatLoadingOverlay)
        co_return;
    _chatLoadingOverlay->Object().SetActive(true);
    co_await WaitFrames(2);
    if (!_chatLoadingOverlay)
        co_return;
    UITween::Fade(*_chatLoadingOverlay, 0, 0.2f)
        .SetId(std::string(cFadeTweenID))
        .OnComplete({this, [this] {
                         if (_chatLoadingOverlay)
                             _chatLoadingOverlay->Object().SetActive(false);
                     }});
}

void ChatScroller::OnRecivedMessage(const PubNub::Message& message) {
    // The handler belongs to the messaging service, not to this channel, so messages of other
    // channels can arrive too.
    if (message.channel != _channelID)
        return;
    // Add may drop the row; an unchanged size means there is nothing to reload.
    const size_t before = _data.size();
    Add(ChatCellViewData(message));
    if (_data.size() == before || !_enhancedChatScroller)
        return;
    // A list that showed its newest rows goes on showing them.
    const bool atEnd = _enhancedChatScroller->ScrollSize() <= 0 || ChatScrollAtBottom();
    // At 0.97 the list counts as at its end and reloads at 1; at 0.5, with something to scroll, it
    // stays at 0.5, so a player reading older rows is not pulled down.
    _enhancedChatScroller->ReloadData(atEnd ? 1
                                            : _enhancedChatScroller->NormalizedScrollPosition());
}

void ChatScroller::Add(ChatCellViewData row) {
    // Heights are settled here, before the row is stored, because GetCellViewSize only reads them
    // back.
    if (!row.CanDisplay)
        return;
    if (row.Type == ChatCellViewData::MessageType::ChatTextMessage)
        row.CellHeight = MeasuredHeight(row.Message);
    // Rows of a kind that shows nothing take no room at all.
    if (row.CellHeight <= 0)
        return;
    _data.push_back(std::move(row));
}

// Lays the text out in _fakeMessageBox, replacing what it held, wrapped at 474 units. Text 60
// units high gives a row of 160; without the box every text row is 100.
float ChatScroller::MeasuredHeight(const std::string& message) const {
    if (!_fakeMessageBox)
        return std::max(100.0f, cTextRowExtra);
    _fakeMessageBox->SetText(message);
    return std::max(100.0f, _fakeMessageBox->PreferredSize(cTextWidth).y + cTextRowExtra);
}

void ChatScroller::JumpToBottomOfScroller() {
    if (_enhancedChatScroller)
        _enhancedChatScroller->SetNormalizedScrollPosition(1);
}

bool ChatScroller::ChatScrollAtBottom() const {
    return _enhancedChatScroller && _enhancedChatScroller->NormalizedScrollPosition() > 0.95f;
}

void ChatScroller::AdjustChatPositionForKeyboard(float keyboardHeight) {
    if (!_chatScrollerRectTransform)
        return;
    float raise = 0;
    if (keyboardHeight > 0 && _enhancedChatScroller) {
        // The view may already be raised, or part way through a move. Taking that out of the sums
        // keeps a second call from adding a second raise.
        const float moved =
            _chatScrollerRectTransform->AnchoredPosition().y - _initialAnchoredPosition.y;
        const float listBottom = _chatScrollerRectTransform->CanvasRect().min.y;
        const RectTransform* content = _enhancedChatScroller->Scroller().Content();
        const float contentBottom = content ? content->CanvasRect().min.y : listBottom;
        // The list's rows already keep their own room from its bottom edge.
        raise = KeyboardRaise(keyboardHeight, moved, listBottom, contentBottom, 0, 25);
        JumpToBottomOfScroller();
    }
    MoveForKeyboard(*_chatScrollerRectTransform, _initialAnchoredPosition, raise);
}

void ChatScroller::LowerKeyboard() {
    if (_chatScrollerRectTransform)
        MoveForKeyboard(*_chatScrollerRectTransform, _initialAnchoredPosition, 0);
    _keyboardRaised = false;
}

void ChatScroller::OnDisable() {
    // After this only OnHistory subscribes again, so a chat that was disabled needs a new Show to
    // follow messages.
    if (_listeningToMessages)
        if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
            messaging->GetMessageHandler().OnReceivedChatMessage.Unsubscribe(this);
    _listeningToMessages = false;
    LowerKeyboard();
    Tween::KillAll(cFadeTweenID);
}

int ChatScroller::GetNumberOfCells(RecyclingList&) { return int(_data.size()); }

float ChatScroller::GetCellViewSize(RecyclingList&, int dataIndex) {
    return _data[size_t(dataIndex)].CellHeight;
}

CellView& ChatScroller::GetCellView(RecyclingList& list, int dataIndex, int) {
    // The view may have shown another row before, so SetData runs on each request. The cast relies
    // on the prefab being a Template of ChatCellView.
    ChatCellView& view = static_cast<ChatCellView&>(list.GetCellView(_chatCellViewPrefab));
    view.SetData(_data[size_t(dataIndex)]);
    return view;
}

} // namespace Vorlan::Social
