#pragma once

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace qor {

class TAtcCodeButton;

// The top of a drug search of either edition: "&Text:" with the search text, "Show articles",
// "Search", "ATC..." (hidden until it has a chooser), "Same ATC" and "Interchangeable" with the kinds "Substance" (checked),
// "Form" and "Strength" as a radio group; the controls have the names the search frames give them.
struct TDrugSearchBar {
    explicit TDrugSearchBar(QWidget* parent);

    QLineEdit* SearchText;
    QCheckBox* ShowArticles;
    QPushButton* Search;
    TAtcCodeButton* Atc;
    QPushButton* SameAtc;
    QToolButton* Interchangeable;
    QAction* BySubstance;
    QAction* ByForm;
    QAction* ByStrength;
    QHBoxLayout* Layout;
};

} // namespace qor
