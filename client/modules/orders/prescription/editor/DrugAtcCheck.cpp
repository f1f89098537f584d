/*
 * Asks the user up to two questions before a drug is prescribed, and stops at the first one not
 * answered with Yes. The ATC codes of the drug are fetched once and serve both the warning check
 * and the comparison with current drugs.
 */
#include "DrugAtcCheck.h"

#include "MessageDialogs.h"
#include "SilDB2.h"
#include "ZVInteractionCheck.h"

namespace qor {

namespace {
constexpr int kAtcGroupLength = 3;
}

bool TDrugAtcCheck::Confirm(const QString& drugId) const
{
    const QList<sil::Atc> atcs = DrugService->getAtcsByDrugId(drugId);
    if (atcs.isEmpty())
        return true;
    const QString question = tr("Despite this, do you want to prescribe selected preparation ?");
    QString atcCodeList;
    QStringList atcLines;
    for (const sil::Atc& atc : atcs) {
        // Each code gets a comma after it, so two codes give "A,B,"; the reader of the list must
        // skip the empty last part.
        atcCodeList += atc.atcCode + QLatin1Char(',');
        atcLines << atc.atcCode + QLatin1Char(' ') + atc.textSv;
    }
    if (WarningConflict && WarningConflict(atcCodeList)) {
        const QString text = tr("The patient has registred warnings that are in conflict with ") + QLatin1Char('\n') +
                             atcLines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + question;
        if (ShowMessageDlg(text, MsgDlgType::mtWarning, mbYesNo) != mrYes)
            return false;
    }
    // Without the setting or the callback the second question is left out, and the current drugs
    // are not built.
    if (!CheckCurrentPrescriptions || !CurrentDrugs)
        return true;
    // Only the first code of the drug counts here: N02BE01 gives N02, which matches a current drug
    // with N02AA01.
    const QString group = atcs.first().atcCode.left(kAtcGroupLength);
    const TZVInteractionList& current = CurrentDrugs();
    QStringList similar;
    for (int index = 0; index < current.Count(); ++index)
        if (current.Items(index).AtcCode.left(kAtcGroupLength) == group)
            similar << current.Items(index).Name;
    if (similar.isEmpty())
        return true;
    const QString text = tr("The patient got %1 preparations with similar ATC-code:").arg(similar.size()) + QLatin1Char('\n') +
                         similar.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                         tr("The preparations got same ATC-code in the first 3 positions (%1)").arg(group) + QLatin1Char('\n') +
                         question;
    return ShowMessageDlg(text, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

} // namespace qor
