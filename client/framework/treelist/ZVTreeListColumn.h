#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <optional>

namespace qor {

class TreeListModel;

// A column of a tree list: caption, width, visibility, tag, its own images, the single-line
// mark, auto width and alignment (0 left, 1 right, 2 centre; the caption follows the cells
// unless it is given an alignment of its own).
class TZVTreeListColumn {
public:
    TZVTreeListColumn(TreeListModel& model, int index);

    int GetIndex() const { return m_index; }

    const QString& GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption);

    int GetWidth() const { return m_width; }
    // Never below the minimum width.
    void SetWidth(int width);
    int GetMinWidth() const { return m_minWidth; }
    // Widens the column when it is narrower.
    void SetMinWidth(int minWidth);

    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible);

    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // The picture the header shows before the caption; none while null.
    const QIcon& GetGlyph() const { return m_glyph; }
    void SetGlyph(const QIcon& glyph);

    // Cell images of this column; empty means the tree's images.
    const QList<QIcon>& GetImages() const { return m_images; }
    void SetImages(const QList<QIcon>& images);

    // Single-line cells drop CR and show LF as a blank.
    bool GetSingleLine() const { return m_singleLine; }
    void SetSingleLine(bool singleLine) { m_singleLine = singleLine; }

    // The column shares the free width of the list when it is fitted.
    bool GetAutoWidth() const { return m_autoWidth; }
    void SetAutoWidth(bool autoWidth);

    // The column widens to its caption and widest cell whenever rows change (dates, whose text
    // the locale sets); it never gets narrower by it. The first shown column always does.
    bool GetWidensToContent() const { return m_widensToContent; }
    void SetWidensToContent(bool widens) { m_widensToContent = widens; }

    int GetAlignment() const { return m_alignment; }
    // Throws qor::Exception for values other than 0, 1 and 2.
    void SetAlignment(int alignment);
    Qt::Alignment GetQtAlignment() const;

    // The caption's own alignment, values as above.
    void SetCaptionAlignment(int alignment);
    Qt::Alignment GetQtCaptionAlignment() const;

private:
    TreeListModel& m_model;
    int m_index;
    QString m_caption;
    int m_width = 100;
    int m_minWidth = 0;
    bool m_visible = true;
    int m_tag = 0;
    QList<QIcon> m_images;
    QIcon m_glyph;
    bool m_singleLine = false;
    bool m_autoWidth = false;
    bool m_widensToContent = false;
    int m_alignment = 0;
    std::optional<int> m_captionAlignment;
};

} // namespace qor
