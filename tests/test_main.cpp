/*
 * Runs every registered test while one OwnTempFolder stays alive throughout.
 */
#include <gtest/gtest.h>

#include "support/own_temp.h"

int main(int argc, char** argv) {
    const suite::test::OwnTempFolder temp;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
