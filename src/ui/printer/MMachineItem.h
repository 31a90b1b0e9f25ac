#pragma once

#include <QWidget>

struct ComRet;
class ImgPushBtn;
class MachineDetailDlg;
class QCheckBox;
class QLabel;
class QProgressBar;
class QTimer;

// One connected printer as a row of a multi-printer group page: its name,
// address, temperatures, state and progress, and buttons that pause, resume
// or abort its print or upload. The row keeps no printer state: it re-reads
// MultiComMgr's cache of its connection whenever a record changes. GUI thread
// only.
class MMachineItem : public QWidget {
    Q_OBJECT

public:
    explicit MMachineItem(QWidget* parent = nullptr);
    // The heading row over a page's rows: the same columns, headed by the
    // names of the text columns, and no connection.
    static MMachineItem* makeHeading(QWidget* parent = nullptr);
    ~MMachineItem() override;

    // Binds the row to connection `id` once; negative ids are ignored.
    void setup(int id);
    void setSelected(bool selected);
    // The page's availability flag; ignored until the row has a connection.
    void setMachineStatus(bool status);
    // Shows the result of a multi-printer send, with its reason where the
    // batch knows it: 0 skipped, 2 failed; 1 shows nothing. The status text
    // then holds it for a while, whatever the printer's state.
    void sendGcodeStatus(int result);

    // How long a send result stays on the status text; the same for every
    // row (tests shorten it).
    // True while the row's detail dialog runs.
    bool isInDetails() const { return m_detailRunning; }

    static int resultHoldMs();
    static void setResultHoldMs(int ms);

    // Whether the row holds the result of a send on its status text.
    bool holdsResult() const { return m_resultHold; }
    // The printer went away while a send held it: the row stays, disabled,
    // with its result, until resultReleased.
    void setGone();
    bool isGone() const { return m_gone; }

    // How the page removes the row when its connection ends: at once, or,
    // while the row's detail dialog runs, as soon as that dialog's exec has
    // returned (the dialog closes itself when the connection ends).
    void deleteWhenIdle();

    int m_connId = -1;
    bool m_selected = false;
    bool m_machineStatus = true;

    // The parts a test or the page reads back.
    QLabel* statusLabel() const { return m_status; }
    QLabel* percentLabel() const { return m_percent; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* addressLabel() const { return m_address; }
    QLabel* leftTempLabel() const { return m_leftTemp; }
    QLabel* rightTempLabel() const { return m_rightTemp; }
    QLabel* platformLabel() const { return m_platform; }
    QLabel* currentMarker() const { return m_marker; }
    QCheckBox* checkBox() const { return m_check; }
    QProgressBar* progressBar() const { return m_progress; }
    ImgPushBtn* pauseButton() const { return m_pause; }
    ImgPushBtn* resumeButton() const { return m_resume; }
    ImgPushBtn* abortButton() const { return m_abort; }
    ImgPushBtn* detailsButton() const { return m_details; }
    // Null until the details button was first clicked.
    MachineDetailDlg* detailDlg() const { return m_detailDlg; }

signals:
    void selectedStateChanged();
    // Connected by the page; the row never emits it.
    void currentMacChanged(int id);
    void _hideRightMenu();
    void _sendGcodeStarted(bool status);
    // The detail dialog has returned.
    void detailsEnded();
    // The row no longer holds a send's result.
    void resultReleased();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MMachineItem(QWidget* parent, bool heading);
    void showHeadings();
    // The connection's address, with its port when another printer shares it.
    void showAddress();
    void initialize();
    void setupStyle();
    void setupLayout();
    void connectEvent();
    void updatePrintStatus();
    void setMachineIcon();
    void setMacEnabled(bool on);
    bool hasDetails() const;
    void progressBarStyleChanged(bool upload);
    void updateStyleChanged(int kind);
    void showPrintPercent();
    void updateToolLabels(int toolCount);

    void onSendGcodeDone(int id, const ComRet& ret);
    // The batch passed this printer over or its upload failed: the row says
    // so at once, and holds it while the batch runs.
    void onSendMissed(int id);
    // Holds send result `result` (as sendGcodeStatus takes it) on the status
    // text.
    void showResult(int result);
    // The held result's text in the current language; empty for a result
    // that shows nothing.
    QString resultText() const;
    void onSendPrecentChanged(int id, int percent, float speed);
    void onCurrentConnectionChanged(int id);
    void onInfoUpdated(int id);
    void onPrintInfoUpdated(int id);
    void onStatusUpdated(int id);
    void onTempUpdated(int id);
    void onFontSizeChanged(int size);
    void macSelStatus();
    void showDetails();
    void onCtrlPrint();
    // The answer "Yes" to the question about an upload: stops what runs on
    // the printer now, the upload or the print it has become, also the print
    // of an upload that gets through after all; nothing when neither runs
    // any more.
    void stopUploadOrPrint();
    void onTimerElapse();

    const bool m_heading;
    QLabel* m_marker;
    QCheckBox* m_check;
    QLabel* m_picture;
    QLabel* m_name;
    QLabel* m_address;
    QLabel* m_leftTemp;
    QLabel* m_rightTemp;
    QLabel* m_platform;
    QWidget* m_progressArea;
    QProgressBar* m_progress;
    QLabel* m_status;
    QLabel* m_percent;
    ImgPushBtn* m_pause;
    ImgPushBtn* m_resume;
    ImgPushBtn* m_abort;
    ImgPushBtn* m_details;
    QWidget* m_pauseGap; // before pause and resume, shown with them
    QTimer* m_holdTimer;
    MachineDetailDlg* m_detailDlg = nullptr;

    bool m_resultHold = false;
    int m_heldResult = -1; // the result being held, as sendGcodeStatus takes it
    bool m_sendSeen = false;
    // The upload was stopped: the cached "sending" state shows as stopped
    // until the printer's own state comes again.
    bool m_uploadAborted = false;
    int m_barColour = -1; // the progress bar's colour as set: 1 upload, 0 print
    bool m_detailRunning = false;
    bool m_deleteAfterDetail = false;
    bool m_gone = false;
};
