// What the windows say of the printers a batch left out: each reason's word
// on the row and its line in the summary.
#include "src/ui/printer/SendOutcome.h"

#include "src/printer/ComRet.h"
#include "src/printer/MultiSendMgr.h"

#include "support/UiTestApp.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(SendOutcome, EachReasonHasItsRowWordAndItsSummaryLine) {
    ensureUiApp();
    struct Case {
        int id;
        bool skipped;
        SendMiss why;
        int state;
        QString row;
        QString line; // the summary's reason; the row's word when empty
    };
    const Case cases[] = {
        {1, true, SendMiss::NotConnected, 0, "Skip (Connection lost)", ""},
        {2, true, SendMiss::OtherMachine, 0, "Skip (Another machine model)", ""},
        {3, true, SendMiss::NotReady, ComStateCompleted, "Skip (Completed)", ""},
        {4, true, SendMiss::NotReady, ComStateSending, "Skip (Busy)", ""},
        {5, false, SendMiss::NoSpace, 0, "Failed (Out of space)",
         "Printer's TF card is out of space."},
        {6, false, SendMiss::Stopped, 0, "Upload stopped", ""},
        {7, false, SendMiss::Lost, 0, "Failed (Connection lost)", ""},
        {8, false, SendMiss::Failed, 0, "Failed",
         "Something went wrong during sending printing file!"},
        {10, false, SendMiss::Unreadable, 0, "Failed (File unreadable)",
         "The print file /tmp/%1 100%.gx could not be read: Permission denied"},
    };
    MultiCmdExecInfo info;
    // A name with placeholders of its own.
    info.job = "/tmp/%1 100%.gx";
    info.readError.insert(10, "Permission denied");
    info.succeeded.insert(9);
    info.printers.insert(9, "P9");
    for (const Case& c : cases) {
        (c.skipped ? info.skipped : info.failed).insert(c.id);
        info.why.insert(c.id, c.why);
        if (c.why == SendMiss::NotReady)
            info.skipState.insert(c.id, c.state);
        // A printer gone before the batch began has no description.
        if (c.id != 1)
            info.printers.insert(c.id, QStringLiteral("P%1 - (IP: 10.0.0.%1)").arg(c.id));
    }
    QStringList lines{"The job did not reach these printers:"};
    for (const Case& c : cases) {
        EXPECT_EQ(SendOutcome::rowText(info, c.id), c.row) << c.id;
        const QString printer =
            c.id == 1 ? QString("#1") : QStringLiteral("P%1 - (IP: 10.0.0.%1)").arg(c.id);
        lines << printer + ": " + (c.line.isEmpty() ? c.row : c.line);
    }
    EXPECT_TRUE(SendOutcome::rowText(info, 9).isEmpty()) << "it got the job";
    EXPECT_EQ(SendOutcome::summary(info), lines.join('\n'));

    MultiCmdExecInfo allSent;
    allSent.succeeded = {1, 2};
    EXPECT_TRUE(SendOutcome::summary(allSent).isEmpty());
}

} // namespace
