/*
 * Lays a 16×16 swatch label beside a text label in a margin-free row. The swatch's colour comes
 * from a style sheet, and the row's height follows the user's font size.
 */
#include "src/ui/view/GColorItem.h"

#include "src/back/UiStateMgr.h"

#include <QHBoxLayout>
#include <QLabel>

GColorItem::GColorItem(QWidget* parent)
    : QWidget(parent), m_colorLbl(new QLabel), m_textLbl(new QLabel) {
    m_colorLbl->setFixedSize(16, 16);
    m_colorLbl->setObjectName("swatch");
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    box->addWidget(m_colorLbl);
    box->addWidget(m_textLbl);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void GColorItem::setColor(const QString& color) {
    // The string is pasted into the sheet unchanged, so it must be a colour the style sheet syntax
    // accepts, such as "#ff0000".
    m_colorLbl->setStyleSheet("QLabel{background-color: " + color + ";}");
}

void GColorItem::setText(const QString& text) {
    m_textLbl->setText(text);
}

QString GColorItem::text() const {
    return m_textLbl->text();
}

void GColorItem::onFontSizeChanged(int size) {
    // Font size 0 gives 16px, 1 gives 20px, and any other value 24px.
    setFixedHeight(size == 0 ? 16 : size == 1 ? 20 : 24);
}
