/*
 * Reads and writes one user's cash register settings for one economy module, each value under a
 * fixed key below the module's own item. Constructing the object may already write: lists kept in
 * the shared parent item are copied down first, so the getters need to look in one place only.
 * Article lists pass through one filter, both when read and when taken over.
 */
#include "EconomySettings.h"

#include "ModuleIds.h"
#include "SettingsPaths.h"

namespace qor {

namespace {

// The list keys serve for the module's item and the former shared one alike, so renaming one also
// breaks the takeover.
const QString kOpenPatientDialogueOnReset = QStringLiteral("OpenPatientDialogueOnReset");
const QString kDiagnoseList = QStringLiteral("DiagnoseList");
const QString kFavoriteArticleList = QStringLiteral("FavoriteArticleList");

// The switch has no default, so compilers can warn when a new enumerator lacks a key.
QString KeyOf(TEconomySwitch which)
{
    switch (which) {
    case TEconomySwitch::EnableIncSearch:
        return QStringLiteral("EnableIncSearch");
    case TEconomySwitch::PaymentSummaryOnLowerRight:
        return QStringLiteral("PaymentSummaryOnLowerRight");
    case TEconomySwitch::NoPrintOutAsDefault:
        return QStringLiteral("NoPrintOutAsDefault");
    case TEconomySwitch::PreliminaryClaimAsDefault:
        return QStringLiteral("PreliminaryClaimAsDefault");
    case TEconomySwitch::ConfigureMode:
        return QStringLiteral("ConfigureMode");
    }
    return {};
}

// The ids among the texts; what is no id is left out.
QList<int> ArticleIds(const QStringList& texts)
{
    // For example "12", " 40 ", "x", "-3" gives 12 and 40, in that order.
    QList<int> ids;
    for (const QString& text : texts) {
        bool ok = false;
        const int id = text.trimmed().toInt(&ok);
        if (ok && id > 0)
            ids << id;
    }
    return ids;
}

} // namespace

// Module 7 is kept under "EcModuleID[7]".
TZVEconomySettings::TZVEconomySettings(TRegItem& settingsTree, int ecModuleId)
    : TZVCustomSettings(ModuleSettingsFolder(settingsTree, TModuleID::miEconomy),
                        QStringLiteral("EcModuleID[%1]").arg(ecModuleId))
{
    TakeOverFormerLists();
}

void TZVEconomySettings::TakeOverFormerLists()
{
    const TRegItem& former = *Root();
    const auto takesOver = [this, &former](const QString& key) {
        // Each list is judged by itself, and the module's own entry wins over the former one, so a
        // later construction doesn't overwrite it.
        return former.Find(BasePath() + QLatin1Char('\\') + key) == nullptr && former.Find(key) != nullptr;
    };
    if (takesOver(kFavoriteArticleList))
        // Kept ","-joined there.
        SetFavoriteArticleList(ArticleIds(former.Find(kFavoriteArticleList)->GetValueText().split(QLatin1Char(','))));
    if (takesOver(kDiagnoseList))
        SetDiagnoseList(former.Find(kDiagnoseList)->GetValueText());
}

bool TZVEconomySettings::Switch(TEconomySwitch which) const
{
    return ReadBool(KeyOf(which), false);
}

void TZVEconomySettings::SetSwitch(TEconomySwitch which, bool on)
{
    WriteBool(KeyOf(which), on);
}

int TZVEconomySettings::OpenPatientDialogueOnReset() const
{
    return ReadInteger(kOpenPatientDialogueOnReset, 0);
}

void TZVEconomySettings::SetOpenPatientDialogueOnReset(int choice)
{
    WriteInteger(kOpenPatientDialogueOnReset, choice);
}

QString TZVEconomySettings::DiagnoseList() const
{
    return ReadString(kDiagnoseList, QString());
}

void TZVEconomySettings::SetDiagnoseList(const QString& list)
{
    WriteString(kDiagnoseList, list);
}

QList<int> TZVEconomySettings::FavoriteArticleList() const
{
    // Entries that are no positive number are dropped here, so callers get usable ids only.
    return ArticleIds(ReadArray(kFavoriteArticleList));
}

void TZVEconomySettings::SetFavoriteArticleList(const QList<int>& ecArticleIds)
{
    QStringList ids;
    for (const int id : ecArticleIds)
        ids << QString::number(id);
    WriteArray(kFavoriteArticleList, ids);
}

} // namespace qor
