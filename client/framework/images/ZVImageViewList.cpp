/*
 * Shows one button per module id, each running a copy of the module's action. Hiding a button
 * hides only the copy, so the original action stays visible elsewhere. The picture list is held by
 * reference and must outlive the strip.
 */
#include "ZVImageViewList.h"

#include "ActionImage.h"
#include "ImageList.h"
#include "ImageModules.h"

#include <QAction>
#include <QToolButton>

namespace qor {

TZVImageViewList::TZVImageViewList(const ImageList& moduleImages, QWidget* parent)
    : QToolBar(parent), m_moduleImages(moduleImages)
{
    setIconSize(QSize(moduleImages.Size(), moduleImages.Size()));
}

TZVImageViewList::TZVImageViewList(QWidget* parent) : TZVImageViewList(ImageModule2().cxModules_24(), parent) {}

void TZVImageViewList::AddModuleButton(TModuleID moduleId, bool visible, QAction& action)
{
    const int tag = static_cast<int>(moduleId);
    if (m_buttons.contains(tag))
        return;
    auto* copy = new QAction(ButtonIcon(action), action.text(), this);
    copy->setToolTip(action.text());
    copy->setEnabled(action.isEnabled());
    // Triggering goes through the original, so its own handlers run; Qt drops the connection when
    // either action is destroyed.
    connect(copy, &QAction::triggered, &action, &QAction::trigger);
    addAction(copy);
    // The tool bar creates the button in addAction, so it can be looked up only after that.
    if (QWidget* button = widgetForAction(copy)) {
        button->setObjectName(QStringLiteral("btnModule%1").arg(tag));
        button->setProperty("Tag", tag);
    }
    m_buttons.insert(tag, copy);
    SetModuleButtonVisible(moduleId, visible);
}

bool TZVImageViewList::IsModuleButtonVisible(TModuleID moduleId) const
{
    const QAction* button = m_buttons.value(static_cast<int>(moduleId));
    return button && button->isVisible();
}

void TZVImageViewList::SetModuleButtonVisible(TModuleID moduleId, bool visible)
{
    if (QAction* button = m_buttons.value(static_cast<int>(moduleId))) {
        button->setVisible(visible);
        adjustSize();
    }
}

QIcon TZVImageViewList::ButtonIcon(const QAction& action) const
{
    // An action whose index is outside the list gets a null icon here and falls back to its own.
    const QIcon icon = m_moduleImages.GetIcon(ActionImageIndex(action));
    return icon.isNull() ? action.icon() : icon;
}

} // namespace qor
