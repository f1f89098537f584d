// The cash register view's claim edit mode: opened for one claim, it saves a new version of it.
#include "EcCashRegisterView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClaimFacade.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "EcItemFunctionDialogs.h"
#include "EcPatientPanel.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ParamList.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kOriginalClaimHeight = 130;

// The user of a user data id; the empty person without one or without a session.
TZVPerson UserOfDataID(int userDataId)
{
    TZVFrameData* session = FrameData();
    return session && userDataId > 0 ? session->GetUserByDataID(userDataId) : TZVPerson();
}

void ShowClaimError(const QString& text)
{
    Dialogs().ShowMessage({EditOfClaimCaption(), text, MsgDlgType::mtError, mbOK});
}

// Reads the first row only. Callers take 0 for a value that was not found, whether the row is
// missing or holds 0.
int FieldInteger(DataSet& rows, const QString& name)
{
    rows.First();
    return rows.IsEmpty() ? 0 : rows.FieldByName(name).AsInteger();
}

} // namespace

// Follows the claim back to its register: the claim's last version names the original article
// line, the line names its payment and the payment names the register. Each call needs the id
// found by the one before. Without an original line or a payment the answer is 0 and the remaining
// calls are left out.
int TfrmeconomyOverView::ClaimCashRegister(int trArticleClaimId) const
{
    const FacadeSession facade = m_session->Facade();
    const FacadeDataSet head = FacadeProxy::Call(facade, EcClaimFacade::GetClaim, trArticleClaimId);
    const int version = FieldInteger(*head, QStringLiteral("LastVersion"));
    const FacadeDataSet claim = FacadeProxy::Call(facade, EcClaimFacade::GetClaimVersion, trArticleClaimId, version);
    const int original = FieldInteger(*claim, QStringLiteral("OriginalTrArticleID"));
    if (original <= 0)
        return 0;
    const FacadeDataSet line = FacadeProxy::Call(facade, EcClientFacade::GetTrArticle, original);
    const int trMainId = FieldInteger(*line, kTrMainID);
    if (trMainId <= 0)
        return 0;
    const FacadeDataSet payment = FacadeProxy::Call(facade, EcClientFacade::GetTrMain, trMainId);
    return FieldInteger(*payment, kEcCashRegID);
}

bool TfrmeconomyOverView::OpenClaimEdit(const TZVParamList& params)
{
    // The layout must come before LoadClaim, which writes into the text view made there. When
    // loading fails the layout has therefore already changed, but the caption has not.
    ShowClaimEditLayout();
    if (!LoadClaim(params)) {
        ShowClaimError(tr("There are no active specialties connected to current agreement"));
        return false;
    }
    // The claim views name the module by its id only.
    if (m_session->EcModuleName.isEmpty()) {
        const FacadeDataSet module = FacadeProxy::Call(m_session->Facade(), EcClientFacade::GetEcModuleCommonSettings,
                                                       int(m_session->EcModuleID));
        module->First();
        if (!module->IsEmpty())
            m_session->EcModuleName = module->FieldByName(kName).AsString();
    }
    SetCaption(QStringList{tr("Cash register"), QStringLiteral(" - "), m_session->EcModuleName.trimmed(), QStringLiteral(" - "),
                           EditOfClaimCaption()}
                   .join(QString()));
    return true;
}

// Loads a claim into a view that is already in claim edit mode: it needs the text view made by
// ShowClaimEditLayout and leaves layout and caption alone.
void TfrmeconomyOverView::ShowClaim(const TZVParamList& params)
{
    if (!LoadClaim(params))
        ShowClaimError(tr("There are no active specialties connected to current agreement"));
}

bool TfrmeconomyOverView::IsClaimEditCommand(const TZVParamList& params) const
{
    bool ok = false;
    // The mere presence of EcCashRegID rules the command out. The conversion runs before ok is
    // read, as the operands are evaluated from left to right: "12" passes, while "0" and "abc" do
    // not.
    return params.IndexOfParam(QStringLiteral("EcCashRegID")) < 0 &&
           params.GetParam(QStringLiteral("TrArticleClaimID")).toInt(&ok) > 0 && ok;
}

