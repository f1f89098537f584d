#include "DkInteractionCheck.h"

#include "DataSetField.h"
#include "PrescDkFacade.h"

namespace qor::vex {

namespace {

// The severity classes asked against every drug; the service answers every class for "-".
const QString kEverySeverity = QStringLiteral("-");

int CompareText(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.toLower(), b.toLower());
}

} // namespace

void TZVDkInteractionCheck::SetCheckMode(Mode mode)
{
    if (mode != m_mode)
        m_lastCheckedDrugId.clear();
    m_mode = mode;
}

vexWebSoap& TZVDkInteractionCheck::Database() const
{
    if (!m_database)
        throw Exception(QStringLiteral("The interaction check has no drug database."));
    return *m_database;
}

void TZVDkInteractionCheck::LoadCurrentDrugs()
{
    if (m_currentDrugsLoaded)
        return;
    m_currentDrugsLoaded = true;
    if (!m_currentPrescriptions || m_currentPrescriptions->IsEmpty())
        return;
    using namespace PrescDkFacade::Fields;
    DataSet& rows = *m_currentPrescriptions;
    QStringList drugIds;
    for (rows.First(); !rows.Eof(); rows.Next())
        drugIds.append(rows.FieldByName(kDrugID).AsString());
    for (const std::optional<Drug>& drug : Database().getDrugsByDrugIdList(drugIds)) {
        if (!drug)
            continue;
        const QString atcCode = rows.Locate(kDrugID, drug->VEXDrugId) ? rows.FieldByName(kATCCode).AsString() : QString();
        m_drugList.Add(drug->VEXDrugId, drug->TradeName, atcCode);
    }
}

bool TZVDkInteractionCheck::Check()
{
    if (m_mode == AgainstList) {
        m_lastCheckedDrugId = m_currentDrugId;
        LoadCurrentDrugs();
        if (m_drugList.Count() == 0)
            return false;
        m_items.Clear();
        AddItems(Database().getInteractionsByDrugIdAgainstList(m_currentDrugId, m_drugList.DrugIDs()));
        return true;
    }
    if (m_currentDrugId.isEmpty() || m_currentDrugId == m_lastCheckedDrugId)
        return false;
    m_lastCheckedDrugId = m_currentDrugId;
    m_items.Clear();
    AddItems(Database().getInteractionsByDrugIdAgainstAll(m_currentDrugId, kEverySeverity));
    return true;
}

bool TZVDkInteractionCheck::HasInteractionsAgainstList(const QString& drugId)
{
    LoadCurrentDrugs();
    QStringList others = m_drugList.DrugIDs();
    others.removeAll(drugId);
    return !drugId.isEmpty() && !others.isEmpty() && !Database().getInteractionsByDrugIdAgainstList(drugId, others).isEmpty();
}

void TZVDkInteractionCheck::AddItems(const ArrayOfDrugInteraction& interactions)
{
    if (interactions.isEmpty())
        return;
    ArrayOfInt interactionIds;
    QStringList otherIds;
    for (const DrugInteraction& interaction : interactions) {
        interactionIds.append(interaction.InteractionId);
        for (const QString& drugId : interaction.DrugIds)
            if (drugId != m_currentDrugId)
                otherIds.append(drugId);
    }
    const ArrayOfShortInteraction texts = Database().getShortInteractionsByInteractionIdList(interactionIds);
    QList<std::optional<Drug>> otherDrugs;
    try {
        otherDrugs = Database().getDrugsByDrugIdList(otherIds);
    } catch (const DrugNotFound&) {
        // The interactions are still shown, without the other drug's name.
    }
    const auto drugOf = [&](const QString& drugId) -> const Drug* {
        for (const std::optional<Drug>& drug : otherDrugs)
            if (drug && drug->VEXDrugId == drugId)
                return &*drug;
        return nullptr;
    };
    for (const DrugInteraction& interaction : interactions) {
        TZVInteractionItemDk item;
        item.Severity = interaction.SevClassification;
        item.DocClassification = interaction.DocClassification;
        for (const QString& drugId : interaction.DrugIds)
            if (const Drug* drug = drugId != m_currentDrugId ? drugOf(drugId) : nullptr) {
                item.DrugName = drug->TradeName;
                item.FormText = drug->FormText;
            }
        for (const ShortInteraction& text : texts)
            if (text.InteractionId == interaction.InteractionId)
                for (const InteractionSection& section : text.Sections)
                    item.Text += section.Sectiontitle + QLatin1Char('\n') + section.SectionText + QLatin1Char('\n');
        m_items.Add(item);
    }
}

void TZVDkInteractionCheck::Sort(SortKind kind)
{
    if (kind == ByClassification)
        m_items.Sort([](const TZVInteractionItemDk& a, const TZVInteractionItemDk& b) {
            return CompareText(a.Severity + QString::number(a.DocClassification),
                               b.Severity + QString::number(b.DocClassification));
        });
    else
        m_items.Sort(
            [](const TZVInteractionItemDk& a, const TZVInteractionItemDk& b) { return CompareText(a.DrugName, b.DrugName); });
}

} // namespace qor::vex
