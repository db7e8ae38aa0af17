#include "core/ProfileFile.h"

#include <gtest/gtest.h>

TEST(ProfileFile, FindsKeyIgnoringCase) {
    EXPECT_EQ(profile::valueInText("[Sec]\r\nName1=v\r\n", "sec", "NaMe1"), "v");
}
