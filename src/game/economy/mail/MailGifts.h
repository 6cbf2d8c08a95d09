#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/online/VorlanError.h"
#include "shared/VorlanTitleData.h"

namespace Vorlan {

/// Claims the gifts of a mail message through the backend, which alone decides that they are
/// claimed; the answer's list of claimed messages replaces the player's. The shipped game claims
/// from the backend inside it too, logging in there with the device id first when it has not.
class MailGifts : public Tracked {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    void ClaimGiftsRemote(const ClientServerShared::VTDMailMessage& message, Callback<> onSuccess,
                          OnFailure onFailure);

private:
    void CallClaim(std::string mailID, Callback<> onSuccess, OnFailure onFailure);
};

} // namespace Vorlan
