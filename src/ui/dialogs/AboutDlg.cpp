/*
 * Builds the about box: logo, program name, version with pointer width, a notice, the site link
 * and a link to the change log. The constructor makes the labels as the dialog's children, sets
 * their look, fills their texts from the text table and lays them out. translate runs again on
 * each language change, followed by a resize. The change-log link opens a language-matched text
 * file from the documentation folder, or warns when none opens.
 */
#include "src/ui/dialogs/AboutDlg.h"

#include "src/back/AppVersion.h"
#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/MsgBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent), m_logo(new QWidget(this)), m_name(new QLabel(this)),
      m_version(new QLabel(this)), m_notice(new QLabel(this)), m_site(new QLabel(this)),
      m_changeLogs(new QLabel(this)) {
    initialize();
    translate();
    setupLayout();
    connect(m_changeLogs, &QLabel::linkActivated, this, &AboutDlg::onShowChangeLogs);
}

void AboutDlg::initialize() {
    // The title bar keeps only the title and the close button; the custom hint drops the other
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_logo->setFixedSize(128, 128);
    // The logo resource is drawn as a border image, so it stretches to fill the fixed 128 by 128
    // square.
    m_logo->setStyleSheet(QStringLiteral("border-image:url(:/logo)"));
    m_version->setAlignment(Qt::AlignBottom);
    m_site->setTextFormat(Qt::RichText);
    // Only the site label opens its link by itself; the change-log link runs onShowChangeLogs
    // through linkActivated instead.
    m_site->setOpenExternalLinks(true);
    m_changeLogs->setTextFormat(Qt::RichText);
}

void AboutDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleAbout));
    m_name->setText(
        QStringLiteral("<font size=6><b>%1</b></font>").arg(TextMgr::get(TextId::TitleAppName)));
    const QString bits =
        QStringLiteral("%1 %2").arg(int(sizeof(void*) * 8)).arg(TextMgr::get(TextId::DlgBits));
    m_version->setText(QStringLiteral("%1, %2").arg(QString::fromLatin1(kProgramVersion), bits));
    m_notice->setText(TextMgr::get(TextId::DlgAboutNotice));
    m_site->setText(TextMgr::get(TextId::UrlSite));
    m_changeLogs->setText(
        QStringLiteral("<a href=\"#\">%1").arg(TextMgr::get(TextId::DlgChangeLogs)));
}

void AboutDlg::setupLayout() {
    auto* title = new QHBoxLayout;
    title->addWidget(m_name);
    title->addSpacing(4);
    title->addWidget(m_version);
    title->addStretch();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(6, 0, 0, 0);
    column->addLayout(title);
    column->addSpacing(4);
    column->addWidget(m_notice);
    column->addWidget(m_site);
    column->addWidget(m_changeLogs);
    QBoxLayout* frame = Utils::makeFrame(this, QBoxLayout::LeftToRight);
    frame->addWidget(m_logo);
    frame->addLayout(column);
    // The dialog keeps the size of its contents, also after a language change.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDlg::onShowChangeLogs() {
    const QString file = Utils::matchLanFile(
        PathMgr::instance()->docDir, QStringLiteral("Quovin3DSlicer-ChangeLogs-"),
        ConfigMgr::instance()->language, QStringLiteral(".txt"));
    // An empty file name and a file the desktop cannot open both fall through to the warning
    // below.
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        return;
    }
    MsgBox::warning(this, TextMgr::get(TextId::TitleWarning),
                    TextMgr::get(TextId::MsgFileMissingCantFind).arg(QStringLiteral("TXT")));
}

void AboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The labels sit in the frame's own layout, which tells the outer
        // one of their new sizes only when its posted request runs; run it
        // first, or the box keeps the previous language's size.
        QCoreApplication::sendPostedEvents(m_notice->parentWidget(), QEvent::LayoutRequest);
        adjustSize();
    }
    // The base class still sees every event, the language change included, after the texts are
    // redone.
    QDialog::changeEvent(event);
}
