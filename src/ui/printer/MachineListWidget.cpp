/*
 * Builds one scan-list row from a MachineInfo: a picture label, the name, the address and a
 * connect button, laid out left to right with the free space between the name and the address.
 * Clicking the button emits showDetail with the row number given at construction, which the owner
 * uses to find the printer again.
 */
#include "src/ui/printer/MachineListWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

MachineListWidget::MachineListWidget(const MachineInfo& info, int row, QWidget* parent)
    : QWidget(parent), m_info(info), m_row(row), m_name(new QLabel), m_button(new QPushButton) {
    setFixedHeight(kHeight);

    auto* icon = new QLabel;
    // The label takes the pixel size of the picture at info.icon, and border-image then stretches
    // the picture over exactly that area.
    icon->setFixedSize(QPixmap(info.icon).size());
    icon->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1);}").arg(info.icon));

    m_name->setStyleSheet(QStringLiteral("QLabel{color:#333333; border-left:16px;}"));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name->setTextFormat(Qt::PlainText);
    // The width test uses the row widget's font; a name wider than kNameWidth (130 px) is cut with
    // a trailing ellipsis to that width.
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(info.name) > kNameWidth) {
        m_name->setText(metrics.elidedText(info.name, Qt::ElideRight, kNameWidth));
        // The tooltip is read as rich text, so the name is HTML-escaped, and white-space:pre keeps
        // its spaces and stops the tooltip from wrapping it.
        m_name->setToolTip(QStringLiteral("<p style='white-space:pre;'>") +
                           info.name.toHtmlEscaped());
    } else {
        m_name->setText(info.name);
    }

    auto* address = new QLabel(info.address);
    address->setTextFormat(Qt::PlainText);
    address->setStyleSheet(
        QStringLiteral("QLabel{color:#333333; border-left:40px; border-right:40px;}"));

    // Only the base picture path is passed in; the hover, pressed and disabled pictures are found
    // by appending Hover, Press and Disable to it, so for a path P the resources PHover, PPress
    // and PDisable must exist too.
    m_button->setFixedSize(QPixmap(info.button).size());
    m_button->setStyleSheet(QStringLiteral("QPushButton{background-color: transparent; "
                                           "border-image: url(%1); border-radius: 14px;}"
                                           "QPushButton:hover{border-image: url(%1Hover);}"
                                           "QPushButton:pressed{border-image: url(%1Press);}"
                                           "QPushButton:disabled{border-image: url(%1Disable);}")
                                .arg(info.button));
    connect(m_button, &QPushButton::clicked, this, [this] { emit showDetail(m_row); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(m_name);
    layout->addStretch();
    layout->addWidget(address);
    layout->addWidget(m_button);
}
