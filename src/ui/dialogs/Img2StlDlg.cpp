/*
 * Builds and drives the picture-to-relief dialog: each row pairs a label with a control in a
 * two-column grid, the chosen shape shows only its own rows, and the number fields take their
 * ranges and defaults from the Img2StlRules functions, fed with the picture's pixel size and the
 * usable plate. onImageSelected loads the picture, applies the stored choices, then the size
 * defaults, then runs the dialog modally. OK writes the choices back to the configuration and
 * hands a copy of the picture, with the values, to the single relief task. The value couplings
 * (base and maximum thickness, width and depth, height and diameters) run through spin box
 * signals, so three flags and setQuietly keep one update from setting off another.
 */
#include "src/ui/dialogs/Img2StlDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadAnaglyph.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/Img2StlRules.h"
#include "src/ui/dialogs/LoadDlgRules.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Img2StlRules;

namespace {

// The content frame's minimum width for each font size.
constexpr int kMinWidth[] = {360, 400, 480};

// A number field's row index into m_controls, with its starting range and arrow step;
// setSizeRanges and setPlaneRanges later replace most of these ranges.
struct NumberRow {
    int row;
    double min;
    double max;
    double step;
};
// The number rows' ranges. The plane's width and depth and the round shapes'
// diameters end where the plate does (setPlaneRanges, setSizeRanges); so
// does a cylinder's height, which sets its diameters; the heights and the
// sphere's diameter end where the machine's height does too.
const NumberRow kNumberRows[] = {
    {RowEquatorialDiameter, 10, 300, 10},
    {RowBaseThickness, 0.01, 10, 0.5},
    {RowMaxThickness, 1, 20, 1},
    {RowPatternThickness, 0.5, 10, 0.5},
    {RowTopSolidThickness, 0.5, 10, 0.5},
    {RowBottomSolidThickness, 0.5, 10, 0.5},
    {RowWidth, 10, 300, 10},
    {RowDepth, 10, 300, 10},
    {RowHeight, 10, 300, 10},
    {RowTopDiameter, 1, 300, 10},
    {RowBottomDiameter, 1, 300, 10},
};

// Label text per row, indexed by the Row value; translate gives the label at row r the text
// kRowText[r], so the order must follow Row.
const TextId kRowText[RowCount] = {
    TextId::DlgShape,
    TextId::DlgMode,
    TextId::DlgEquatorialDiameter,
    TextId::DlgBaseThickness,
    TextId::DlgMaximumThickness,
    TextId::DlgPatternThickness,
    TextId::DlgTopSolidThickness,
    TextId::DlgBottomSolidThickness,
    TextId::DlgWidthX,
    TextId::DlgDepthY,
    TextId::DlgHeightZ,
    TextId::DlgTopDiameter,
    TextId::DlgBottomDiameter,
    TextId::DlgEnableEllipsoid,
};

// Shape names in shape-value order; initialize gives combo item s the data s, so translate can set
// each name by item index.
const TextId kShapeText[ShapeCount] = {TextId::DlgPlane,    TextId::DlgSphere, TextId::DlgTube,
                                       TextId::DlgCanister, TextId::DlgLamp,   TextId::DlgSeal};

// Sets a value without the control's signal, so no coupling runs.
void setQuietly(QDoubleSpinBox* box, double value) {
    // blockSignals returns the earlier state, and restoring that state rather than forcing false
    // leaves any block a caller set in place.
    const bool blocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(blocked);
}

// Narrowing a QDoubleSpinBox's range clamps its value into the range and emits valueChanged, so
// coupled slots can run from here unless a flag stops them.
void setRange(QDoubleSpinBox* box, Range range) {
    box->setRange(range.min, range.max);
}

// findData gives -1 for a stored value that matches no item; the current selection then stays as
// it is.
void selectData(ComboBox* box, const QVariant& value) {
    const int index = box->findData(value);
    if (index >= 0) {
        box->setCurrentIndex(index);
    }
}

// The room a relief has, as the plate counts a model on it or beyond it:
// the machine's build size, in duplicate and mirror printing the share of
// the width each copy has, less the strip at the side its one extruder
// cannot reach.
BuildSize buildSize() {
    // getUsablePlate fills all three sizes through its reference arguments, for the extruder a new
    // model would use.
    BuildSize build;
    GraphMgr::instance()->getUsablePlate(LoadDlgRules::newModelExtruder(), build.x, build.y,
                                         build.z);
    return build;
}

} // namespace

