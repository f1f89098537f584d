#pragma once

#include "FacadeOp.h"

#include <QString>
#include <QStringList>
#include <QUuid>

namespace qor {

class IIntSrvLink;

// One report query: its id, name and "name=value" parameters, run through the integration
// server's report plug-in object.
class TIntSrvQuery {
public:
    TIntSrvQuery(const QUuid& queryId, const QString& queryName) : m_queryId(queryId), m_queryName(queryName) {}

    void AddParam(const QString& name, const QString& value) { m_params.append(name + u'=' + value); }
    // The parameters, every line followed by CR LF.
    QString ParamText() const;
    // Throws when the call fails; none when the client's state names no server.
    FacadeDataSet Execute(IIntSrvLink& link) const;

private:
    QUuid m_queryId;
    QString m_queryName;
    QStringList m_params;
};

// The GUID of a text written in braces; std::invalid_argument for any other text.
QUuid GuidInBraces(const QString& text);

} // namespace qor
