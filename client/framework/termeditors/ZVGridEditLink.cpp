/*
 * Connects custom cell editors to an item view. The delegate asks its handler for a cell's link,
 * lets the link create the control, and remembers the pair in m_links; loading, saving, key
 * handling and destruction all look the link up there. The delegate does not own the links, while
 * a link disposes of its own control.
 */
#include "ZVGridEditLink.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace qor {

// --- TZVEditLink ---

TZVEditLink::~TZVEditLink()
{
    DestroyEditor();
}

void TZVEditLink::DestroyEditor()
{
    // Deletion is deferred because the control may still be handling the event that led here.
    if (m_control)
        m_control->deleteLater();
    m_control = nullptr;
}

bool TZVEditLink::EditKeyDown(QKeyEvent&)
{
    return false;
}

void TZVEditLink::EditKeyUp(QKeyEvent&) {}

bool TZVEditLink::GridTakesKey(const QKeyEvent& event) const
{
    // With Alt held the key stays with the control, whereas Ctrl and Shift do not prevent the grid
    // from taking it.
    if (event.modifiers() & Qt::AltModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// --- TZVEditLinkDelegate ---

TZVEditLinkDelegate::TZVEditLinkDelegate(QAbstractItemView* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

TZVEditLink* TZVEditLinkDelegate::LinkOf(const QObject* editor) const
{
    return m_links.value(editor, nullptr);
}

void TZVEditLinkDelegate::CloseOpenEditor()
{
    QWidget* editor = m_openEditor;
    if (!editor)
        return;
    // Commit must come before close, since the value is read from the live control.
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

QWidget* TZVEditLinkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    TZVEditLink* link = m_onGetEditLink ? m_onGetEditLink(index) : nullptr;
    if (!link)
        return nullptr;
    QWidget* editor = link->CreateEditor(parent);
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && m_maxEditLength > 0)
        edit->setMaxLength(m_maxEditLength);
    m_links.insert(editor, link);
    m_openEditor = editor;
    return editor;
}

void TZVEditLinkDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The entry goes first, so late events of the dying editor find no link.
    TZVEditLink* link = m_links.take(editor);
    if (editor == m_openEditor)
        m_openEditor = nullptr;
    // A link may serve several cells and already hold a newer control. Then only the old editor is
    // deleted, by the base class, and the newer one stays.
    if (link && link->GetEditControl() == editor)
        link->DestroyEditor();
    else
        QStyledItemDelegate::destroyEditor(editor, index);
}

void TZVEditLinkDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (TZVEditLink* link = LinkOf(editor))
        link->SetEditorValue(index.data(Qt::EditRole).toString());
}

void TZVEditLinkDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    TZVEditLink* link = LinkOf(editor);
    if (!link)
        return;
    const QString value = link->GetEditorValue();
    // An unchanged text is not written, so merely opening and closing a cell causes no edit in the
    // model.
    if (value != index.data(Qt::EditRole).toString())
        model->setData(index, value, Qt::EditRole);
}

void TZVEditLinkDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool TZVEditLinkDelegate::eventFilter(QObject* watched, QEvent* event)
{
    TZVEditLink* link = LinkOf(watched);
    if (link && event->type() == QEvent::KeyRelease)
        link->EditKeyUp(*static_cast<QKeyEvent*>(event));
    if (link && event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        // The link has the first say, then the grid; what neither takes, such as Tab or Escape,
        // reaches the base class.
        if (link->EditKeyDown(key))
            return true;
        if (link->GridTakesKey(key)) {
            // sendEvent returns only when the grid has handled the key, so an event on the stack
            // is enough.
            QKeyEvent forwarded(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(m_grid, &forwarded);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace qor