// The controls must exist before translate names them and before setupLayout places them. With
// m_applyingConfig set, onShapeChanged only shows the first shape's rows; no sizes are proposed
// before a picture arrives.
Img2StlDlg::Img2StlDlg(QWidget* parent) : ConfigDlg(parent) {
    initialize();
    translate();
    setupLayout();
    connectEvents();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    m_applyingConfig = true;
    onShapeChanged();
    m_applyingConfig = false;
}

TaskLoadAnaglyph& Img2StlDlg::loadAnaglyphTask() {
    // Built on the first call and never deleted, so the task outlives the dialog and whatever it
    // is still running.
    static TaskLoadAnaglyph* task = new TaskLoadAnaglyph;
    return *task;
}

// Null for a row outside 0..RowCount-1.
QWidget* Img2StlDlg::control(int row) const {
    return row >= 0 && row < RowCount ? m_controls[row] : nullptr;
}

QLabel* Img2StlDlg::label(int row) const {
    return row >= 0 && row < RowCount ? m_labels[row] : nullptr;
}

void Img2StlDlg::initialize() {
    // The save button inherited from ConfigDlg is hidden, so OK and cancel are the only ways out.
    m_saveBtn->hide();
    for (int row = 0; row < RowCount; ++row) {
        m_labels[row] = new QLabel;
    }
    m_shapeCbx = new ComboBox;
    m_modeCbx = new ComboBox;
    m_ellipsoidCbx = new ComboBox;
    for (int s = 0; s < ShapeCount; ++s) {
        m_shapeCbx->addItem(QString(), s);
    }
    // Item 0 (true) is labelled darker-is-thicker by translate and item 1 (false)
    // lighter-is-thicker; selectData matches cfg.darkBulge against this data.
    m_modeCbx->addItem(QString(), true);
    m_modeCbx->addItem(QString(), false);
    m_ellipsoidCbx->addItem(QString(), true);
    m_ellipsoidCbx->addItem(QString(), false);
    m_controls[RowShape] = m_shapeCbx;
    m_controls[RowMode] = m_modeCbx;
    m_controls[RowEnableEllipsoid] = m_ellipsoidCbx;
    // The three combo rows and the eleven number rows together fill all fourteen control slots, so
    // no row is left null.
    for (const NumberRow& n : kNumberRows) {
        auto* box = new DblNumberBox;
        box->setDecimals(2);
        box->setRange(n.min, n.max);
        box->setSingleStep(n.step);
        box->setSuffix(QStringLiteral(" mm"));
        m_controls[n.row] = box;
    }
    // The cast relies on these rows holding the number boxes made just above.
    auto number = [this](int row) { return static_cast<QDoubleSpinBox*>(m_controls[row]); };
    m_diameterSpx = number(RowEquatorialDiameter);
    m_baseSpx = number(RowBaseThickness);
    m_maxSpx = number(RowMaxThickness);
    m_patternSpx = number(RowPatternThickness);
    m_topSolidSpx = number(RowTopSolidThickness);
    m_bottomSolidSpx = number(RowBottomSolidThickness);
    m_widthSpx = number(RowWidth);
    m_depthSpx = number(RowDepth);
    m_heightSpx = number(RowHeight);
    m_topDiameterSpx = number(RowTopDiameter);
    m_bottomDiameterSpx = number(RowBottomDiameter);
}

void Img2StlDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleConvertImageToStl));
    for (int row = 0; row < RowCount; ++row) {
        m_labels[row]->setText(TextMgr::get(kRowText[row]) + QLatin1Char(':'));
    }
    for (int s = 0; s < ShapeCount; ++s) {
        m_shapeCbx->setItemText(s, TextMgr::get(kShapeText[s]));
    }
    m_modeCbx->setItemText(0, TextMgr::get(TextId::DlgDarkerIsThicker));
    m_modeCbx->setItemText(1, TextMgr::get(TextId::DlgLighterIsThicker));
    m_ellipsoidCbx->setItemText(0, TextMgr::get(TextId::DlgYes));
    m_ellipsoidCbx->setItemText(1, TextMgr::get(TextId::DlgNo));
}

void Img2StlDlg::setupLayout() {
    // The label goes in column 0 and the control in column 1; stretch 1:3 gives the controls three
    // quarters of any extra width.
    m_grid = new QGridLayout(m_contentFrame);
    for (int row = 0; row < RowCount; ++row) {
        m_grid->addWidget(m_labels[row], row, 0);
        m_grid->addWidget(m_controls[row], row, 1);
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 3);
}

