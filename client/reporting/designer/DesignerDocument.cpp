/*
 * Holds the layout being designed, its selection and its undo history. An edit copies the current
 * layout, alters the copy and hands it to Change, which pushes a command holding the layout and
 * selection from before and after. Pushing runs the command's redo, so first execution, undo and
 * redo all reach the document through Restore, which also emits the signals. Select bypasses the
 * history: it changes the selection without an undo step.
 */
#include "DesignerDocument.h"

#include "DesignerProperties.h"

#include <QUndoCommand>

namespace qor {

// Both states of the layout around one change, with the selection of each.
class LayoutChangeCommand : public QUndoCommand {
public:
    // The before state is copied from the document here, so the command must be built while the
    // document still holds the old layout.
    LayoutChangeCommand(DesignerDocument& document, const QString& text, Layout after, const ItemRef& selectionAfter)
        : QUndoCommand(text), m_document(document), m_before(document.m_layout), m_selectionBefore(document.m_selection),
          m_after(std::move(after)), m_selectionAfter(selectionAfter)
    {
    }

    // Whole layouts are swapped, so no edit needs its own inverse operation.
    void undo() override { m_document.Restore(m_before, m_selectionBefore); }
    void redo() override { m_document.Restore(m_after, m_selectionAfter); }

private:
    DesignerDocument& m_document;
    Layout m_before;
    ItemRef m_selectionBefore;
    Layout m_after;
    ItemRef m_selectionAfter;
};

DesignerDocument::DesignerDocument(Layout layout, QObject* parent) : QObject(parent), m_layout(std::move(layout)) {}

// A reference the layout doesn't contain clears the selection; selecting the current item again
// emits nothing.
void DesignerDocument::Select(const ItemRef& item)
{
    const ItemRef selection = Contains(m_layout, item) ? item : ItemRef{};
    if (selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void DesignerDocument::SetProperty(const ItemRef& item, const QString& name, const QVariant& value)
{
    Layout after = m_layout;
    // The qor:: prefix is needed because this method's name hides the free functions.
    if (item.IsComponent())
        qor::SetProperty(ComponentAt(after, item), name, value);
    else
        qor::SetProperty(BandAt(after, item), name, value);
    Change(tr("Change %1").arg(name), std::move(after), item);
}

void DesignerDocument::SetGeometry(const ItemRef& component, const Geometry& geometry)
{
    Layout after = m_layout;
    Common(ComponentAt(after, component)).geometry = geometry;
    Change(tr("Move"), std::move(after), component);
}

void DesignerDocument::AddBand(BandKind kind, const ReportPath& report)
{
    Layout after = m_layout;
    Report& target = ReportAt(after, report);
    // The index serves twice, as the insert position and as the new band's selection. At index 2
    // the former band 2 moves to 3, and ItemRef{2, -1, report} selects the new one, -1 meaning no
    // component.
    const int index = BandInsertIndex(target, kind);
    Band band;
    band.kind = kind;
    band.height = 40;
    target.bands.insert(target.bands.begin() + index, std::move(band));
    Change(tr("Add %1").arg(KindWord(kind)), std::move(after), ItemRef{index, -1, report});
}

void DesignerDocument::AddComponent(const ItemRef& band, ComponentKind kind, const QPoint& position)
{
    InsertComponent(band, NewComponent(kind, UniqueComponentName(m_layout, kind)), position, tr("Add %1").arg(KindWord(kind)));
}

void DesignerDocument::AddInput(const ItemRef& band, InputKind kind, const QPoint& position)
{
    // The name is drawn from ComponentKind::Input, whatever the input kind.
    InsertComponent(band, NewInput(kind, UniqueComponentName(m_layout, ComponentKind::Input)), position,
                    tr("Add %1").arg(KindWord(ComponentKind::Input)));
}

void DesignerDocument::AddDataText(const ItemRef& band, const DataSource& source, const QPoint& position)
{
    Component component = NewComponent(ComponentKind::DbText, UniqueComponentName(m_layout, ComponentKind::DbText));
    std::get<DbText>(component).source = source;
    InsertComponent(band, std::move(component), position, tr("Add %1").arg(DataFieldText(source)));
}

void DesignerDocument::InsertComponent(const ItemRef& band, Component component, const QPoint& position, const QString& text)
{
    Layout after = m_layout;
    auto& components = BandAt(after, band.BandRef()).components;
    // Only left and top are set; the size stays as the component brought it.
    Geometry& geometry = Common(component).geometry;
    geometry.left = position.x();
    geometry.top = position.y();
    components.push_back(std::move(component));
    Change(text, std::move(after), ItemRef{band.band, int(components.size()) - 1, band.report});
}

void DesignerDocument::RemoveItem(const ItemRef& item)
{
    Layout after = m_layout;
    if (item.IsComponent()) {
        auto& components = BandAt(after, item).components;
        components.erase(components.begin() + item.component);
    } else {
        BandAt(after, item);
        auto& bands = ReportAt(after, item.report).bands;
        bands.erase(bands.begin() + item.band);
    }
    // The empty reference clears the selection, since the removed item's indexes could now denote
    // its successor.
    Change(tr("Delete"), std::move(after), ItemRef{});
}

void DesignerDocument::ReplaceLayout(Layout layout, const QString& undoText)
{
    // Tested against the new layout, before it is moved away. The reference is positional, so a
    // kept selection may denote a different item there.
    const ItemRef selection = Contains(layout, m_selection) ? m_selection : ItemRef{};
    Change(undoText, std::move(layout), selection);
}

void DesignerDocument::Change(const QString& text, Layout after, const ItemRef& selectionAfter)
{
    // QUndoStack takes ownership of the command, calls redo at once and drops any undone commands.
    m_undoStack.push(new LayoutChangeCommand(*this, text, std::move(after), selectionAfter));
}

void DesignerDocument::Restore(const Layout& layout, const ItemRef& selection)
{
    // The selection is valid for the new layout before anyone hears of either.
    const bool selectionMoved = !(selection == m_selection);
    // Copied, not moved, because the command needs its state for later undo and redo.
    m_layout = layout;
    m_selection = selection;
    emit layoutChanged();
    if (selectionMoved)
        emit selectionChanged();
}

} // namespace qor
