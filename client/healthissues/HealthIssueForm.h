#pragma once

class QComboBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace qor {

class THealthIssueDetails;

// The health issue editor's one form on a panel: "Registers:" and the register's "Health Issues:"
// on the left, "&Add" and "&Delete" between, "Selected health issues:" above the details on the
// right. The buttons start disabled.
struct THealthIssueForm {
    QComboBox* registers;
    QListWidget* items;
    QPushButton* add;
    QPushButton* remove;
    QListWidget* picked;
    THealthIssueDetails* details;
};

THealthIssueForm BuildHealthIssueForm(QWidget& panel);

} // namespace qor
