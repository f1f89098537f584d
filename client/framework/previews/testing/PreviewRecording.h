#pragma once

#include "IDataRow.h"
#include "PreViewRich.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <tuple>

namespace qor::test {

// The plain text of a cell of a preview's layout table, line breaks as "\n".
inline QString CellText(const QTextTable& table, int row, int column)
{
    return TableCellText(table, row, column);
}

// The caption and value of each row of a preview's layout table.
inline QList<QPair<QString, QString>> PreviewTableRows(const TfrmPreViewRich& preview)
{
    return preview.TextRows();
}

// The value of the first of the rows with that caption; empty when none has it.
inline QString PreviewRowText(const QList<QPair<QString, QString>>& rows, const QString& caption)
{
    for (const auto& [rowCaption, text] : rows)
        if (rowCaption == caption)
            return text;
    return QString();
}

// The texts of the preview's document that its layout breaks over more than one line, laid out
// at the width.
inline QStringList BrokenTexts(const TfrmPreViewRich& preview, int width = 800)
{
    QTextDocument& document = *preview.RichView()->document();
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.layout() && block.layout()->lineCount() > 1)
            broken << block.text();
    return broken;
}

// Every picture the preview's document shows, in document order, as its document resolves it;
// a null image for a picture the document cannot find.
inline QList<QImage> PreviewPictures(const TfrmPreViewRich& preview)
{
    QList<QImage> pictures;
    QTextDocument* document = preview.RichView()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            if (resource.typeId() == QMetaType::QPixmap)
                pictures << resource.value<QPixmap>().toImage();
            else
                pictures << resource.value<QImage>();
        }
    return pictures;
}

// The journal lines a module renders for one data row: (caption, level, text).
class RecordedLines final : public IDataRow {
public:
    using Line = std::tuple<QString, int, QString>;

    explicit RecordedLines(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        lines.append({caption, level, view.toPlainText()});
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override { lines.append({caption, level, text}); }

    QList<Line> lines;

private:
    int m_dataRowId;
};

} // namespace qor::test
