/*
 * Shows one printer's details: its name and address, either the files stored on it with thumbnails
 * or its running job tab, and light, camera and snapshot switches beside a camera view. The
 * constructor picks a snapshot or stream video reader from the printer's model and queues a file
 * list request. getFileListDone fills the parallel names, pictures and paths lists. updateFileIcon
 * then asks for one .gx thumbnail at a time, and onGetFileInfoDone matches each answer by request
 * number and asks for the next. Status updates switch between the list and the job tab and
 * reconcile the light. Losing the printer's connection closes the dialog.
 */
#include "src/ui/printer/MachineDetailDlg.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/printer/ComSetLedColor.h"
#include "src/ui/printer/FileInfoTabWidget.h"
#include "src/ui/printer/FileListWidget.h"
#include "src/ui/printer/MachineDetailCmds.h"
#include "src/ui/printer/PrinterCmd.h"
#include "src/ui/printer/TransVideoSnapshot.h"
#include "src/ui/printer/TransVideoStream.h"

#include "qxmesh/src/Log.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Dialog, camera view and tip label by font size; a zero tip width leaves
// the width free.
struct DetailSizes {
    QSize dialog;
    int view;
    QSize tip;
};
// Indexed by the font size clamped to 0..2; for example, size 1 gives an 800x550 dialog, a 500x500
// camera view and a 280x270 tip.
const DetailSizes kSizes[3] = {
    {{700, 500}, 450, {0, 220}},
    {{800, 550}, 500, {280, 270}},
    {{900, 600}, 550, {330, 320}},
};

constexpr int kSwitchHeight = 40;
const char* const kCameraPort = "8080";
// A prefix for a listed name without a slash; onPrint prepends it before starting the file.
const char* const kRemoteFolder = "0:/user/";

// Pictures of a switch button: normal, hover, pressed, disabled.
struct Looks {
    const char* normal;
    const char* hover;
    const char* pressed;
    const char* disabled;
};
const Looks kLightOn = {":/details_lightON", ":/details_lightON_hover", ":/details_lightON_press",
                        ":/details_lightON_disable"};
const Looks kLightOff = {":/details_lightOFF", ":/details_lightOFF_hover",
                         ":/details_lightOFF_press", ":/details_lightOFF_disable"};
const Looks kCameraOn = {":/details_cameraON", ":/details_cameraON_hover",
                         ":/details_cameraON_press", ":/details_cameraON_disable"};
const Looks kCameraOff = {":/details_cameraOFF", ":/details_cameraOFF_hover",
                          ":/details_cameraOFF_press", ":/details_cameraOFF_disable"};
const Looks kPhotoOn = {":/details_photoON", ":/details_photoON_hover", ":/details_photoON_press",
                        ":/details_photoON_disable"};
const Looks kPhotoOff = {":/details_photoOFF", ":/details_photoOFF_hover",
                         ":/details_photoOFF_press", ":/details_photoOFF_disable"};
// All four states use the disabled picture, so an unusable photo button looks the same under any
// mouse action.
const Looks kPhotoIdle = {":/details_photoOFF_disable", ":/details_photoOFF_disable",
                          ":/details_photoOFF_disable", ":/details_photoOFF_disable"};

// These states count as a running job; for them the dialog shows the job tab instead of the stored
// file list.
bool busyWithJob(int state) {
    return state == ComStatePaused || state == ComStateHeating || state == ComStatePrinting;
}

} // namespace

// Every model gets the same picture; the argument is ignored.
QString MachineDetailDlg::getMachineIcon(unsigned short) {
    return QStringLiteral(":/mac-pellomar7x");
}

