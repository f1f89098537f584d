#pragma once

#include "ReportLayout.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

// The display list a generated report is: pages of positioned items, in 1/96 inch.

namespace qor {

// One line of text, already broken.
struct TextRun {
    QPointF baseline; // left end of the baseline
    FontSpec font;
    QColor color;
    QString text;
    std::optional<QRectF> clip; // set: only what lies inside is drawn
    bool operator==(const TextRun&) const = default;
};

struct LineItem {
    QPointF from;
    QPointF to;
    double penWidth = 1;
    QColor color;
    bool operator==(const LineItem&) const = default;
};

struct RectItem {
    QRectF rect;
    ReportShapeKind kind = ReportShapeKind::Rectangle;
    double penWidth = 1;
    QColor pen;
    QColor fill; // transparent: not filled
    bool operator==(const RectItem&) const = default;
};

struct ImageItem {
    QRectF rect;
    int image = 0; // index into PageList::Images()
    bool operator==(const ImageItem&) const = default;
};

using PageItem = std::variant<TextRun, LineItem, RectItem, ImageItem>;

// Moves an item by offset.
PageItem Translated(const PageItem& item, const QPointF& offset);

struct Page {
    QSizeF size;
    std::vector<PageItem> items;
    bool operator==(const Page&) const = default;
};

class PageList {
public:
    std::vector<Page>& Pages() { return m_pages; }
    const std::vector<Page>& Pages() const { return m_pages; }

    // Image bytes are stored once; the index of equal bytes added before is returned.
    int AddImage(const QByteArray& bytes);
    const std::vector<QByteArray>& Images() const { return m_images; }

    // One line per page and item, for comparing outputs.
    QString Dump() const;

    // Paints one page (0-based) with 1/96 inch drawn as scale device pixels.
    void Paint(QPainter& painter, int page, double scale) const;

    bool operator==(const PageList&) const = default;

private:
    std::vector<Page> m_pages;
    std::vector<QByteArray> m_images;
};

} // namespace qor
