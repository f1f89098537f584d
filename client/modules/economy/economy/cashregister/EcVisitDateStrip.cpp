/*
 * Lays out a button and a label side by side and writes the visit date into the label. The strip
 * keeps no date of its own: a press of the button goes out through OnChooseDate, and the label
 * changes only when Show is called with the visit date and the current day.
 */
#include "EcVisitDateStrip.h"

#include "DateUtils.h"
#include "EcMarkingColor.h"
#include "ZVFrameData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

namespace qor {

TEcVisitDateStrip::TEcVisitDateStrip(QWidget* parent)
    : QWidget(parent), m_button(new QToolButton(this)), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("PanelVisitDate"));
    m_button->setObjectName(QStringLiteral("BitBtn1"));
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(tr("Visit date"));
    m_label->setObjectName(QStringLiteral("LabelVisitDate"));
    // OnChooseDate is looked up at the moment of the press, so it may be set after construction;
    // while it is empty, a press does nothing.
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (OnChooseDate)
            OnChooseDate();
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    layout->addWidget(m_label);
    layout->addStretch();
}

void TEcVisitDateStrip::Show(const QDate& visitDate, const QDate& today)
{
    const bool isToday = visitDate == today;
    m_label->setText(isToday ? tr("Today") : DateToShortStr(visitDate));
    QPalette colours = m_label->palette();
    // The normal colour comes from the strip's palette, not the label's, because the label's own
    // palette may still hold the marking colour from an earlier call.
    colours.setColor(QPalette::WindowText, isToday ? palette().color(QPalette::WindowText) : MarkingColor());
    m_label->setPalette(colours);
}

} // namespace qor
