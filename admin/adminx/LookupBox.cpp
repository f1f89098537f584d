/*
 * Fills a combo box from a data set or a list of pairs and maps between the shown text and the key
 * behind it. Every filling ends in FillRows, which rebuilds the entries and puts the former key
 * back through SetValue. In an editable box the text decides, not the current index, so Value, the
 * key handling and the focus handling all look it up with IndexOfText.
 */
#include "LookupBox.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace qor {

TLookupBox::TLookupBox(const char* name, bool editable, QWidget* parent) : QComboBox(parent)
{
    setObjectName(QLatin1String(name));
    setEditable(editable);
    // Enter on a typed text must not add an entry of Qt's own, which would have no key.
    setInsertPolicy(QComboBox::NoInsert);
}

void TLookupBox::SetListColumns(const QStringList& captions, bool withHeader)
{
    auto* list = new QTableView(this);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->horizontalHeader()->setVisible(withHeader);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->horizontalHeader()->setStretchLastSection(true);
    setView(list);
    // The cast relies on the standard item model a QComboBox creates for itself.
    auto* rows = static_cast<QStandardItemModel*>(model());
    rows->setColumnCount(int(captions.size()));
    rows->setHorizontalHeaderLabels(captions);
}

void TLookupBox::Fill(DataSet& rows, const QString& keyField, const QStringList& textFields)
{
    // The model's column count decides the form of the entries, so SetListColumns has to run
    // before Fill. With one column, the texts "A1" and "North" become "A1 - North".
    const bool columns = model()->columnCount() > 1;
    QList<TLookupRow> entries;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QStringList texts;
        for (const QString& field : textFields)
            texts << rows.FieldByName(field).AsString();
        entries.append({rows.FieldByName(keyField).Value(), columns ? texts : QStringList{texts.join(QStringLiteral(" - "))}});
    }
    FillRows(entries);
}

void TLookupBox::FillEntries(const QList<std::pair<QVariant, QString>>& entries)
{
    QList<TLookupRow> rows;
    for (const auto& [key, text] : entries)
        rows.append({key, {text}});
    FillRows(rows);
}

void TLookupBox::FillRows(const QList<TLookupRow>& rows)
{
    const QVariant kept = Value();
    // Clearing and refilling move the current index; listeners of the box hear nothing of it.
    const QSignalBlocker quiet(this);
    clear();
    auto* items = static_cast<QStandardItemModel*>(model());
    for (const auto& [key, texts] : rows) {
        addItem(texts.value(0), key);
        // Texts beyond the last list column are dropped.
        for (int column = 1; column < texts.size() && column < items->columnCount(); ++column)
            items->setItem(count() - 1, column, new QStandardItem(texts.at(column)));
    }
    // Adding to an empty box makes the first entry current, so this is needed even when no key was
    // kept.
    SetValue(kept);
}

QVariant TLookupBox::Value() const
{
    if (isEditable()) {
        const int index = IndexOfText(currentText());
        return index < 0 ? QVariant() : itemData(index);
    }
    return currentIndex() < 0 ? QVariant() : itemData(currentIndex());
}

void TLookupBox::SetValue(const QVariant& key)
{
    int found = -1;
    if (key.isValid() && !key.isNull())
        for (int index = 0; index < count() && found < 0; ++index)
            if (itemData(index) == key || itemData(index).toString() == key.toString())
                found = index;
    setCurrentIndex(found);
    // A typed text would otherwise stay and still count in Value and ReportNewText.
    if (found < 0 && isEditable())
        setEditText(QString());
}

void TLookupBox::showPopup()
{
    if (auto* list = qobject_cast<QTableView*>(view())) {
        int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
        // The cast reaches sizeHintForColumn, which is protected in QTableView but public in its
        // base.
        for (int column = 0; column < model()->columnCount(); ++column)
            width += std::max(static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column),
                              list->horizontalHeader()->sectionSizeHint(column));
        list->setMinimumWidth(width);
    }
    QComboBox::showPopup();
}

void TLookupBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isEditable() && !currentText().trimmed().isEmpty() && IndexOfText(currentText()) < 0) {
        ReportNewText();
        return;
    }
    // While only part of an editable text is selected, Delete keeps its usual meaning.
    if (event->key() == Qt::Key_Delete && (!isEditable() || lineEdit()->selectedText() == currentText())) {
        SetValue({});
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TLookupBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    ReportNewText();
}

void TLookupBox::ReportNewText()
{
    const QString text = currentText();
    if (isEditable() && OnNewText && !text.trimmed().isEmpty() && IndexOfText(text) < 0)
        OnNewText(text);
}

int TLookupBox::IndexOfText(const QString& text) const
{
    for (int index = 0; index < count(); ++index)
        if (itemText(index) == text)
            return index;
    return -1;
}

} // namespace qor
