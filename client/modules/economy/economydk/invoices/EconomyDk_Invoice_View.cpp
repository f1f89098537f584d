/*
 * Shows one invoice in its full preview and prints it on request. InitializeFrame reads the
 * invoice's id from the frame's parameters, keeps it and fills the preview; Print works from that
 * kept id, so it has to come after InitializeFrame. Both reach person and patient data through the
 * frame data, by way of small functions handed to the preview and print code.
 */
#include "EconomyDk_Invoice_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "EDkInvoicePreview.h"
#include "EDkInvoicePrint.h"
#include "EDkPreviewImages.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZVPatient.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

TfrmEconomyDkViewInvoice::TfrmEconomyDkViewInvoice(TZVEconomyDkData& module, QWidget* owner)
    : TEDkViewFrame(owner), m_module(module)
{
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("View Invoice (DK)"));
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    // A link's tag is the bill's id.
    connect(&Preview(), &TfrmPreViewRich::OnJump, this, [this](TfrmPreViewRich*, int, const QString&, int billId) {
        ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, billId,
                                               {{QStringLiteral("Module"), QStringLiteral("MyWorkBill")}}));
    });
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(&Preview());
    // The stretch takes the spare height, which keeps the preview at the top.
    layout->addStretch();
}

void TfrmEconomyDkViewInvoice::InitializeFrame()
{
    TEDkViewFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    SetViewState(command.ViewState());
    m_invoiceId = command.DataRowID();
    TZVFrameData* frameData = FrameData();
    // Without frame data the lookup answers an empty person, so the preview can be built all the
    // same.
    ShowInvoicePreview({m_module.GetEconomyDk(),
                        [frameData](int patientId) { return frameData ? frameData->GetPatientPerson(patientId) : TZVPerson(); },
                        EconomyDkImages(), EconomyDkImages()},
                       Preview(), QString::number(m_invoiceId), TInvoicePreviewKind::Full);
}

void TfrmEconomyDkViewInvoice::Print()
{
    TZVFrameData* frameData = FrameData();
    // Printing starts from the invoice's id and not from the text in the preview. The two lookups
    // answer an empty user or patient when there is no frame data.
    PrintInvoice(
        {Party(), m_module.GetEconomyDk(),
         [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); }, m_reportRunner},
        [frameData](int patientId) { return frameData ? frameData->GetPatient(patientId) : TZVPatient(); }, m_invoiceId, false);
}

} // namespace qor::economydk
