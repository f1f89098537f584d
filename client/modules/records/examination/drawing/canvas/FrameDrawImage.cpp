/*
 * Shows a picture with its drawn objects on a Qt graphics scene and turns mouse and key input into
 * undoable edits. A press picks or creates an object, moves feed it points or drag the tracker,
 * and the release pushes a command built from the result. The list m_items owns the objects and
 * its order is the stacking order; the scene items only paint them. A deleted object lives on in
 * the command that took it out, so undo can put the same object back. The commands work through
 * Attach, Detach, MoveItem and ObjectChanged, which keep list, scene items and tracker in step.
 */
#include "FrameDrawImage.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawNeedle.h"
#include "DrawUtilities.h"
#include "JpegCodec.h"

#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoCommand>

#include <cmath>
#include <utility>

namespace qor {

using namespace DrawFacade::Fields;

namespace {

constexpr int kThumbNailSize = 90;
constexpr int kThumbNailQuality = 100;
// In image pixels, so the limit does not depend on the zoom.
constexpr qreal kTooSmall = 10;

} // namespace

// One object on the scene, painted by the object itself.
class TDrawObjectItem final : public QGraphicsItem {
public:
    // Each object keeps its picture at the view's scale; a change paints it anew.
    explicit TDrawObjectItem(TDrawGraphic& object) : m_object(&object) { setCacheMode(DeviceCoordinateCache); }

