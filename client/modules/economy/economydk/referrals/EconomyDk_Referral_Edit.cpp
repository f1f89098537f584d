/*
 * Creates or edits a single referral in a tool frame. InitializeFrame fills the combos and then
 * applies the command, which loads an existing referral or starts a new one for a patient. Changes
 * in the fields pass through DataChange, which marks the frame modified and enables Save only
 * while InputHolds is true. Save writes the fields to the data set m_referral, stores it through
 * TEconomyDk and notifies the module. The flag m_loading keeps filling from counting as a change,
 * and m_closing stops further work once the frame is giving up.
 */
#include "EconomyDk_Referral_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "EDkClientFacade.h"
#include "EDkDataSetCombo.h"
#include "PatientFinder.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "FacadeErrors.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "UZVAddressCard.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using R = TReferrals;

constexpr int kSaveButtonTag = 7;
constexpr int kReferralsChanged = 3;
constexpr int kTypeRows = 10;
constexpr int kAgreementNrLength = 25;
constexpr int kCareliableLength = 40;
// Room for the card's six lines.
constexpr int kCardWidth = 230;
constexpr int kCardHeight = 110;

// An empty date field counts as the day numbered 0.
QDate DayOrZero(const TZVDropDownMonthCalendar& edit)
{
    // An empty date thus sorts before any later date in InputHolds. An empty referral date holds
    // against a received date of 5 March, but an empty received date fails against a referral date
    // of 5 March.
    return edit.IsDateEmpty() ? QDate(1899, 12, 30) : edit.GetDate();
}

QDateTime DayStart(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

// Keeps the memo's text within its length.
void LimitLength(QPlainTextEdit& memo, int length)
{
    // Setting the text emits textChanged again, and the second pass ends it because the text now
    // fits: with a limit of 40, a paste of 45 characters is cut to 40, and 40 > 40 is false.
    // setPlainText puts the cursor at the start, so it is moved back to the end.
    QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo, [&memo, length] {
        if (memo.toPlainText().size() > length) {
            memo.setPlainText(memo.toPlainText().left(length));
            memo.moveCursor(QTextCursor::End);
        }
    });
}

} // namespace

TfrmEconomyDkEditReferral::TfrmEconomyDkEditReferral(TZVEconomyDkData& module, QWidget* owner)
    : TZVToolFrame(owner), m_module(module)
{
    SetModuleId(TModuleID::miEconomyDk);
    SetCaption(tr("New Referral (DK)"));
    BuildControls();
}

TfrmEconomyDkEditReferral::~TfrmEconomyDkEditReferral() = default;