MachineDetailDlg::MachineDetailDlg(int id, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      m_picture(new QLabel(this)), m_name(new QLabel(this)), m_address(new QLabel(this)),
      m_heading(new QLabel(this)), m_list(new QListWidget(this)),
      m_tab(new FileInfoTabWidget(id, this)), m_printBtn(new QPushButton(this)),
      m_lightBtn(new QPushButton(this)), m_cameraBtn(new QPushButton(this)),
      m_photoBtn(new QPushButton(this)), m_refreshBtn(new QPushButton(this)),
      m_view(new QLabel(this)), m_tip(new QLabel(this)), m_id(id) {
    MultiComMgr* com = MultiComMgr::instance();
    // The stream reader is the fallback when the printer is not connected or its model lookup
    // throws.
    bool snapshot = false;
    if (com->isConnected(id)) {
        try {
            snapshot = DataMgr::machine(com->dat(id).info.machineId).cameraSnapshot;
        } catch (const std::runtime_error&) {
            snapshot = false; // a printer whose model is not known yet
        }
    }
    // Both readers draw into m_view; the reader is created before translate, which may read its
    // frame.
    if (snapshot)
        m_video = std::make_unique<TransVideoSnapshot>(m_view);
    else
        m_video = std::make_unique<TransVideoStream>(m_view);
    // setupLayout must run before checkPrintStatus and adjustWgtSize, because those show, hide and
    // size widgets that are already placed in layouts.
    translate();
    setStyleSheet();
    setupLayout();
    checkPrintStatus(id);
    connectEvent();
    adjustWgtSize(UiStateMgr::instance()->fontSize());
}

MachineDetailDlg::~MachineDetailDlg() = default;

void MachineDetailDlg::translate() {
    MultiComMgr* com = MultiComMgr::instance();
    const ComDat& dat = com->dat(m_id);
    setWindowTitle(TextMgr::get(TextId::ConnMachineDetail));
    m_name->setText(dat.info.name);
    m_address->setText(com->getConnectionAddress(m_id));
    // While a job runs, the heading shows the job's file instead of the list title.
    m_heading->setText(busyWithJob(dat.status.state) ? dat.status.currentFile
                                                     : TextMgr::get(TextId::DlgFileMemoryList));
    m_printBtn->setText(TextMgr::get(TextId::MenuPrint));
    // The tip's text id is kept in m_tipText, so a language change translates whichever tip is
    // showing.
    m_tip->setText(TextMgr::get(m_tipText));
    m_tip->setAlignment(Qt::AlignCenter);
    // A running camera keeps its picture; its failure text follows the language.
    if (!m_cameraOn)
        m_view->setText(TextMgr::get(TextId::DlgCameraOff));
    else if (m_video->frame().isNull())
        m_view->setText(TextMgr::get(TextId::DlgCameraAbnormal));
    m_view->setAlignment(Qt::AlignCenter);
}

void MachineDetailDlg::setStyleSheetForBtn(QPushButton* button, const QString& normal,
                                           const QString& hover, const QString& pressed,
                                           const QString& disabled) {
    // The button takes the size of its normal picture.
    button->setFixedSize(QPixmap(normal).size());
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-radius:5px;background:#fafafa;"
                       "border-image:url(%1);}"
                       "QPushButton:hover{border-image:url(%2);}"
                       "QPushButton:pressed{border-image:url(%3);}"
                       "QPushButton:disabled{border-image:url(%4);}")
            .arg(normal, hover, pressed, disabled));
}

void MachineDetailDlg::setStyleSheet() {
    const QString picture = getMachineIcon(0);
    m_picture->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1); }").arg(picture));
    m_picture->setFixedSize(QPixmap(picture).size());
    // Names and paths come from the printer, so they are shown as literal text and never read as
    // rich text.
    for (QLabel* l : {m_name, m_address, m_heading})
        l->setTextFormat(Qt::PlainText);
    // The tip's width is fixed at the larger font sizes: a translation longer
    // than it takes more lines, not a cut at both ends.
    m_tip->setWordWrap(true);
    m_refreshBtn->setFixedSize(32, 32);
    m_refreshBtn->setStyleSheet(
        "QPushButton{border-image:url(:/refresh);background:transparent;border-radius:16px;}"
        "QPushButton:hover{border-image:url(:/refreshHover);}"
        "QPushButton:pressed{border-image:url(:/refreshPress);}"
        "QPushButton:disabled{border-image:url(:/refreshDisable);}");
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(
        "QListWidget{padding: 0px;}QListWidget::item:selected{background:#05cb91;}");
    m_printBtn->setStyleSheet(
        "QPushButton{background:#0cd89c;color:white;border:none;border-radius:4px;"
        "min-height:30px;}"
        "QPushButton:hover{background:#51e6ba;}QPushButton:pressed{background:#05cb91;}"
        "QPushButton:disabled{color:white;background:#d9dbde;}");
    m_view->setStyleSheet("QLabel{background:#232632;color:#5c5e66;font-size:25px;}");
    m_view->setFrameShape(QFrame::Box);
    lightInit();
    setStyleSheetForBtn(m_cameraBtn, kCameraOff.normal, kCameraOff.hover, kCameraOff.pressed,
                        kCameraOff.disabled);
    // The camera starts off, so the photo button starts disabled with the idle look.
    setPhotoLook(false, false);
}