    // The item is never moved from the scene's origin, so the object's own coordinates serve as
    // scene coordinates, that is image pixels.
    QRectF boundingRect() const override { return m_object->PaintBounds(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { m_object->Paint(*painter); }
    void Changed()
    {
        // The bounds may have changed along with the look, so the scene is told of both. update()
        // also discards the cached picture, which would otherwise be shown again unchanged.
        prepareGeometryChange();
        update();
    }

private:
    // Not owned. The list entry owns the object, and the item has to be deleted while the object
    // still exists or before it is handed on.
    TDrawGraphic* m_object;
};

// The tracker above every object.
class TDrawTrackerItem final : public QGraphicsItem {
public:
    explicit TDrawTrackerItem(const TDrawTracker& tracker) : m_tracker(tracker) {}

    // An empty rectangle while the tracker is hidden leaves the scene nothing to paint here.
    QRectF boundingRect() const override { return m_tracker.Visible() ? m_tracker.Bounds() : QRectF(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { m_tracker.Paint(*painter); }
    void Changed() { prepareGeometryChange(); }

private:
    const TDrawTracker& m_tracker;
};

// A move or resize of one object: its outline before and after; of two electrodes the one moved.
class TDrawReshapeCommand final : public QUndoCommand {
public:
    // The part is read from the object here, so the caller has to have the moved electrode set as
    // the hit part before it creates the command.
    TDrawReshapeCommand(TFrameDrawImage& canvas, TDrawGraphic& object, QPainterPath before, QPainterPath after)
        : QUndoCommand(QObject::tr("Move")), m_canvas(canvas), m_object(object), m_before(std::move(before)),
          m_after(std::move(after))
    {
        if (auto* tens = dynamic_cast<TDrawTens*>(&m_object))
            m_part = tens->HitPart();
    }
    void undo() override { Apply(m_before); }
    void redo() override { Apply(m_after); }

private:
    // Whole outlines are stored, not offsets. The redo that QUndoStack::push runs at once
    // therefore just sets the outline a drag has already given the object.
    void Apply(const QPainterPath& path)
    {
        // The user may have clicked the other electrode since, so the part is set again before the
        // outline is applied.
        if (auto* tens = dynamic_cast<TDrawTens*>(&m_object))
            tens->SetHitPart(m_part);
        m_object.ApplyPath(path);
        m_canvas.ObjectChanged(m_object);
    }

    TFrameDrawImage& m_canvas;
    // Stays valid while the object is deleted and restored, because only its owner changes between
    // list and command, not its address.
    TDrawGraphic& m_object;
    QPainterPath m_before;
    QPainterPath m_after;
    int m_part = 0;
};

// An object added to or removed from the list, or moved within it.
class TDrawListCommand final : public QUndoCommand {
public:
    enum class Kind { Add, Remove, Reorder };

    // Add: the object is in the list at index already.
    TDrawListCommand(TFrameDrawImage& canvas, Kind kind, int index, int to = -1)
        : QUndoCommand(kind == Kind::Add      ? QObject::tr("Draw")
                       : kind == Kind::Remove ? QObject::tr("Delete")
                                              : QObject::tr("Order")),
          m_canvas(canvas), m_kind(kind), m_index(index), m_to(to)
    {
    }

    void redo() override
    {
        // QUndoStack::push calls redo at once, but the object of an Add is already in the list.
        // Only a redo after an undo has to attach it, from m_kept.
        if (m_first && m_kind == Kind::Add) {
            m_first = false;
            return;
        }
        m_first = false;
        switch (m_kind) {
        case Kind::Add:
            m_canvas.Attach(std::move(m_kept), m_index);
            break;
        case Kind::Remove:
            // The command becomes the owner, which keeps the object alive for the undo and for
            // older commands that refer to it.
            m_kept = m_canvas.Detach(m_index);
            break;
        case Kind::Reorder:
            m_canvas.MoveItem(m_index, m_to);
            break;
        }
    }

    void undo() override
    {
        switch (m_kind) {
        case Kind::Add:
            m_kept = m_canvas.Detach(m_index);
            break;
        case Kind::Remove:
            m_canvas.Attach(std::move(m_kept), m_index);
            break;
        case Kind::Reorder:
            // The two indexes swapped reverse the move, since both count positions in the list
            // with the moved object taken out.
            m_canvas.MoveItem(m_to, m_index);
            break;
        }
    }

private:
    TFrameDrawImage& m_canvas;
    Kind m_kind;
    // Positions, not pointers: they fit again at undo because the stack takes back later commands
    // first.
    int m_index;
    int m_to;
    bool m_first = true;
    // Holds the object only while it is out of the list: after the redo of a Remove or the undo of
    // an Add. Otherwise null.
    std::unique_ptr<TDrawGraphic> m_kept;
};

TFrameDrawImage::TFrameDrawImage(TDrawContext& context, bool readOnly, QWidget* parent)
    : QGraphicsView(parent), m_context(context), m_readOnly(readOnly), m_tracker(readOnly)
{
    setScene(&m_scene);
    // Without tracking, moves would arrive only with a button down, and neither the hover cursor
    // nor the preview needle would follow the pointer.
    viewport()->setMouseTracking(true);
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // Objects change their bounds with each step of a drag, so the scene searches its items
    // directly instead of maintaining an index tree.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_trackerItem = new TDrawTrackerItem(m_tracker);
    // Restack gives the objects their list index as Z value, so this stays above them for any
    // realistic count. The scene owns the item from addItem on.
    m_trackerItem->setZValue(1e9);
    m_scene.addItem(m_trackerItem);
    // The context reads the map through the canvas at the time of the call, so a later
    // SetImageData takes effect without telling the context.
    m_context.imageData = [this] { return m_imageData; };
}

TFrameDrawImage::~TFrameDrawImage()
{
    // Frees the commands, with the removed objects they own, while the canvas they refer to is
    // still whole.
    m_undo.clear();
    // The function captured this canvas, and the context is only referenced here, so it may
    // outlive the canvas.
    m_context.imageData = nullptr;
}

bool TFrameDrawImage::SetImage(const QImage& picture, QString* errorText)
{
    // Checked before anything is touched: on failure the old picture, its objects and the undo
    // history stay as they were.
    if (picture.isNull()) {
        if (errorText)
            *errorText = tr("could not load image");
        return false;
    }
    // The commands refer to objects by reference, so they have to go before the objects do.
    m_undo.clear();
    m_tracker.Hide();
    m_current = nullptr;
    m_undoOutlines.clear();
    // The scene items point at the objects, so they are deleted first. Deleting an item also takes
    // it off the scene.
    for (Entry& entry : m_items)
        delete entry.item;
    m_items.clear();
    delete m_background;
    m_background = m_scene.addPixmap(QPixmap::fromImage(picture.convertToFormat(QImage::Format_ARGB32)));
    // Below the lowest object, whose Z value is 0.
    m_background->setZValue(-1);
    m_background->setTransformationMode(Qt::SmoothTransformation);
    // One scene unit is one image pixel with the origin at the top left corner, which lets mouse
    // points, outlines and Compose share the same coordinates.
    m_scene.setSceneRect(QRectF(QPointF(), picture.size()));
    m_zoom = 1.0;
    resetTransform();
    return true;
}

void TFrameDrawImage::SetImageData(const QString& text)
{
    // The type is looked at only now, so SetImageType has to be called before this. With a type of
    // 1 or less the stored text is emptied.
    m_imageData = m_imageType > 1 ? text : QString();
}

void TFrameDrawImage::SetZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    // Sets the scale from scratch instead of multiplying it onto the old one, so repeated zooming
    // does not add up rounding errors.
    setTransform(QTransform::fromScale(zoom, zoom));
}

// Gives -1 for an object outside the list and for null. The order and delete commands rely on that
// when nothing is selected.
int TFrameDrawImage::IndexOf(const TDrawGraphic* object) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].object.get() == object)
            return int(i);
    return -1;
}

void TFrameDrawImage::Attach(std::unique_ptr<TDrawGraphic> object, int index)
{
    object->SetReadOnly(m_readOnly);
    // Made from the object before ownership moves into the entry; the address stays the same, so
    // the item's pointer remains good.
    auto* item = new TDrawObjectItem(*object);
    m_scene.addItem(item);
    // The index is clamped to the list, so ItemCount() appends on top.
    m_items.insert(m_items.begin() + std::clamp(index, 0, ItemCount()), Entry{std::move(object), item});
    Restack();
}

// Takes the object out of list and scene and hands its ownership to the caller; a caller that
// ignores the result destroys it. The index has to be valid, it is not clamped as in Attach.
std::unique_ptr<TDrawGraphic> TFrameDrawImage::Detach(int index)
{
    Entry entry = std::move(m_items[std::size_t(index)]);
    m_items.erase(m_items.begin() + index);
    // The selection may not point at an object outside the list, so it is dropped together with
    // its kept outlines and the tracker.
    if (entry.object.get() == m_current) {
        m_current = nullptr;
        m_undoOutlines.clear();
        m_tracker.Hide();
        m_trackerItem->Changed();
    }
    delete entry.item;
    Restack();
    return std::move(entry.object);
}

void TFrameDrawImage::MoveItem(int from, int to)
{
    Entry entry = std::move(m_items[std::size_t(from)]);
    m_items.erase(m_items.begin() + from);
    // The target counts in the list without the moved entry. With A B C D, moving 1 to 3 leaves A
    // C D and inserts at the end: A C D B. Moving 3 to 1 restores A B C D.
    m_items.insert(m_items.begin() + to, std::move(entry));
    Restack();
}

void TFrameDrawImage::Restack()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i].item->setZValue(qreal(i));
}