TEconomyDk& TfrmEconomyDkEditReferral::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkEditReferral::BuildControls()
{
    btnAvbryt = AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    btnSave->setProperty("Tag", kSaveButtonTag);
    btnSave->setEnabled(false);
    // The frame closes only when Save returns true. If the input doesn't hold or the saving
    // throws, it stays open with what the user has entered.
    connect(btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });

    QWidget& paper = *static_cast<QWidget*>(BackPanel());
    auto* column = new QVBoxLayout(&paper);
    m_patientAddressCard = Named(new TZVPatientAddressCard(&paper), QStringLiteral("PatientAddressCard"));
    InitPatientAddressCard(*m_patientAddressCard);
    m_patientAddressCard->setMinimumSize(kCardWidth, kCardHeight);
    column->addWidget(m_patientAddressCard, 0, Qt::AlignLeft);

    auto* to = new QGroupBox(tr("Referred to"), &paper);
    auto* toForm = new QFormLayout(to);
    edtReceived = Named(new TZVDropDownMonthCalendar(to), QStringLiteral("edtReceived"));
    cbxAgreement = Named(new TDataSetCombo(to), QStringLiteral("cbxAgreement"));
    cbxReferralType = Named(new TDataSetCombo(to), QStringLiteral("cbxReferralType"));
    cbxReferralType->setMaxVisibleItems(kTypeRows);
    lblReferralTypeText = new QLabel(tr("Short description"), to);
    edtReferralTypeText = Named(new QPlainTextEdit(to), QStringLiteral("edtReferralTypeText"));
    // Connected before the DataChange handler further down. Qt calls the handlers in the order of
    // connection, so the text is already cut when the input is checked.
    LimitLength(*edtReferralTypeText, kTypeTextLength);
    edtSpecialityTo = Named(new QLineEdit(to), QStringLiteral("edtSpecialityTo"));
    edtSpecialityTo->setEnabled(false);
    toForm->addRow(tr("Received"), edtReceived);
    toForm->addRow(tr("Agreement"), cbxAgreement);
    toForm->addRow(tr("Type"), cbxReferralType);
    toForm->addRow(lblReferralTypeText, edtReferralTypeText);
    toForm->addRow(tr("Speciality"), edtSpecialityTo);
    // Both are hidden explicitly, since InputHolds and WriteReferral ask the memo whether it is
    // hidden to decide if the text counts. UpdateTypeText shows them when the type calls for a
    // text.
    lblReferralTypeText->setVisible(false);
    edtReferralTypeText->setVisible(false);
    column->addWidget(to);

    auto* from = new QGroupBox(tr("Referred from"), &paper);
    auto* fromForm = new QFormLayout(from);
    edtReferralDate = Named(new TZVDropDownMonthCalendar(from), QStringLiteral("edtReferralDate"));
    edtAgreementNr = Named(new QLineEdit(from), QStringLiteral("edtAgreementNr"));
    edtAgreementNr->setMaxLength(kAgreementNrLength);
    edtCareliable = Named(new QLineEdit(from), QStringLiteral("edtCareliable"));
    edtCareliable->setMaxLength(kCareliableLength);
    cbxSpecialityFrom = Named(new QComboBox(from), QStringLiteral("cbxSpecialityFrom"));
    edtSummary = Named(new QPlainTextEdit(from), QStringLiteral("edtSummary"));
    edtSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fromForm->addRow(tr("Referraldate"), edtReferralDate);
    fromForm->addRow(tr("Id"), edtAgreementNr);
    fromForm->addRow(tr("Care provider:"), edtCareliable);
    fromForm->addRow(tr("Speciality"), cbxSpecialityFrom);
    fromForm->addRow(tr("Summary"), edtSummary);
    column->addWidget(from);
    column->addStretch();

    for (TZVDropDownMonthCalendar* date : {edtReceived, edtReferralDate}) {
        date->SetAllowEmpty(true);
        connect(date, &TZVDropDownMonthCalendar::OnChange, this, [this] { DataChange(); });
    }
    for (QLineEdit* edit : {edtAgreementNr, edtCareliable})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataChange(); });
    for (QPlainTextEdit* memo : {edtReferralTypeText, edtSummary})
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { DataChange(); });
    // The combos use activated, which fires on the user's choice and not when code selects an
    // item. LoadReferral and NewReferral therefore call AgreementChanged themselves after
    // selecting an agreement.
    connect(cbxSpecialityFrom, &QComboBox::activated, this, [this] { DataChange(); });
    connect(cbxAgreement, &QComboBox::activated, this, [this] { ReportingFailures([this] { AgreementChanged(); }); });
    connect(cbxReferralType, &QComboBox::activated, this, [this] { ReferralTypeChanged(); });
}

void TfrmEconomyDkEditReferral::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The combos must be filled before ApplyCommand, which selects items in them.
    m_module.FillDefaultAgreementBox(*cbxAgreement);
    FillSpecialityCombo(*cbxSpecialityFrom, *GetEconomyDk().GetSpecialities(false));
    // No speciality is chosen to begin with, and InputHolds doesn't ask for one.
    cbxSpecialityFrom->setCurrentIndex(-1);
    ApplyCommand(Params());
}

// Other view states than edit and new load no referral and only get the address card filled.
void TfrmEconomyDkEditReferral::ApplyCommand(const QString& commandText)
{
    TZVModuleParamCommand command(commandText);
    SetViewState(command.ViewState());
    m_referralId = command.DataRowID();
    m_patientId = command.ParamList().GetParam(QStringLiteral("Patient")).toInt();
    if (ViewState() == TViewState::vsEdit) {
        SetHelpContext(this, kEditHelpContext);
        LoadReferral();
        // LoadReferral closes the frame when there is no referral to show, and the rest must then
        // not touch the controls or look up a patient.
        if (m_closing)
            return;
        SetCaption(tr("Edit Referral (DK)"));
        UpdateSaveButton();
        // A referral just loaded has nothing to save, even if its input holds. The first change
        // after this works out the button's state again.
        btnSave->setEnabled(false);
    } else if (ViewState() == TViewState::vsNew) {
        SetHelpContext(this, kNewHelpContext);
        // The party's patient goes before the one in the command, and the user is asked only when
        // neither gives one. With no party patient and Patient=12 in the command, 12 is used
        // without a question. If the result is still 0, the frame closes.
        if (PartyPatientID() > 0)
            m_patientId = PartyPatientID();
        if (m_patientId == 0)
            m_patientId = ChooseOnePatientID(true);
        if (m_patientId == 0) {
            CloseWithoutReferral();
            return;
        }
        NewReferral();
        if (m_closing)
            return;
        UpdateSaveButton();
    }
    FillPatientAddressCard(*m_patientAddressCard, SessionFrameData().GetPatient(m_patientId));
}

