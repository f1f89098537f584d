/*
 * Keeps the set of ticked option boxes and moves it to and from the user's settings. The box table
 * in SessionListColumns supplies the valid names and their order; the set itself is unordered, so
 * whatever leaves it goes through that table.
 */
#include "SessionListChoices.h"

#include "ModuleIds.h"
#include "SessionListColumns.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"

#include <QCoreApplication>

namespace qor {

namespace {

const QString kChoicesKey = QStringLiteral("SHOWLISTCOLUMNS");

TRegItem* LocalEconomyFolder(TRegItem& settingsTree)
{
    // The flag goes in as true; if it is still true after the call, the folder gets its key type.
    bool create = true;
    TRegItem* folder = settingsTree.FindOrAdd(LocalModuleSettingsPath(TModuleID::miEconomy), create);
    if (create)
        folder->SetDataType(TRegDataType::dtKey);
    return folder;
}

} // namespace

const QStringList& TSessionListChoices::Names()
{
    static const QStringList names = [] {
        QStringList all;
        for (const TSessionListBox& box : SessionListBoxes())
            all << box.name;
        return all;
    }();
    return names;
}

// These names must match the box table letter for letter, including "ShowCodeNUmber", because
// Ticked() passes over a name the table lacks.
TSessionListChoices::TSessionListChoices()
    : m_ticked({QStringLiteral("ShowTrDate"), QStringLiteral("ShowNumber"), QStringLiteral("ShowInitial"),
                QStringLiteral("ShowCodeNUmber"), QStringLiteral("ShowPatientName"), QStringLiteral("ShowPaymentType"),
                QStringLiteral("ShowSubFee"), QStringLiteral("ShowCreatedByName"), QStringLiteral("ShowArticle"),
                QStringLiteral("ShowEcArticleCode"), QStringLiteral("ShowStatusItemName")})
{
}

void TSessionListChoices::SetTicked(const QString& name, bool on)
{
    if (on)
        m_ticked.insert(name);
    else
        m_ticked.remove(name);
}

QStringList TSessionListChoices::Ticked() const
{
    QStringList ticked;
    for (const QString& name : Names()) {
        if (m_ticked.contains(name))
            ticked << name;
    }
    return ticked;
}

void TSessionListChoices::Load(TRegItem& settingsTree)
{
    QStringList stored = TZVCustomSettings(LocalEconomyFolder(settingsTree)).ReadArray(kChoicesKey);
    // Empty entries go first, so that a list of nothing but empty texts counts as not stored and
    // leaves the current choices alone.
    stored.removeAll(QString());
    if (stored.isEmpty())
        return;
    m_ticked.clear();
    for (const QString& name : stored) {
        // Names the panel doesn't have are dropped. A stored "ShowTax" and one unknown name leave
        // just "ShowTax" ticked.
        if (Names().contains(name))
            m_ticked.insert(name);
    }
}

void TSessionListChoices::Save(TRegItem& settingsTree) const
{
    TZVCustomSettings(LocalEconomyFolder(settingsTree)).WriteArray(kChoicesKey, Ticked());
}

QString CanceledRefundStatusText(int cancellationTypeCanceled, int cancellationTypeCanceledBy, int refundTypeRefunded,
                                 int refundTypeRefundedBy)
{
    // The order of the tests decides when several links are set: with a refund link and
    // cancellationTypeCanceledBy both above 0, the answer is "Cancelled".
    if (cancellationTypeCanceled > 0)
        return QCoreApplication::translate("SessionList", "Cancelling");
    if (cancellationTypeCanceledBy > 0)
        return QCoreApplication::translate("SessionList", "Cancelled");
    if (refundTypeRefunded > 0)
        return QCoreApplication::translate("SessionList", "Refunding");
    if (refundTypeRefundedBy > 0)
        return QCoreApplication::translate("SessionList", "Refunded");
    return {};
}

} // namespace qor
