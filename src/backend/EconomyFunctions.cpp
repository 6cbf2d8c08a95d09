/*
 * Answers the server functions that change what a player owns: default items, container upgrades,
 * one-off rewards, daily reward events and mail gifts. Items and hard currency go through Players,
 * while the read-only player data remembers what has been started or claimed. The order within a
 * handler matters: refusals are thrown before anything is granted, and a claim is recorded before
 * its reward is paid. EconomyFunctions, at the end, pairs each call's name with its handler, so a
 * new handler needs an entry there.
 */
#include "backend/Players.h"
#include "backend/ServerFunctions.h"

#include "shared/DailyRewardEventUtils.h"
#include "shared/SharedMailUtils.h"

#include <algorithm>

namespace Vorlan::Backend {
namespace {

using ClientServerShared::CurrencyType;
using ClientServerShared::ErrorHandling::VorlanErrorCode;

// Asks only whether at least one copy exists; the number of copies makes no difference.
bool Owns(Backend::State& state, const Caller& player, const std::string& itemId) {
    return state.db
        .QueryOne("SELECT 1 FROM inventory WHERE master_id = ? AND item_id = ? LIMIT 1",
                  {player.masterId, itemId})
        .has_value();
}

/// Grants each default item of the title data that the player does not own yet.
FunctionReply GrantDefaultEquipment(FunctionCall& call) {
    for (const std::string& itemId : call.state.content.rules.Equipment.DefaultItems)
        if (!Owns(call.state, call.caller, itemId))
            Players::GrantItem(call.state, call.caller.masterId, itemId);
    return {};
}

/// Swaps an owned container for the one that its catalog item upgrades to.
FunctionReply UpgradeContainer(FunctionCall& call) {
    const std::string& containerId = call.Argument("containerID");
    const Json* item = call.state.content.FindCatalogItem(containerId);
    if (!item)
        throw RuleFailure(VorlanErrorCode::CatalogItemNotFound, "No such catalog item");
    // The player may hold several copies of the container. One instance is picked here, and the
    // deletion below goes by its instance id, so the others stay.
    const std::optional<Row> owned = call.state.db.QueryOne(
        "SELECT instance_id FROM inventory WHERE master_id = ? AND item_id = ? LIMIT 1",
        {call.caller.masterId, containerId});
    if (!owned)
        throw RuleFailure(VorlanErrorCode::InventoryItemNotFound, "The player has no such item");
    std::string upgrade;
    // CustomData is JSON inside a text, such as {"Upgrade":"chest2"}, so it is parsed a second
    // time. Text that does not parse, or an Upgrade that is not a text, leaves `upgrade` empty and
    // ends in the refusal below.
    if ((*item)["CustomData"].IsString() && !(*item)["CustomData"].AsString().empty()) {
        try {
            const Json custom = Json::Parse((*item)["CustomData"].AsString());
            upgrade = custom["Upgrade"].IsString() ? custom["Upgrade"].AsString() : "";
        } catch (const JsonError&) {
        }
    }
    // The target must be in the catalog too. This is tested before the deletion, so a refused
    // upgrade costs the player nothing.
    if (upgrade.empty() || !call.state.content.FindCatalogItem(upgrade))
        throw RuleFailure(VorlanErrorCode::ContainerCannotBeUpgraded, "It cannot be upgraded");
    call.state.db.Execute("DELETE FROM inventory WHERE instance_id = ?", {owned->Text(0)});
    Players::GrantItem(call.state, call.caller.masterId, upgrade);
    // The reply names the item that took the container's place.
    return {upgrade};
}

/// The one-off reward for the first Facebook link: five hard currency, once an account.
FunctionReply CheckRewardClaimState(FunctionCall& call) {
    if (call.Argument("rewardType") != "Facebook")
        throw RuleFailure(VorlanErrorCode::Unknown, "No such reward");
    // Tested before the claim, so that a player with no linked account does not use up the reward
    // by asking.
    if (!call.state.db
             .QueryOne("SELECT 1 FROM identities WHERE kind = 'facebook' AND master_id = ?",
                       {call.caller.masterId})
             .has_value())
        throw RuleFailure(VorlanErrorCode::Unknown, "Link a Facebook account first");
    // Claim decides whether this is the first time, by account and reward name; the flag set below
    // only shows the result in the player's data and is not consulted here.
    if (!Players::Claim(call.state, call.caller.masterId, "reward-Facebook"))
        throw RuleFailure(VorlanErrorCode::Unknown, "The reward has been claimed already");
    ClientServerShared::ReadOnlyPlayerData data = ReadOnlyPlayerDataOf(call.state, call.caller);
    data.OneOffRewards.FacebookLoginReward = true;
    SaveReadOnlyPlayerData(call.state, call.caller, data);
    constexpr int amount = 5;
    Players::AddHardCurrency(call.state, call.caller.masterId, amount);
    // The reply has no text here, only the amount added.
    return {std::nullopt, amount};
}

FunctionReply StartNewAvailableDailyRewardEvent(FunctionCall& call) {
    ClientServerShared::ReadOnlyPlayerData data = ReadOnlyPlayerDataOf(call.state, call.caller);
    // The helper changes `data` in place and returns whether it started an event, so the record is
    // saved only then. The reply carries the player's data in either case.
    if (ClientServerShared::DailyRewardEventUtils::StartNewDailyRewardEvent(
            call.state.content.rules, data))
        SaveReadOnlyPlayerData(call.state, call.caller, data);
    return {data.ConvertToJson()};
}

/// Hands out a message's gifts once: hard currency and items are kept here; soft currency is
/// the game's to add to the player's own record.
FunctionReply MailClaimGift(FunctionCall& call) {
    const std::string& mailId = call.Argument("mailID");
    const ClientServerShared::VTDMailMessage* message = nullptr;
    // The search runs to the end, so of two messages with one UID the later is taken. The pointer
    // leads into the loaded rules, not to a copy.
    for (const ClientServerShared::VTDMailMessage& known : call.state.content.rules.Mail.Messages)
        if (known.UID == mailId)
            message = &known;
    // An unknown id, a message without gifts and an expired one get the same refusal. A message
    // whose expiry equals the present moment can still be claimed.
    if (!message || !message->Gifts || message->Gifts->empty() ||
        message->TimeExpires.Time < Vorlan::Clock::UtcNow())
        throw RuleFailure(VorlanErrorCode::MailNoGiftToClaim, "That message has no gift");
    ClientServerShared::ReadOnlyPlayerData data = ReadOnlyPlayerDataOf(call.state, call.caller);
    if (ClientServerShared::SharedMailUtils::IsMessageGiftClaimed(*message, data))
        throw RuleFailure(VorlanErrorCode::MailGiftAlreadyClaimed, "The gift has been claimed");
    // Marked and saved ahead of the grants, so that the check above refuses the next call for this
    // message.
    ClientServerShared::SharedMailUtils::MarkMessageGiftClaimed(*message, data);
    SaveReadOnlyPlayerData(call.state, call.caller, data);

    int hardCurrency = 0;
    // For gifts of 10 hard currency, 50 soft currency and one item, the item is granted, the sum
    // is 10 and the soft currency is passed over. A negative amount counts as 0, so a gift cannot
    // take currency away.
    for (const ClientServerShared::TitleDataReward& gift : *message->Gifts) {
        if (gift.IsCurrency && gift.CurrencyType == CurrencyType::HC)
            hardCurrency += std::max(0, gift.Amount);
        else if (!gift.IsCurrency && gift.CatalogItemID)
            Players::GrantItem(call.state, call.caller.masterId, *gift.CatalogItemID);
    }
    // Added once as a sum, which may be 0 when the gifts hold no hard currency.
    Players::AddHardCurrency(call.state, call.caller.masterId, hardCurrency);
    // The list comes from the record after the marking, and travels as the JSON text of an array
    // of UIDs beside the hard currency added.
    Json claimed = Json::Array();
    for (const std::string& uid : data.ClaimedMailGifts)
        claimed.Append(uid);
    return {claimed.Dump(), hardCurrency};
}

} // namespace

std::vector<ServerFunctionEntry> EconomyFunctions() {
    return {
        {"GrantDefaultEquipment", &GrantDefaultEquipment},
        {"UpgradeContainer", &UpgradeContainer},
        {"CheckRewardClaimState", &CheckRewardClaimState},
        {"StartNewAvailableDailyRewardEvent", &StartNewAvailableDailyRewardEvent},
        {"MailClaimGift", &MailClaimGift},
    };
}

} // namespace Vorlan::Backend
