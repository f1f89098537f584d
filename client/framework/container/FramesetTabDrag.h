#pragma once

#include "FramesetPage.h"

#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

class QTabWidget;

namespace qor {

// What a dragged tab carries: its page, which must belong to the container it is dropped in.
class TFramesetTabMimeData final : public QMimeData {
    Q_OBJECT

public:
    static const QString kFormat;

    explicit TFramesetTabMimeData(TZVFramesetPage& page);
    // nullptr once the page is gone.
    TZVFramesetPage* Page() const { return m_page; }

private:
    QPointer<TZVFramesetPage> m_page;
};

// Where a frame dropped onto a page goes, by the edge nearest the drop point: beside the page's
// frame for the left and right edges, else above or below it; first for the left and top edges.
struct TSplitDrop {
    bool horizontal = true;
    bool first = false;
};
TSplitDrop SplitDropAt(QSize area, QPoint position);

// Watches a tab bar: pressing a tab and leaving the bar with the button down drags the tab's
// page, while enabled says so. The page shown before the press comes back, ready for the drop.
class TFramesetTabDragSource final : public QObject {
public:
    using TEnabled = std::function<bool()>;

    TFramesetTabDragSource(QTabWidget& tabs, TEnabled enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LeftTheBar(QPoint position) const;
    void StartDrag();

    QTabWidget& m_tabs;
    TEnabled m_enabled;
    int m_pressedTab = -1;
    int m_pageBeforePress = -1;
    QPoint m_pressPosition;
};

} // namespace qor