void TFrameDrawImage::ObjectChanged(TDrawGraphic& object)
{
    // The object may be outside the list, then there is no scene item to repaint.
    const int index = IndexOf(&object);
    if (index >= 0)
        m_items[std::size_t(index)].item->Changed();
    if (&object == m_current)
        UpdateTracker();
}

void TFrameDrawImage::KeepUndoOutlines(const TDrawGraphic& object)
{
    m_undoOutlines.clear();
    if (m_readOnly)
        return;
    if (const auto* tens = dynamic_cast<const TDrawTens*>(&object))
        m_undoOutlines = {{1, tens->Path()}, {2, tens->SecondPath()}};
    else
        m_undoOutlines = {{0, object.Path()}};
}

void TFrameDrawImage::UndoCurrent()
{
    if (!m_current || m_undoOutlines.empty())
        return;
    auto* tens = dynamic_cast<TDrawTens*>(m_current);
    // Part 2 is the second electrode; parts 0 and 1 are both read through Path().
    const auto outlineNow = [&](int part) { return tens && part == 2 ? tens->SecondPath() : m_current->Path(); };
    std::vector<std::pair<int, QPainterPath>> moved;
    // The exchange empties the kept outlines, which makes this work once per selection. Parts that
    // still have their old outline are left out.
    for (auto& [part, outline] : std::exchange(m_undoOutlines, {}))
        if (outlineNow(part) != outline)
            moved.emplace_back(part, std::move(outline));
    // Leaves before beginMacro, so an unmoved object adds no empty step to the stack.
    if (moved.empty())
        return;
    const int hitPart = tens ? tens->HitPart() : 0;
    m_undo.beginMacro(tr("Undo"));
    for (const auto& [part, outline] : moved) {
        // The command's constructor reads the hit part, so it is set before each push and the
        // user's own part is put back after the loop.
        if (tens)
            tens->SetHitPart(part);
        m_undo.push(new TDrawReshapeCommand(*this, *m_current, outlineNow(part), outline));
    }
    if (tens)
        tens->SetHitPart(hitPart);
    m_undo.endMacro();
    if (m_change)
        m_change();
}

