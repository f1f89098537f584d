#pragma once

#include "FacadeSession.h"
#include "ModuleIds.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

namespace qor {

// The session's rights to journal modules per journal type, and its customer information.
class TZVUserRights {
public:
    // The permitted lists come from the session's server; customerInfo is the session's
    // customer information text (lines of key, separator, value).
    TZVUserRights(FacadeSession session, QString customerInfo);
    ~TZVUserRights();

    // True for journal type 0 and for modules from id 100 up; otherwise the module must be in
    // the journal type's permitted list, fetched on first use. An empty list permits nothing.
    bool IsModuleAllowed(int journalTypeId, TModuleID moduleId);

    // The text after the key and one separator up to the line end, for a line starting with the
    // key; false and an empty value when no line does.
    bool GetCustomerInfo(const QString& key, QString& value) const;

private:
    const QSet<int>& PermittedModules(int journalTypeId);

    FacadeSession m_session;
    QString m_customerInfo;
    QHash<int, QSet<int>> m_permitted;
};

} // namespace qor