void TfrmEconomyDkEditReferral::CloseWithoutReferral()
{
    // Set before ClearModified, whose override would otherwise update the Save button. With
    // m_referral gone, a later Save returns false.
    m_closing = true;
    m_referral.reset();
    ClearModified();
    CloseFrame();
}

// A referral that isn't found is handled like an empty set: the frame closes without an error.
// Other errors from the facade go on to the caller.
void TfrmEconomyDkEditReferral::LoadReferral()
{
    m_referral.reset();
    try {
        m_referral = GetEconomyDk().GetReferral(m_referralId);
    } catch (const EOleException& error) {
        if (FacadeErrorCode(error.ErrorCode()) != EDkClientFacade::kReferralNotFoundCode)
            throw;
    }
    if (!m_referral || m_referral->Rows().IsEmpty()) {
        CloseWithoutReferral();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    // Setting the texts below emits change signals, and AgreementChanged calls DataChange as well.
    // The flag makes DataChange ignore them, so the loaded referral doesn't count as modified.
    m_loading = true;
    m_referral->Rows().First();
    const TReferrals& referral = *m_referral;
    // The patient stored with the referral replaces the one from the command.
    m_patientId = referral.Get(R::PatientID);
    edtReceived->SetDate(QDateTime(referral.Get(R::Received)).date());
    SelectAgreement(*cbxAgreement, referral.Get(R::AgreementID));
    // Must come before the type is selected, because it refills the type combo for the agreement's
    // speciality.
    AgreementChanged();
    SelectReferralType(*cbxReferralType, referral.Get(R::ReferralTypeID));
    edtReferralDate->SetDate(QDateTime(referral.Get(R::ReferralDate)).date());
    edtAgreementNr->setText(referral.Get(R::AgreementNr));
    edtCareliable->setText(referral.Get(R::Careliable));
    edtSummary->setPlainText(referral.Get(R::Summary));
    SelectSpeciality(*cbxSpecialityFrom, referral.Get(R::SpecialityType), referral.Get(R::SpecialityNr));
    edtReferralTypeText->setPlainText(referral.Get(R::ReferralTypeText));
    // Needed again here, since the call within AgreementChanged came before the referral's own
    // type was selected.
    UpdateTypeText();
    m_loading = false;
}

void TfrmEconomyDkEditReferral::NewReferral()
{
    m_referral = GetEconomyDk().NewReferral();
    m_referralId = 0;
    if (!m_referral) {
        CloseWithoutReferral();
        return;
    }
    m_loading = true;
    // A single agreement leaves nothing to choose, so it is selected when the default filling
    // didn't select one. With two or more, the choice is left to the user and the focus goes to
    // the agreement combo.
    if (cbxAgreement->currentIndex() < 0 && cbxAgreement->count() == 1)
        cbxAgreement->setCurrentIndex(0);
    if (cbxAgreement->currentIndex() >= 0)
        AgreementChanged();
    m_loading = false;
    if (cbxAgreement->currentIndex() < 0)
        cbxAgreement->setFocus();
    else
        cbxReferralType->setFocus();
}

// The order matters: the speciality text is what ReloadReferralTypes fetches the types by, and the
// type then decides whether the description is shown, which InputHolds looks at through
// DataChange.
void TfrmEconomyDkEditReferral::AgreementChanged()
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    edtSpecialityTo->setText(agreement ? GetEconomyDk().AgreementSpecialityText(agreement->Get(TAgreements::AgreementID))
                                       : QString());
    ReloadReferralTypes();
    UpdateTypeText();
    DataChange();
}

void TfrmEconomyDkEditReferral::ReloadReferralTypes()
{
    // Remembers the chosen type across the refill. When nothing is selected, the last remembered
    // id is kept, so a type that is missing under one agreement can be selected again under the
    // next.
    if (const TReferralTypes* type = SelectedReferralType(*cbxReferralType))
        m_selectedTypeId = type->Get(TReferralTypes::ReferralTypeID);
    FillReferralTypeCombo(*cbxReferralType, GetEconomyDk().GetReferralTypes(edtSpecialityTo->text()));
    SelectReferralType(*cbxReferralType, m_selectedTypeId);
}

