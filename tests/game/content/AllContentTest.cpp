#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/content/ContentCheck.h"

#include <gmock/gmock.h>

namespace Vorlan {
namespace {

// Here rather than among the engine's tests, because only the game links every component and
// config that content names.
TEST(AllContent, EveryFileLoads) {
    const Files::TemporaryDirectory data;
    Engine engine({.dataDirectory = data.Path()});
    EXPECT_THAT(CheckAllContent(), testing::IsEmpty());
}

} // namespace
} // namespace Vorlan
