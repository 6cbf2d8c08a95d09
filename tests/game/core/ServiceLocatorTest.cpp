/*
 * Checks several small core helpers: the one slot that each service type has, the list shuffle,
 * the CSV writer and the soft keyboard's height on the desktop. The slot is static, so the service
 * tests use a type of their own and leave it empty for the next test. Only the CSV test needs a
 * scene and the fixture's data directory.
 */
#include "game/core/Common.h"
#include "game/core/ListExtensions.h"
#include "game/core/Service.h"
#include "game/support/GameFixture.h"

#include "engine/base/Files.h"

#include <algorithm>
#include <set>

namespace Vorlan::Testing {
namespace {

// Its name appears in the error text checked below, so renaming it means changing that text too.
struct Oven : Tracked {};

TEST(ServiceLocatorTest, ASecondRegistrationThrowsUnlessItReplaces) {
    Oven first, second;
    Service<Oven>::Register(&first);
    try {
        Service<Oven>::Register(&second);
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Trying to register \"Oven\" as service - when this type is already "
                     "registered!");
    }
    EXPECT_EQ(Service<Oven>::Get(), &first);
    Service<Oven>::Register(&second, true);
    EXPECT_EQ(Service<Oven>::Get(), &second);

    // Taking out an object that does not hold the slot changes nothing, so second stays. With true
    // the slot is emptied whoever holds it.
    Service<Oven>::Unregister(&first);
    EXPECT_EQ(Service<Oven>::Get(), &second);
    Service<Oven>::Unregister(&first, true);
    EXPECT_FALSE(Service<Oven>::Exists());
    // The slot is empty at this point, so the throw comes from the null pointer and not from an
    // earlier registration.
    EXPECT_THROW(Service<Oven>::Register(nullptr), std::logic_error);
}

TEST(ServiceLocatorTest, ASlotEmptiesWhenItsServiceGoes) {
    {
        Oven oven;
        Service<Oven>::Register(&oven);
        EXPECT_TRUE(Service<Oven>::Exists());
    }
    // The oven ended with its block and nobody called Unregister, so the slot follows the object's
    // lifetime by itself.
    EXPECT_FALSE(Service<Oven>::Exists());
    EXPECT_EQ(Service<Oven>::Get(), nullptr);
}

TEST(ShuffleTest, SmallListsStayAndEveryOrderOfThreeCanOccur) {
    std::vector<int> empty, one{7};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector{7});
    std::set<std::vector<int>> seen;
    // With six equally likely orders, the chance that a given one is missing after 300 shuffles is
    // (5/6)^300, about 2e-24.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> three{1, 2, 3};
        ListExtensions::Shuffle(three);
        seen.insert(three);
    }
    EXPECT_EQ(seen.size(), 6u);
}

class CsvTest : public GameFixture {};

TEST_F(CsvTest, RowsAreWrittenInsideTheDataDirectory) {
    LoadServices("Csv", R"("CsvReadWrite": {})");
    const CsvReadWrite& csv = *Scenes::Find("Csv")->GetInRoots<CsvReadWrite>();
    EXPECT_EQ(csv.GetPath(), data.Path() + "/Saved_data.csv");
    ASSERT_TRUE(csv.Save({{"a", "b"}, {"c"}}));
    // Rows may differ in length and are not padded. Each row ends in a line break, and one more
    // follows the last row.
    EXPECT_EQ(Files::Read(csv.GetPath()), "a,b\nc\n\n");
}

TEST(KeyboardTest, TheDesktopHasNoSoftKeyboard) {
    EXPECT_EQ(MobileUtilities::GetNativeKeyboardHeight(true), 0);
    EXPECT_EQ(MobileUtilities::GetKeyboardHeightRatio(true), 0);
    EXPECT_EQ(MobileUtilities::GetRelativeKeyboardHeight(100, 1920, false), 0);
}

} // namespace
} // namespace Vorlan::Testing
