/*
 * Opens a pop-up form from a line edit by its arrow button or a key and leaves the form's content
 * to the handler of OnDropDown. DropDown sends that signal and then shows the pop-up; its hiding
 * is passed on as OnCloseUp.
 */
#include "ZVEditDropDown.h"

#include "ZVfrmPopUp.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

namespace qor {

TZVEditDropDown::TZVEditDropDown(QWidget* parent) : QLineEdit(parent), m_popUp(new TZVfrmPopUp(this, 1))
{
    QAction* dropDown = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(dropDown, &QAction::triggered, this, &TZVEditDropDown::DropDown);
    connect(m_popUp, &TZVfrmPopUp::OnPopHide, this, &TZVEditDropDown::OnCloseUp);
}

void TZVEditDropDown::SetOptions(int options)
{
    m_options = options;
    m_popUp->SetAutoSize(options & kEditDropDownAutoSize);
}

bool TZVEditDropDown::IsDroppedDown() const
{
    return m_popUp->isVisible();
}

void TZVEditDropDown::DropDown()
{
    if (IsDroppedDown())
        return;
    // The handler must have filled the form before ShowAt, which measures the content when
    // auto-size is on.
    emit OnDropDown();
    m_popUp->ShowAt(QPoint(0, 0), height());
}

void TZVEditDropDown::CloseUp()
{
    m_popUp->HidePopUp();
}

void TZVEditDropDown::keyPressEvent(QKeyEvent* event)
{
    if (OpensOn(*event)) {
        DropDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// With kEditDropDownDownKeyOpens set, a plain Down opens the pop-up, but Shift+Down still goes to
// the line edit.
bool TZVEditDropDown::OpensOn(const QKeyEvent& event) const
{
    if (event.key() != Qt::Key_Down)
        return false;
    if (event.modifiers() == Qt::AltModifier)
        return true;
    return event.modifiers() == Qt::NoModifier && (m_options & kEditDropDownDownKeyOpens);
}

} // namespace qor
