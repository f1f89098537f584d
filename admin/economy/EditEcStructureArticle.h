#pragma once

#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

class QLineEdit;

namespace qor {

class DataSet;
class TEcMemberList;

// "Edit combined article": a combined article's name and its articles, each marked when another
// party pays it.
class TZVEditStructureArticle : public TZVStoredPosForm {
    Q_OBJECT

public:
    // articles: the application's active articles, offered by "&Add".
    explicit TZVEditStructureArticle(const TNamedIds& articles, QWidget* owner = nullptr);
    void accept() override;

    QLineEdit* DBEditEcStructArtName = nullptr;
    TEcMemberList* IncludedArticles = nullptr;
};

// The dialog on a new combined article of the application (isNew) or on the stored one; true
// when OK saved it with its articles. Failures are shown and answer false.
bool EditEcStructureArticle(int& ecStructureArticleId, const QString& ticket, const QString& serverName, bool isNew,
                            int ecModuleId);

} // namespace qor
