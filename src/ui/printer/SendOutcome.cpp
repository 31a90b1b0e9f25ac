#include "src/ui/printer/SendOutcome.h"

#include "src/back/TextMgr.h"
#include "src/printer/ComRet.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// The row's word and the summary's reason of each way a printer can miss a
// job. A short reason shows in brackets after "Skip" or "Failed" (for a
// printer that was not idle, the word of the state it was in); the summary
// gives the full sentence where the program has one.
struct MissText {
    SendMiss why;
    TextId word;                    // "Skip", "Failed", or the whole word
    std::optional<TextId> reason;   // in brackets after the word
    std::optional<TextId> sentence; // the summary's reason, where not the row's word
};

const MissText kMissTexts[] = {
    {SendMiss::NotConnected, TextId::ConnSkip, TextId::ConnConnectionLost, std::nullopt},
    {SendMiss::OtherMachine, TextId::ConnSkip, TextId::ConnSkipOtherMachine, std::nullopt},
    {SendMiss::NotReady, TextId::ConnSkip, std::nullopt, std::nullopt},
    {SendMiss::NoSpace, TextId::ConnFailed, TextId::ConnOutOfSpace, TextId::MsgPrintersTFCardOut},
    {SendMiss::Stopped, TextId::ConnUploadStopped, std::nullopt, std::nullopt},
    {SendMiss::Lost, TextId::ConnFailed, TextId::ConnConnectionLost, std::nullopt},
    {SendMiss::Failed, TextId::ConnFailed, std::nullopt, TextId::MsgWentWrongSendingPrintFile},
    {SendMiss::Unreadable, TextId::ConnFailed, TextId::ConnFileUnreadable,
     TextId::MsgPrintFileUnreadable},
    {SendMiss::Stalled, TextId::ConnFailed, TextId::ConnStoppedReading,
     TextId::MsgPrinterTookNothing},
};

// The summary on screen; it deletes itself once closed.
QPointer<QWidget> g_summary;

const MissText* missText(SendMiss why) {
    for (const MissText& t : kMissTexts) {
        if (t.why == why)
            return &t;
    }
    return nullptr;
}

} // namespace

QString SendOutcome::stateWord(int state) {
    struct StateWord {
        int state;
        TextId word;
    };
    static const StateWord kWords[] = {
        {ComStateReady, TextId::PrintIdle},          {ComStateError, TextId::PrintError},
        {ComStateHoming, TextId::PrintHoming},       {ComStatePaused, TextId::PrintPaused},
        {ComStateHeating, TextId::PrintPreheat},     {ComStatePrinting, TextId::PrintPrinting},
        {ComStateCompleted, TextId::PrintCompleted},
    };
    for (const StateWord& w : kWords) {
        if (w.state == state)
            return TextMgr::get(w.word);
    }
    return TextMgr::get(TextId::PrintBusy); // busy, and taking another upload
}

QString SendOutcome::rowText(const MultiCmdExecInfo& info, int id) {
    const bool skipped = info.skipped.contains(id);
    if (!skipped && !info.failed.contains(id))
        return QString();
    const auto why = info.why.constFind(id);
    const MissText* t = why == info.why.constEnd() ? nullptr : missText(*why);
    if (!t)
        return TextMgr::get(skipped ? TextId::ConnSkip : TextId::ConnFailed);
    QString reason;
    if (t->why == SendMiss::NotReady)
        reason = stateWord(info.skipState.value(id, ComStateBusy));
    else if (t->reason)
        reason = TextMgr::get(*t->reason);
    const QString word = TextMgr::get(t->word);
    return reason.isEmpty() ? word : QStringLiteral("%1 (%2)").arg(word, reason);
}

QString SendOutcome::summary(const MultiCmdExecInfo& info) {
    QList<int> missed = (info.skipped + info.failed).values();
    if (missed.isEmpty())
        return QString();
    std::sort(missed.begin(), missed.end());
    QStringList lines{TextMgr::get(TextId::MsgJobMissedPrinters)};
    for (int id : missed) {
        const auto why = info.why.constFind(id);
        const MissText* t = why == info.why.constEnd() ? nullptr : missText(*why);
        QString reason = t && t->sentence ? TextMgr::get(*t->sentence) : rowText(info, id);
        if (t && t->why == SendMiss::Unreadable)
            reason = reason.arg(info.unreadFile.value(id, info.job), info.readError.value(id));
        else if (t && t->why == SendMiss::Stalled)
            reason = reason.arg(info.stalledMs.value(id) / 1000);
        QString printer = info.printers.value(id);
        if (printer.isEmpty())
            printer = QStringLiteral("#%1").arg(id);
        lines << QStringLiteral("%1: %2").arg(printer, reason);
    }
    return lines.join(QLatin1Char('\n'));
}

void SendOutcome::tell(QWidget* parent, const MultiCmdExecInfo& info) {
    const QString text = summary(info);
    if (text.isEmpty())
        return;
    // A summary waits behind a box that is open, so the box found after it is
    // shown is the summary's own.
    QPointer<QWidget> owner(parent);
    MsgBox::whenNoBoxOpen(SendSummaryNotice::instance(), [owner, text] {
        MsgBox::showWarning(owner, TextMgr::get(TextId::TitleWarning), text);
        // Shown application-modal: the newest modal widget.
        g_summary = QApplication::activeModalWidget();
        if (g_summary) {
            QObject::connect(g_summary, &QObject::destroyed, SendSummaryNotice::instance(),
                             &SendSummaryNotice::closed);
        }
    });
}

SendSummaryNotice* SendSummaryNotice::instance() {
    static SendSummaryNotice notice;
    return &notice;
}

bool SendOutcome::summaryShown() {
    return g_summary && g_summary->isVisible();
}
