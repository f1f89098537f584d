#pragma once

#include <QTreeWidget>

namespace qor {

// The grid of one list of report conditions: "Description" (the condition's name, editable),
// "Order" (its sort order, editable), a filler and the hidden condition ID; kept sorted by
// "Order" ascending. Records are addressed by their display position from 0.
class TConditionGrid final : public QTreeWidget {
    Q_OBJECT

public:
    explicit TConditionGrid(QWidget* parent = nullptr);

    void Clear();
    // The new record's display position.
    int AddRecord(const QString& description, int order, int id);
    int RecordCount() const { return topLevelItemCount(); }
    QString Description(int record) const;
    int Order(int record) const;
    int RecordID(int record) const;
    void SetOrder(int record, int order);
    // -1 when no record is focused.
    int FocusedRecord() const;
    void FocusRecord(int record);
    // The display position of the record with that ID, -1 when none has it.
    int RecordOfID(int id) const;

signals:
    // A record's description or order was edited; the position is the edited record's.
    void RecordChanged(int record);
    void FocusedRecordChanged();
    // The grid took the keyboard focus.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace qor
