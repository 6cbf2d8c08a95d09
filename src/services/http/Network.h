#pragma once

/// The switch that cuts every outside request, as a phone without a network would. Requests in
/// flight fail at the next poll, and new ones fail at once, until the network is connected again.
namespace Vorlan::Network {

void SetCut(bool cut);
bool IsCut();

} // namespace Vorlan::Network