// On gives the on look; enabled but off gives the off look; otherwise the idle look. For example,
// setPhotoLook(false, true) gives an enabled button with the off pictures.
void MachineDetailDlg::setPhotoLook(bool on, bool enabled) {
    const Looks& l = on ? kPhotoOn : enabled ? kPhotoOff : kPhotoIdle;
    setStyleSheetForBtn(m_photoBtn, l.normal, l.hover, l.pressed, l.disabled);
    m_photoBtn->setEnabled(enabled);
}

void MachineDetailDlg::setLightLook(bool on) {
    const Looks& l = on ? kLightOn : kLightOff;
    setStyleSheetForBtn(m_lightBtn, l.normal, l.hover, l.pressed, l.disabled);
}

void MachineDetailDlg::lightInit() {
    const int light = MultiComMgr::instance()->dat(m_id).status.light;
    // A light value of 0 means on. The button is enabled only for 0 or 1; for example, a value of
    // 2 shows the off look on a disabled button.
    m_lightOn = light == 0;
    setLightLook(m_lightOn);
    m_lightBtn->setEnabled(light == 0 || light == 1);
}

void MachineDetailDlg::setupLayout() {
    auto* identity = new QVBoxLayout;
    identity->addWidget(m_name);
    identity->addWidget(m_address);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture);
    top->addSpacing(18);
    top->addLayout(identity);
    auto* heading = new QHBoxLayout;
    heading->addWidget(m_heading);
    heading->addStretch();
    heading->addWidget(m_refreshBtn, 0, Qt::AlignRight);
    auto* switches = new QHBoxLayout;
    switches->setSpacing(5);
    switches->addWidget(m_lightBtn);
    switches->addWidget(m_cameraBtn);
    switches->addWidget(m_photoBtn);
    switches->addStretch();

    // Kept so that fitWidth can compare the left column's width with the job tab's.
    auto* left = m_left = new QVBoxLayout;
    left->addSpacing(18);
    left->addLayout(top);
    left->addSpacing(18);
    left->addLayout(heading);
    left->addWidget(m_tip);
    left->addWidget(m_list);
    left->addWidget(m_tab);
    left->addSpacing(10);
    left->addWidget(m_printBtn);
    left->addSpacing(24);
    left->addLayout(switches);
    left->addSpacing(10);

    auto* right = new QVBoxLayout;
    right->addSpacing(10);
    right->addWidget(m_view);
    right->addSpacing(10);

    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(10, 10, 10, 10);
    whole->setSpacing(10);
    whole->addLayout(left);
    whole->addLayout(right);
}

void MachineDetailDlg::connectEvent() {
    connect(m_printBtn, &QPushButton::clicked, this, &MachineDetailDlg::onPrint);
    connect(m_refreshBtn, &QPushButton::clicked, this, &MachineDetailDlg::onRefreshFileList);
    connect(m_lightBtn, &QPushButton::clicked, this, &MachineDetailDlg::onLightOn);
    connect(m_cameraBtn, &QPushButton::clicked, this, &MachineDetailDlg::onVideoOn);
    connect(m_photoBtn, &QPushButton::clicked, this, &MachineDetailDlg::onCameraOn);
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::getFileListDone, this, &MachineDetailDlg::onGetFileListDone);
    connect(com, &MultiComMgr::getFileInfoDone, this, &MachineDetailDlg::onGetFileInfoDone);
    connect(com, &MultiComMgr::datStatusUpdated, this, &MachineDetailDlg::onDatStatusUpdated);
    // Only a disconnection matters here; onConnectionEnded then checks that it is this dialog's
    // printer.
    connect(com, &MultiComMgr::connectStateChanged, this, [this](int id, bool connected) {
        if (!connected)
            onConnectionEnded(id);
    });
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { adjustWgtSize(size); });
}

