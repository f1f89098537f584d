#pragma once

#include <QListWidget>

namespace qor {

// A list of sort fields in order of precedence, each ascending or descending, and the dataset
// sort text made of them. Each item's text is the field name, "=" and the caption shown.
// Double click or Enter toggles the direction, Ctrl+Up and Ctrl+Down move the item, Delete
// removes it and dragging moves it within the list.
class TZVSortList : public QListWidget {
    Q_OBJECT
public:
    enum TDirection { sdAscending = 0, sdDescending = 1 };

    explicit TZVSortList(QWidget* parent = nullptr);

    // Appends the field ascending unless an item has that field name already.
    void AddSortField(const QString& caption, const QString& fieldName);
    // "FIELD ASC,OTHER DESC"; empty for no fields.
    QString GetSortText() const;
    // "FIELD=Caption,0;OTHER=Other,1"; empty for no fields.
    QString GetSavedText() const;
    void SetSavedText(const QString& text);

    static QString FieldName(const QListWidgetItem& item);
    static QString Caption(const QListWidgetItem& item);
    static TDirection Direction(const QListWidgetItem& item);

signals:
    // After every change of the fields, their order or their directions.
    void onSortChange(TZVSortList* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QListWidgetItem* AddItem(const QString& itemText, TDirection direction);
    void ToggleDirection(QListWidgetItem& item);
    void MoveSelected(int step);
};

} // namespace qor
