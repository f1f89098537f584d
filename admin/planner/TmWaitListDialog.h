#pragma once

#include "DataSet.h"
#include "NameDescriptionForm.h"
#include "ZVAddItems.h"

#include <QList>
#include <memory>

class QListWidget;
class QPushButton;

namespace qor {

// "Waitinglist": a waiting list's name, description and categories. The caller loads and saves.
class TfrmTmWaitList : public TZVNameDescriptionForm {
    Q_OBJECT

public:
    explicit TfrmTmWaitList(QWidget* owner = nullptr);
    ~TfrmTmWaitList() override;

    // Every waiting-list category (TermID, TermName), for the Add button.
    void SetCategoryChoices(std::unique_ptr<DataSet> choices);
    const DataSet* CategoryChoices() const { return m_choices.get(); }
    // Appends the category unless one of that TermID is listed already.
    void AddCategory(const QString& termName, int termId);
    // The former index of the category of that TermID; negative when none is listed.
    int RemoveCategory(int termId);
    // The TermIDs listed, in list order.
    QList<int> CategoryIds() const;

    QListWidget* lbSelCat = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;

private:
    TNamedIds ListedCategories() const;
    // Offers the category choices not listed yet and lists those picked.
    void ButtonAddClick();
    void ButtonRemoveClick();

    std::unique_ptr<DataSet> m_choices;
};

} // namespace qor
