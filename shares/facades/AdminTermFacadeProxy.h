#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// Terms, their values, term lists and term groups.
class IAdminTerm {
public:
    virtual ~IAdminTerm() = default;

    virtual std::unique_ptr<DataSet> GetTerm(const QString& ticket, int termId) = 0;
    virtual std::unique_ptr<DataSet> GetTermValues(const QString& ticket, int termId) = 0;
    virtual std::unique_ptr<DataSet> GetTermList(const QString& ticket, int listId) = 0;
    virtual std::unique_ptr<DataSet> GetTermGroup(const QString& ticket, int groupId) = 0;
};

class CoAdminTerm {
public:
    static std::unique_ptr<IAdminTerm> CreateRemote(const QString& serverName);
};

} // namespace qor
