#pragma once

#include "FacadeSession.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace qor::vex {

struct TAtc {
    QString AtcCode;
    QString Text;

    bool operator==(const TAtc&) const = default;
};

// The whole ATC code register of the application server (IATCCode.GetAtcCodes), read once when
// it is made; facade failures pass to the caller.
class TAtcReg {
public:
    explicit TAtcReg(const FacadeSession& session);
    // A register of these codes; the first of a code counts.
    explicit TAtcReg(const QList<TAtc>& codes);

    bool HasAtcCodes() const { return !m_codes.isEmpty(); }
    // The code's entry with its code and description trimmed; nullopt for a code the register
    // does not hold. The code is matched as it stands, quotes and all.
    std::optional<TAtc> FindAtc(const QString& code) const;

private:
    QHash<QString, TAtc> m_codes;
};

} // namespace qor::vex
