/*
 * Carries printer names and send choices between a settings item and the plain structs that the
 * print and send dialogs work with, and runs the print dialog with its load and save ends joined
 * to one item. A null item reads as empty defaults and turns a save into nothing, so callers may
 * pass it unchecked.
 */
#include "PrescFormSupport.h"

#include "PrescriptionSendSettings.h"

namespace qor {

TPrescPrinters SavedPrescPrinters(TRegItem* item)
{
    if (!item)
        return {};
    const TZVPrescriptionSendSettings settings(item);
    // The braces fill TPrescPrinters by position, so the getters must stay in the order of its
    // fields.
    return {settings.GetDrugPrinter(), settings.GetDrugxPrinter(), settings.GetAidPrinter(), settings.GetProvPrinter()};
}

void SavePrescPrinters(TRegItem* item, const TPrescPrinters& printers)
{
    if (!item)
        return;
    TZVPrescriptionSendSettings settings(item);
    settings.SetDrugPrinter(printers.DrugPrinter);
    settings.SetDrugxPrinter(printers.DrugxPrinter);
    settings.SetAidPrinter(printers.AidPrinter);
    settings.SetProvPrinter(printers.ProvPrinter);
}

TPrescSendDefaults PrescSendDefaults(TRegItem* prescriptionSettings)
{
    TPrescSendDefaults defaults;
    if (!prescriptionSettings)
        return defaults;
    const TZVPrescriptionSendSettings settings(prescriptionSettings);
    defaults.PrescriberFee = settings.GetPrescriberFee();
    defaults.MsgReceiver = settings.GetMsgReceiver();
    defaults.MsgReminder = settings.GetMsgReminder();
    // Captures the item pointer and builds a new settings object on the call, because the local
    // one is gone by then. The item must outlive the returned defaults and their copies.
    defaults.RememberReceiver = [prescriptionSettings](int receiverId) {
        TZVPrescriptionSendSettings(prescriptionSettings).SetMsgReceiver(receiverId);
    };
    return defaults;
}

bool PrintPrescForms(QWidget* owner, const TPrescFormsPrint& print)
{
    TZVFormPrescPrint dialog(
        owner, print.printers, SavedPrescPrinters(print.localSettings),
        [local = print.localSettings](const TPrescPrinters& printers) { SavePrescPrinters(local, printers); }, print.printForm);
    dialog.SetModuleID(print.moduleId);
    dialog.SetItems(&print.items);
    dialog.SetPrintInfo(&print.info);
    dialog.SetShowSettings(print.showSettings);
    return dialog.Execute();
}

} // namespace qor