void TfrmeconomyOverView::ShowClaimEditLayout()
{
    for (const char* name : {"ButtonOpenPatient", "ButtonClosePatient", "ButtonGroupRegistration"})
        if (auto* button = findChild<QWidget*>(QString::fromLatin1(name)))
            button->hide();
    m_pages->setTabVisible(pgAccounting, false);
    m_pages->setTabVisible(pgPaymentList, false);
    m_pages->setTabText(pgNewPayment, tr("Change claim"));
    // Counts from 1, so the patient panel's first tab stays visible.
    for (int page = 1; page < m_patientPanel->count(); ++page)
        m_patientPanel->setTabVisible(page, false);
    m_articlePages->setTabVisible(1, false);
    m_paymentSummary->hide();
    for (QToolButton* button : ToolBar()->findChildren<QToolButton*>())
        if (button->objectName() != QLatin1StringView("btnAvbryt"))
            ShowOnToolBar(button, false);
    // Made once and reused when the layout is shown again. It has no parent yet; the widget it is
    // placed in below takes it over.
    if (!m_originalClaim) {
        m_originalClaim = new QTextBrowser;
        m_originalClaim->setObjectName(QStringLiteral("RichViewOriginalClaim"));
        m_originalClaim->setFixedHeight(kOriginalClaimHeight);
    }
    // The original claim takes the side where the payment summary, hidden above, has its place.
    if (m_paymentSummaryOnLowerRight) {
        m_lowerRight->layout()->addWidget(m_originalClaim);
        m_lowerRight->show();
    } else {
        m_middleSplitter->addWidget(m_originalClaim);
    }
    m_configureMode = false;
}

bool TfrmeconomyOverView::LoadClaim(const TZVParamList& params)
{
    m_claim = ReadEditedClaim(params);
    const TZVPerson owner = UserOfDataID(m_claim.OwnedByID);
    // Written before the units are checked, so the claim's details can be read even when the
    // answer is false.
    WriteOriginalClaim(tr("Original claim"), {{tr("Article no"), m_claim.EcArticleCode},
                                              {tr("Article"), m_claim.EcArticleName},
                                              {tr("Claimed amount"), EcCurrencyText(m_claim.ClaimedComp)},
                                              {tr("Fee"), EcCurrencyText(m_claim.Fee)},
                                              {tr("Resp. care provider"), owner.Name()},
                                              {tr("Specialty"), m_ecUnits->Locate(kEcUnitID, m_claim.EcUnitID)
                                                                    ? m_ecUnits->FieldByName(kEcUnitName).AsString()
                                                                    : QString()}});
    // The session's work date follows the visit; a claim without a valid visit date leaves it
    // unchanged.
    if (m_claim.VisitDate.isValid())
        m_session->WorkDate = m_claim.VisitDate.startOfDay();
    ShowVisitDate();
    // Collects positions in m_allEcUnitObjects, not unit ids: if the first and third units have
    // the claim's agreement, the list is 0 and 2. With none, the units shown and the selection
    // stay as they were.
    QList<int> units;
    for (int index = 0; index < m_allEcUnitObjects.size(); ++index)
        if (m_allEcUnitObjects.at(index).EcContractID == m_claim.EcContractID)
            units << index;
    if (units.isEmpty())
        return false;
    ShowEcUnits(units, m_claim.EcUnitID);
    SelectEcUnit(owner.ID(), 0);
    return true;
}

void TfrmeconomyOverView::ClearClaim()
{
    // Resets only the fields named here; others, such as the agreement and the fee, keep the
    // values of the last claim.
    m_claim.Saved = true;
    m_claim.EcUnitID = 0;
    m_claim.TrArticleClaimID = 0;
    m_claim.OwnedByID = 0;
    m_claim.EcArticleID = 0;
    m_claim.EcArticleName.clear();
    if (m_originalClaim)
        m_originalClaim->clear();
}

void TfrmeconomyOverView::WriteOriginalClaim(const QString& heading, const QList<std::pair<QString, QString>>& rows)
{
    QTextDocument& document = *m_originalClaim->document();
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat headingFormat;
    headingFormat.setFontWeight(QFont::Bold);
    // The heading follows the view's font: 10 points give a heading of 13.
    headingFormat.setFontPointSize(m_originalClaim->font().pointSizeF() * 1.3);
    cursor.insertText(heading, headingFormat);
    // Together with the block begun for the first row, this leaves an empty line under the
    // heading.
    cursor.insertBlock();
    for (const auto& [label, value] : rows) {
        cursor.insertBlock();
        // The explicit plain format keeps the rows from taking over the heading's bold, larger
        // type.
        cursor.insertText(label + QStringLiteral(": ") + value, QTextCharFormat());
    }
}