void MachineDetailDlg::adjustWgtSize(int fontSize) {
    // Out-of-range sizes use the nearest row; for example, 5 uses row 2 and -1 uses row 0.
    const DetailSizes& s = kSizes[std::clamp(fontSize, 0, 2)];
    setFixedSize(s.dialog);
    m_view->setFixedSize(s.view, s.view);
    if (s.tip.width() > 0) {
        m_tip->setFixedSize(s.tip);
    } else {
        // Free in width again after a larger size fixed it.
        m_tip->setMinimumWidth(0);
        // Both bounds are reset because an earlier setFixedSize set both of them.
        m_tip->setMaximumWidth(QWIDGETSIZE_MAX);
        m_tip->setFixedHeight(s.tip.height());
    }
    for (QPushButton* b : {m_lightBtn, m_cameraBtn, m_photoBtn})
        b->setFixedHeight(kSwitchHeight);
}

void MachineDetailDlg::fitWidth() {
    // A hidden widget's layouts keep the measures of the font and language
    // they last showed in.
    for (QLayout* l : m_tab->findChildren<QLayout*>())
        l->invalidate();
    // A hidden job tab still counts, so the dialog is wide enough for it when it appears. For
    // example, a tab minimum of 420 and a left column hint of 380 give an extra 40, so the width
    // is sizeHint + 40 + 20.
    const int hidden = m_tab->isHidden() ? m_tab->minimumSizeHint().width() : 0;
    const int extra = std::max(0, hidden - m_left->sizeHint().width());
    // adjustSize comes first so that sizeHint reflects the current contents and font.
    adjustSize();
    setFixedWidth(sizeHint().width() + extra + 20);
}

void MachineDetailDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitWidth();
    // Thumbnails are fetched only while the dialog shows: go on where a
    // hidden dialog stopped.
    if (m_pendingRequest == 0 && m_fetchIndex < m_names.size())
        updateFileIcon();
}

void MachineDetailDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The tabs' new names may need another width, once the job tab has
        // heard of the language too.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A hidden dialog is fitted by showEvent when it next appears.
                if (isVisible())
                    fitWidth();
            },
            Qt::QueuedConnection);
    }
    QDialog::changeEvent(event);
}

void MachineDetailDlg::checkPrintStatus(int id) {
    // A negative id means no printer, and nothing is shown or requested.
    if (id < 0)
        return;
    // Whatever was being fetched belongs to the list shown before.
    m_pendingRequest = 0;
    // Moving the index to the end stops updateFileIcon from going on over the old rows.
    m_fetchIndex = m_names.size();
    const ComDat& dat = MultiComMgr::instance()->dat(id);
    // During a job only the job tab shows, and no file list is requested.
    if (busyWithJob(dat.status.state)) {
        m_jobShown = true;
        m_heading->setText(dat.status.currentFile);
        for (QWidget* w : std::initializer_list<QWidget*>{m_tip, m_list, m_refreshBtn, m_printBtn})
            w->hide();
        m_tab->show();
        return;
    }
    m_jobShown = false;
    // Refused only while the link ends, and its end closes this dialog.
    static_cast<void>(MultiComMgr::instance()->putCmd(id, new ComGetFileList));
    setTip(TextId::ConnWaitForFileList);
    m_tip->show();
    m_tab->hide();
    m_list->hide();
    m_refreshBtn->show();
    m_printBtn->show();
    // Refresh and print stay disabled until the list answer arrives in onGetFileListDone.
    m_refreshBtn->setEnabled(false);
    m_printBtn->setEnabled(false);
}

