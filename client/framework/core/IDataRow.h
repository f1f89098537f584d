#pragma once

#include <QString>
#include <QTextDocumentFragment>

class QTextDocument;

namespace qor {

// Item levels of a rendered data row.
inline constexpr int kDataRowHeadLevel = 0;
inline constexpr int kDataRowSubKeywordLevel = 1; // a detail line below the head

// What a data module renders one of its rows into for the casebook journal.
class IDataRow {
public:
    virtual ~IDataRow() = default;

    // The row to render.
    virtual int GetDataRowID() const = 0;
    // Adds an item whose rich content is copied during the call.
    virtual void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) = 0;
    // The same of a whole document; a row may read it in place instead of through a copy.
    virtual void AddRichDocument(const QString& caption, int level, const QTextDocument& view)
    {
        AddRichItem(caption, level, QTextDocumentFragment(&view));
    }
    virtual void AddTextItem(const QString& caption, int level, const QString& text) = 0;
};

} // namespace qor
