/*
 * Lets the user pick an agreement and a period and creates a collective bill for them. The chosen
 * agreement decides through SetReportPeriodFromAgreement() whether the period is a month or a
 * week, and SetMonthly() enables the matching inputs. Changes of week or year pass through
 * ShowWeekDates(), which keeps the week valid for the year. OK runs AgreementError() first, then
 * turns the inputs into two dates, creates the bill and closes the dialog with its id stored.
 */
#include "EconomyDk_Bill_Collective_Bill.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "EDkBillListRules.h"
#include "EDkClientFacade.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

// Years offered on either side of the current one; in 2024 the range is 2014 to 2034.
constexpr int kYearsAround = 10;

} // namespace

TfrmEconomyDkModal_Collective_Bill::TfrmEconomyDkModal_Collective_Bill(const TEconomyDk& economy, const TZVParty* party,
                                                                       int agreementId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDkModal_Collective_Bill")), m_economy(economy),
      cbxAgreement(Named(new TDataSetCombo(this), QStringLiteral("cbxAgreement"))),
      cbxMonths(Named(new QComboBox(this), QStringLiteral("cbxMonths"))),
      spedWeek(Named(new QSpinBox(this), QStringLiteral("spedWeek"))),
      spedYear(Named(new QSpinBox(this), QStringLiteral("spedYear"))),
      lblDates(Named(new QLabel(this), QStringLiteral("lblDates"))),
      pnlRadioButtons(Named(new QWidget(this), QStringLiteral("pnlRadioButtons"))),
      rbMonthly(Named(new QRadioButton(tr("Monthly"), pnlRadioButtons), QStringLiteral("rbMonthly"))),
      rbWeekly(Named(new QRadioButton(tr("Weekly"), pnlRadioButtons), QStringLiteral("rbWeekly"))),
      lblMonth(Named(new QLabel(tr("Month"), this), QStringLiteral("lblMonth"))),
      lblWeek(Named(new QLabel(tr("Week"), this), QStringLiteral("lblWeek")))
{
    lblMonth->setBuddy(cbxMonths);
    lblWeek->setBuddy(spedWeek);
    setWindowTitle(tr("Collective bill"));
    SetHelpContext(kHelpContext);
    // Without a party or its frame data, the agreements are asked for with user id 0.
    const IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    FillAgreementCombo(*cbxAgreement, m_economy.GetUserAgreements(frameData ? frameData->LoginUser().ID() : 0));
    SelectAgreement(*cbxAgreement, agreementId);
    for (int month = 1; month <= 12; ++month) {
        // Locales differ in how they capitalise month names, so the name is lowered first and then
        // given one capital: "januar" becomes "Januar".
        const QString name = QLocale().monthName(month, QLocale::LongFormat).toLower();
        cbxMonths->addItem(name.left(1).toUpper() + name.mid(1));
    }
    const QDate today = Today();
    // Item 0 is January, so the index is the month less one; GetSelectedDates() adds the one back.
    cbxMonths->setCurrentIndex(today.month() - 1);
    spedYear->setRange(today.year() - kYearsAround, today.year() + kYearsAround);
    spedYear->setValue(today.year());
    // A wide first range; ShowWeekDates() lowers the value to the last week of the chosen year.
    spedWeek->setRange(1, 99);
    spedWeek->setValue(today.weekNumber());
    // Gives SetReportPeriodFromAgreement() a period kind to keep when no agreement is selected.
    rbMonthly->setChecked(true);
    SetReportPeriodFromAgreement();
    // The activated signal comes from the user's choice and not from setting the index in code,
    // hence the direct call above.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this, [this] { SetReportPeriodFromAgreement(); });
    connect(rbMonthly, &QRadioButton::clicked, this, [this] { SetMonthly(true); });
    connect(rbWeekly, &QRadioButton::clicked, this, [this] { SetMonthly(false); });
    connect(spedYear, &QSpinBox::valueChanged, this, [this] { ShowWeekDates(); });
    // ShowWeekDates() may itself change the week and so be entered again; the second pass finds
    // the week in range and stops there.
    connect(spedWeek, &QSpinBox::valueChanged, this, [this] { ShowWeekDates(); });

    auto* layout = new QVBoxLayout(this);
    auto* agreement = new QGroupBox(tr("Agreement"), this);
    (new QVBoxLayout(agreement))->addWidget(cbxAgreement);
    layout->addWidget(agreement);
    auto* period = new QGroupBox(tr("Timeperiod"), this);
    auto* periodRow = new QHBoxLayout(period);
    auto* radios = new QVBoxLayout(pnlRadioButtons);
    radios->addWidget(rbMonthly);
    radios->addWidget(rbWeekly);
    periodRow->addWidget(pnlRadioButtons);
    auto* form = new QFormLayout;
    form->addRow(lblMonth, cbxMonths);
    form->addRow(lblWeek, spedWeek);
    AddLabelledRow(*form, tr("Year"), spedYear);
    form->addRow(lblDates);
    periodRow->addLayout(form);
    layout->addWidget(period);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    // An exception while creating the bill leaves btnOKClick() before accept(), so the dialog
    // stays open.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnOKClick(); }); });
    layout->addWidget(buttons.box);
}

TfrmEconomyDkModal_Collective_Bill::~TfrmEconomyDkModal_Collective_Bill() = default;

void TfrmEconomyDkModal_Collective_Bill::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // The period kind follows the agreement.
    pnlRadioButtons->hide();
    resize(260, height());
    cbxAgreement->setFocus();
}

