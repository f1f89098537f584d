/*
 * Recursive helpers that enable, show or hide a whole tree of child widgets, taking one level of
 * direct children at a time.
 */
#include "PlannerControls.h"

#include <QWidget>

namespace qor {

namespace {

QList<QWidget*> ChildControls(QWidget* control)
{
    return control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

} // namespace

void SetControlsEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    for (QWidget* child : ChildControls(control))
        SetControlsEnabled(child, enabled);
}

void HideControlsByTag(QWidget* control, const QVariant& tag)
{
    for (QWidget* child : ChildControls(control)) {
        // Descends before testing the child, so tagged grandchildren get hidden themselves and
        // stay hidden if only their parent is shown again.
        HideControlsByTag(child, tag);
        if (child->property("Tag") == tag)
            child->hide();
    }
}

void ShowAllControls(QWidget* control)
{
    for (QWidget* child : ChildControls(control)) {
        ShowAllControls(child);
        child->show();
    }
}

} // namespace qor
