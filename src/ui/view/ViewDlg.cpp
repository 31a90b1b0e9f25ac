/*
 * Builds the view panel from the kViews table: six image buttons with captions in a three-column
 * grid, each button wired straight to the GraphMgr setter of its view. Captions follow the
 * language through changeEvent and the UI font size through UiStateMgr's signal. The constructor
 * applies the current font size once, so the widths are set before any change is signalled.
 */
#include "src/ui/view/ViewDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One view: its button's image resource, its caption's text and the GraphMgr setter its button
// calls.
struct ViewRow {
    const char* image; // normal; hover and pressed add "Hover" and "Press"
    TextId caption;
    void (GraphMgr::*apply)();
};

// Top, bottom, left, right, front, back.
const ViewRow kViews[ViewDlg::kViewCount] = {
    {":/view-top", TextId::MenuTopView, &GraphMgr::setTopView},
    {":/view-bottom", TextId::MenuBottomView, &GraphMgr::setBottomView},
    {":/view-left", TextId::MenuLeftView, &GraphMgr::setLeftView},
    {":/view-right", TextId::MenuRightView, &GraphMgr::setRightView},
    {":/view-front", TextId::MenuFrontView, &GraphMgr::setFrontView},
    {":/view-back", TextId::MenuBackView, &GraphMgr::setBackView},
};

} // namespace

ViewDlg::ViewDlg(QWidget* parent) : SideMenuDlg(parent, false) {
    for (int i = 0; i < kViewCount; ++i) {
        m_buttons[i] = new QPushButton;
        m_captions[i] = new QLabel;
    }
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void ViewDlg::initialize() {
    for (int i = 0; i < kViewCount; ++i) {
        const QString image = kViews[i].image;
        m_buttons[i]->setStyleSheet(
            StyleSheetMgr::buttonImg(image, image + "Hover", image + "Press"));
        // 72 wide, the same as a caption's width at the small font sizes in onFontSizeChanged.
        m_buttons[i]->setFixedSize(72, 48);
        m_captions[i]->setWordWrap(true);
        m_captions[i]->setAlignment(Qt::AlignCenter);
    }
}

void ViewDlg::translate() {
    setTitle(TextMgr::get(TextId::TitleSetView));
    for (int i = 0; i < kViewCount; ++i) {
        m_captions[i]->setText(TextMgr::get(kViews[i].caption));
    }
}

void ViewDlg::setupLayout() {
    auto* grid = new QGridLayout(concentWidget());
    grid->setAlignment(Qt::AlignHCenter);
    grid->setContentsMargins(20, 8, 20, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(0);
    grid->setRowMinimumHeight(2, 16);
    for (int i = 0; i < kViewCount; ++i) {
        const int column = i / 2;
        // Even entries go on the upper row and odd ones on the lower, two per column: top/bottom
        // in column 0, left/right in 1, front/back in 2. Buttons sit on rows 0 and 3 and captions
        // on rows 1 and 4. The empty row 2 is the 16-pixel gap between them, since vertical
        // spacing is 0.
        const int row = (i % 2) * 3;
        grid->addWidget(m_buttons[i], row, column, Qt::AlignCenter);
        grid->addWidget(m_captions[i], row + 1, column);
    }
}

void ViewDlg::connectEvent() {
    GraphMgr* graph = GraphMgr::instance();
    for (int i = 0; i < kViewCount; ++i) {
        // The setter takes no arguments, so the clicked flag is dropped.
        connect(m_buttons[i], &QPushButton::clicked, graph, kViews[i].apply);
    }
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void ViewDlg::onFontSizeChanged(int size) {
    for (QLabel* caption : m_captions) {
        caption->setFixedWidth(size < 2 ? 72 : 112);
    }
}

void ViewDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
