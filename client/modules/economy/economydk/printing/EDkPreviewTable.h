#pragma once

#include "RichFormats.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor::economydk {

// A borderless table of a preview row: one row per line and one column per width (0: free),
// with the cell texts. A column kept whole never breaks its texts and widens to the longest.
class PreviewTable {
public:
    explicit PreviewTable(const QList<int>& widths)
    {
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        QList<QTextLength> constraints;
        for (int width : widths)
            constraints << (width > 0 ? QTextLength(QTextLength::FixedLength, width) : QTextLength());
        format.setColumnWidthConstraints(constraints);
        m_table = QTextCursor(&m_document).insertTable(1, int(widths.size()), format);
    }

    void KeepWhole(std::initializer_list<int> columns)
    {
        for (int column : columns)
            m_wholeColumns << column;
    }

    // Appends a row after the first.
    int NextRow()
    {
        if (m_used)
            m_table->appendRows(1);
        m_used = true;
        return m_table->rows() - 1;
    }
    void SetText(int row, int column, const QString& text, bool rightAligned = false)
    {
        QTextCursor cursor = m_table->cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block = cursor.blockFormat();
        if (rightAligned)
            block.setAlignment(Qt::AlignRight);
        block.setNonBreakableLines(m_wholeColumns.contains(column));
        cursor.setBlockFormat(block);
        cursor.insertText(text);
    }
    // A link text whose anchor the preview gave (TfrmPreViewRich::LinkAnchor).
    void SetLink(int row, int column, const QString& text, const QString& anchor, bool rightAligned = false)
    {
        SetText(row, column, QString(), rightAligned);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(anchor);
        format.setFontUnderline(true);
        format.setForeground(QColor(Qt::blue));
        m_table->cellAt(row, column).lastCursorPosition().insertText(text, format);
    }
    // The picture travels inside its name, so that the fragment carries it into the preview.
    void SetImage(int row, int column, const QImage& image)
    {
        m_table->cellAt(row, column).firstCursorPosition().insertImage(EmbeddedImageFormat(image));
    }
    QTextDocumentFragment Fragment() const { return QTextDocumentFragment(&m_document); }

private:
    QTextDocument m_document;
    QTextTable* m_table = nullptr;
    bool m_used = false;
    QSet<int> m_wholeColumns;
};

} // namespace qor::economydk