void TFrameDrawImage::UpdateTracker()
{
    // During a drag the tracker leads and the object follows, so attaching it again would upset
    // the drag in progress. A hidden tracker stays hidden.
    if (m_current && m_tracker.Visible() && !m_dragging)
        m_tracker.Attach(*m_current, m_current->StartPoint());
    m_trackerItem->Changed();
    m_trackerItem->update();
}

void TFrameDrawImage::Notify(int code)
{
    if (m_notify)
        m_notify(code);
}

bool TFrameDrawImage::CurrentHasProperties() const
{
    // Relies on the order of the GraphicType values: from FreeArea upwards, except Text.
    return m_current && m_current->ItemType() >= GraphicType::FreeArea && m_current->ItemType() != GraphicType::Text;
}

void TFrameDrawImage::NotifyCurrent()
{
    Notify(CurrentHasProperties() ? kCurrentWithProperties : kCurrentWithoutProperties);
}

void TFrameDrawImage::FillObjectMenu(QMenu& menu)
{
    if (!m_current)
        return;
    const bool editable = !m_readOnly;
    const std::pair<QString, void (TFrameDrawImage::*)()> orders[] = {{tr("Send to back"), &TFrameDrawImage::SendToBack},
                                                                      {tr("Move back"), &TFrameDrawImage::MoveBackwards},
                                                                      {tr("Move forward"), &TFrameDrawImage::MoveForward},
                                                                      {tr("Send to front"), &TFrameDrawImage::SendToFront}};
    for (const auto& [text, order] : orders)
        menu.addAction(text, this, order)->setEnabled(editable);
    menu.addSeparator();
    menu.addAction(tr("Undo"), this, &TFrameDrawImage::UndoCurrent)->setEnabled(editable && !m_undoOutlines.empty());
    menu.addAction(tr("Delete"), this, &TFrameDrawImage::DeleteCurrent)->setEnabled(editable);
    menu.addSeparator();
    menu.addAction(tr("Properties"), this,
                   [this] {
                       if (m_properties)
                           m_properties();
                   })
        ->setEnabled(m_properties && CurrentHasProperties());
}

