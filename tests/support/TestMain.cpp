#include "engine/base/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests check the log through captures; standard error shows only what went wrong.
    Vorlan::Log::SetEcho(Vorlan::Log::Echo::Errors);
    return RUN_ALL_TESTS();
}