void TfrmEconomyDkEditReferral::ReferralTypeChanged()
{
    UpdateTypeText();
    DataChange();
}

// The memo keeps its text when it is hidden, so going to another type and back doesn't lose it.
// Callers run this before DataChange, because a visible description must be filled in.
void TfrmEconomyDkEditReferral::UpdateTypeText()
{
    const TReferralTypes* type = SelectedReferralType(*cbxReferralType);
    const bool shown = type && type->Get(TReferralTypes::ReferralType) == kTypeWithText;
    lblReferralTypeText->setVisible(shown);
    edtReferralTypeText->setVisible(shown);
}

void TfrmEconomyDkEditReferral::DataChange()
{
    if (m_loading)
        return;
    // The button is worked out here too when MarkModified returns false, as a further change can
    // make the input hold or stop holding.
    if (!MarkModified())
        UpdateSaveButton();
}

// Decides both the Save button and whether Save goes ahead. Received on 10 May with a referral
// date of 8 May holds from 10 May on; a referral date of 11 May doesn't. An agreement, a type and
// a non-blank id are required, as is the description when shown. isHidden is used since it tells
// whether the memo itself was hidden, even while the frame isn't on the screen.
bool TfrmEconomyDkEditReferral::InputHolds() const
{
    const QDate received = DayOrZero(*edtReceived);
    return received <= Today() && cbxAgreement->currentIndex() >= 0 && cbxReferralType->currentIndex() >= 0 &&
           (edtReferralTypeText->isHidden() || !edtReferralTypeText->toPlainText().trimmed().isEmpty()) &&
           DayOrZero(*edtReferralDate) <= received && !edtAgreementNr->text().trimmed().isEmpty();
}

void TfrmEconomyDkEditReferral::UpdateSaveButton()
{
    btnSave->setEnabled(InputHolds());
}

bool TfrmEconomyDkEditReferral::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    if (IsModified())
        UpdateSaveButton();
    return marked;
}

void TfrmEconomyDkEditReferral::ClearModified()
{
    TZVToolFrame::ClearModified();
    // While the frame is closing the button is left alone.
    if (!IsModified() && !m_closing)
        UpdateSaveButton();
}

// Requires a data set and that InputHolds is true, since the selected type and agreement are
// dereferenced without a check.
void TfrmEconomyDkEditReferral::WriteReferral()
{
    TReferrals& referral = *m_referral;
    // A new referral starts from an empty set and gets its row here. Once that row is posted,
    // another attempt edits it instead of adding a second one.
    if (referral.Rows().IsEmpty())
        referral.Rows().Append();
    else
        referral.Rows().Edit();
    referral.Set(R::PatientID, m_patientId);
    referral.Set(R::Careliable, edtCareliable->text());
    referral.Set(R::AgreementNr, edtAgreementNr->text());
    referral.Set(R::ReferralDate, DayStart(edtReferralDate->GetDate()));
    referral.Set(R::ReferralTypeID, SelectedReferralType(*cbxReferralType)->Get(TReferralTypes::ReferralTypeID));
    referral.Set(R::Received, DayStart(edtReceived->GetDate()));
    referral.Set(R::AgreementID, SelectedAgreement(*cbxAgreement)->Get(TAgreements::AgreementID));
    referral.Set(R::Summary, edtSummary->toPlainText());
    referral.Set(R::SpecialityType, SelectedSpecialityType(*cbxSpecialityFrom));
    referral.Set(R::SpecialityNr, SelectedSpecialityNr(*cbxSpecialityFrom));
    // A description typed for one type and then hidden by the choice of another isn't stored.
    referral.Set(R::ReferralTypeText, edtReferralTypeText->isHidden() ? QString() : edtReferralTypeText->toPlainText());
    referral.Rows().Post();
}

bool TfrmEconomyDkEditReferral::Save()
{
    // InputHolds is asked again here, so the rule holds however Save is reached and not only
    // through the button.
    if (!TZVToolFrame::Save() || !m_referral || !InputHolds())
        return false;
    WriteReferral();
    // The returned id replaces the 0 of a new referral. If this throws, neither the notification
    // nor ClearModified is reached, so the frame still counts as modified.
    m_referralId = GetEconomyDk().SaveReferrals(*m_referral);
    PostModuleNotify(kReferralsChanged);
    ClearModified();
    return true;
}

} // namespace qor::economydk
