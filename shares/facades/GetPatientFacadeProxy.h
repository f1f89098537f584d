#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// Finding patients, and what a patient search offers.
class IGetPatient {
public:
    virtual ~IGetPatient() = default;

    virtual std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> FindByCodeNumber(const QString& ticket, const QString& codeNumber) = 0;
    virtual std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket) = 0;
};

class CoGetPatient {
public:
    static std::unique_ptr<IGetPatient> CreateRemote(const QString& serverName);
};

} // namespace qor