void TFrameDrawImage::contextMenuEvent(QContextMenuEvent* event)
{
    // Selects as a click would, including the notification, and the selection remains after the
    // menu closes. Over an empty spot the menu gets no entries and is not shown.
    SelectAt(mapToScene(event->pos()));
    QMenu menu(this);
    FillObjectMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

bool TFrameDrawImage::AddItem(const QString& itemXml, const QString& comment, int symbolID)
{
    // Set before the object is created from the context, and it stays in the shared settings
    // afterwards.
    if (symbolID > 0)
        m_context.settings->SymbolID = symbolID;
    std::unique_ptr<TDrawGraphic> object = CreateDrawGraphicFromItem(itemXml, comment, symbolID, m_context);
    if (!object)
        return false;
    object->Select(false);
    if (auto* needle = dynamic_cast<TDrawNeedle*>(object.get()))
        needle->SnapToPoint();
    // Goes on top without a command, so loading stored items cannot be undone. Items must
    // therefore be added from back to front.
    Attach(std::move(object), ItemCount());
    return true;
}

void TFrameDrawImage::AddObject(std::unique_ptr<TDrawGraphic> object)
{
    ClearPreview();
    object->SetFinished(true);
    TDrawGraphic& added = *object;
    Attach(std::move(object), ItemCount());
    // Pushed after Attach, because the first redo of an Add command expects the object in the
    // list.
    m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Add, IndexOf(&added)));
    m_current = &added;
    added.Select(true);
    m_tracker.Attach(added, added.StartPoint());
    ObjectChanged(added);
    NotifyCurrent();
    if (m_change)
        m_change();
}

void TFrameDrawImage::Refresh(TDrawGraphic& object)
{
    ObjectChanged(object);
    m_scene.update();
}

void TFrameDrawImage::PlaceNeedles()
{
    // The positions change directly, without a command on the undo stack.
    for (Entry& entry : m_items)
        if (auto* needle = dynamic_cast<TDrawNeedle*>(entry.object.get())) {
            needle->SnapToPoint();
            ObjectChanged(*needle);
        }
    m_scene.update();
}

void TFrameDrawImage::ClearPreview()
{
    for (Entry& entry : m_items)
        entry.object->Deselect();
    m_current = nullptr;
    m_undoOutlines.clear();
    m_tracker.Hide();
    m_previewNeedle.reset();
    // A read-only canvas falls back to the selection tool in the shared settings whenever the
    // selection is cleared.
    if (m_readOnly)
        m_context.settings->Tool = kSelectionTool;
    m_trackerItem->Changed();
    m_scene.update();
}

void TFrameDrawImage::SetPreviewNeedle(std::unique_ptr<TDrawNeedle> needle)
{
    // The needle must not be null; ClearPreview is the way to drop it.
    m_previewNeedle = std::move(needle);
    m_previewNeedle->SetPreview(true);
}

void TFrameDrawImage::SelectAt(const QPointF& point)
{
    ClearPreview();
    // From the end of the list, because the last object lies on top.
    for (int i = ItemCount() - 1; i >= 0; --i) {
        TDrawGraphic& object = Item(i);
        if (object.HitTest(point)) {
            m_current = &object;
            object.Select(true);
            KeepUndoOutlines(object);
            m_tracker.Attach(object, point);
            m_trackerItem->Changed();
            NotifyCurrent();
            return;
        }
    }
    Notify(kCurrentWithoutProperties);
}

void TFrameDrawImage::PressAt(const QPointF& point, bool ctrl)
{
    const int tool = m_context.settings->Tool;
    // Tool codes from 128 up select instead of drawing, and a read-only canvas selects with any
    // tool.
    if (tool >= 128 || m_readOnly) {
        // A press on the visible tracker keeps the selection, even if another object lies above it
        // there, so its handles can be grabbed.
        if (!m_tracker.Visible() || m_tracker.TestHit(point) == TDrawTracker::kNoHit)
            SelectAt(point);
        if (m_current && !m_readOnly) {
            m_tracker.Attach(*m_current, point, ctrl);
            // The outline before the drag, which the command pushed by ReleaseAt restores on undo.
            m_dragStartPath = m_tracker.Outline();
            m_dragging = m_tracker.Mode() != TDrawTracker::DragMode::None;
        }
        return;
    }
    if (m_current)
        m_current->Deselect();
    m_tracker.Hide();
    std::unique_ptr<TDrawGraphic> object = CreateDrawGraphicAt(tool, point, m_context);
    if (!object)
        return;
    m_current = object.get();
    // The object is in the list from the press on, but it gets its command only at the release,
    // when its size is known.
    m_justCreated = true;
    m_dragging = true;
    Attach(std::move(object), ItemCount());
    m_current->Select(true);
    m_trackerItem->Changed();
}

