#include "engine/platform/Launch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace Vorlan {
namespace {

/// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Launch, TheDataFolderFollowsThePlatformsVariables) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/srv/data", "/home/ola", "/srv/data/vorlan"},
        {nullptr, "/home/ola", "/home/ola/.local/share/vorlan"},
        {"", "/home/ola", "/home/ola/.local/share/vorlan"},
        // A relative data home is to be ignored, so that the data never lands in the working
        // folder.
        {"relative/data", "/home/ola", "/home/ola/.local/share/vorlan"},
    };
    for (const auto& [dataHome, home, expected] : cases) {
        const ScopedVariable data("XDG_DATA_HOME", dataHome);
        const ScopedVariable user("HOME", home);
        EXPECT_EQ(Launch::DataDirectory(), expected) << (dataHome ? dataHome : "(unset)");
    }
}

} // namespace
} // namespace Vorlan
