#pragma once

#include <QDateTime>
#include <QList>
#include <QVariant>

#include <utility>

namespace qor {

class DemoWriter;

// The steps the economy's demo modules share, each adding only what is missing.
namespace EconomyDemoSteps {

struct CashRegister {
    QVariant module;
    QVariant cashRegister;
};
// The module with its settings document and its cash register at the unit, the user a user of it.
CashRegister EnsureCashRegister(DemoWriter& writer, const QString& moduleName, const QString& settings, const QVariant& unit,
                                const QString& registerName, const QVariant& user);
// The register's article list, and the economy unit of that list at the register with the user as
// its care provider and the unit as its Qor unit; the economy unit.
QVariant AddRegisterUnit(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister, const QVariant& category,
                         const QString& ecUnitName, const QVariant& user, const QVariant& unit);
// The payment types (name, kind) in their order, each tagged with its name.
void AddPaymentTypes(DemoWriter& writer, const QVariant& module, const QList<std::pair<const char*, int>>& types);
// The register's open session since then, opened and logged on to by the user; the session.
QVariant EnsureOpenSession(DemoWriter& writer, const QVariant& cashRegister, const QVariant& user, const QDateTime& opened);

} // namespace EconomyDemoSteps

// The module "Fotvård Norrby" in fee calculation mode with the cash register "Kassa Fotvård" at the
// unit for the user: its treatments, fee categories and the day's two registrations.
void AddFeeCalculationDemoModule(DemoWriter& writer, const QVariant& unit, const QVariant& user);
// The private care module "Privatvård Norrby" with the cash register "Kassa Privatvård" at the unit
// for the user: its visits under the region's agreement and this morning's claimed visit.
void AddPrivateCareDemoModule(DemoWriter& writer, const QVariant& unit, const QVariant& user);

} // namespace qor
