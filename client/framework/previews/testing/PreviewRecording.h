#pragma once

#include "IDataRow.h"
#include "PreViewRich.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTextCursor>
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
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        lines.append({caption, level, text});
    }

    QList<Line> lines;

private:
    int m_dataRowId;
};

} // namespace qor::test