void MachineDetailDlg::onRefreshFileList() {
    if (m_id == -1)
        return;
    m_refreshBtn->setEnabled(false);
    m_printBtn->setEnabled(false);
    // The current rows are backed up so that a failed fetch can bring them back in
    // onGetFileListDone.
    m_backupNames = m_names;
    m_backupPictures = m_pictures;
    m_backupPaths = m_paths;
    // A thumbnail still on its way belongs to the rows being replaced.
    m_pendingRequest = 0;
    m_fetchIndex = m_names.size();
    m_list->clear();
    m_list->hide();
    setTip(TextId::ConnWaitForFileList);
    m_tip->show();
    // Refused only while the link ends, and its end closes this dialog.
    static_cast<void>(MultiComMgr::instance()->putCmd(m_id, new ComGetFileList));
}

void MachineDetailDlg::setTip(TextId text) {
    m_tipText = text;
    m_tip->setText(TextMgr::get(text));
}

// Returns the text after the last slash, or the whole string when there is none; for example,
// "0:/user/a.gx" gives "a.gx".
QString MachineDetailDlg::removePathForFileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The match is case-sensitive, so "A.GX" gets the plain icon and no thumbnail fetch.
bool MachineDetailDlg::isGxFile(const QString& name) {
    return name.endsWith(QLatin1String(".gx"), Qt::CaseSensitive);
}

void MachineDetailDlg::recoverFileList() {
    m_tip->hide();
    // The list comes back only when no job is showing.
    if (!m_jobShown)
        m_list->show();
    m_printBtn->setEnabled(true);
}

void MachineDetailDlg::onGetFileListDone(int id, const ComFileList& ret) {
    // Ignores answers for other printers and answers without a list.
    if (id != m_id || !ret.files)
        return;
    m_paths = ret.files;
    m_fetchIndex = 0;
    m_pendingRequest = 0;
    m_names.clear();
    m_pictures.clear();
    if (m_paths->isEmpty() && ret.code == 0) {
        // The printer answered: it holds no file. An earlier list would show
        // files that are no longer there.
        m_backupNames.clear();
        m_backupPictures.clear();
        m_backupPaths.reset();
        m_list->clear();
        setTip(TextId::ConnNoFilesOnPrinter);
        m_tip->show();
        m_refreshBtn->setEnabled(true);
        m_printBtn->setEnabled(false);
        return;
    }
    // An empty list with a nonzero code means the fetch failed. The backup comes back only if it
    // has one picture per name; otherwise an error tip shows.
    if (m_paths->isEmpty()) {
        if (!m_backupPictures.isEmpty() && m_backupPictures.size() == m_backupNames.size()) {
            recoverFileList();
            m_names = m_backupNames;
            m_pictures = m_backupPictures;
            // The rows shown again lie where the earlier list said.
            m_paths = m_backupPaths;
            // The restored pictures already hold any fetched thumbnails, so no fetch starts again.
            m_fetchIndex = m_names.size();
            addItems();
            m_refreshBtn->setEnabled(true);
        } else {
            setTip(TextId::ConnFileNotObtained);
            m_refreshBtn->setEnabled(true);
            m_printBtn->setEnabled(false);
        }
        return;
    }
    // Each path gives a bare name and a placeholder picture chosen by extension, so the three
    // lists stay aligned by row.
    for (const QString& path : *m_paths) {
        const QString name = removePathForFileName(path);
        m_names.append(name);
        m_pictures.append(QPixmap(isGxFile(name) ? ":/file-gx" : ":/file-g"));
    }
    recoverFileList();
    addItems();
    // Starts the first thumbnail request; the rest follow one by one from onGetFileInfoDone.
    updateFileIcon();
}

void MachineDetailDlg::addItems() {
    // With no names, the list is left as it is.
    if (m_names.isEmpty())
        return;
    m_list->clear();
    const int fontSize = UiStateMgr::instance()->fontSize();
    for (int i = 0; i < m_names.size(); ++i) {
        auto* item = new QListWidgetItem(m_list);
        auto* row = new FileListWidget(m_pictures[i], m_names[i], fontSize, this);
        // A row is at least as wide as the viewport, taking the row's own hint when that is wider,
        // and its height comes from the row widget.
        const int width = std::max(m_list->viewport()->width(), row->sizeHint().width());
        item->setSizeHint(QSize(width - 1, row->height()));
        m_list->setItemWidget(item, row);
    }
}

