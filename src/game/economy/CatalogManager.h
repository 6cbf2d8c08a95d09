#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Vorlan {

namespace ErrorCodes {
class VorlanError;
}

/// Fetches the backend's catalog in the connection pipeline. The configs already hold the same
/// catalog, so the answer only tells that the backend knows it.
class CatalogManager : public Tracked {
public:
    void FetchCatalog(Callback<> onSuccess, Callback<const ErrorCodes::VorlanError&> onFailure);
};

} // namespace Vorlan
