/*
 * Shows a stack of text documents as one scrolling column, laying out an entry only when it comes
 * within reach of the viewport and estimating the height of the others. Reset takes the functions
 * that make and weigh entries, AppendEntries adds them, and LayOutAroundView then brings heights,
 * scroll bar and layout into agreement. m_tops, the running sum of heights, is what turns a y into
 * an entry and back. The scroll position is held as a wanted value, as "at the end" or as an
 * anchor in an entry, so it survives estimates being replaced. Selection, links and search use a
 * Place, an entry with a character position in its document.
 */
#include "DocumentStackView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>

namespace qor {

namespace {

// An entry's height per unit of weight before any entry was laid out, in lines.
constexpr int kLinesPerWeight = 3;

// Entry heights leave this margin out, so every step between content and document coordinates has
// to take it into account, as painting, hit testing and LineTop do.
qreal TopMargin(const QTextDocument& document)
{
    return document.rootFrame()->frameFormat().topMargin();
}

// The document's height without its vertical margins: entries follow one another as the parts
// of one document would, the view's margins above the first and below the last.
int HeightWithoutMargins(QTextDocument& document)
{
    const QTextFrameFormat format = document.rootFrame()->frameFormat();
    // Rounded up so that no part of a line is cut: 100.4 with margins of 4 and 4 gives 93. The
    // minimum of 1 keeps the values in m_tops strictly rising, so that an empty document can still
    // be found by its y.
    const qreal height = document.documentLayout()->documentSize().height() - format.topMargin() - format.bottomMargin();
    return std::max(1, int(std::ceil(height)));
}

// The y of the line holding the position, below the document's top margin.
int LineTop(QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    const qreal top = document.documentLayout()->blockBoundingRect(block).top() - TopMargin(document);
    // The layout looks lines up by position within the block, not within the document. If there is
    // no such line, the top of the block serves instead.
    const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(position - block.position()) : QTextLine();
    return int(line.isValid() ? top + line.y() : top);
}

// Character positions in one document; end is the position just after the link.
struct LinkSpan {
    int start = 0;
    int end = 0;
    QString href;
};

// The document's links in their order, adjacent pieces of one link as one.
QList<LinkSpan> LinksOf(const QTextDocument& document)
{
    QList<LinkSpan> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty())
                continue;
            const int end = fragment.position() + fragment.length();
            // Formatting inside a link splits it into fragments: pieces 5–9 and 9–14 with the same
            // address become one span 5–14. A link that goes on in the next block stays separate,
            // since the block separator takes up a position between them.
            if (!links.isEmpty() && links.back().end == fragment.position() && links.back().href == href)
                links.back().end = end;
            else
                links.append({fragment.position(), end, href});
        }
    }
    return links;
}

} // namespace

TDocumentStackView::TDocumentStackView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::WheelFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, moves would arrive only with a button held, and the cursor could not
    // change over links.
    viewport()->setMouseTracking(true);
    // m_tops has one element more than there are entries, the last being the bottom of the stack.
    // This first one is never recomputed, so Top(0) is kMargin even while there are no entries.
    m_tops.assign(1, kMargin);
}

TDocumentStackView::~TDocumentStackView() = default;

void TDocumentStackView::Reset(DocumentMaker maker, EntryWeight weight)
{
    // The old position is kept as a wanted value while the entries are added again. With 900
    // wanted and content that allows only 400, the view stands at 400 and goes on towards 900 as
    // the stack grows; -1 means that nothing is wanted.
    const int value = verticalScrollBar()->value();
    m_wantedValue = value > 0 ? value : -1;
    m_maker = std::move(maker);
    m_weight = std::move(weight);
    m_entries.clear();
    m_laidOutHeight = 0;
    m_laidOutWeight = 0;
    m_anchorEntry = 0;
    // The first entry begins at kMargin, so this offset puts the anchor at content y 0.
    m_anchorOffset = -kMargin;
    m_atEnd = false;
    m_selectionStart = m_selectionEnd = Place();
    m_selecting = false;
    LayOutAroundView();
    viewport()->update();
}

