/*
 * Builds a fixed-size update prompt: a question icon beside the new-version message, a row of No,
 * Yes and Skip buttons, and below them the release notes in a scroll area sized by the user's
 * font-size step. No and closing the window reject, and Yes accepts. Skip writes the version
 * passed in to the config and then rejects, so the caller gets the same result as No.
 */
#include "src/ui/dialogs/UpdateInfoDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MainAction.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize kAreaSizes[3] = {{480, 260}, {540, 295}, {640, 350}};

} // namespace

QSize UpdateInfoDlg::notesAreaSize(int fontSize) {
    // Steps outside 0 to 2 take the nearest end: step 5 gives 640 by 350, and step -1 gives 480 by
    // 260.
    return kAreaSizes[std::clamp(fontSize, 0, 2)];
}

UpdateInfoDlg::UpdateInfoDlg(QWidget* parent, const QString& intro, const QString& ver)
    : QDialog(parent), m_ver(ver), m_area(new QScrollArea), m_notes(new QLabel),
      m_skipBtn(new QPushButton) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(TextMgr::get(TextId::TitleCheckForUpdates));

    QStyle* st = style();
    const int iconSize = st->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    auto* icon = new QLabel;
    icon->setFixedSize(iconSize, iconSize);
    icon->setPixmap(
        st->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
    auto* message = new QLabel(TextMgr::get(TextId::MsgNewVersionAvailable));
    message->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(6);
    top->addWidget(message, 1);

    auto* noBtn = new QPushButton(TextMgr::get(TextId::DlgNo));
    auto* yesBtn = new QPushButton(TextMgr::get(TextId::DlgYes));
    m_skipBtn->setText(TextMgr::get(TextId::ToolSkipThisVersion));
    // With an empty version there is nothing to store, so the button stays hidden.
    m_skipBtn->setVisible(!m_ver.isEmpty());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(noBtn);
    buttons->addWidget(yesBtn);
    buttons->addWidget(m_skipBtn);
    MainAction::set(yesBtn);
    connect(noBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_skipBtn, &QPushButton::clicked, this, [this] { onSkip(); });

    // Plain text: markup in the notes is shown, not obeyed.
    const int lineHeight = UiStateMgr::instance()->fontPixelSize() * 3 / 2;
    // Escaping comes before the breaks are inserted, because the other order would also escape
    // each <br/> and show it as text. A note line a<b followed by c becomes a&lt;b<br/>c.
    QString text = intro.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    m_notes->setTextFormat(Qt::RichText);
    m_notes->setText(
        QStringLiteral("<p style='line-height:%1px'>%2</p>").arg(lineHeight).arg(text));
    m_notes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(QStringLiteral("background-color:lightgrey;padding:4px;"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_area->setFixedSize(notesAreaSize(UiStateMgr::instance()->fontSize()));
    // The notes take the viewport's width and at least its height.
    m_area->setWidgetResizable(true);
    m_area->setWidget(m_notes);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addSpacing(2);
    layout->addWidget(m_area);
    // The dialog keeps its layout's size hint, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UpdateInfoDlg::onSkip() {
    // Stores the skipped version, writes the general settings at once, and then rejects like No.
    ConfigMgr::instance()->imaginaryVer = m_ver;
    ConfigMgr::syncGeneral();
    reject();
}
