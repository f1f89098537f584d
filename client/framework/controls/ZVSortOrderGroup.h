#pragma once

#include <QGroupBox>

class QRadioButton;

namespace qor {

// The captions of a sort-order group: its title and its two choices.
struct TSortOrderTexts {
    QString caption;
    QString descending;
    QString ascending;
};

// The options group "Sort order" of a list: "Date descending" (checked) over "Date ascending",
// radio buttons with the object names the list gives them, unless a list gives captions of its
// own. OrderChanged reports each change of the choice, by the user or in code.
class TZVSortOrderGroup : public QGroupBox {
    Q_OBJECT

public:
    TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, QWidget* parent = nullptr);
    TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, const TSortOrderTexts& texts,
                      QWidget* parent = nullptr);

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