void TDocumentStackView::AppendEntries(int count)
{
    for (int index = 0; index < count; ++index) {
        Entry entry;
        // EntryCount() is read before the entry is added and so is its index. A weight of at least
        // 1 keeps the sum in EstimatedHeight from being 0 once something is laid out.
        entry.weight = std::max(1, m_weight ? m_weight(EntryCount()) : 1);
        m_entries.push_back(std::move(entry));
    }
    // New entries do not pull the view along: the anchor was already set at the end position, so
    // the same text stays in view.
    m_atEnd = false;
    LayOutAroundView();
}

bool TDocumentStackView::IsLaidOut(int entry) const
{
    return entry >= 0 && entry < EntryCount() && m_entries[size_t(entry)].laidOut;
}

const QTextDocument* TDocumentStackView::MadeDocument(int entry) const
{
    return entry >= 0 && entry < EntryCount() ? m_entries[size_t(entry)].document.get() : nullptr;
}

QRect TDocumentStackView::EntryRect(int entry) const
{
    if (entry < 0 || entry >= EntryCount())
        return {};
    const int value = verticalScrollBar()->value();
    return QRect(0, Top(entry) - value, viewport()->width(), Top(entry + 1) - Top(entry));
}

int TDocumentStackView::ContentHeight() const
{
    return m_tops.back() + kMargin;
}

// True as well when no entry is in view. An entry that is only estimated counts against it, even
// if just its edge shows.
bool TDocumentStackView::ViewLaidOut() const
{
    const int value = verticalScrollBar()->value();
    const int bottom = value + viewport()->height();
    for (int entry = EntryAtContentY(value); entry < EntryCount() && Top(entry) < bottom; ++entry) {
        if (!IsLaidOut(entry))
            return false;
    }
    return true;
}

// False while a wanted position is out of reach, while an estimate is in view, or when the content
// ends above the bottom of the viewport.
bool TDocumentStackView::ScreenComplete() const
{
    return m_wantedValue < 0 && ViewLaidOut() && ContentHeight() >= verticalScrollBar()->value() + viewport()->height();
}

void TDocumentStackView::ScrollToTop()
{
    m_anchorEntry = 0;
    m_anchorOffset = -kMargin;
    m_atEnd = false;
    m_wantedValue = -1;
    LayOutAroundView();
}

void TDocumentStackView::ScrollToEnd()
{
    m_atEnd = true;
    m_wantedValue = -1;
    LayOutAroundView();
}

// Documents are made at first use and kept until Reset, whether or not they are ever laid out. The
// index is not checked and the maker's result is dereferenced, so callers pass an existing entry
// and the maker has to return a document.
QTextDocument& TDocumentStackView::Document(int entry)
{
    Entry& made = m_entries[size_t(entry)];
    if (!made.document)
        made.document = m_maker(entry);
    return *made.document;
}

// The height of a weight unit is learned from the entries laid out.
int TDocumentStackView::EstimatedHeight(int entry) const
{
    // With 300 pixels laid out for a total weight of 10, an entry of weight 4 is estimated at 120.
    // Before anything is laid out, a line spacing of 15 gives 3 × 15 × 4 = 180.
    const double perWeight = m_laidOutWeight > 0 ? double(m_laidOutHeight) / double(m_laidOutWeight)
                                                 : double(kLinesPerWeight * fontMetrics().lineSpacing());
    return std::max(1, int(std::lround(m_entries[size_t(entry)].weight * perWeight)));
}

// Adds to the sums behind the estimates, so it may be called only for an entry not laid out, or
// its height would count twice. Wherever the laidOut flags are cleared, both sums are set to 0
// with them.
void TDocumentStackView::LayOut(int entry)
{
    QTextDocument& document = Document(entry);
    document.setTextWidth(m_layoutWidth);
    Entry& laid = m_entries[size_t(entry)];
    laid.height = HeightWithoutMargins(document);
    laid.laidOut = true;
    m_laidOutHeight += laid.height;
    m_laidOutWeight += laid.weight;
}

