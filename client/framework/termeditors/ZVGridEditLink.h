#pragma once

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;
class QKeyEvent;

namespace qor {

// A grid's custom cell editor: makes its edit control on the grid, moves the cell text in and out
// and decides which keys stay with the control.
class TZVEditLink {
public:
    virtual ~TZVEditLink();

    // Makes the edit control on the grid's viewport; the grid places and shows it.
    virtual QWidget* CreateEditor(QWidget* grid) = 0;
    // Deletes the edit control, when there is one.
    void DestroyEditor();
    QWidget* GetEditControl() const { return m_control; }

    virtual void SetEditorValue(const QString& value) = 0;
    virtual QString GetEditorValue() = 0;

    // Sees every key pressed in the control before it; true keeps the key from the control and
    // from the grid.
    virtual bool EditKeyDown(QKeyEvent& event);
    virtual void EditKeyUp(QKeyEvent& event);
    // The grid moves on this key instead of the control taking it.
    virtual bool GridTakesKey(const QKeyEvent& event) const;

protected:
    void SetEditControl(QWidget* control) { m_control = control; }

private:
    QPointer<QWidget> m_control;
};

// Puts edit links into a grid's cells: the handler names the link of a cell (none: the cell gets no
// editor). Keys the link leaves to the grid move the grid's current cell; Tab, Enter and Escape
// behave as in any item view unless the link keeps them.
class TZVEditLinkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using TGetEditLinkHandler = std::function<TZVEditLink*(const QModelIndex& index)>;

    explicit TZVEditLinkDelegate(QAbstractItemView* grid);

    void SetOnGetEditLink(TGetEditLinkHandler handler) { m_onGetEditLink = std::move(handler); }
    // The most characters typed into a text editor of a cell; 0 for no limit.
    void SetMaxEditLength(int length) { m_maxEditLength = length; }

    // Takes the open editor's value into its cell and closes it; nothing without one.
    void CloseOpenEditor();
    QWidget* OpenEditor() const { return m_openEditor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZVEditLink* LinkOf(const QObject* editor) const;

    QAbstractItemView* m_grid;
    TGetEditLinkHandler m_onGetEditLink;
    int m_maxEditLength = 0;
    mutable QHash<const QObject*, TZVEditLink*> m_links;
    mutable QPointer<QWidget> m_openEditor;
};

} // namespace qor