bool TfrmEconomyDkModal_Collective_Bill::Monthly() const
{
    return rbMonthly->isChecked();
}

void TfrmEconomyDkModal_Collective_Bill::SetReportPeriodFromAgreement()
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    // With no agreement selected the current period kind is kept, and SetMonthly() still refreshes
    // the inputs.
    SetMonthly(agreement ? agreement->Get(TAgreements::CollectiveBillMonthly) : Monthly());
}

void TfrmEconomyDkModal_Collective_Bill::SetMonthly(bool monthly)
{
    rbMonthly->setChecked(monthly);
    // The two buttons exclude each other, and Qt does not uncheck the checked one of such a group
    // directly. When switching to weekly, it is this call that changes both.
    rbWeekly->setChecked(!monthly);
    lblMonth->setEnabled(monthly);
    cbxMonths->setEnabled(monthly);
    lblWeek->setEnabled(!monthly);
    spedWeek->setEnabled(!monthly);
    ShowWeekDates();
}

void TfrmEconomyDkModal_Collective_Bill::ShowWeekDates()
{
    const int weeks = IsoWeeksInYear(spedYear->value());
    // ISO years have 52 or 53 weeks: with week 53 of 2020 shown, going to 2021 sets week 52.
    if (spedWeek->value() > weeks)
        spedWeek->setValue(weeks);
    lblDates->setText(Monthly() ? QString() : WeekDatesText(spedYear->value(), spedWeek->value()));
}

std::pair<QDate, QDate> TfrmEconomyDkModal_Collective_Bill::GetSelectedDates() const
{
    const int year = spedYear->value();
    if (Monthly()) {
        const QDate first(year, cbxMonths->currentIndex() + 1, 1);
        // The last day is found by going one month on and one day back, which handles months of
        // any length: 1 February 2024 gives 1 March and then 29 February.
        return {first, first.addMonths(1).addDays(-1)};
    }
    return WeekBounds(year, spedWeek->value());
}

QString TfrmEconomyDkModal_Collective_Bill::AgreementError() const
{
    TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    if (!agreement)
        return tr("An agreement must be selected!");
    const int addressId = agreement->Get(TAgreements::AddressID);
    if (addressId <= 0)
        return tr("Selected agreement requires a selected adress!");
    // The receivers registered for this message type; the first row with the agreement's address
    // decides, and an address that is not among them fails.
    auto receivers = m_economy.GetMessageReceivers(QString(EDkClientFacade::kCollectiveBillMessageType));
    DataSet& rows = receivers->Rows();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (receivers->Get(TAddressSet::AddressID) == addressId)
            return receivers->Get(TAddressSet::EID).trimmed().isEmpty() ? tr("Selected agreements adress requires a EID")
                                                                        : QString();
    return tr("Messagetype QorEconomyDKCollectiveBill not activated for selected agreements adress!");
}

void TfrmEconomyDkModal_Collective_Bill::btnOKClick()
{
    // A failed check leaves the dialog open with the agreement focused, so that another can be
    // chosen.
    if (const QString error = AgreementError(); !error.isEmpty()) {
        ShowMessageDlg(error, MsgDlgType::mtError, mbOK);
        cbxAgreement->setFocus();
        return;
    }
    const auto [from, to] = GetSelectedDates();
    // Both ends are passed as the start of their day: March goes out as 1 March 00:00 and 31 March
    // 00:00. The id is stored before accept(), so the caller finds it once the dialog ends.
    m_collectiveBillId = m_economy.CreateCollectiveBill(AgreementIDOf(*cbxAgreement), from.startOfDay(), to.startOfDay());
    accept();
}

} // namespace qor::economydk
