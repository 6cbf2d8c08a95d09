#pragma once

#include "engine/scene/Component.h"
#include "shared/VorlanTitleData.h"

#include <optional>
#include <vector>

namespace Vorlan {

class Image;
class ProfileService;
class RewardBox;
class Text;

/// One message in the mail list: its title, the start of its text, when it was sent, its gifts,
/// and a badge while it is unread. A tap opens the message.
class MailMessageBox : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const ClientServerShared::VTDMailMessage& message);
    /// The badge, the claimed look of the gifts and the background, from the player's records.
    void Refresh();
    void OnOpenPressed();

    const std::optional<ClientServerShared::VTDMailMessage>& Message() const {
        return _vddMailMessage;
    }

private:
    Color _colorUnread = Color::White;
    Color _colorRead = Color::White;
    std::vector<Ref<RewardBox>> _rewardBoxes;
    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _timeSentText;
    Ref<SceneObject> _newBadge;
    Ref<ProfileService> _profileService;
    Ref<Image> _bgImage;
    std::optional<ClientServerShared::VTDMailMessage> _vddMailMessage;
};

} // namespace Vorlan
