#pragma once

#include <functional>

#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/view/GCtrlRoad.h"
#include "src/ui/view/OverlayBaseWgt.h"

class OverlayIconBtn;
class SliceBtn;

// The bar over the 3-D view for a sliced result: slice again, open or close
// the G-code preview, save the G-code to a file and send it to a printer.
// It keeps no state of its own: what it shows is read each time from the UI
// state, the slicing result and the loaded G-code.
class GCtrlWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    explicit GCtrlWgt(QWidget* parent, GCtrlRoad road = GCtrlRoad::current());

    Q_INVOKABLE void adjustWgtsSize();

    SliceBtn* sliceButton() const { return m_sliceBtn; }
    OverlayIconBtn* previewButton() const { return m_previewBtn; }
    OverlayIconBtn* saveButton() const { return m_saveBtn; }
    OverlayIconBtn* printButton() const { return m_printBtn; }
    QWidget* separator(int i) const { return m_separators[i]; }

    // The icons the buttons carry now, for the theme rule's checks.
    struct Icons {
        QString normal;
        QString pressed;
        QString disabled;
    };
    static Icons previewIconsFor(int uiMode);
    static Icons saveIconsFor(int theme);
    static Icons printIconsFor(int theme);
    // Print only what the printer can read: in the preview, the loaded
    // file's kind decides; elsewhere the slicing result's owner does.
    static bool sendable(int uiMode, const QString& gcodeFileName, bool canSendTmpGcode);

public slots:
    void onPreviewBtnClicked();
    void onSaveLocalGcode();
    void onSendPrinterBtnClicked();
    void updateEnabled();
    void onUiModeChanged();
    void onUiThemeTypeChanged(int themeType);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void translateUiModeRelated();
    void resetPreviewIcon();
    void setupLayout();
    void connectEvent();
    // Runs `command` now, or once no task runs and no upload is going on;
    // held, only while what it was chosen for is as it was.
    void runWhenIdle(const char* key, CommandRefusal::Chosen chosen, std::function<void()> command);
    // The job the bar offers now, for the command `name`.
    CommandRefusal::Chosen offeredJob(TextId name);
    void sendToPrinter();

    GCtrlRoad m_road;
    SliceBtn* m_sliceBtn;
    OverlayIconBtn* m_previewBtn;
    OverlayIconBtn* m_saveBtn;
    OverlayIconBtn* m_printBtn;
    QWidget* m_separators[3];
};
