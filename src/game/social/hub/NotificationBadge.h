#pragma once

#include "game/social/seen/SeenService.h"

#include "engine/scene/Component.h"

#include <string>

namespace Vorlan {

class Text;

/// The small red count on a tab, a list header or a player row: one of the unread counts, or the
/// unseen messages of one chat channel.
class NotificationBadge : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows another of the counts from now on.
    void UpdateSeenType(SeenService::SeenType type);
    /// Follows that channel of the messaging service; a channel that the table lacks hides the
    /// badge.
    void SetChannelID(const std::string& channelID);
    void RefreshCount();

    SeenService::SeenType SeenType() const { return _seenType; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowCount(int count);

    SeenService::SeenType _seenType = SeenService::SeenType::None;
    Ref<SceneObject> _container;
    Ref<Text> _countNumber;
    /// Looked up by id at each refresh, since the table rebuilds its channels.
    std::string _channelID;
    Ref<SeenService> _seenService;
};

} // namespace Vorlan
