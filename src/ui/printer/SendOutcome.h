#pragma once

#include <QObject>
#include <QString>

class QWidget;
struct MultiCmdExecInfo;

// What the windows say of the printers of a batch that did not get its job:
// the row's short word and the summary that names them once the batch is
// over. Both read the reasons MultiSendMgr recorded.
class SendOutcome {
public:
    SendOutcome() = delete;

    // The row's word for printer `id`: "Skip (Completed)", "Failed (Out of
    // space)", "Upload stopped"; "Skip" or "Failed" alone where the batch
    // knows no more. Empty for a printer that got the job.
    static QString rowText(const MultiCmdExecInfo& info, int id);
    // One line per printer that did not get the job, in id order, under a
    // heading; empty when every printer got it.
    static QString summary(const MultiCmdExecInfo& info);
    // Shows the summary over `parent` without waiting for it, when there is one.
    static void tell(QWidget* parent, const MultiCmdExecInfo& info);
    // Whether a summary is on screen: the rows it names keep their results
    // while it is.
    static bool summaryShown();
    // The word of machine state `state`, as a row shows it.
    static QString stateWord(int state);
};

// Tells when the summary that SendOutcome::tell showed has closed: the rows
// it named keep their results a while from then. GUI thread only.
class SendSummaryNotice : public QObject {
    Q_OBJECT

public:
    static SendSummaryNotice* instance();

signals:
    void closed();
};
