/*
 * Offers a check box and a button whose effects are supplied by the owner through two callbacks,
 * and a free function that locks or frees splitter handles. The group box itself touches no
 * splitter, so the owner has to connect the two.
 */
#include "EcInterfaceOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qor {

TEcInterfaceOptions::TEcInterfaceOptions(QWidget* parent)
    : QGroupBox(tr("Interface option"), parent), m_enablePositionChange(new QCheckBox(tr("Enable position changes"), this)),
      m_defaultLayout(new QPushButton(tr("Restore default sizes"), this))
{
    setObjectName(QStringLiteral("GroupBoxInterfaceOption"));
    m_enablePositionChange->setObjectName(QStringLiteral("CheckBoxEnablePositionChange"));
    m_enablePositionChange->setToolTip(tr("Enables you to change the length of the lists"));
    m_defaultLayout->setObjectName(QStringLiteral("ButtonDefaultLayout"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enablePositionChange);
    layout->addWidget(m_defaultLayout);
    connect(m_enablePositionChange, &QCheckBox::toggled, this, [this](bool enabled) {
        // An unassigned std::function throws when called, so a callback the owner has not set is
        // skipped. The toggled signal also fires when code changes the check state.
        if (OnPositionChange)
            OnPositionChange(enabled);
    });
    connect(m_defaultLayout, &QPushButton::clicked, this, [this] {
        if (OnRestoreDefaultSizes)
            OnRestoreDefaultSizes();
    });
}

bool TEcInterfaceOptions::PositionChangeEnabled() const
{
    return m_enablePositionChange->isChecked();
}

void SetSplittersMovable(const QList<QSplitter*>& splitters, bool movable)
{
    for (QSplitter* splitter : splitters) {
        // A horizontal splitter has its parts side by side, so its handles move left and right.
        const Qt::CursorShape cursor = splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
        // Handle 0 stands before the first part and never shows.
        for (int index = 1; index < splitter->count(); ++index) {
            QSplitterHandle* handle = splitter->handle(index);
            // Only handles that exist now are changed: three parts give handles 1 and 2. A part
            // added later brings a new, enabled handle, so the function must be called again.
            handle->setEnabled(movable);
            handle->setCursor(movable ? cursor : Qt::ArrowCursor);
        }
    }
}

} // namespace qor
