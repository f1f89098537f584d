#pragma once

#include <QGroupBox>

class QRadioButton;

namespace qor {

// The options group "Sort order" of a list: "Date descending" (checked) over "Date ascending",
// radio buttons with the object names the list gives them. OrderChanged reports each change of
// the choice, by the user or in code.
class TZVSortOrderGroup : public QGroupBox {
    Q_OBJECT

public:
    TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, QWidget* parent = nullptr);

    bool Ascending() const;
    void SetAscending(bool ascending);
    QRadioButton& AscendingButton() const { return *m_ascending; }

signals:
    void OrderChanged(bool ascending);

private:
    QRadioButton* m_descending;
    QRadioButton* m_ascending;
};

} // namespace qor
