#include "services/standins/SocialSignIn.h"

#include "services/http/HttpClient.h"
#include "services/standins/SignInDialog.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Vorlan::StandIns {

SocialSignIn::SocialSignIn(Http::Client& http, std::string endpoint, SignInDialog& dialog,
                           double timeoutSeconds)
    : _http(http), _endpoint(std::move(endpoint)), _dialog(dialog),
      _timeoutSeconds(timeoutSeconds) {}

bool SocialSignIn::IsSignedIn(Provider provider) const {
    return provider == Provider::Facebook ? _facebookToken.has_value() : _googleSignedIn;
}

void SocialSignIn::SignOut(Provider provider) {
    if (provider == Provider::Facebook)
        _facebookToken.reset();
    else
        _googleSignedIn = false;
}

void SocialSignIn::SignIn(Provider provider, Callback<const Result&> onDone, bool silent) {
    const std::string name = provider == Provider::Facebook ? "facebook" : "google";
    Callback<const std::optional<std::string>&> onAnswer{
        this, [this, provider, name, onDone](const std::optional<std::string>& account) {
            if (!account) {
                Log::Info("[SignIn] The {} sign-in was cancelled", name);
                return onDone({.cancelled = true});
            }
            Http::Request request{.method = "POST", .url = _endpoint + "/standin/signin"};
            request.headers = {{"Content-Type", "application/json"}};
            request.body = Json{{"provider", name}, {"account", *account}}.Dump();
            request.timeoutSeconds = _timeoutSeconds;
            _http.Send(std::move(request),
                       {this, [this, provider, account = *account,
                               onDone](const Http::Response& response) {
                            Result result{.account = account};
                            try {
                                const Json reply = Json::Parse(response.body);
                                if (response.Succeeded() && reply["token"].IsString())
                                    result.token = reply["token"].AsString();
                            } catch (const JsonError&) {
                            }
                            if (result.token.empty()) {
                                result.error =
                                    response.error.empty() ? "The sign-in failed" : response.error;
                            } else if (provider == Provider::Facebook) {
                                _facebookToken = result.token;
                            } else {
                                _googleSignedIn = true;
                            }
                            onDone(result);
                        }});
        }};
    if (silent)
        _dialog.AskSilently(name, std::move(onAnswer));
    else
        _dialog.Ask(name, std::move(onAnswer));
}

} // namespace Vorlan::StandIns