void Img2StlDlg::connectEvents() {
    connect(m_okBtn, &QPushButton::clicked, this, &Img2StlDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &Img2StlDlg::onCancel);
    connect(m_shapeCbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Img2StlDlg::onShapeChanged);
    // QOverload picks the double signal of valueChanged, which Qt also offers in a string
    // overload.
    auto changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(m_baseSpx, changed, this, &Img2StlDlg::onBaseThicknessChanged);
    connect(m_maxSpx, changed, this, &Img2StlDlg::onMaxThicknessChanged);
    // The pattern thickness sets the seal's height range, and the ellipsoid choice sets the
    // sphere's diameter range.
    connect(m_patternSpx, changed, this, &Img2StlDlg::setSizeRanges);
    connect(m_ellipsoidCbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Img2StlDlg::setSizeRanges);
    connect(m_widthSpx, changed, this, &Img2StlDlg::onWidthChanged);
    connect(m_depthSpx, changed, this, &Img2StlDlg::onDepthChanged);
    connect(m_heightSpx, changed, this, &Img2StlDlg::onConeSizeChanged);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    connect(UiStateMgr::instance(), &UiStateMgr::machineIdChanged, this,
            &Img2StlDlg::onPlateChanged);
    connect(GraphMgr::instance(), &GraphMgr::frameModeChanged, this, &Img2StlDlg::onPlateChanged);
    // The relief is made on the task thread: OK waits, greyed, while another
    // task runs there (a load the picture came with), and the dialog keeps
    // its picture and values meanwhile.
    TaskMgr* tasks = TaskMgr::instance();
    // Run once at the end as well, so OK starts in step with a task already running when the
    // dialog is built.
    auto followTasks = [this, tasks] { m_okBtn->setEnabled(!tasks->isBusy()); };
    connect(tasks, &TaskMgr::taskStarted, this, followTasks);
    connect(tasks, &TaskMgr::taskStoped, this, followTasks);
    followTasks();
}

int Img2StlDlg::shape() const {
    return m_shapeCbx->currentData().toInt();
}

void Img2StlDlg::onImageSelected(const QString& fileName) {
    QImage image;
    // A file that fails to load, or loads with no pixels, leaves m_image and the dialog untouched
    // and only reports the error.
    if (!image.load(fileName) || image.width() <= 0 || image.height() <= 0) {
        MsgBox::critical(
            parentWidget(), TextMgr::get(TextId::TitleError),
            QStringLiteral("%1 %2").arg(TextMgr::get(TextId::MsgOpenImageFailed), fileName));
        return;
    }
    // The picture is stored first because setSizeRanges and the default setters use its size and
    // do nothing without it.
    m_image = image;
    m_fileName = fileName;
    applyConfig();
    applySizeDefaults();
    exec();
}

void Img2StlDlg::applyConfig() {
    const CfgImg2Stl& cfg = ConfigMgr::instance()->img2stlCfg;
    // The flag makes the shape change only show rows; onImageSelected proposes sizes afterwards,
    // once the thicknesses are in place.
    m_applyingConfig = true;
    selectData(m_shapeCbx, cfg.shape);
    m_applyingConfig = false;
    selectData(m_modeCbx, cfg.darkBulge);
    // The stored pair already obeys the coupling; set both unchanged.
    setQuietly(m_baseSpx, cfg.baseThickness);
    setQuietly(m_maxSpx, cfg.maxThickness);
    // These go through the signals: the pattern thickness, and the ellipsoid choice when it
    // changes, recompute the size ranges.
    m_patternSpx->setValue(cfg.patternThickness);
    m_bottomSolidSpx->setValue(cfg.bottomThickness);
    m_topSolidSpx->setValue(cfg.topThickness);
    selectData(m_ellipsoidCbx, cfg.enableEllipsoid);
}

void Img2StlDlg::applySizeDefaults() {
    // Without a picture no size can be proposed.
    if (m_image.isNull()) {
        return;
    }
    setSizeRanges();
    // Plane and Seal share the plane defaults; Tube, Canister and Lamp fall to the cylinder
    // defaults.
    switch (shape()) {
    case Plane:
    case Seal:
        setPlaneDef();
        break;
    case Sphere:
        setSphereDef();
        break;
    default:
        setConeDef();
        break;
    }
}

void Img2StlDlg::setPlaneDef() {
    const Picture picture{m_image.width(), m_image.height()};
    const PlaneSize size = planeDefaults(picture, buildSize());
    // Ranges are set before values so that old, narrower ranges do not clamp the defaults, and the
    // flag stops each field rescaling the other.
    m_settingPlane = true;
    setPlaneRanges();
    m_widthSpx->setValue(size.width);
    m_depthSpx->setValue(size.depth);
    m_heightSpx->setValue(size.height);
    m_settingPlane = false;
}

