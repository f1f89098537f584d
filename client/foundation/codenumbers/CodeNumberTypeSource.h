#pragma once

#include "FacadeProxy.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class DataSet;

// One code-number type as the server lists it.
struct TCodeNumberTypeRow {
    QString name;
    bool searchOnly = false;
    QString definition; // the XML text of its definition document
};

// Where the code-number types come from.
class ICodeNumberTypeSource {
public:
    virtual ~ICodeNumberTypeSource() = default;
    // Every type, in the server's order.
    virtual QList<TCodeNumberTypeRow> LoadCodeNumberTypes() = 0;
};

// The rows of a dataset with the fields Name, SearchOnly and Definition, in its order.
QList<TCodeNumberTypeRow> CodeNumberTypeRowsOf(DataSet& types);

// The types of the patient facade, asked in the session.
class TGetPatientCodeNumberTypeSource : public ICodeNumberTypeSource {
public:
    explicit TGetPatientCodeNumberTypeSource(FacadeSession session);

    QList<TCodeNumberTypeRow> LoadCodeNumberTypes() override;

private:
    FacadeSession m_session;
};

// The source for the session's facade server and ticket.
std::unique_ptr<ICodeNumberTypeSource> CodeNumberTypesOfServer(const QString& serverName, const QString& ticket);

} // namespace qor
