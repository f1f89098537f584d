/*
 * Shows two labels as links and turns a left click on one into a call of OnManageTemplate.
 * SetTemplate decides whether the update link can be used, and the event filter checks this again
 * through the label's enabled state.
 */
#include "FrameManageTemplate.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qor {

namespace {

QLabel* MakeLink(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Link);
    return label;
}

} // namespace

TZVFrameManageTemplate::TZVFrameManageTemplate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZVFrameManageTemplate"));
    resize(369, 48);
    auto* box = new QGroupBox(this);
    lblAddDrugTemplate = MakeLink(QStringLiteral("lblAddDrugTemplate"), tr("Add as new drug template..."), box);
    lblUpdateDrugTemplate = MakeLink(QStringLiteral("lblUpdateDrugTemplate"), tr("Update drug template..."), box);
    lblUpdateDrugTemplate->setEnabled(false);
    // A plain QLabel has no clicked signal, so the frame watches the mouse events of both labels.
    lblAddDrugTemplate->installEventFilter(this);
    lblUpdateDrugTemplate->installEventFilter(this);
    auto* links = new QHBoxLayout(box);
    links->addWidget(lblAddDrugTemplate);
    links->addWidget(lblUpdateDrugTemplate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
}

// Reads AdminLevel only at this moment, so set the level first. A common template with ItemID 12
// leaves the link disabled at level 0 and enables it at level 1 or 2; a private one needs no
// level.
void TZVFrameManageTemplate::SetTemplate(IZVPrescTemplate prescTemplate)
{
    m_template = std::move(prescTemplate);
    if (m_template && m_template->ItemID > 0 && (!m_template->Common || AdminLevel == 1 || AdminLevel == 2))
        lblUpdateDrugTemplate->setEnabled(true);
}

bool TZVFrameManageTemplate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* link = qobject_cast<QLabel*>(watched);
        // Calling an empty std::function would throw, so a frame without a handler ignores the
        // click.
        if (link && link->isEnabled() && OnManageTemplate) {
            if (link == lblAddDrugTemplate)
                OnManageTemplate(-1);
            else if (link == lblUpdateDrugTemplate && m_template)
                OnManageTemplate(m_template->ItemID);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
