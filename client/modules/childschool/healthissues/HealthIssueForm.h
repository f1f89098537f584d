#pragma once

class QComboBox;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace qor {

class THealthIssueDetails;

// The health issue editor's one form on a panel: "Registers:" and the register's "Health Issues:"
// on the left, "&Add" and "&Delete" between, "Selected health issues:" above the details on the
// right; both lists of issues under the column "Name". The buttons start disabled.
struct THealthIssueForm {
    QComboBox* registers;
    QTreeWidget* items;
    QPushButton* add;
    QPushButton* remove;
    QTreeWidget* picked;
    THealthIssueDetails* details;
};

THealthIssueForm BuildHealthIssueForm(QWidget& panel);

} // namespace qor
