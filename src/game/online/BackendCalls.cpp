#include "game/online/BackendCalls.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/base/Log.h"

namespace Vorlan::BackendCalls {
namespace {

const PlayFab::Error& NoServices() {
    static const PlayFab::Error error =
        PlayFab::Error::Make(PlayFab::ErrorCode::ConnectionError, "The services are not running");
    return error;
}

} // namespace

void CallServerFunction(std::string_view functionName, Json arguments, std::string_view requestLine,
                        OnResponse onSuccess, OnFailure onFailure, FunctionOptions options) {
    if (!requestLine.empty())
        Log::Filtered("Network", "{}", requestLine);
    if (!ServiceHub::Exists()) {
        Log::Error("Opps Something went wrong: {}", NoServices().GenerateErrorReport());
        return onFailure(ErrorCodes::VorlanError(NoServices()));
    }
    ServiceHub& hub = ServiceHub::Get();
    const std::string name(functionName);
    hub.PlayFab().ExecuteFunction(
        name, std::move(arguments),
        {&hub,
         [name, onSuccess, onFailure, options](const Json& result) {
             if (options.logTiming)
                 Log::Error("The {} function took {} to complete", name,
                            result["ExecutionTimeMilliseconds"].IsNumber()
                                ? result["ExecutionTimeMilliseconds"].AsInt64()
                                : 0);
             if (options.logResult)
                 Log::Error("Result: {}", result["FunctionResult"].IsString()
                                              ? result["FunctionResult"].AsString()
                                              : result["FunctionResult"].Dump());
             const VorlanServerResponse response(result);
             if (response.Success())
                 return onSuccess(response);
             if (options.logRefusal)
                 Log::Error("Opps Something went wrong: {}", response.VorlanError()->ToString());
             onFailure(*response.VorlanError());
         }},
        {&hub, [onFailure](const PlayFab::Error& error) {
             Log::Error("Opps Something went wrong: {}", error.GenerateErrorReport());
             onFailure(ErrorCodes::VorlanError(error));
         }});
}

void CallPlayFab(std::string_view path, Json request, std::string_view requestLine,
                 Callback<const Json&> onResult, Callback<const PlayFab::Error&> onError,
                 bool logFailure) {
    Log::Filtered("Network", "{}", requestLine);
    if (!ServiceHub::Exists()) {
        Log::Error("{}", NoServices().GenerateErrorReport());
        return onError(NoServices());
    }
    ServiceHub& hub = ServiceHub::Get();
    hub.PlayFab().Call(path, std::move(request), std::move(onResult),
                       {&hub, [onError, logFailure](const PlayFab::Error& error) {
                            if (logFailure)
                                Log::Error("{}", error.GenerateErrorReport());
                            onError(error);
                        }});
}

} // namespace Vorlan::BackendCalls
