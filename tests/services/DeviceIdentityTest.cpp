#include "services/device/DeviceIdentity.h"

#include "engine/base/Files.h"

#include <gtest/gtest.h>

using namespace Vorlan;

TEST(DeviceIdentity, TheIdIsMadeOnceAndOutlivesThePreferences) {
    const Files::TemporaryDirectory data;
    const std::string id = DeviceIdentity::UniqueId(data.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdentity::UniqueId(data.Path()), id);
    const Files::TemporaryDirectory other;
    EXPECT_NE(DeviceIdentity::UniqueId(other.Path()), id);
    Files::Write(data.Path() + "/device-id", "tampered");
    EXPECT_NE(DeviceIdentity::UniqueId(data.Path()), id);
}
