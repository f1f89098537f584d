#pragma once

#include <QComboBox>
#include <QVariant>

#include <functional>

namespace qor {

class DataSet;

// An entry of a lookup: its key and the text of each list column.
using TLookupRow = std::pair<QVariant, QStringList>;

// A drop-down that picks one key of a list by its text. Without a value it shows no entry; the
// Delete key clears it. An editable box reports a text left in it that names no entry.
class TLookupBox : public QComboBox {
    Q_OBJECT
public:
    TLookupBox(const char* name, bool editable, QWidget* parent);

    // Shows the list as a table with a column for each caption, under the captions or, without
    // the header, with the columns alone; the box shows the first column.
    void SetListColumns(const QStringList& captions, bool withHeader = true);
    // The entries of every row: the key field's value and the texts of the text fields, one in
    // each list column, or joined by " - " in a list without columns.
    void Fill(DataSet& rows, const QString& keyField, const QStringList& textFields);
    // The entries (key, text) in order; the value shown is kept when its key is among them.
    void FillEntries(const QList<std::pair<QVariant, QString>>& entries);
    // The entries (key, the text of each list column) in order, as above.
    void FillRows(const QList<TLookupRow>& rows);
    // The key of the entry shown; invalid for none.
    QVariant Value() const;
    // Shows the entry of the key; none for an unknown or invalid key.
    void SetValue(const QVariant& key);
    // The text shown, typed or picked.
    QString ShownText() const { return currentText(); }

    // A text typed that names no entry, reported as the focus leaves the box or on Enter (which
    // then goes no further).
    std::function<void(const QString& text)> OnNewText;

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReportNewText();
    int IndexOfText(const QString& text) const;
};

} // namespace qor