void TDocumentStackView::UpdateHeights()
{
    m_tops.resize(m_entries.size() + 1);
    for (int entry = 0; entry < EntryCount(); ++entry) {
        const Entry& made = m_entries[size_t(entry)];
        m_tops[size_t(entry) + 1] = m_tops[size_t(entry)] + (made.laidOut ? made.height : EstimatedHeight(entry));
    }
}

// The bottom of the last entry is left out of the search. With tops 4 and 24 and a bottom of 54, y
// 24 gives entry 1; y 0 gives entry 0 and y 100 entry 1, the nearest ones. Without entries the
// result is 0 too, so callers must check the count before using it as an index.
int TDocumentStackView::EntryAtContentY(int y) const
{
    const auto end = m_tops.begin() + std::max<std::ptrdiff_t>(EntryCount(), 1);
    const int entry = int(std::upper_bound(m_tops.begin(), end, y) - m_tops.begin()) - 1;
    return std::clamp(entry, 0, std::max(EntryCount() - 1, 0));
}

void TDocumentStackView::SetScrollAnchor(int contentY)
{
    m_anchorEntry = EntryAtContentY(contentY);
    m_anchorOffset = contentY - Top(m_anchorEntry);
}

// The value the scroll position asks for, within the range of the heights as they stand.
int TDocumentStackView::ScrollValue() const
{
    // A wanted value goes before the end, and the end before the anchor.
    const int maximum = std::max(0, ContentHeight() - viewport()->height());
    if (m_wantedValue >= 0)
        return std::min(m_wantedValue, maximum);
    if (m_atEnd || EntryCount() == 0)
        return m_atEnd ? maximum : 0;
    // An entry may turn out shorter than estimated. With its top at 1000, an offset of 150 and a
    // real height of 120, the view goes to 1120 and not beyond the entry.
    const int entryHeight = Top(m_anchorEntry + 1) - Top(m_anchorEntry);
    return std::clamp(Top(m_anchorEntry) + std::min(m_anchorOffset, entryHeight), 0, maximum);
}

void TDocumentStackView::ApplyScrollPosition()
{
    const int value = ScrollValue();
    QScrollBar* scroll = verticalScrollBar();
    // Changing the range or value calls scrollContentsBy. Without this flag that would count as
    // scrolling by the user: it would drop the wanted value and enter LayOutAroundView again. The
    // range is set before the value because the scroll bar limits a value to its range.
    m_applying = true;
    scroll->setRange(0, std::max(0, ContentHeight() - viewport()->height()));
    scroll->setPageStep(viewport()->height());
    scroll->setSingleStep(fontMetrics().lineSpacing());
    scroll->setValue(value);
    m_applying = false;
    if (m_wantedValue == value)
        m_wantedValue = -1;
    // The anchor is taken anew when the value did not come from it or was limited; otherwise it
    // stays as it is.
    if (m_wantedValue >= 0 || m_atEnd || value != Top(m_anchorEntry) + m_anchorOffset)
        SetScrollAnchor(value);
}

// Lays out what is within reach of the view, until the heights that place it there no longer
// change; a hidden view lays nothing out, its width is not known yet. The viewport is painted
// again only when what it shows may have changed: entries laid out or the view scrolled.
void TDocumentStackView::LayOutAroundView()
{
    const bool shown = isVisible();
    const int valueBefore = verticalScrollBar()->value();
    bool laidOutAny = false;
    // Another width wraps the text differently, so no height holds any longer. The documents are
    // kept, and the estimates start again from the line spacing.
    if (shown && viewport()->width() != m_layoutWidth) {
        m_layoutWidth = viewport()->width();
        for (Entry& entry : m_entries)
            entry.laidOut = false;
        m_laidOutHeight = 0;
        m_laidOutWeight = 0;
    }
    // Laying out replaces estimates and moves the entries below, which may bring others within
    // reach. The loop ends because each further pass needs at least one entry newly laid out; a
    // hidden view makes a single pass with estimates.
    for (bool more = true; more;) {
        UpdateHeights();
        ApplyScrollPosition();
        more = shown && LayOutReachedEntries();
        laidOutAny = laidOutAny || more;
    }
    if (laidOutAny || verticalScrollBar()->value() != valueBefore)
        viewport()->update();
}

