#pragma once

#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace qor {

class DataSet;
class TEcMemberList;

// "Article list": an article list's name and active flag, its articles and its combined articles
// in their order.
class TZVEditCategory : public TZVStoredPosForm {
    Q_OBJECT

public:
    // articles: the application's active articles; combined: all its combined articles.
    TZVEditCategory(const TNamedIds& articles, const TNamedIds& combined, QWidget* owner = nullptr);
    void LoadRow(DataSet& row);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLineEdit* DBEditName = nullptr;
    QCheckBox* cxDBCheckBoxActive = nullptr;
    QTabWidget* PageControl = nullptr;
    TEcMemberList* Articles = nullptr;
    TEcMemberList* StructureArticles = nullptr;
};

// The dialog on a new article list of the application (isNew; ecCategoryId receives the new id)
// or on the stored one; true when OK saved it with its members. Failures are shown and answer
// false.
bool EditEcCategory(int& ecCategoryId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);

} // namespace qor