QCursor TFrameDrawImage::SelectionCursorAt(const QPointF& point)
{
    const QCursor overObject = DrawCursor(m_readOnly ? kCursorPointerOn : kCursorHand);
    if (m_tracker.Visible()) {
        // Opposite handles are four numbers apart and share a cursor: 1 and 5, for example, both
        // resize vertically.
        switch (m_tracker.TestHit(point)) {
        case 0:
        case 4:
            return Qt::SizeFDiagCursor;
        case 1:
        case 5:
            return Qt::SizeVerCursor;
        case 2:
        case 6:
            return Qt::SizeBDiagCursor;
        case 3:
        case 7:
            return Qt::SizeHorCursor;
        case TDrawTracker::kInside:
            return overObject;
        default:
            break;
        }
    }
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Item(i).HitTest(point))
            return overObject;
    return DrawCursor(kCursorDefault);
}

void TFrameDrawImage::Hover(const QPointF& point)
{
    if (m_context.settings->Tool >= 128 || m_readOnly)
        viewport()->setCursor(SelectionCursorAt(point));
    if (!m_previewNeedle || m_context.settings->Tool != int(GraphicType::Needle) || m_readOnly)
        return;
    // Rounded to a whole pixel before the point is looked up.
    m_previewNeedle->FindNearestPoint(QPointF(point.toPoint()), false);
    Notify(kPointChanged);
}

void TFrameDrawImage::MoveTo(const QPointF& point)
{
    if (!m_dragging)
        Hover(point);
    if (!m_dragging || !m_current)
        return;
    // A new object grows by the pointer's points; an existing one takes over the outline the
    // tracker has after the drag step.
    if (m_justCreated) {
        if (!m_current->Finished())
            m_current->AddPoint(point);
    } else {
        m_tracker.DragTo(point);
        m_current->ApplyPath(m_tracker.Outline());
        // A needle that is not free stays tied to a point, so the nearest one is looked up at each
        // step and reported to the owner.
        if (auto* needle = dynamic_cast<TDrawNeedle*>(m_current); needle && !needle->Free()) {
            needle->FindNearestPoint(needle->StartPoint(), false);
            Notify(kPointChanged);
        }
    }
    ObjectChanged(*m_current);
    m_trackerItem->Changed();
}

bool TFrameDrawImage::TooSmall(const TDrawGraphic& object) const
{
    if (object.ItemType() <= GraphicType::AreaEllipse) {
        const QRectF bounds = object.Path().boundingRect();
        // Both sides have to be under the limit: 9 by 9 is dropped, while a thin 3 by 40 is kept,
        // as is 10 by 4.
        return bounds.width() < kTooSmall && bounds.height() < kTooSmall;
    }
    if (object.ItemType() == GraphicType::Text)
        return static_cast<const TDrawText&>(object).Text().isEmpty();
    return false;
}

void TFrameDrawImage::ReleaseAt(const QPointF& point)
{
    if (!m_dragging) {
        m_justCreated = false;
        return;
    }
    // Cleared first, because UpdateTracker leaves the tracker alone while a drag is on.
    m_dragging = false;
    TDrawGraphic* current = m_current;
    if (m_justCreated && current) {
        m_justCreated = false;
        if (TooSmall(*current)) {
            // The returned owner is discarded, which destroys the object, so current may not be
            // used after this. Detach has cleared m_current, and nothing reaches the undo stack.
            Detach(IndexOf(current));
            Notify(kCurrentWithoutProperties);
            return;
        }
        if (auto* area = dynamic_cast<TDrawArea*>(current); area && current->ItemType() == GraphicType::FreeArea)
            area->CloseFigure();
        current->SetFinished(true);
        if (auto* needle = dynamic_cast<TDrawNeedle*>(current)) {
            // The point the preview found under the pointer wins; only without a preview is one
            // looked up from the needle's own start.
            if (m_previewNeedle)
                needle->TakePointOf(*m_previewNeedle);
            else
                needle->FindNearestPoint(needle->StartPoint(), true);
            needle->SnapToPoint();
        }
        current->Select(true);
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Add, IndexOf(current)));
        m_tracker.Attach(*current, point);
        ObjectChanged(*current);
        NotifyCurrent();
    } else if (current && m_tracker.Changed()) {
        // Done before the outline is read, so that the command stores the needle as it is after
        // the lookup.
        if (auto* needle = dynamic_cast<TDrawNeedle*>(current))
            needle->FindNearestPoint(needle->StartPoint(), true);
        // An electrode's outline is the tracker's; any other object's its own after the release.
        const QPainterPath after = dynamic_cast<TDrawTens*>(current) ? m_tracker.Outline() : current->Path();
        m_undo.push(new TDrawReshapeCommand(*this, *current, m_dragStartPath, after));
    }
    if (m_change)
        m_change();
    UpdateTracker();
}

