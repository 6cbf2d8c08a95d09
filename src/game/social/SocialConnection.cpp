/*
 * Runs the connection sequence whenever online mode comes on. Messaging is connected first, then
 * the friends refresh and the clan lookup are started without waiting for each other. Both report
 * to `StepDone`, and the second report refreshes the channels and asks for the unseen counts.
 */
#include "game/social/SocialConnection.h"

#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/social/clans/ClansService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/seen/SeenService.h"

namespace Vorlan::Social {

VORLAN_COMPONENT(SocialConnection);

void SocialConnection::OnCreate() { Service<SocialConnection>::Register(this); }
void SocialConnection::OnDestroy() { Service<SocialConnection>::Unregister(this); }

void SocialConnection::OnStart() {
    if (const Ref<NetworkService> network = Service<NetworkService>::Get())
        network->OnOnlineModeChanged.Subscribe(this, [this](bool online) {
            if (online)
                Connect();
            else
                _connected = false;
        });
}

void SocialConnection::Connect() {
    const Ref<Messaging::MessagingService> messaging = Service<Messaging::MessagingService>::Get();
    // Again each time: the session, and so the identity, may have changed since.
    if (messaging)
        messaging->ConnectToPubnub();
    _connected = false;
    // Must be set before either lookup starts, because a missing service calls `StepDone` on the
    // spot. The first report takes 2 to 1 and returns; the second reaches 0 and goes on.
    _stepsLeft = 2;
    // Each step refreshes the channel table itself when it has something new.
    if (const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get())
        friends->Refresh(true, {this, &SocialConnection::StepDone},
                         {this, &SocialConnection::StepDone});
    else
        StepDone();
    if (const Ref<ClansService> clans = Service<ClansService>::Get())
        clans->FindClanOfLocalPlayer({this, &SocialConnection::StepDone});
    else
        StepDone();
}

void SocialConnection::StepDone() {
    if (--_stepsLeft > 0)
        return;
    if (const Ref<Messaging::MessagingService> messaging =
            Service<Messaging::MessagingService>::Get())
        messaging->RefreshChannels();
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->CalculateAllUnseen();
    // Means that the sequence ran to its end, not that each service was there: absent ones are
    // passed over.
    _connected = true;
}

} // namespace Vorlan::Social
