// The texts of task failures, with and without the out-of-memory advice.

#include "src/back/TaskError.h"
#include "src/back/TextMgr.h"

#include <gtest/gtest.h>

namespace {

// Only a graph result of 2 appends the advice, after a newline; 1 and 3 leave the task's own text
// alone. The check runs over several task codes.
TEST(TaskErrorTest, AGraphResultOfTwoAddsTheOutOfMemoryAdviceOnASecondLine) {
    const QString advice = QStringLiteral(
        "Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release "
        "memory.");
    EXPECT_EQ(TaskError::outOfMemoryText(), advice);
    struct Case {
        TaskError::Code code;
        TextId text;
        int graphResult;
        bool advised;
    };
    // Each case passes the task's own text in, so the expected result is built from the same
    // string.
    const Case cases[] = {
        {TaskError::RepairModel, TextId::MsgWentWrongRepairing, 2, true},
        {TaskError::RepairModel, TextId::MsgWentWrongRepairing, 1, false},
        {TaskError::RepairModel, TextId::MsgWentWrongRepairing, 3, false},
        {TaskError::GenSupport, TextId::MsgWentWrongGeneratingSupports, 2, true},
        {TaskError::CutModel, TextId::MsgWentWrongCutting, 2, true},
        {TaskError::SplitModel, TextId::MsgModelCannotSplit, 1, false},
        {TaskError::LoadAnaglyph, TextId::MsgConvertImageStlFailed, 2, true},
    };
    for (const Case& c : cases) {
        const QString own = TextMgr::get(c.text);
        const TaskError e = TaskError::fromResult(c.code, own, c.graphResult);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.text.toStdString(),
                  (c.advised ? own + QLatin1Char('\n') + advice : own).toStdString());
    }
    // Pins one English text, so the cases compare against a known, non-empty message.
    EXPECT_EQ(TextMgr::get(TextId::MsgWentWrongRepairing).toStdString(),
              "Something went wrong during repairing model!");
}

} // namespace
