#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/store/StoreFixture.h"
#include "game/store/currency/CurrencyService.h"

namespace Vorlan::Testing {
namespace {

/// The HUD's coin counter, with no coins to fly: each award's shares land a frame apart.
class CurrencyCounterTest : public StoreFixture {
protected:
    CurrencyCounterTest() {
        LoadScene("Counter", R"({"objects": [
            {"name": "Currency", "CurrencyService": {}},
            {"name": "Canvas", "Canvas": {}, "RectTransform": {}, "children": [
              {"name": "Coins", "RectTransform": {},
               "CurrencyUI": {"currencyType": "SC", "currencyText": "Value"},
               "children": [{"name": "Value", "RectTransform": {}, "Text": {"text": "0"}}]}]}
        ]})");
        RunFrames(2);
        purse = Service<CurrencyService>::Get().Get();
        purse->SetBalances(30, 0);
    }

    std::string Shown() { return Find<Text>("Coins/Value").GetText(); }

    CurrencyService* purse;
};

// After spending, the counter follows the balance for a few seconds; an award's coins that land
// at the end of that time must not count twice.
TEST_F(CurrencyCounterTest, TheCounterEndsOnTheBalanceHoweverAwardsAndSpendingInterleave) {
    struct Case {
        const char* what;
        int spend;
        float thenWait; ///< Seconds from the spending to the award.
        int award, spendWhileFlying;
    };
    for (const Case& step :
         {Case{"an award alone", 0, 0, 60, 0}, Case{"an award just after spending", 1, 0.1f, 60, 0},
          Case{"an award as the counter stops following", 1, 4.8f, 200, 0},
          Case{"spending while the coins fly", 0, 0, 200, 20}, Case{"both", 5, 4.9f, 150, 10}}) {
        SCOPED_TRACE(step.what);
        if (step.spend)
            purse->SpendCash(step.spend);
        RunSeconds(step.thenWait);
        purse->AwardCurrency(ClientServerShared::CurrencyType::SC, step.award, {});
        RunFrames(3);
        if (step.spendWhileFlying)
            purse->SpendCash(step.spendWhileFlying);
        RunSeconds(7);
        EXPECT_EQ(Shown(), std::to_string(purse->SoftCurrency()));
    }
}

} // namespace
} // namespace Vorlan::Testing