// Keeps at most one thumbnail request in flight. It moves m_fetchIndex past non-.gx and unsendable
// rows, sends one request and returns. When no rows remain, it enables refresh. For example, with
// names [a.g, b.gx], row 0 is skipped, row 1 is sent, and the index ends at 2. Nothing is fetched
// while the dialog is hidden or after it started a print.
void MachineDetailDlg::updateFileIcon() {
    if (!isVisible() || m_printStarted)
        return;
    while (m_fetchIndex < m_names.size()) {
        const int row = m_fetchIndex++;
        if (!isGxFile(m_names[row]))
            continue;
        const QString path = m_paths && row < m_paths->size() ? m_paths->at(row) : QString();
        // A name that would end the request line early is listed, never sent.
        if (path.isEmpty() || !DetailRules::isSendableName(path))
            continue;
        // Request numbers start at 1, so 0 means none is pending; a refused command clears the
        // number again.
        m_pendingRequest = ++m_lastRequest;
        if (!MultiComMgr::instance()->putCmd(m_id, new ComGetFileInfo(path, m_pendingRequest)))
            m_pendingRequest = 0;
        return;
    }
    m_refreshBtn->setEnabled(true);
}

void MachineDetailDlg::onGetFileInfoDone(int id, const ComFileInfo& ret) {
    if (id != m_id || ret.request == 0 || ret.request != m_pendingRequest)
        return; // another dialog's, or one that a refresh made stale
    m_pendingRequest = 0;
    // The index was advanced past the requested row, and no other request goes out until this one
    // returns, so the answer is for the row just before it.
    const int row = m_fetchIndex - 1;
    // The path must still match that row and the data must be non-empty; data that fails to decode
    // leaves the placeholder in place.
    if (row >= 0 && row < m_pictures.size() && m_paths && row < m_paths->size() &&
        m_paths->at(row) == ret.path && ret.thumbnail && !ret.thumbnail->isEmpty()) {
        QPixmap picture;
        if (picture.loadFromData(*ret.thumbnail)) {
            m_pictures[row] = picture;
            if (auto* w = qobject_cast<FileListWidget*>(m_list->itemWidget(m_list->item(row))))
                w->setPixmap(picture);
        }
    }
    // The next fetch follows even when this answer gave no picture.
    updateFileIcon();
}

void MachineDetailDlg::onPrint() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // A stored file can be started only while the printer is Ready.
    if (MultiComMgr::instance()->dat(m_id).status.state != ComStateReady) {
        MsgBox::information(this, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgDeviceNotAvailableCheck));
        return;
    }
    auto* row = qobject_cast<FileListWidget*>(m_list->itemWidget(selected.first()));
    if (!row)
        return;
    // The file is started where the printer listed it; a bare name lies in
    // the printer's user folder.
    const int index = m_list->row(selected.first());
    // The path is taken from the same row index in the printer's own list.
    const QString listed =
        m_paths && index >= 0 && index < m_paths->size() ? m_paths->at(index) : QString();
    const QString path = listed.contains(QLatin1Char('/'))
                             ? listed
                             : QString::fromLatin1(kRemoteFolder) + row->getFileName();
    if (!DetailRules::isSendableName(path)) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "print of a stored file refused: its name holds a line break\n");
        return;
    }
    // m_printStarted holds back thumbnail fetching until the job ends, as handled in
    // onDatStatusUpdated.
    if (PrinterCmd::send(this, m_id, new ComStartRemotePrint(path)))
        m_printStarted = true;
}

