#pragma once

#include "src/ui/dialogs/AdItem.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class ImgPushBtn;
class QCheckBox;

// The advertisement's window: a frameless picture that opens the item's link
// when clicked, a close button in the top right corner and, when the item
// allows it, the box "Don't show this message again".
class AdDlg : public QDialog {
    Q_OBJECT

public:
    // `adDir` holds the pictures; empty: the user's ad folder.
    explicit AdDlg(QWidget* parent, const QString& adDir = QString());

    // Shows the item modally and returns the dialog's result; 0 when there is
    // nothing to show (no match, no link, a picture that does not load).
    int exec(const AdItem& item);
    using QDialog::exec;

    // The link and picture of the item for the interface language, falling
    // back on "en_US". False when there is no picture, the link is "none" or
    // the link is neither empty nor a web address.
    static bool matchLanLoc(const AdItem& item, QString& url, QString& img);

    ImgPushBtn* closeButton() const { return m_closeBtn; }
    QCheckBox* disableBox() const { return m_disableBox; }

public slots:
    void adjustWndSize(int size);
    void onDisableChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Loads a picture of the ad folder, refusing one too large to decode.
    bool loadPicture(const QString& name);

    QString m_adDir;
    QString m_url;
    QPixmap m_pixmap;
    ImgPushBtn* m_closeBtn = nullptr;
    QCheckBox* m_disableBox = nullptr;
    AdItem m_item;
};
