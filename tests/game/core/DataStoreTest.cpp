/*
 * Checks that the data store keeps its records and the stored preferences in step: on load, on
 * each write and on reset. A test seeds Preferences if it needs to, then loads the service,
 * because stored values are taken up during the load. Results are then read from both sides, the
 * store's getters and the raw keys. Mistakes such as a wrong type or an unknown key are expected
 * in the log rather than as exceptions.
 */
#include "game/core/DataStore.h"

#include "game/core/Service.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

class DataStoreTest : public GameFixture {
protected:
    // The default records are spliced in as the JSON value of "defaultData". Anything a test wants
    // found as already stored must be set before this call.
    DataStore& Load() {
        LoadServices("Store", std::string(R"("DataStore": {"defaultData": )") +
                                  std::string(cDefaultRecords) + "}");
        return *Service<DataStore>::Get();
    }
};

TEST_F(DataStoreTest, FirstRunStoresEveryDefault) {
    DataStore& store = Load();
    EXPECT_EQ(Preferences::GetString("active_language"), "none-set");
    EXPECT_EQ(Preferences::GetInt("firstinstalldatetime"), -1);
    // A Bool is kept as an integer, so true is stored as 1.
    EXPECT_EQ(Preferences::GetInt("vibration"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_TRUE(store.GetBool("vibration"));
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("active_language"), "none-set");
}

TEST_F(DataStoreTest, StoredValuesWinOverDefaults) {
    // Seeded before the load, these must survive it, although the default for "level" is 1.
    Preferences::SetInt("level", 7);
    Preferences::SetString("active_language", "de");
    DataStore& store = Load();
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("active_language"), "de");
}

TEST_F(DataStoreTest, BoolsReadTrueAboveZero) {
    Preferences::SetInt("five", 5);
    Preferences::SetInt("zero", 0);
    Preferences::SetInt("minus", -1);
    // Each default is the opposite of the expected result, so only the stored number can explain
    // what is read: 5 is true, while 0 and -1 are false.
    LoadServices("Store", R"("DataStore": {"defaultData": [
        {"Name": "five", "Value": "0", "Type": "Bool"},
        {"Name": "zero", "Value": "1", "Type": "Bool"},
        {"Name": "minus", "Value": "1", "Type": "Bool"}]})");
    const DataStore& store = *Service<DataStore>::Get();
    EXPECT_TRUE(store.GetBool("five"));
    EXPECT_FALSE(store.GetBool("zero"));
    EXPECT_FALSE(store.GetBool("minus"));
}

TEST_F(DataStoreTest, SettersWriteThroughAtOnce) {
    DataStore& store = Load();
    store.SetInt("level", 4);
    store.SetBool("vibration", false);
    store.SetString("active_language", "fr");
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(Preferences::GetInt("vibration"), 0);
    EXPECT_EQ(Preferences::GetString("active_language"), "fr");
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_FALSE(store.GetBool("vibration"));
}

TEST_F(DataStoreTest, WrongTypesAndUnknownKeysAreLoggedAndChangeNothing) {
    DataStore& store = Load();
    // The record is a String, so the call must leave both the record and its stored value alone.
    store.SetInt("active_language", 3);
    EXPECT_TRUE(log.Contains("Trying to update record 'active_language' of type 'String', on a "
                             "record of type Int"));
    EXPECT_EQ(store.GetString("active_language"), "none-set");
    EXPECT_EQ(Preferences::GetString("active_language"), "none-set");

    EXPECT_EQ(store.GetString("nothing"), std::nullopt);
    EXPECT_TRUE(log.Contains("Trying to get an data from key 'nothing' but it can not be found"));
    // An Int that cannot be read comes back as -1, while a String comes back as nullopt. A record
    // may really hold -1, as "firstinstalldatetime" does by default, so the value alone does not
    // prove a failure.
    EXPECT_EQ(store.GetInt("active_language"), -1);
    EXPECT_TRUE(log.Contains("Trying to get Int 'active_language' from datastore but the type "
                             "for active_language is a String"));
    // Setting an unknown key does not create a record, nor does it write the key.
    store.SetBool("nothing", true);
    EXPECT_TRUE(log.Contains("Datastore does not contain a record for nothing"));
    EXPECT_FALSE(Preferences::HasKey("nothing"));
}

TEST_F(DataStoreTest, ARecordWithoutDefaultStopsTheLoadThere) {
    LoadServices("Store", R"("DataStore": {"defaultData": [
        {"Name": "first", "Value": "1", "Type": "Int"},
        {"Name": "broken", "Value": "", "Type": "Int"},
        {"Name": "later", "Value": "2", "Type": "Int"}]})");
    DataStore& store = *Service<DataStore>::Get();
    EXPECT_TRUE(log.Contains("No default value set for 'broken', aborting"));
    EXPECT_EQ(store.GetInt("first"), 1);
    // The load stopped at "broken", so "later" is unknown to the store and was never written,
    // while "first" was already in place.
    EXPECT_EQ(store.GetInt("later"), -1);
    EXPECT_FALSE(Preferences::HasKey("later"));
}

TEST_F(DataStoreTest, ResetsToDefaults) {
    DataStore& store = Load();
    store.SetString("active_language", "ko");
    EXPECT_EQ(store.ResetStringToDefault("active_language"), "none-set");
    EXPECT_EQ(Preferences::GetString("active_language"), "none-set");
    store.SetInt("level", 9);
    // A key the store has no record of: the reset clears it too, so it reaches beyond the store's
    // own records.
    Preferences::SetString("unrelated", "x");
    store.ResetData();
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_FALSE(Preferences::HasKey("unrelated"));
}

} // namespace
} // namespace Vorlan::Testing
