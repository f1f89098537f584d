#pragma once

#include "UserNodes.h"

namespace qor {

// "Users" of a cash register: the users who may sell from it.
class TZVUserRootInEcCashRegItem : public TZVUserRootInItem {
public:
    using TZVUserRootInItem::TZVUserRootInItem;

protected:
    void RemoveUser(const TZVUserResultItem& row) override;
    std::unique_ptr<DataSet> GetLinkedUsers() override;
    void AddUser(int userId) override;
};

} // namespace qor
