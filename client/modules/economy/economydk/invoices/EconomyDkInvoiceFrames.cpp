/*
 * Registers the makers of the invoice frames with the module data: the invoice list, the view of
 * one invoice and the compact preview. A maker runs when it is called with the module, the owner
 * and the opening command, and returns a new widget made on that owner.
 */
#include "DataRowPreViewRich.h"
#include "EDkInvoicePreview.h"
#include "EDkPreviewImages.h"
#include "EconomyDk_Data.h"
#include "EconomyDk_Invoice_View.h"
#include "EconomyDk_Invoices_MyWork.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"

#include <memory>

namespace qor {

bool RegisterEconomyDkInvoiceFrames()
{
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::MyWorkInvoices,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // An absent parameter and "0" both give the ordinary list; other text, such as "1",
            // makes the frame take the module's batch. TakeInvoiceBatch is not called for the
            // ordinary list, which gets a null batch.
            const QString batch = command.ParamCommand().ParamList().GetParam(QStringLiteral("NewInvoiceBatch"));
            const bool newBatch = !batch.isEmpty() && batch != QStringLiteral("0");
            return new economydk::TfrmEconomyDkMyWorkInvoices(module, owner, newBatch ? module.TakeInvoiceBatch() : nullptr);
        });
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::ViewInvoice,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            return new economydk::TfrmEconomyDkViewInvoice(module, owner);
                                        });
    TZVEconomyDkData::TFrameMakers::Set(
        TEconomyDkFrame::InvoicePreview,
        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // The unique_ptr holds the preview while it is filled, so an exception from
            // ShowInvoicePreview deletes it instead of leaving it on the owner. After that,
            // release hands it to the caller.
            auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
            economydk::ShowInvoicePreview({module.GetEconomyDk(),
                                           [](int patientId) { return SessionFrameData().GetPatientPerson(patientId); },
                                           economydk::EconomyDkImages(), economydk::EconomyDkImages()},
                                          *preview, QString::number(command.ParamCommand().DataRowID()),
                                          economydk::TInvoicePreviewKind::Compact);
            return preview.release();
        });
    return true;
}

} // namespace qor
