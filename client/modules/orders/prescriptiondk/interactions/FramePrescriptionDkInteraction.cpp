#include "FramePrescriptionDkInteraction.h"

#include "PrescriptionDkSettings.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SilBusyCursor.h"
#include "ZVFrameData.h"

#include <QTextBrowser>

namespace qor::vex {

namespace {

QString AtcLine(const TAtc& atc)
{
    return atc.AtcCode + QStringLiteral("  ") + atc.Text;
}

} // namespace

TZVPrescriptionDkInteraction::TZVPrescriptionDkInteraction(QWidget* parent)
    : TZVInteractionPage(parent, 0), m_atcRegister([] { return TAtcReg(SessionFrameData().Facade()); })
{
}

void TZVPrescriptionDkInteraction::LoadInteractionSettings(TRegItem* settingsRoot)
{
    const TZVPrescriptionDkSettings settings(settingsRoot);
    SetSortByClassification(settings.GetInteractionSort() == TZVDkInteractionCheck::ByClassification);
}

void TZVPrescriptionDkInteraction::RunCheck()
{
    const SilBusyCursor wait;
    if (!m_check.Check())
        return;
    ShowHeader();
    Render();
}

void TZVPrescriptionDkInteraction::ShowHeader()
{
    m_rvDrug->clear();
    std::optional<Drug> drug;
    try {
        drug = m_check.Database().getDrugByDrugId(m_check.CheckDrug());
    } catch (const DrugNotFound&) {
        // An unknown drug leaves the heading empty.
    }
    ShowSortChoice(bool(drug));
    if (!drug)
        return;
    RichWriter writer(*m_rvDrug->document(), RichViewStyle().RVStyle());
    const int para = m_styles.interactionPara;
    writer.AddParagraph(drug->TradeName, m_styles.titel10Bold, para);
    const TAtcReg atcs = m_atcRegister();
    std::optional<TAtc> atc = atcs.FindAtc(drug->AtcCode);
    if (!atc)
        atc = atcs.FindAtc(QString(drug->AtcCode).remove(QLatin1Char(' ')));
    if (atc) {
        writer.AddParagraph(AtcLine(*atc), m_styles.keyWordText, para);
        if (const std::optional<TAtc> group = atcs.FindAtc(atc->AtcCode.left(3)))
            writer.AddParagraph(AtcLine(*group), m_styles.keyWordText, para);
    }
    writer.AddParagraph(QString(), m_styles.keyWordText, para);
}

void TZVPrescriptionDkInteraction::Render()
{
    m_rvInter->clear();
    m_check.Sort(SortsByClassification() ? TZVDkInteractionCheck::ByClassification : TZVDkInteractionCheck::ByDrug);
    RichWriter writer(*m_rvInter->document(), RichViewStyle().RVStyle());
    for (const TZVInteractionItemDk& item : m_check.Items().Items()) {
        // Class "D" is shown as a heading; every class but "C" and "D" gets the red badge.
        const int badge = item.Severity == QLatin1String("C")   ? m_styles.interactionTypeC
                          : item.Severity == QLatin1String("D") ? m_styles.titel10Bold
                                                                : m_styles.interactionTypeD;
        WriteInteraction(writer, badge, item.Severity, item.DocClassification, item.DrugName, item.FormText, item.Text);
    }
}

} // namespace qor::vex
