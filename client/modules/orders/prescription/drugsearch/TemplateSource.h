#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"

#include <memory>

namespace qor {

// Where the search frame reads the template lists and their items.
class TZVTemplateSource {
public:
    virtual ~TZVTemplateSource() = default;
    // Rows ListID, Name, UserID: the common lists and those of the user.
    virtual FacadeDataSet GetTemplateLists(int userId) = 0;
    // listIds: "," followed by each ListID and ","; the rows of TemplateTree.h.
    virtual FacadeDataSet GetTemplateItems(const QString& listIds) = 0;
    // One row: the item's fields with Iteration, IterationInterval, IterationIntervalPeriod.
    virtual FacadeDataSet GetTemplateItem(int itemId) = 0;
};

// The application server's template store for the session.
std::unique_ptr<TZVTemplateSource> FacadeTemplateSource(FacadeSession session);

} // namespace qor
