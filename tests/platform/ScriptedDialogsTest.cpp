#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ScriptedDialogs, AnswersInOrder) {
    ScriptedDialogs d;
    d.answerMessage(MsgAnswer::Yes);
    EXPECT_EQ(d.message("q", MsgButtons::YesNoCancel, MsgIcon::Question, "t"), MsgAnswer::Yes);
    EXPECT_TRUE(d.allAnswered());
}