void TFrameDrawImage::HandleKey(int key, const QString& typed, bool ctrl)
{
    if (!m_current || m_readOnly)
        return;
    // A text being edited comes first, so arrows and Delete work within the text instead of on the
    // object.
    if (auto* text = dynamic_cast<TDrawText*>(m_current); text && text->Editing()) {
        text->EditKey(key, typed);
    } else if (key >= 37 && key <= 40) {
        // A needle tied to a point cannot be nudged off it.
        if (auto* needle = dynamic_cast<TDrawNeedle*>(m_current); needle && !needle->Free())
            return;
        const QPainterPath before = m_current->Path();
        m_tracker.Attach(*m_current, m_current->StartPoint());
        m_tracker.Nudge(key, ctrl, m_background ? m_background->boundingRect() : QRectF());
        m_undo.push(new TDrawReshapeCommand(*this, *m_current, before, m_tracker.Outline()));
    } else if (key == 46) {
        DeleteCurrent();
        // Deleting has set m_current to null through Detach, so the ObjectChanged below must not
        // be reached.
        return;
    }
    ObjectChanged(*m_current);
}

void TFrameDrawImage::SendToBack()
{
    // Covers two cases at once: -1 for no selection and 0 for an object already at the back.
    // Neither puts a command on the stack.
    if (const int index = IndexOf(m_current); index > 0)
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Reorder, index, 0));
}

void TFrameDrawImage::MoveBackwards()
{
    if (const int index = IndexOf(m_current); index > 0)
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Reorder, index, index - 1));
}

void TFrameDrawImage::MoveForward()
{
    if (const int index = IndexOf(m_current); index >= 0 && index < ItemCount() - 1)
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Reorder, index, index + 1));
}

void TFrameDrawImage::SendToFront()
{
    // With four objects the target is 3, the last position once the object has been taken out of
    // the list.
    if (const int index = IndexOf(m_current); index >= 0 && index < ItemCount() - 1)
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Reorder, index, ItemCount() - 1));
}

void TFrameDrawImage::DeleteCurrent()
{
    if (const int index = IndexOf(m_current); index >= 0 && !m_readOnly)
        m_undo.push(new TDrawListCommand(*this, TDrawListCommand::Kind::Remove, index));
}

bool TFrameDrawImage::SaveItems(DataSet& items, bool templateMode)
{
    for (int i = 0; i < ItemCount(); ++i) {
        TDrawGraphic& object = Item(i);
        object.BuildItem();
        items.Append();
        items.FieldByName(kImageID).SetAsInteger(m_imageID);
        items.FieldByName(kItemXML).SetAsString(object.ItemXML());
        // The list position, 0 for the backmost. Adding the rows again in this order restores the
        // stacking, since AddItem appends on top.
        items.FieldByName(kSortOrder).SetAsInteger(i);
        if (!templateMode) {
            items.FieldByName(kDisplayStr).SetAsString(object.DisplayText());
            if (object.ItemType() >= GraphicType::FreeArea && object.ItemType() != GraphicType::Text)
                items.FieldByName(kComment).SetAsString(object.Comment());
            if (auto* symbol = dynamic_cast<TDrawSymbol*>(&object))
                items.FieldByName(kSymbolID).SetAsInteger(symbol->SymbolID());
        }
        items.Post();
    }
    return true;
}

