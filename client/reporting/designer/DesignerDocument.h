#pragma once

#include "DesignerItems.h"
#include "ReportLayout.h"

#include <QObject>
#include <QPoint>
#include <QUndoStack>
#include <QVariant>

namespace qor {

// The layout being designed, its selection and its undo history. Every change is one undo
// command that also brings back the selection it was made with.
class DesignerDocument : public QObject {
    Q_OBJECT

public:
    explicit DesignerDocument(Layout layout, QObject* parent = nullptr);

    const Layout& GetLayout() const { return m_layout; }
    QUndoStack& UndoStack() { return m_undoStack; }

    const ItemRef& Selection() const { return m_selection; }
    // A reference to no item of the layout selects nothing.
    void Select(const ItemRef& item);
    // The selected band, or the band of the selected component; none when nothing is selected.
    ItemRef SelectedBand() const { return m_selection.BandRef(); }

    // Throws qor::Exception, leaving the layout as it is, for an unknown item, property or value.
    // Items of subreports are edited like those of the main report.
    void SetProperty(const ItemRef& item, const QString& name, const QVariant& value);
    void SetGeometry(const ItemRef& component, const Geometry& geometry);
    // The new item becomes the selection.
    void AddBand(BandKind kind, const ReportPath& report = {});
    void AddComponent(const ItemRef& band, ComponentKind kind, const QPoint& position);
    void AddInput(const ItemRef& band, InputKind kind, const QPoint& position);
    void AddDataText(const ItemRef& band, const DataSource& source, const QPoint& position);
    void RemoveItem(const ItemRef& item);
    // A layout edited as a whole (the XML text, or a change to many items at once) as one undo
    // step; the selection is kept where it still exists.
    void ReplaceLayout(Layout layout, const QString& undoText = tr("Edit XML"));

signals:
    void layoutChanged();
    void selectionChanged();

private:
    friend class LayoutChangeCommand;

    void Change(const QString& text, Layout after, const ItemRef& selectionAfter);
    void Restore(const Layout& layout, const ItemRef& selection);
    void InsertComponent(const ItemRef& band, Component component, const QPoint& position, const QString& text);

    Layout m_layout;
    ItemRef m_selection;
    QUndoStack m_undoStack;
};

} // namespace qor
