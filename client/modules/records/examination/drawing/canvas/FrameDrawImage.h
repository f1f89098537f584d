#pragma once

#include "DrawGraphic.h"
#include "DrawTracker.h"

#include <QGraphicsView>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

class QGraphicsPixmapItem;
class QMenu;

namespace qor {

class DataSet;
class TDrawNeedle;
class TDrawObjectItem;
class TDrawTrackerItem;

// The canvas of one body image: the picture, its objects back to front and the selection
// tracker on a graphics scene in image pixels. The current tool of the shared settings decides
// what the mouse does: the selection tool selects, moves and resizes objects, the drawing tools
// create them. Every change goes on the undo stack.
class TFrameDrawImage : public QGraphicsView {
    Q_OBJECT

public:
    // Notifications to the owner (the module-private message 1039's codes).
    static constexpr int kPointChanged = 1;
    static constexpr int kCurrentWithProperties = 3;
    static constexpr int kCurrentWithoutProperties = 4;

    TFrameDrawImage(TDrawContext& context, bool readOnly, QWidget* parent = nullptr);
    ~TFrameDrawImage() override;

    // False with "could not load image" for a null picture.
    bool SetImage(const QImage& picture, QString* errorText = nullptr);
    // The map is taken only for an image type above 1 and a non-empty text.
    void SetImageType(int imageType) { m_imageType = imageType; }
    void SetImageData(const QString& text);
    const QString& ImageData() const { return m_imageData; }
    void SetImageID(int imageID) { m_imageID = imageID; }
    int ImageID() const { return m_imageID; }
    bool ReadOnly() const { return m_readOnly; }
    void SetZoom(qreal zoom);
    qreal Zoom() const { return m_zoom; }
    void SetOnNotify(std::function<void(int code)> notify) { m_notify = std::move(notify); }
    // What the object menu's "Properties" runs for the selected object; without it the entry
    // stays disabled.
    void SetOnProperties(std::function<void()> properties) { m_properties = std::move(properties); }
    void SetOnChange(std::function<void()> change) { m_change = std::move(change); }

    // An object from a stored item; false when its ItemType names none.
    bool AddItem(const QString& itemXml, const QString& comment, int symbolID);
    int ItemCount() const { return int(m_items.size()); }
    TDrawGraphic& Item(int index) const { return *m_items[std::size_t(index)].object; }
    TDrawGraphic* Current() const { return m_current; }
    const TDrawTracker& Tracker() const { return m_tracker; }
    QUndoStack& UndoStack() { return m_undo; }

    // Adds a finished object on top as the selection, undoably.
    void AddObject(std::unique_ptr<TDrawGraphic> object);
    // Repaints the object after a change of its properties and fits the tracker around it.
    void Refresh(TDrawGraphic& object);
    // Places every needle on its point again (after a change of the needle size).
    void PlaceNeedles();
    // Selects the topmost object at the point (none without a hit).
    void SelectAt(const QPointF& point);
    // Drops the selection and frees the preview needle.
    void ClearPreview();
    // The needle that waits for the next click of the needle tool: it follows the pointer
    // unseen, finds the point under it and lends that point to the needle the click creates.
    void SetPreviewNeedle(std::unique_ptr<TDrawNeedle> needle);
    const TDrawNeedle* PreviewNeedle() const { return m_previewNeedle.get(); }
    // Arrow keys nudge (with Ctrl they scale), Delete (46) deletes, a typing text takes the key.
    void HandleKey(int key, const QString& typed = {}, bool ctrl = false);
    void SendToBack();
    void MoveBackwards();
    void MoveForward();
    void SendToFront();
    void DeleteCurrent();
    // Puts the selected object back to the outline it had when it was selected, once per
    // selection; one step on the undo stack.
    void UndoCurrent();
    // The object menu of the selected object: the order commands, "Undo" (while UndoCurrent has
    // an outline to put back) and "Delete" (none of them on a read-only canvas) and "Properties"
    // for objects that have them; empty without a selected object.
    void FillObjectMenu(QMenu& menu);

    // One row per object in list order (ImageID, ItemXML, SortOrder; unless templateMode also
    // DisplayStr, Comment and SymbolID).
    bool SaveItems(DataSet& items, bool templateMode);
    // The picture with its objects fitted into 90 by 90 pixels, as ImageID and a JPEG ThumbNail.
    bool SaveThumbnail(DataSet& images);
    // The picture with its objects and, when asked, the tracker, in image pixels.
    QImage Compose(bool withTracker) const;
    // The fitted rectangle of a picture of that size in the 90 by 90 thumbnail.
    static QRect ThumbnailRect(const QSize& picture);

    // Mouse input in image pixels, as the view's events give it; ctrl: the Ctrl key at the press.
    void PressAt(const QPointF& point, bool ctrl = false);
    void MoveTo(const QPointF& point);
    void ReleaseAt(const QPointF& point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Selects the object under the pointer and shows its object menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TDrawReshapeCommand;
    friend class TDrawListCommand;

    struct Entry {
        std::unique_ptr<TDrawGraphic> object;
        TDrawObjectItem* item;
    };

    int IndexOf(const TDrawGraphic* object) const;
    void Attach(std::unique_ptr<TDrawGraphic> object, int index);
    std::unique_ptr<TDrawGraphic> Detach(int index);
    void MoveItem(int from, int to);
    void Restack();
    void ObjectChanged(TDrawGraphic& object);
    void UpdateTracker();
    // Keeps the outlines the object has at its selection for UndoCurrent (none when read-only).
    void KeepUndoOutlines(const TDrawGraphic& object);
    void Notify(int code);
    void NotifyCurrent();
    bool CurrentHasProperties() const;
    bool TooSmall(const TDrawGraphic& object) const;
    void Hover(const QPointF& point);
    // The selection tool's cursor over the point: the tracker's by its hit, the hand over an
    // object (the pointing hand on a read-only canvas), else the plain pointer.
    QCursor SelectionCursorAt(const QPointF& point);

    TDrawContext& m_context;
    bool m_readOnly;
    QGraphicsScene m_scene;
    QGraphicsPixmapItem* m_background = nullptr;
    TDrawTrackerItem* m_trackerItem = nullptr;
    std::vector<Entry> m_items;
    TDrawTracker m_tracker;
    QUndoStack m_undo;
    TDrawGraphic* m_current = nullptr;
    std::unique_ptr<TDrawNeedle> m_previewNeedle;
    bool m_dragging = false;
    bool m_justCreated = false;
    QPainterPath m_dragStartPath;
    // The selected object's outlines at its selection, by part (a TENS electrode: 1 or 2, else 0).
    std::vector<std::pair<int, QPainterPath>> m_undoOutlines;
    int m_imageType = 0;
    int m_imageID = 0;
    QString m_imageData;
    qreal m_zoom = 1.0;
    std::function<void(int)> m_notify;
    std::function<void()> m_properties;
    std::function<void()> m_change;
};

} // namespace qor
