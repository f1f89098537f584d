/*
 * Registers with the economy module how to build the bill editor and the two bill lists. Each
 * maker is stored under its frame id and runs later, when it is given the module, the owner and
 * the command that opens the frame. Of the three, the bill editor alone reads a parameter from
 * that command.
 */
#include "EconomyDk_Bill_Edit.h"
#include "EconomyDk_Bills.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"

namespace qor {

bool RegisterEconomyDkBillFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::EditBill,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // AgreementId is handed on as GetParam returns it, with no check or conversion here.
            return new economydk::TfrmEconomyDkEditBill(
                module, command.ParamCommand().ParamList().GetParam(QStringLiteral("AgreementId")), owner);
        });
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::PatientBills, [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
            return new economydk::TfrmEconomyDkPatientBills(module, owner);
        });
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::MyWorkBills, [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
            return new economydk::TfrmEconomyDkMyWorkBills(module, owner);
        });
    return true;
}

} // namespace qor
