/*
 * Runs the real server program as a child process, writes to it over a socket, kills it, and then
 * opens the same data folder inside the test to look for the write. Small socket helpers pick a
 * port and do one request at a time, and a guard object ends the child on every way out of the
 * test. The order matters: the child must be gone before its database is opened here.
 */
#include "BackendFixture.h"

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using Vorlan::Json;

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binding to port 0 lets the system choose a port, and getsockname reads back which one. The
// socket is closed before the number is returned, because the server has to bind that port itself.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

struct Reply {
    // Stays 0 when the connection fails or no status line arrives, which the start-up loop below
    // takes as "not up yet".
    int status = 0;
    std::string body;
};

/// One HTTP/1.0 exchange, which the server ends by closing the connection.
Reply Exchange(int port, const std::string& method, const std::string& path,
               const std::string& body = "", const std::string& headers = "") {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    Reply reply;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // `headers` must be whole lines that each end in a line break, because the blank line that
        // closes the header block follows directly.
        const std::string request =
            method + " " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n" + headers + "\r\n" + body;
        send(socket, request.data(), request.size(), 0);
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, size_t(got));
        // In "HTTP/1.1 200 OK" the version and the space take up places 0 to 8, so the three
        // digits start at place 9.
        if (answer.starts_with("HTTP/") && answer.size() > 12)
            reply.status = std::stoi(answer.substr(9, 3));
        if (const size_t split = answer.find("\r\n\r\n"); split != std::string::npos)
            reply.body = answer.substr(split + 4);
    }
    close(socket);
    return reply;
}

/// Kills the served backend however the test ends.
struct ChildProcess {
    pid_t pid = 0;
    ~ChildProcess() { Kill(); }
    void Kill() {
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so that it no longer holds its files when the
        // database is reopened. Clearing pid afterwards makes the destructor's second Kill do
        // nothing.
        waitpid(pid, &status, 0);
        pid = 0;
    }
};

std::string BackendProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vorlan-backend")
        .string();
}

} // namespace

// The command-line backend is killed outright right after it answered a write; the write is
// there when the database is opened again.
TEST_F(BackendTest, AnAnsweredWriteSurvivesKillingTheServer) {
    const std::string program = BackendProgram();
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "vorlan-backend is not built";
    const std::string data = folder.Path() + "/served";
    const int port = FreePort();
    const std::string portText = std::to_string(port);
    const char* arguments[] = {program.c_str(), "--port",     portText.c_str(),
                               "--data",        data.c_str(), nullptr};
    // Declared before the first assertion that can leave the test, so the destructor ends the
    // child on a failure too.
    ChildProcess child;
    ASSERT_EQ(posix_spawn(&child.pid, program.c_str(), nullptr, nullptr,
                          const_cast<char**>(arguments), environ),
              0);

    bool up = false;
    // Sleeps at most 400 times 25 ms, ten seconds in all, besides the time the exchanges take.
    for (int attempt = 0; attempt < 400 && !up; ++attempt) {
        const Reply answer = Exchange(port, "GET", "/connecttest.txt");
        up = answer.status == 200 && answer.body == "Microsoft Connect Test";
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(up);

    const Reply login =
        Exchange(port, "POST", "/Client/LoginWithAndroidDeviceID",
                 Json{{"AndroidDeviceId", "device-k"}, {"CreateAccount", true}}.Dump());
    ASSERT_EQ(login.status, 200) << login.body;
    const Json session = Json::Parse(login.body)["data"];
    const std::string ticket = session["SessionTicket"].AsString();
    const std::string titleId = session["EntityToken"]["Entity"]["Id"].AsString();
    const Reply written = Exchange(
        port, "POST", "/Object/SetObjects",
        Json{{"Entity", {{"Id", titleId}, {"Type", "title_player_account"}}},
             {"Objects", Json::Array({{{"ObjectName", "data"},
                                       {"EscapedDataObject", "{\"SoftCurrency\": 777}"}}})}}
            .Dump(),
        "X-EntityToken: " + ticket + "\r\n");
    ASSERT_EQ(written.status, 200) << written.body;
    // SIGKILL cannot be handled, so the server gets no chance to save anything on its way out.
    child.Kill();

    auto reopened = std::make_unique<Vorlan::Backend::Backend>(Vorlan::Backend::BackendOptions{
        data, Vorlan::Files::ContentDirectory() + "/backend", "http://local"});
    // From here the fixture's Login and Post work on the folder that the killed server wrote.
    backend = std::move(reopened);
    const Player again = Login("device-k");
    const Json profile = Post("Profile/GetProfile", Json::Object(), &again).json["data"];
    // The object was sent with a space after the colon and comes back without it, so the text is
    // compared in the form the backend writes.
    EXPECT_EQ(profile["Profile"]["Objects"]["data"]["EscapedDataObject"],
              Json("{\"SoftCurrency\":777}"));
}
