#include "PlannerControls.h"

#include <QFrame>
#include <QGroupBox>
#include <QWidget>

namespace qor {

namespace {

QList<QWidget*> ChildControls(QWidget* control)
{
    return control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// A panel of the form: its children are controls too. Other controls (a calendar, a list) keep
// their inner parts, such as a calendar's month menu and year editor, as they manage them.
bool IsPanel(const QWidget* widget)
{
    const QMetaObject* kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(widget);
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
        HideControlsByTag(child, tag);
        if (child->property("Tag") == tag)
            child->hide();
    }
}

void ShowAllControls(QWidget* control)
{
    for (QWidget* child : ChildControls(control)) {
        if (child->isWindow())
            continue;
        if (IsPanel(child))
            ShowAllControls(child);
        child->show();
    }
}

} // namespace qor