bool TfrmeconomyOverView::CheckClaimEditBeforeAdd(const DataSet& article)
{
    if (!m_session->ClaimMode)
        return true;
    // FindField allows for article rows without this field: a missing field and a null one both
    // count as no level. Each refusal is then shown in a message of its own.
    const Field* level = article.FindField(kCompLevel);
    const QStringList refusals = ClaimEditRefusals(m_claim, level && !level->IsNull(), GetEcUnitContractID());
    for (const QString& refusal : refusals)
        ShowClaimError(refusal);
    return refusals.isEmpty();
}

bool TfrmeconomyOverView::ClaimFeeUnchanged(const TArrSelectedItem& items)
{
    if (!m_session->ClaimMode)
        return true;
    // A temporary line takes the items so that the fee compared is the one TTrArticle works out
    // for the chain. The receipt is not touched.
    TTrArticle chain;
    chain.SetItems(items, m_itemFunctions->SubItems);
    const QString refusal = ClaimFeeRefusal(m_claim, chain.Fee);
    if (!refusal.isEmpty())
        ShowClaimError(refusal);
    return refusal.isEmpty();
}

TfrmeconomyOverView::TRegistration TfrmeconomyOverView::SaveClaimVersion()
{
    // Cancelling answers rgDiscarded, as a successful save does; rgKept is left for a save that
    // failed.
    if (Dialogs().ShowMessage({tr("Save new version of claim"), tr("Do you want to save new version of current claim?"),
                               MsgDlgType::mtConfirmation, mbOK | mbCancel, mbOK}) != mrOk)
        return rgDiscarded;
    // A version the server refuses is told and keeps the lines.
    bool saved = false;
    // The flag is set last, so a failure while saving skips it and it stays false.
    ReportingFailures([this, &saved] {
        SaveClaimVersionLines();
        saved = true;
    });
    if (!saved)
        return rgKept;
    // Clearing must come before the summary, as both use the same text view and the summary would
    // otherwise be wiped.
    ClearClaim();
    ShowClaimVersionSummary();
    return rgDiscarded;
}

void TfrmeconomyOverView::SaveClaimVersionLines()
{
    const FacadeSession facade = m_session->Facade();
    for (int index = 0; index < m_newReceipt->Count(); ++index) {
        TTrArticle& line = m_newReceipt->Line(index);
        // Lines already saved are passed over, so a new try after a failure does not send them
        // twice: if the second of three lines failed, the next run starts with that one.
        if (line.PayingPart != 0 || line.Saved)
            continue;
        // New recordsets for each line, so that a call to the server carries that line alone.
        auto [main, articles, items] = FacadeProxy::Call(facade, EcClientFacade::NewTransactionRecordsets);
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(facade, EcClientFacade::NewArticleDetailRecordsets);
        TArticleRecordsets recordsets{*articles, *items, *itemCodes, *itemFuncs, *claims};
        line.WriteTo(recordsets, m_newReceipt->PatientID, 0, false);
        const auto [trArticleId, trArticleClaimId] = FacadeProxy::Call(facade, EcClaimFacade::SaveTrArticleWithClaim, *articles,
                                                                       *items, *itemCodes, *itemFuncs, *claims, line.EcContractID,
                                                                       line.TrArticleClaimID);
        // The ids and the saved mark are set only after the server has answered, and before Print,
        // so that the line is complete when it is printed.
        line.TrArticleID = trArticleId;
        line.TrArticleClaimID = trArticleClaimId;
        line.Saved = true;
        line.Party = Party();
        if (m_moduleSettings->PrintSaveOnlyArticle())
            line.Print();
    }
}

void TfrmeconomyOverView::ShowClaimVersionSummary()
{
    if (!m_newReceipt || m_newReceipt->Count() == 0)
        return;
    // Shows the first line only, and reads it from the receipt, so the lines must still be there
    // when this runs.
    const TTrArticle& line = m_newReceipt->Line(0);
    WriteOriginalClaim(tr("New version saved"), {{tr("Article no"), line.EcArticleCode},
                                                 {tr("Article"), line.ArticleName},
                                                 {tr("Claimed amount"), EcCurrencyText(line.ClaimAmount())},
                                                 {tr("Fee"), EcCurrencyText(line.Fee)},
                                                 {tr("Resp. care provider"), m_liable->currentText()},
                                                 {tr("Specialty"), GetEcUnitText()}});
}

} // namespace qor
