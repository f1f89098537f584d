// The cash register view's settings: the module's switches and the user's settings of the view,
// read when it opens, on a refresh of "New payment" and when the settings page was saved.
#include "EcCashRegisterView.h"

#include "ControlHelpers.h"
#include "DialogService.h"
#include "EcPatientPanel.h"
#include "EcPendingArticleList.h"
#include "EconomySettings.h"
#include "MessageDialogs.h"
#include "ParamList.h"
#include "ZVFrameData.h"

#include <QPushButton>
#include <QToolButton>

namespace qor {

namespace {

// Combines the module's settings with the user's own and applies the result to the view.
// ReadViewSettings collects the user's values, works out configure mode and the reset dialogs with
// the two free functions, and then adjusts the toolbar, tabs and layout. It can run again on an
// open view, where it may have to drop the receipt under way, and it returns false when the
// cashier declines that.
constexpr int kLocalAdministrator = 1;
constexpr int kSystemAdministrator = 2;

} // namespace

// Configure mode is never switched on here, only kept or refused. With no required level the
// stored switch decides. With level 1 required, a user of level 2 keeps it outside claim mode;
// with level 2 required, a user of level 1 does not get it.
bool EffectiveConfigureMode(bool stored, int requiredAdminLevel, int adminLevel, bool claimMode)
{
    if (requiredAdminLevel == 0)
        return stored;
    const bool allowed = (requiredAdminLevel == kLocalAdministrator && adminLevel == kLocalAdministrator) ||
                         (adminLevel == kSystemAdministrator && !claimMode);
    return stored && allowed;
}

// The user's choice is 1 for yes and 2 for no; any other value leaves it to the module. Configure
// mode comes before both, so a choice of 1 still gives false there.
bool ResetOpensPatientDialogue(bool moduleSetting, int userChoice, bool configureMode)
{
    if (configureMode)
        return false;
    if (userChoice == 1)
        return true;
    if (userChoice == 2)
        return false;
    return moduleSetting;
}

bool TfrmeconomyOverView::ItemListFiltered() const
{
    // Configure mode defines articles of any items, so it offers every item of a level.
    return m_moduleSettings->FilterItemList() && !m_configureMode;
}

void TfrmeconomyOverView::DoModuleNotify(int value)
{
    // Before the view is opened there is nothing to refresh, and values other than 0 are ignored.
    if (value == 0 && m_opened)
        ReportingFailures([this] { ReadViewSettings(); });
}

bool TfrmeconomyOverView::ReadViewSettings()
{
    TZVFrameData* frameData = FrameData();
    bool storedConfigureMode = false;
    int dialogueChoice = 0;
    int adminLevel = 0;
    bool preliminaryClaim = false;
    bool enableIncSearch = false;
    bool summaryOnLowerRight = false;
    bool noPrintOutAsDefault = false;
    // Without frame data or settings the defaults above apply: all switches off, no dialog choice
    // and admin level 0. The layout, favourites and diagnoses then keep their earlier values.
    if (frameData && frameData->Settings()) {
        const TZVEconomySettings user(*frameData->Settings(), m_session->EcModuleID);
        preliminaryClaim = user.Switch(TEconomySwitch::PreliminaryClaimAsDefault);
        storedConfigureMode = user.Switch(TEconomySwitch::ConfigureMode);
        dialogueChoice = user.OpenPatientDialogueOnReset();
        adminLevel = frameData->AdminLevel();
        enableIncSearch = user.Switch(TEconomySwitch::EnableIncSearch);
        summaryOnLowerRight = user.Switch(TEconomySwitch::PaymentSummaryOnLowerRight);
        noPrintOutAsDefault = user.Switch(TEconomySwitch::NoPrintOutAsDefault);
        m_layout = TCashRegisterLayout::Read(user, LayoutColumnWidths());
        // The favourites count from the next load of the article data.
        m_storedFavourites = user.FavoriteArticleList();
        m_diagnoseList = user.DiagnoseList();
        m_settingsRead = true;
    }
    // Must be read before m_configureMode changes, since ItemListFiltered depends on it; the old
    // answer is compared further down.
    const bool itemListWasFiltered = ItemListFiltered();
    m_configureMode = EffectiveConfigureMode(storedConfigureMode, m_moduleSettings->AdminLevelForConfigureMode(), adminLevel,
                                             m_session->ClaimMode);
    ApplyFavouriteSlide();
    ShowOnToolBar(m_addByItem, !m_moduleSettings->ShowItemList());
    const bool swePrivate = SwePrivate();
    // The tools for claims and agreements and those for companies exclude each other: SwePrivate
    // shows one pair and hides the other.
    ShowOnToolBar(findChild<QToolButton*>(QStringLiteral("ToolButtonOpenClaimBasis")), swePrivate);
    ShowOnToolBar(m_agreementButton, swePrivate);
    ShowOnToolBar(m_viewCompany, !swePrivate);
    ShowOnToolBar(findChild<QToolButton*>(QStringLiteral("ToolButtonCompanyOverview")), !swePrivate);
    // The reset dialogs follow the module's document as loaded, overridden by the user's choice.
    m_moduleSettings->SetOpenPatientDialogueOnReset(
        ResetOpensPatientDialogue(m_resetDialogues.patient, dialogueChoice, m_configureMode));
    m_moduleSettings->SetOpenWhoAndWhereDialogueOnReset(m_resetDialogues.whoAndWhere && !m_configureMode);
    m_patientPanel->setTabVisible(m_patientPanel->indexOf(m_pendingList), !m_moduleSettings->DisableSaveOnlyArticle());
    ShowPreliminaryClaim(preliminaryClaim);
    m_noPrintOutAsDefault = noPrintOutAsDefault;
    // Asked only when a receipt is under way, with No as the default. On any answer but Yes the
    // receipt stays and the layout steps below are left out, while the settings applied above
    // remain in force.
    if (m_newReceipt && Dialogs().ShowMessage({tr("Refresh"), tr("Do you want to cancel current regsitration ?"),
                                               MsgDlgType::mtConfirmation, mbYes | mbNo, mbNo}) != mrYes)
        return false;
    m_registerButton->setVisible(!m_configureMode);
    DropNewReceipt();
    // The layout as the user now has it.
    m_enableIncSearch = enableIncSearch;
    m_paymentSummaryOnLowerRight = summaryOnLowerRight;
    ApplyViewLayout();
    // With filtering on in the module, switching configure mode on turns the answer from true to
    // false, so the item list has to be made again and the search under way is ended.
    if (m_opened && ItemListFiltered() != itemListWasFiltered) {
        SelectItemType();
        bool handled = false;
        HandleEscape(handled);
    }
    // A claim being edited keeps only what serves it.
    if (m_session->ClaimMode && m_opened)
        ShowClaimEditLayout();
    return true;
}

// Opens the settings with the current module's ID, trimmed name and required admin level, passed
// as text parameters.
void TfrmeconomyOverView::ShowModuleSettings()
{
    TZVParamList params;
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName.trimmed());
    params.AddParam(QStringLiteral("ReqAdminLevel"), QString::number(m_moduleSettings->AdminLevelForConfigureMode()));
    ShowSettings(params.GetText());
}

} // namespace qor
