/*
 * Lets tests call the backend in process. Login and Function go through Post, and Post through
 * Call, which hands the request to the backend and parses the reply. Login returns the Player
 * whose ticket later calls send, so it comes before anything that needs a session. Data sits in a
 * folder owned by the fixture, so accounts outlast Reopen but are not shared between tests.
 */
#pragma once

#include "backend/Backend.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <memory>

/// A backend on a fresh data folder with the game's backend content, called without HTTP.
class BackendTest : public testing::Test {
protected:
    struct Player {
        std::string ticket, masterId, titleId;
    };
    struct Answer {
        int status = 0;
        Vorlan::Json json;
    };

    BackendTest() { Reopen(); }

    /// A new backend on the same folder, as after a restart.
    void Reopen() {
        // The old backend must be gone first; assigning directly would construct the new one while
        // the old one still existed on the same folder.
        backend.reset();
        backend = std::make_unique<Vorlan::Backend::Backend>(Vorlan::Backend::BackendOptions{
            folder.Path(), Vorlan::Files::ContentDirectory() + "/backend", "http://local"});
    }

    Answer Call(std::string method, std::string path, std::string body,
                std::map<std::string, std::string> headers = {},
                std::multimap<std::string, std::string> query = {}) {
        const Vorlan::Backend::HttpAnswer answer =
            backend->Handle({std::move(method), std::move(path), std::move(query),
                             std::move(headers), std::move(body)});
        Answer result{answer.status, {}};
        try {
            result.json = Vorlan::Json::Parse(answer.body);
        } catch (const Vorlan::JsonError&) {
            // A body that is not JSON is kept as a JSON string, so a test can still inspect it.
            result.json = answer.body;
        }
        return result;
    }

    Answer Post(const std::string& path, const Vorlan::Json& body, const Player* player = nullptr) {
        std::map<std::string, std::string> headers;
        // One ticket fills both headers; with no player neither is sent, which gives a call
        // without a session.
        if (player)
            headers = {{"x-authorization", player->ticket}, {"x-entitytoken", player->ticket}};
        return Call("POST", "/" + path, body.Dump(), headers);
    }

    Player Login(const std::string& deviceId) {
        const Answer answer =
            Post("Client/LoginWithAndroidDeviceID",
                 {{"AndroidDeviceId", deviceId}, {"CreateAccount", true}, {"TitleId", "local"}});
        // EXPECT is used because ASSERT works only in functions that return void; after a failure
        // the code below still runs.
        EXPECT_EQ(answer.status, 200) << answer.json.Dump();
        const Vorlan::Json& data = answer.json["data"];
        return {data["SessionTicket"].AsString(), data["PlayFabId"].AsString(),
                data["EntityToken"]["Entity"]["Id"].AsString()};
    }

    /// The function's result record.
    Vorlan::Json Function(const Player& player, const std::string& name,
                          const Vorlan::Json& arguments = Vorlan::Json::Object()) {
        const Answer answer =
            Post("CloudScript/ExecuteFunction",
                 {{"FunctionName", name},
                  {"FunctionParameter", arguments},
                  {"Entity", {{"Id", player.titleId}, {"Type", "title_player_account"}}}},
                 &player);
        // Calls that should be refused go through Post instead, since anything but 200 fails the
        // test here.
        EXPECT_EQ(answer.status, 200) << answer.json.Dump();
        return answer.json["data"]["FunctionResult"];
    }

    // Declared before `backend` on purpose: it exists when the constructor calls Reopen, and as
    // members are destroyed in reverse order, it outlives the backend that uses it.
    Vorlan::Files::TemporaryDirectory folder;
    std::unique_ptr<Vorlan::Backend::Backend> backend;
};