void Img2StlDlg::setPlaneRanges() {
    const Picture picture{m_image.width(), m_image.height()};
    const BuildSize build = buildSize();
    setRange(m_widthSpx, widthRange(picture, build));
    setRange(m_depthSpx, depthRange(picture, build));
}

void Img2StlDlg::setSizeRanges() {
    if (m_image.isNull()) {
        return;
    }
    const Picture picture{m_image.width(), m_image.height()};
    const BuildSize build = buildSize();
    const double maximum = m_maxSpx->value();
    // The relief is the height the picture adds above the base: for example a maximum of 3 mm over
    // a base of 1 mm gives 2 mm.
    const double relief = maximum - m_baseSpx->value();
    const bool ellipsoid = m_ellipsoidCbx->currentData().toBool();
    setRange(m_diameterSpx, sphereDiameterRange(picture, build, maximum, ellipsoid));
    // The diameters first: a height held back sets them anew.
    const Range diameter = cylinderDiameterRange(build, relief);
    setRange(m_topDiameterSpx, diameter);
    setRange(m_bottomDiameterSpx, diameter);
    const int s = shape();
    // Shapes without a top diameter row take the height range built from the pattern thickness.
    if (rowShown(RowTopDiameter, s)) {
        setRange(m_heightSpx, cylinderHeightRange(picture, build, relief, s == Lamp));
    } else {
        // A seal's height sets no width; its pattern stands on it.
        setRange(m_heightSpx, sealHeightRange(build, m_patternSpx->value()));
    }
}

void Img2StlDlg::onPlateChanged() {
    if (m_image.isNull()) {
        return;
    }
    // A round shape chosen shrinks with the plate too: a cylinder's height
    // held back takes its diameters with it.
    setSizeRanges();
    // A plane already chosen shrinks with a smaller plate, keeping the
    // picture's shape: each field clamps on its own, the side clamped more
    // decides.
    m_settingPlane = true;
    setPlaneRanges();
    m_settingPlane = false;
    const Picture picture{m_image.width(), m_image.height()};
    // Example: a 400 by 200 picture at 300 by 150 mm, with the width clamped to 200 mm, gives
    // scale = min(200/400, 150/200) = 0.5 and so 200 by 100 mm.
    const double scale =
        std::min(m_widthSpx->value() / picture.width, m_depthSpx->value() / picture.height);
    // Set quietly, since the width-depth coupling would rescale one side from the other.
    setQuietly(m_widthSpx, picture.width * scale);
    setQuietly(m_depthSpx, picture.height * scale);
}

void Img2StlDlg::setSphereDef() {
    const Picture picture{m_image.width(), m_image.height()};
    // The default diameter depends on the maximum thickness, so applyConfig must have set it
    // already.
    m_diameterSpx->setValue(sphereDiameter(picture, buildSize(), m_maxSpx->value()));
}

void Img2StlDlg::setConeDef() {
    const Picture picture{m_image.width(), m_image.height()};
    const double relief = m_maxSpx->value() - m_baseSpx->value();
    const CylinderSize size = cylinderDefaults(picture, buildSize(), relief, shape() == Lamp);
    // The flag stops the height's signal from recomputing the diameters over the defaults set
    // next.
    m_settingCone = true;
    m_heightSpx->setValue(size.height);
    m_topDiameterSpx->setValue(size.topDiameter);
    m_bottomDiameterSpx->setValue(size.bottomDiameter);
    m_settingCone = false;
}

void Img2StlDlg::onShapeChanged() {
    // While the stored shape is applied, applySizeDefaults runs later from onImageSelected.
    if (!m_applyingConfig) {
        applySizeDefaults();
    }
    showShapeRows();
}

void Img2StlDlg::showShapeRows() {
    const int s = shape();
    for (int row = 0; row < RowCount; ++row) {
        const bool shown = rowShown(row, s);
        m_labels[row]->setVisible(shown);
        m_controls[row]->setVisible(shown);
    }
    // adjustSize shrinks or grows the dialog to the rows now shown.
    adjustSize();
}

// The relief widens a round shape: its diameters' ends follow.
void Img2StlDlg::onBaseThicknessChanged() {
    // The rules adjust the maximum to the new base; setting it quietly keeps onMaxThicknessChanged
    // from adjusting the base in turn, and the new relief then moves the size ranges.
    setQuietly(m_maxSpx, maximumForBase(m_baseSpx->value(), m_maxSpx->value()));
    setSizeRanges();
}