// Lays out the entries within reach of the viewport that are not; true when there were any.
bool TDocumentStackView::LayOutReachedEntries()
{
    const int value = verticalScrollBar()->value();
    const int from = std::max(0, value - LayOutReach());
    const int to = value + viewport()->height() + LayOutReach();
    bool laidOutAny = false;
    // Top gives the values of the last UpdateHeights throughout this loop; the new heights count
    // from the caller's next pass.
    for (int entry = EntryAtContentY(from); entry < EntryCount() && Top(entry) < to; ++entry) {
        if (!m_entries[size_t(entry)].laidOut) {
            LayOut(entry);
            laidOutAny = true;
        }
    }
    return laidOutAny;
}

// Half a viewport on either side lets a short scroll meet entries that are ready. With a height of
// 600 and a value of 1000, content from 700 to 1900 is covered.
int TDocumentStackView::LayOutReach() const
{
    return viewport()->height() / 2;
}

// Reached with m_applying unset, this is scrolling by the user or by a drag, and the new position
// replaces a wanted one. A value of 0 is never taken as the end, although it is the maximum when
// everything fits.
void TDocumentStackView::scrollContentsBy(int, int)
{
    if (m_applying)
        return;
    const int value = verticalScrollBar()->value();
    m_wantedValue = -1;
    m_atEnd = value > 0 && value == verticalScrollBar()->maximum();
    SetScrollAnchor(value);
    LayOutAroundView();
    viewport()->update();
}

void TDocumentStackView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    LayOutAroundView();
}

// Entries added while the view was hidden have only estimated heights; this is where they are
// first laid out at the real width.
void TDocumentStackView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    LayOutAroundView();
}

