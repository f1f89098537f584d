/*
 * Shows one stored referral as a rendered page in a tool frame and hands editing over to another
 * frame. The constructor builds the toolbar and the preview without knowing a referral;
 * InitializeFrame then reads the id from the frame's parameters and renders it. Links in the
 * preview and the Edit button both leave through ExecuteCommand, the button with a macro that
 * carries the same id.
 */
#include "EconomyDk_Referral_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "EDkReferralPreview.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "EDkPreviewImages.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {
constexpr int kEditButtonTag = 2;
} // namespace

TfrmEconomyDkViewReferral::TfrmEconomyDkViewReferral(TZVEconomyDkData& module, QWidget* owner)
    : TZVToolFrame(owner), m_module(module),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("PreViewRich")))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("View Referral (DK)"));
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    btnEdit->setProperty("Tag", kEditButtonTag);
    // The command text is built at the click, not here: m_referralId is still 0 while the
    // constructor runs.
    connect(btnEdit, &QToolButton::clicked, this, [this] { ExecuteCommand(this, EditCommandText()); });
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
}

void TfrmEconomyDkViewReferral::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    SetViewState(command.ViewState());
    m_referralId = command.DataRowID();
    // The id has been taken over already, so ReferralID() and the edit command carry it even in a
    // state in which nothing is rendered.
    if (ViewState() != TViewState::vsView)
        return;
    // Without frame data the lookup answers with a default TZVPerson instead of dereferencing
    // null.
    TZVFrameData* frameData = FrameData();
    RenderReferralPreview(
        m_module.GetEconomyDk(),
        [frameData](int patientId) { return frameData ? frameData->GetPatientPerson(patientId) : TZVPerson(); },
        EconomyDkImages(), *m_preview, QString::number(m_referralId), TReferralPreviewKind::Full);
}

QString TfrmEconomyDkViewReferral::EditCommandText() const
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    macro.Module().SetCommand(TModuleCommand::mcEdit);
    macro.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    macro.Module().ParamCommand().SetDataRowID(m_referralId);
    TZVParamList params;
    params.AddParam(QStringLiteral("Module"), QStringLiteral("Referrals"));
    macro.Module().ParamCommand().SetParamsText(params.GetText());
    return macro.ToString();
}

void TfrmEconomyDkViewReferral::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor::economydk