void Img2StlDlg::onMaxThicknessChanged() {
    setQuietly(m_baseSpx, baseForMaximum(m_baseSpx->value(), m_maxSpx->value()));
    setSizeRanges();
}

void Img2StlDlg::onWidthChanged() {
    if (m_settingPlane || m_image.isNull()) {
        return;
    }
    const Picture picture{m_image.width(), m_image.height()};
    // The depth follows the width by the picture's aspect; quietly, so onDepthChanged does not
    // answer back.
    setQuietly(m_depthSpx, depthForWidth(picture, m_widthSpx->value()));
}

void Img2StlDlg::onDepthChanged() {
    if (m_settingPlane || m_image.isNull()) {
        return;
    }
    const Picture picture{m_image.width(), m_image.height()};
    setQuietly(m_widthSpx, widthForDepth(picture, m_depthSpx->value()));
}

void Img2StlDlg::onConeSizeChanged() {
    if (m_settingCone || m_image.isNull()) {
        return;
    }
    const Picture picture{m_image.width(), m_image.height()};
    // The cylinder's diameters follow its height and the picture; for a lamp the rules are asked
    // with the lamp flag set.
    const CylinderSize size = cylinderForHeight(picture, m_heightSpx->value(), shape() == Lamp);
    m_topDiameterSpx->setValue(size.topDiameter);
    m_bottomDiameterSpx->setValue(size.bottomDiameter);
}

void Img2StlDlg::onOk() {
    // Closing now would drop the picture without a model or a word: the
    // user may wait and press OK again.
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks->isBusy()) {
        MsgBox::tellBusy(this);
        return;
    }
    ConfigMgr* config = ConfigMgr::instance();
    CfgImg2Stl& cfg = config->img2stlCfg;
    const int s = shape();
    cfg.shape = s;
    cfg.baseThickness = m_baseSpx->value();
    cfg.maxThickness = m_maxSpx->value();
    cfg.patternThickness = m_patternSpx->value();
    cfg.darkBulge = m_modeCbx->currentData().toBool();
    cfg.enableEllipsoid = m_ellipsoidCbx->currentData().toBool();
    // Only the solid thickness whose row the shape shows is stored, so a hidden field's value
    // never overwrites the stored one.
    if (rowShown(RowTopSolidThickness, s)) {
        cfg.topThickness = m_topSolidSpx->value();
    } else if (rowShown(RowBottomSolidThickness, s)) {
        cfg.bottomThickness = m_bottomSolidSpx->value();
    }
    ConfigMgr::syncImg2Stl();

    // The task's values take every field, shown or hidden; anaglyphParam turns them into the
    // task's parameters.
    Values v;
    v.shape = s;
    v.darkerIsThicker = cfg.darkBulge;
    v.equatorialDiameter = m_diameterSpx->value();
    v.baseThickness = m_baseSpx->value();
    v.maxThickness = m_maxSpx->value();
    v.patternThickness = m_patternSpx->value();
    v.topSolidThickness = m_topSolidSpx->value();
    v.bottomSolidThickness = m_bottomSolidSpx->value();
    v.width = m_widthSpx->value();
    v.depth = m_depthSpx->value();
    v.height = m_heightSpx->value();
    v.topDiameter = m_topDiameterSpx->value();
    v.bottomDiameter = m_bottomDiameterSpx->value();
    v.enableEllipsoid = cfg.enableEllipsoid;

    const graph::ExtruderType extruder = LoadDlgRules::newModelExtruder();

    // The task takes its own reference, so a refusal still leaves the
    // dialog its picture.
    QImage picture = m_image;
    TaskLoadAnaglyph& task = loadAnaglyphTask();
    task.setArgs(picture, m_fileName, anaglyphParam(v), extruder);
    // A refusal leaves the dialog open with its picture, so the user can press OK again.
    if (!tasks->doTask(&task)) {
        MsgBox::tellBusy(this);
        return;
    }
    // Dropping the picture makes holdsImage false and makes later plate signals skip their work.
    m_image = QImage();
    accept();
}

void Img2StlDlg::onCancel() {
    m_image = QImage();
    reject();
}

void Img2StlDlg::onFontSizeChanged(int size) {
    // The size is clamped into 0..2 to index kMinWidth: for example 5 gives 2 and -1 gives 0.
    const int index = size < 0 ? 0 : size > 2 ? 2 : size;
    m_contentFrame->setMinimumWidth(kMinWidth[index]);
    adjustSize();
}

void Img2StlDlg::changeEvent(QEvent* e) {
    // The base class handles the event first; a language change then renames every label and item
    // and refits the dialog to the new text.
    ConfigDlg::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        translate();
        adjustSize();
    }
}
