/*
 * Tells the economy module how to make its bill windows. Each frame kind gets a maker function
 * that builds the widget on demand, and the module also receives a function that lets the user
 * choose among a patient's open bills. The registration must have run before the module is asked
 * for one of these frames.
 */
#include "EconomyDk_Bill_Choose.h"
#include "EconomyDk_Bill_Edit.h"
#include "EconomyDk_Bills.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"

namespace qor {

bool RegisterEconomyDkBillFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::EditBill, [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // This is the one maker that reads the command: the agreement id travels as a named
            // parameter.
            return new economydk::TfrmEconomyDkEditBill(
                module, command.ParamCommand().ParamList().GetParam(QStringLiteral("AgreementId")), owner);
        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::PatientBills,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkPatientBills(module, owner);
                                        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::MyWorkBills,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkMyWorkBills(module, owner);
                                        });
    TZVEconomyDkData::InstallOpenBillChooser([](TZVEconomyDkData& module, int patientId, economydk::TBillList& bills) {
        economydk::TfrmEconomyDk_Choose_Bill dialog(
            module.GetEconomyDk(), [](int dataId) { return SessionFrameData().GetUserByDataID(dataId); }, patientId, bills);
        // The dialog runs modally and lives on the stack, so the chosen id is read before it goes
        // away. Any ending other than accepting gives -2, which callers must keep apart from a
        // bill id.
        return dialog.exec() == QDialog::Accepted ? dialog.ChosenBillID() : -2;
    });
    return true;
}

} // namespace qor