QImage TFrameDrawImage::Compose(bool withTracker) const
{
    const QRectF area = m_scene.sceneRect();
    // Painted at the size of the scene rectangle rather than from the view, so zoom and scrolling
    // have no influence.
    QImage picture(area.size().toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    if (m_background)
        painter.drawPixmap(QPointF(), m_background->pixmap());
    // List order paints the back objects first, matching the Z values on the scene.
    for (const Entry& entry : m_items)
        entry.object->Paint(painter);
    if (withTracker)
        m_tracker.Paint(painter);
    return picture;
}

QRect TFrameDrawImage::ThumbnailRect(const QSize& picture)
{
    if (picture.width() > picture.height()) {
        // The longer side fills the square and the other is centred: 600 by 300 has the ratio 2,
        // so the height is 45 and the top (90 - 45) / 2 = 22 in whole numbers.
        const int height = int(std::lround(kThumbNailSize / (double(picture.width()) / picture.height())));
        return QRect(0, (kThumbNailSize - height) / 2, kThumbNailSize, height);
    }
    if (picture.height() > picture.width()) {
        const int width = int(std::lround(kThumbNailSize / (double(picture.height()) / picture.width())));
        return QRect((kThumbNailSize - width) / 2, 0, width, kThumbNailSize);
    }
    return QRect(0, 0, kThumbNailSize, kThumbNailSize);
}

bool TFrameDrawImage::SaveThumbnail(DataSet& images)
{
    const QImage composed = Compose(false);
    // An empty scene area gives a null image; no row is appended then.
    if (composed.isNull())
        return false;
    QImage thumbnail(kThumbNailSize, kThumbNailSize, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ThumbnailRect(composed.size()), composed);
    painter.setPen(QColor(0xD3, 0xD3, 0xD3));
    // A one pixel pen draws the right and bottom edges at x + width and y + height, so 89 puts
    // them on the last pixels of the 90.
    painter.drawRect(0, 0, kThumbNailSize - 1, kThumbNailSize - 1);
    // Painting has to be finished before the image is encoded.
    painter.end();
    images.Append();
    images.FieldByName(kImageID).SetAsInteger(m_imageID);
    images.FieldByName(kThumbNail).SetAsBytes(EncodeJpeg(thumbnail, kThumbNailQuality));
    images.Post();
    return true;
}

void TFrameDrawImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PressAt(mapToScene(event->position().toPoint()), event->modifiers().testFlag(Qt::ControlModifier));
    m_scene.update();
}

void TFrameDrawImage::mouseMoveEvent(QMouseEvent* event)
{
    MoveTo(mapToScene(event->position().toPoint()));
}

void TFrameDrawImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ReleaseAt(mapToScene(event->position().toPoint()));
    m_scene.update();
}

void TFrameDrawImage::keyPressEvent(QKeyEvent* event)
{
    // Translates Qt's keys to the numbers HandleKey compares with, such as 37 to 40 for the arrows
    // and 46 for Delete.
    static const QHash<int, int> virtualKeys = {{Qt::Key_Backspace, 8}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
                                                {Qt::Key_Escape, 27},   {Qt::Key_End, 35},    {Qt::Key_Home, 36},
                                                {Qt::Key_Left, 37},     {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
                                                {Qt::Key_Down, 40},     {Qt::Key_Delete, 46}};
    // Tested ahead of the other keys, so undo and redo reach the stack even while a text is being
    // edited.
    if (event->matches(QKeySequence::Undo)) {
        m_undo.undo();
    } else if (event->matches(QKeySequence::Redo)) {
        m_undo.redo();
    } else if (const auto key = virtualKeys.find(event->key()); key != virtualKeys.end()) {
        HandleKey(*key, {}, event->modifiers().testFlag(Qt::ControlModifier));
    } else if (!event->text().isEmpty()) {
        HandleKey(event->key(), event->text());
    } else {
        // Keys without a code or text are left to the view.
        QGraphicsView::keyPressEvent(event);
        return;
    }
    m_scene.update();
}

} // namespace qor