void MachineDetailDlg::onDatStatusUpdated(int id) {
    if (id != m_id)
        return;
    const ComStatus& status = MultiComMgr::instance()->dat(id).status;
    // After a click, statuses that still show the old light state are ignored until one agrees;
    // after that, any disagreement updates the look. For example, clicking on while the light is
    // off sets pending; a status of 1 is ignored, and a status of 0 clears pending.
    const bool agrees = m_lightOn == (status.light == 0);
    if (m_lightPending) {
        if (agrees)
            m_lightPending = false;
    } else if (!agrees) {
        m_lightOn = status.light == 0;
        setLightLook(m_lightOn);
    }

    const bool job = busyWithJob(status.state);
    // Only a change between job and no job goes on to switch the widgets.
    if (job == m_jobShown)
        return;
    m_jobShown = job;
    m_tip->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{m_list, m_refreshBtn, m_printBtn})
        w->setVisible(!job);
    m_tab->setVisibling(job);
    if (job) {
        // The heading takes the file name of the selected row, if there is one.
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (!selected.isEmpty()) {
            if (auto* row = qobject_cast<FileListWidget*>(m_list->itemWidget(selected.first())))
                m_heading->setText(row->getFileName());
        }
        return;
    }
    m_heading->setText(TextMgr::get(TextId::DlgFileMemoryList));
    // After a job started from this dialog, thumbnail fetching resumes over the current list;
    // otherwise the list is fetched again.
    if (m_printStarted) {
        m_printStarted = false;
        updateFileIcon();
    } else {
        onRefreshFileList();
    }
}

void MachineDetailDlg::onLightOn() {
    const bool wasOn = m_lightOn;
    m_lightOn = !wasOn;
    m_lightPending = true;
    setLightLook(m_lightOn);
    // Black when the light was on and white when it was off; the look changes at once and is
    // confirmed by a later status.
    auto* cmd = new ComSetLedColor;
    cmd->color = wasOn ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // A refused send puts back the earlier state and look.
    if (!PrinterCmd::send(this, m_id, cmd)) {
        m_lightOn = wasOn;
        m_lightPending = false;
        setLightLook(m_lightOn);
    }
}

void MachineDetailDlg::onVideoOn() {
    // Turning the camera off stops the reader and leaves the photo button idle and disabled.
    m_cameraOn = !m_cameraOn;
    if (!m_cameraOn) {
        m_video->disconnectVideoServer();
        m_view->setText(TextMgr::get(TextId::DlgCameraOff));
        setStyleSheetForBtn(m_cameraBtn, kCameraOff.normal, kCameraOff.hover, kCameraOff.pressed,
                            kCameraOff.disabled);
        setPhotoLook(false, false);
        return;
    }
    setStyleSheetForBtn(m_cameraBtn, kCameraOn.normal, kCameraOn.hover, kCameraOn.pressed,
                        kCameraOn.disabled);
    ComConnectionInfo info;
    // The camera address is the printer's IP from its connection info, with kCameraPort.
    MultiComMgr::instance()->getConnectionInfo(m_id, info);
    // The reader belongs to this dialog and is stopped when the camera is
    // turned off: an answer that comes is for the camera as it is now.
    m_video->connectVideoServer(info.ip, QString::fromLatin1(kCameraPort),
                                [this](bool connected) { onVideoAnswer(connected); });
}

void MachineDetailDlg::onVideoAnswer(bool connected) {
    // Called back by the video reader: success enables snapshots, and failure shows the error text
    // with the photo button disabled.
    if (connected) {
        // Frames follow; a first one may already be showing.
        if (m_view->pixmap(Qt::ReturnByValue).isNull())
            m_view->setText(QString());
        setPhotoLook(true, true);
    } else {
        m_view->setText(TextMgr::get(TextId::DlgCameraAbnormal));
        setPhotoLook(false, false);
        setStyleSheetForBtn(m_photoBtn, kPhotoOff.normal, kPhotoOff.hover, kPhotoOff.pressed,
                            kPhotoOff.disabled);
    }
}

void MachineDetailDlg::onCameraOn() {
    // With the camera on this takes a snapshot; otherwise it puts the view and photo button back
    // to their off state.
    if (m_cameraOn) {
        m_video->snapVideo();
        return;
    }
    m_view->setText(TextMgr::get(TextId::DlgCameraOff));
    setPhotoLook(false, false);
}

void MachineDetailDlg::onConnectionEnded(int id) {
    // Another printer's disconnection is ignored. For this printer, the video stops and any
    // pending thumbnail request is dropped before a visible dialog is rejected.
    if (id != m_id)
        return;
    m_video->disconnectVideoServer();
    m_pendingRequest = 0;
    if (isVisible())
        reject();
}
