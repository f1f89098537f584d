#pragma once

#include <QAbstractScrollArea>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QUrl;

namespace qor {

// Rich-text entries, one document each, read as one record under one vertical scroll bar. An
// entry's document is made when it is first needed and laid out at the view's width when it
// comes within half a screen of the view. Entries not laid out count with an estimated height,
// from their weight and the heights laid out so far, corrected as they are laid out; the entry
// at the top of the view stays in place meanwhile. Selecting with the mouse (across entries),
// copying, finding and links work over every entry.
class TDocumentStackView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Makes the entry's document with its content; the view gives it its width and margins.
    using DocumentMaker = std::function<std::unique_ptr<QTextDocument>(int entry)>;
    // The entry's size in units of about one height (its rows, for instance).
    using EntryWeight = std::function<int(int entry)>;

    explicit TDocumentStackView(QWidget* parent = nullptr);
    ~TDocumentStackView() override;

    // Drops every entry; the next entries come from the maker. The view goes back to where it
    // is scrolled now as soon as the entries appended reach there, unless the user scrolls first.
    void Reset(DocumentMaker maker, EntryWeight weight);
    // Adds entries after the last; the view stays where it is.
    void AppendEntries(int count);
    int EntryCount() const { return int(m_entries.size()); }

    bool IsLaidOut(int entry) const;
    // The entry's document once made; nullptr before.
    const QTextDocument* MadeDocument(int entry) const;
    // The entry's place in the viewport's coordinates, estimated while it is not laid out.
    QRect EntryRect(int entry) const;
    // The height of every entry and the margins, the estimated heights included.
    int ContentHeight() const;
    // Where it was to go it is, and the entries there are laid out to the viewport's bottom or
    // to the last entry.
    bool ScreenComplete() const;

    void ScrollToTop();
    // The last entry at the viewport's bottom, laid out; the view stays at the end as the
    // entries above are laid out.
    void ScrollToEnd();

    // Every entry's text, entries on lines of their own.
    QString PlainText();
    QString SelectedText();
    void SelectAll();
    void Copy();
    // The next occurrence after the selection (before it, backward), or from the first entry
    // (the last one) without a selection: selected and scrolled into view.
    bool Find(const QString& text, QTextDocument::FindFlags flags = {});

    // Applies a change to every document made so far; they are laid out again when shown.
    void ChangeDocuments(const std::function<void(QTextDocument&)>& change);

signals:
    // A click on a link, released over the link it was pressed on without dragging.
    void anchorClicked(const QUrl& link);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Tab and Shift+Tab select the next and the previous link, which Enter opens; past the last
    // one the focus moves on.
    bool focusNextPrevChild(bool next) override;

private:
    // Above the first entry and below the last, as a document's own margin.
    static constexpr int kMargin = 4;

    struct Entry {
        std::unique_ptr<QTextDocument> document;
        int weight = 1;
        int height = 0;
        bool laidOut = false;
    };
    // A text position in an entry's document.
    struct Place {
        int entry = 0;
        int position = 0;
        auto operator<=>(const Place&) const = default;
    };
    struct Link {
        Place start;
        int end = 0;
        QString href;
    };

    QTextDocument& Document(int entry);
    void LayOut(int entry);
    int EstimatedHeight(int entry) const;
    // Every entry within the viewport is laid out.
    bool ViewLaidOut() const;
    void UpdateHeights();
    void ApplyScrollPosition();
    // The entry at that content y and the offset into it become the place the view keeps.
    void SetScrollAnchor(int contentY);
    void LayOutAroundView();
    bool LayOutReachedEntries();
    int Top(int entry) const { return m_tops[size_t(entry)]; }
    int EntryAtContentY(int y) const;
    int ScrollValue() const;
    // How far above and below the viewport entries are laid out: half its height.
    int LayOutReach() const;

    bool HasSelection() const { return m_selectionStart != m_selectionEnd; }
    Place SelectionFirst() const { return std::min(m_selectionStart, m_selectionEnd); }
    Place SelectionLast() const { return std::max(m_selectionStart, m_selectionEnd); }
    // The part of the selection in the entry, empty when none.
    QTextCursor SelectionIn(int entry);
    void Select(Place start, Place end);
    void ShowPlace(Place place);
    Place PlaceAt(const QPoint& viewportPoint);
    // The link under the point, empty when none.
    QString LinkAt(const QPoint& viewportPoint);
    // In the entry's document, its margins included.
    QPointF DocumentPoint(int entry, const QPoint& viewportPoint) const;
    void CopySelectionToSelectionClipboard();
    // From the selected link on, or from the screen's first (last) entry.
    std::optional<Link> NextLink(bool forward);

    DocumentMaker m_maker;
    EntryWeight m_weight;
    std::vector<Entry> m_entries;
    // The content y of each entry's top, and of the end after the last.
    std::vector<int> m_tops{0};
    int m_layoutWidth = -1;
    qint64 m_laidOutHeight = 0;
    qint64 m_laidOutWeight = 0;

    // The entry at the viewport's top and how far it is scrolled past (less than 0 above the
    // first entry, in the margin).
    int m_anchorEntry = 0;
    int m_anchorOffset = -kMargin;
    bool m_atEnd = false;
    // Where a reset view is to go back to; -1 when there.
    int m_wantedValue = -1;
    bool m_applying = false;

    Place m_selectionStart;
    Place m_selectionEnd;
    bool m_selecting = false;
    bool m_dragged = false;
    QPoint m_pressPoint;
    QString m_pressedLink;
    // The link Tab selected; empty once the selection is another.
    QString m_focusedLink;
};

} // namespace qor