void TDocumentStackView::paintEvent(QPaintEvent* event)
{
    if (!ViewLaidOut())
        LayOutAroundView();
    QPainter painter(viewport());
    const int value = verticalScrollBar()->value();
    const QRect clip = event->rect();
    for (int entry = EntryAtContentY(value + clip.top()); entry < EntryCount() && Top(entry) - value <= clip.bottom(); ++entry) {
        const Entry& shown = m_entries[size_t(entry)];
        if (!shown.laidOut)
            continue;
        // The document's top margin lies above the entry's top.
        const qreal y = Top(entry) - value - TopMargin(*shown.document);
        // The clip is given in document coordinates. An entry with top 500, scroll value 400 and
        // top margin 4 is drawn at y 96, so a clip from 0 to 200 becomes -96 to 104. That is why
        // the painter is translated before the clip is set.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.clip = QRectF(clip).translated(0, -y);
        if (const QTextCursor selected = SelectionIn(entry); selected.hasSelection()) {
            QAbstractTextDocumentLayout::Selection selection;
            selection.cursor = selected;
            selection.format.setBackground(palette().brush(QPalette::Highlight));
            selection.format.setForeground(palette().brush(QPalette::HighlightedText));
            context.selections.append(selection);
        }
        painter.save();
        painter.translate(0, y);
        painter.setClipRect(context.clip);
        shown.document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

// Home and End, with Ctrl or without, go to the top and the end; Space pages down, with Shift up.
void TDocumentStackView::keyPressEvent(QKeyEvent* event)
{
    // Keys of the numeric pad carry an extra modifier; without removing it, Home and End there
    // would not count as plain.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    if (event == QKeySequence::Copy)
        Copy();
    else if (event == QKeySequence::SelectAll)
        SelectAll();
    else if (event == QKeySequence::MoveToStartOfDocument || (plain && event->key() == Qt::Key_Home))
        ScrollToTop();
    else if (event == QKeySequence::MoveToEndOfDocument || (plain && event->key() == Qt::Key_End))
        ScrollToEnd();
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_focusedLink.isEmpty())
        emit anchorClicked(QUrl(m_focusedLink));
    else if (event->key() == Qt::Key_Space && (plain || modifiers == Qt::ShiftModifier))
        verticalScrollBar()->triggerAction(plain ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

// A point beside the text gives the nearest position, and one outside the stack falls to the first
// or last entry. For an entry not laid out the result is its beginning.
TDocumentStackView::Place TDocumentStackView::PlaceAt(const QPoint& viewportPoint)
{
    const int y = verticalScrollBar()->value() + viewportPoint.y();
    const int entry = EntryAtContentY(y);
    if (!IsLaidOut(entry))
        return {entry, 0};
    const int position = m_entries[size_t(entry)].document->documentLayout()->hitTest(DocumentPoint(entry, viewportPoint),
                                                                                      Qt::FuzzyHit);
    return {entry, std::max(0, position)};
}

QString TDocumentStackView::LinkAt(const QPoint& viewportPoint)
{
    const int y = verticalScrollBar()->value() + viewportPoint.y();
    const int entry = EntryAtContentY(y);
    // EntryAtContentY also gives an entry for points above the first or below the last, so the
    // bounds are checked here; the margins of the stack hold no links.
    if (!IsLaidOut(entry) || y < Top(entry) || y >= Top(entry + 1))
        return {};
    return m_entries[size_t(entry)].document->documentLayout()->anchorAt(DocumentPoint(entry, viewportPoint));
}

// Needs the entry's document to exist; both callers make sure of it by checking IsLaidOut first.
QPointF TDocumentStackView::DocumentPoint(int entry, const QPoint& viewportPoint) const
{
    const int y = verticalScrollBar()->value() + viewportPoint.y() - Top(entry);
    return QPointF(viewportPoint.x(), y + TopMargin(*m_entries[size_t(entry)].document));
}

void TDocumentStackView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EntryCount() == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    m_pressPoint = point;
    // Kept for the release, which follows a link only if the pointer is still on the same address
    // and was not dragged.
    m_pressedLink = LinkAt(point);
    m_focusedLink.clear();
    const Place place = PlaceAt(point);
    // With Shift the start stays where it was and the selection is extended to the point.
    if (event->modifiers() & Qt::ShiftModifier)
        m_selectionEnd = place;
    else
        m_selectionStart = m_selectionEnd = place;
    m_selecting = true;
    m_dragged = false;
    viewport()->update();
}

// Dragging beyond the viewport scrolls it, the selection following.
void TDocumentStackView::mouseMoveEvent(QMouseEvent* event)
{
    QPoint point = event->position().toPoint();
    if (!m_selecting) {
        viewport()->setCursor(LinkAt(point).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        return;
    }
    // Until the pointer has moved this far, nothing is selected, so a slight movement during a
    // click still follows the link. Once set, the flag holds until the next press, even if the
    // pointer returns.
    if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        m_dragged = true;
    if (!m_dragged)
        return;
    QScrollBar* scroll = verticalScrollBar();
    const int bottom = viewport()->height() - 1;
    // The further out the pointer, the larger the step: 30 pixels below the edge scrolls by 30.
    // Scrolling also lays out what comes into view, so the place is looked up afterwards, at the
    // edge of the viewport.
    if (point.y() < 0)
        scroll->setValue(scroll->value() + point.y());
    else if (point.y() > bottom)
        scroll->setValue(scroll->value() + point.y() - bottom);
    point.setY(std::clamp(point.y(), 0, bottom));
    m_selectionEnd = PlaceAt(point);
    viewport()->update();
}

void TDocumentStackView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_selecting = false;
    if (!m_dragged && !m_pressedLink.isEmpty() && LinkAt(event->position().toPoint()) == m_pressedLink)
        emit anchorClicked(QUrl(m_pressedLink));
    else
        CopySelectionToSelectionClipboard();
}

void TDocumentStackView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EntryCount() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const Place place = PlaceAt(event->position().toPoint());
    QTextCursor word(&Document(place.entry));
    word.setPosition(place.position);
    word.select(QTextCursor::WordUnderCursor);
    Select({place.entry, word.anchor()}, {place.entry, word.position()});
    // The release that ends the double click must not copy again or follow a link, and moves
    // before it must not change the selected word.
    m_selecting = false;
    CopySelectionToSelectionClipboard();
}

void TDocumentStackView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The address is copied into the action, as the link under the pointer is looked up only once,
    // before the menu opens.
    if (const QString anchor = LinkAt(event->pos()); !anchor.isEmpty())
        menu.addAction(tr("Copy &Link Location"), this, [anchor] { QGuiApplication::clipboard()->setText(anchor); });
    QAction* copy = menu.addAction(tr("&Copy"), this, &TDocumentStackView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &TDocumentStackView::SelectAll)->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

QTextCursor TDocumentStackView::SelectionIn(int entry)
{
    if (!HasSelection())
        return {};
    const Place first = SelectionFirst();
    const Place last = SelectionLast();
    if (entry < first.entry || entry > last.entry)
        return {};
    QTextDocument& document = Document(entry);
    QTextCursor cursor(&document);
    cursor.setPosition(entry == first.entry ? first.position : 0);
    // characterCount includes the closing paragraph separator, so one less is the last position a
    // cursor can take. For a selection from entry 2 at 10 to entry 4 at 5, entry 2 is selected
    // from 10 to its end, entry 3 whole and entry 4 from 0 to 5.
    cursor.setPosition(entry == last.entry ? last.position : document.characterCount() - 1, QTextCursor::KeepAnchor);
    return cursor;
}

// Clears the focused link, so a caller that wants one has to set it after this call.
void TDocumentStackView::Select(Place start, Place end)
{
    m_focusedLink.clear();
    m_selectionStart = start;
    m_selectionEnd = end;
    viewport()->update();
}

QString TDocumentStackView::SelectedText()
{
    if (!HasSelection())
        return {};
    QStringList parts;
    for (int entry = SelectionFirst().entry; entry <= SelectionLast().entry; ++entry)
        parts << SelectionIn(entry).selection().toPlainText();
    return parts.join(u'\n');
}

void TDocumentStackView::SelectAll()
{
    if (EntryCount() == 0)
        return;
    // Only the last document has to be made here, for its length; those between are made when they
    // are painted or copied.
    Select({0, 0}, {EntryCount() - 1, Document(EntryCount() - 1).characterCount() - 1});
}

// The selected parts of the entries, one after another in one document, as text and as HTML.
void TDocumentStackView::Copy()
{
    if (!HasSelection())
        return;
    QTextDocument copied;
    QTextCursor cursor(&copied);
    // A new block goes before every entry but the first, so that the text of two entries does not
    // run together in one paragraph. The clipboard takes ownership of the data object.
    for (int entry = SelectionFirst().entry; entry <= SelectionLast().entry; ++entry) {
        if (entry > SelectionFirst().entry)
            cursor.insertBlock();
        cursor.insertFragment(SelectionIn(entry).selection());
    }
    auto* data = new QMimeData;
    data->setText(SelectedText());
    data->setHtml(copied.toHtml());
    QGuiApplication::clipboard()->setMimeData(data);
}

// Platforms without a separate selection clipboard, as X11 has, are left untouched; the ordinary
// clipboard changes only through Copy or the menu.
void TDocumentStackView::CopySelectionToSelectionClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

// Makes the document of every entry, though it lays none out, so it costs much more on a long
// stack than reading the selection.
QString TDocumentStackView::PlainText()
{
    QStringList texts;
    for (int entry = 0; entry < EntryCount(); ++entry)
        texts << Document(entry).toPlainText();
    return texts.join(u'\n');
}

// Tab and Shift+Tab step through the links before the focus leaves the view. The link is selected
// first and its address stored after that, since Select clears it; the address is what Return
// opens and where the next step begins.
bool TDocumentStackView::focusNextPrevChild(bool next)
{
    if (const std::optional<Link> link = NextLink(next)) {
        Select(link->start, {link->start.entry, link->end});
        m_focusedLink = link->href;
        ShowPlace(link->start);
        return true;
    }
    m_focusedLink.clear();
    return QAbstractScrollArea::focusNextPrevChild(next);
}

std::optional<TDocumentStackView::Link> TDocumentStackView::NextLink(bool forward)
{
    if (EntryCount() == 0)
        return std::nullopt;
    const int value = verticalScrollBar()->value();
    // From a selected link at 5–14 the forward search wants a start of at least 14 and the
    // backward search an end of at most 5. Otherwise it begins with the entry at the top or bottom
    // of the view, where 0 and INT_MAX let every link of that entry qualify. Documents are made
    // one by one until a link is found.
    const bool fromLink = !m_focusedLink.isEmpty() && HasSelection();
    const Place from = fromLink ? (forward ? SelectionLast() : SelectionFirst())
                                : (forward ? Place{EntryAtContentY(value), 0}
                                           : Place{EntryAtContentY(value + viewport()->height() - 1), INT_MAX});
    for (int entry = from.entry; entry >= 0 && entry < EntryCount(); entry += forward ? 1 : -1) {
        const QList<LinkSpan> links = LinksOf(Document(entry));
        if (forward) {
            for (const LinkSpan& link : links) {
                if (entry != from.entry || link.start >= from.position)
                    return Link{{entry, link.start}, link.end, link.href};
            }
        } else {
            for (auto link = links.rbegin(); link != links.rend(); ++link) {
                if (entry != from.entry || link->end <= from.position)
                    return Link{{entry, link->start}, link->end, link->href};
            }
        }
    }
    return std::nullopt;
}

// Changes only the documents already made; one made later is as the maker gives it. Every height
// is taken as outdated, and the anchor keeps the view at its entry while they are laid out again.
void TDocumentStackView::ChangeDocuments(const std::function<void(QTextDocument&)>& change)
{
    for (Entry& entry : m_entries) {
        if (entry.document)
            change(*entry.document);
        entry.laidOut = false;
    }
    m_laidOutHeight = 0;
    m_laidOutWeight = 0;
    LayOutAroundView();
}

bool TDocumentStackView::Find(const QString& text, QTextDocument::FindFlags flags)
{
    if (EntryCount() == 0 || text.isEmpty())
        return false;
    const bool backward = flags.testFlag(QTextDocument::FindBackward);
    const int step = backward ? -1 : 1;
    // Going on from the edge of the selection makes repeated calls step from hit to hit. Without a
    // selection the search covers the whole stack, with -1 standing for the end of the last entry.
    // It does not wrap around, and a text that spans two entries is not found.
    const Place from = HasSelection() ? (backward ? SelectionFirst() : SelectionLast())
                                      : Place{backward ? EntryCount() - 1 : 0, backward ? -1 : 0};
    for (int entry = from.entry; entry >= 0 && entry < EntryCount(); entry += step) {
        QTextDocument& document = Document(entry);
        QTextCursor start(&document);
        if (entry == from.entry && from.position >= 0)
            start.setPosition(from.position);
        else if (backward)
            start.movePosition(QTextCursor::End);
        const QTextCursor hit = document.find(text, start, flags);
        if (!hit.isNull()) {
            Select({entry, hit.anchor()}, {entry, hit.position()});
            ShowPlace({entry, hit.position()});
            return true;
        }
    }
    return false;
}

// A place out of view comes to a third of the viewport's height.
void TDocumentStackView::ShowPlace(Place place)
{
    if (IsLaidOut(place.entry)) {
        const int y = Top(place.entry) - verticalScrollBar()->value() + LineTop(Document(place.entry), place.position);
        if (y >= 0 && y + fontMetrics().lineSpacing() <= viewport()->height())
            return;
    }
    // The line's y is known only once the entry is laid out, so the view goes to the top of the
    // entry first and to the line second. A line at 900 in a viewport of 600 gives the offset 700;
    // one at 150 gives 0, as the entry's top is the limit. A hidden view stays at the first step.
    m_anchorEntry = place.entry;
    m_anchorOffset = 0;
    m_atEnd = false;
    m_wantedValue = -1;
    LayOutAroundView();
    if (!IsLaidOut(place.entry))
        return;
    m_anchorOffset = std::max(0, LineTop(Document(place.entry), place.position) - viewport()->height() / 3);
    LayOutAroundView();
}

} // namespace qor
