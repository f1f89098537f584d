/*
 * Shows one collective bill in a frame of labels, set up in two stages. The constructor lays out
 * empty labels and keeps pointers to them; InitializeFrame then has LoadCollectiveBill read the
 * frame's parameters, fetch the bill with its agreement and bill data, and write the texts. When
 * the parameters ask for it, the same load also sends the bill, after the labels are filled. Print
 * works from the id kept by the load, not from the labels or the fetched data.
 */
#include "EconomyDk_CollectiveBill_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EDkBillPreview.h"
#include "EDkTexts.h"
#include "EDkMessages.h"
#include "EDkPreviewImages.h"
#include "EDkPreviewLoading.h"
#include "EDkSending.h"
#include "EconomyDk.h"
#include "EconomyDk_CollectiveBill_Utils.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

constexpr int kHeaderImage = 10;
// The parameter, with itself as value, of a view that sends the collective bill once opened.
const QString kSendParam = QStringLiteral("SendCollectiveBill");

// The label captions and object names of the card statuses 0 to 7.
const std::pair<const char*, const char*> kCardLabels[] = {
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Unknown:"), "lblCardUnknown"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Registered:"), "lblCardRegistered"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Out of order:"), "lblCardOutOfOrder"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Unreadable:"), "lblCardUnreadable"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Forgotten:"), "lblCardForgotten"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "No card:"), "lblCardNoCard"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Telephone:"), "lblCardTelephone"},
    {QT_TRANSLATE_NOOP("TfrmEconomyDkViewCollectiveBill", "Homevisit:"), "lblCardHomeVisit"},
};

// The card statuses by colour class, each class's rows led by its card picture.
struct TCardClass {
    // Object name of the picture label, by which it can be found; the pixmap itself is chosen from
    // the first status below.
    const char* image;
    // Each number indexes both kCardLabels and m_cardShares. The list must not be empty: its first
    // entry picks the picture and its size is the number of rows the picture spans.
    QList<int> statuses;
};
// Together the classes name each status from 0 to 7 exactly once. LoadCollectiveBill writes
// through all eight share labels, so a status left out here would leave a null pointer there.
const TCardClass kCardClasses[] = {{"imgGreen", {1, 6, 7}}, {"imgYellow", {2, 3, 4, 5}}, {"imgRed", {0}}};

// The date and time, the date alone at midnight.
QString MomentText(const QDateTime& moment)
{
    return DateToShortStr(moment.time() != QTime(0, 0), moment);
}

// Returns the value label so that its text can be set later. The labels take the form's parent
// widget as their parent, so the form must already be installed on one. With a unit, value and
// unit share a nested row whose stretch keeps them together at the left.
QLabel* AddValueRow(QFormLayout& form, const QString& caption, const char* name, const QString& unit = {})
{
    auto* value = Named(new QLabel(form.parentWidget()), QString::fromLatin1(name));
    if (unit.isEmpty()) {
        form.addRow(caption, value);
    } else {
        auto* row = new QHBoxLayout;
        row->addWidget(value);
        row->addWidget(new QLabel(unit, form.parentWidget()));
        row->addStretch();
        form.addRow(caption, row);
    }
    return value;
}

} // namespace

TfrmEconomyDkViewCollectiveBill::TfrmEconomyDkViewCollectiveBill(TZVEconomyDkData& module, QWidget* owner)
    : TEDkViewFrame(owner), m_module(module)
{
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("View CollectiveBill (DK)"));
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    // A jump in the preview opens the row with the link's id through a module command. The
    // "Module" parameter is MyWorkBill here, whereas the command that opens a collective bill
    // carries CollectiveBills.
    connect(&Preview(), &TfrmPreViewRich::OnJump, this, [this](TfrmPreViewRich*, int id, const QString&, int) {
        ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, id,
                                               {{QStringLiteral("Module"), QStringLiteral("MyWorkBill")}}));
    });

    auto* column = new QVBoxLayout(BackPanel());
    column->addWidget(&Preview());
    auto* components = Named(new QWidget(BackPanel()), QStringLiteral("pnlComponents"));
    auto* groups = new QVBoxLayout(components);
    // The form is installed on its box and so belongs to it, which is why the callers can
    // dereference the returned pointer without keeping or deleting it.
    const auto group = [components, groups](const QString& caption) {
        auto* box = new QGroupBox(caption, components);
        groups->addWidget(box);
        return new QFormLayout(box);
    };
    lblAgreementName = AddValueRow(*group(tr(" Agreement ")), tr("Name:"), "lblAgreementName");
    QFormLayout& period = *group(tr(" Timeperiod "));
    lblTimePeriod = Named(new QLabel(period.parentWidget()), QStringLiteral("lblTimePeriod"));
    period.addRow(lblTimePeriod);
    QFormLayout& totals = *group(tr(" Totals "));
    lblTotalBillsCount = AddValueRow(totals, tr("Nr of bills:"), "lblTotalBillsCount", tr("stk"));
    lblTotalReimbursement = AddValueRow(totals, tr("Reimbursement:"), "lblTotalReimbursement", tr("DKK"));
    auto* cardBox = new QGroupBox(tr(" Patient Card Status "), components);
    groups->addWidget(cardBox);
    AddCardRows(*new QGridLayout(cardBox));
    groups->addStretch();
    column->addWidget(components);
    column->addStretch();
}

// The row counter advances per status, not per class, so at the start of a class it stands on that
// class's first row: green at row 0 over 3 rows, yellow at row 3 over 4, red at row 7 over 1.
void TfrmEconomyDkViewCollectiveBill::AddCardRows(QGridLayout& grid)
{
    QWidget* box = grid.parentWidget();
    int row = 0;
    for (const TCardClass& cardClass : kCardClasses) {
        auto* image = Named(new QLabel(box), QString::fromLatin1(cardClass.image));
        image->setPixmap(EconomyDkImages().GetPixmap(CardStatusImageIndex(cardClass.statuses.first())));
        grid.addWidget(image, row, 0, int(cardClass.statuses.size()), 1, Qt::AlignTop);
        for (const int status : cardClass.statuses) {
            grid.addWidget(new QLabel(tr(kCardLabels[status].first), box), row, 1);
            m_cardShares[status] = Named(new QLabel(box), QString::fromLatin1(kCardLabels[status].second));
            // Caption and share use the same row; the increment comes after both are placed.
            grid.addWidget(m_cardShares[status], row++, 2);
        }
    }
    grid.setColumnStretch(2, 1);
}

void TfrmEconomyDkViewCollectiveBill::InitializeFrame()
{
    TEDkViewFrame::InitializeFrame();
    LoadCollectiveBill();
    TPreviewLoading loading(Preview());
    TZVPanelHead& head = *Preview().Head();
    head.SetImages(EconomyDkImages().Icons());
    head.SetImageIndex(kHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(tr("CollectiveBill (DK)"));
}

// The id is stored before the view state is tested, so CollectiveBillID and Print have it in other
// states too, while the labels then stay empty and nothing is fetched.
void TfrmEconomyDkViewCollectiveBill::LoadCollectiveBill()
{
    TZVModuleParamCommand command(Params());
    SetViewState(command.ViewState());
    m_collectiveBillId = command.DataRowID();
    if (ViewState() != TViewState::vsView)
        return;
    TEconomyDk& economy = m_module.GetEconomyDk();
    const std::unique_ptr<TCollectiveBillSet> collectiveBill = economy.GetCollectiveBill(m_collectiveBillId);
    // Get reads the current row, so the set is placed on its first row before the agreement id and
    // the dates are taken.
    collectiveBill->Rows().First();
    const std::unique_ptr<TAgreements> agreement = economy.GetAgreement(collectiveBill->Get(TCollectiveBillSet::AgreementID));
    // Fetched once and used twice: for the statistics shown here and for the message when the bill
    // is sent.
    const TEconomyDk::TCollectiveBillData data = economy.GetCollectiveBillData(m_collectiveBillId);
    const std::unique_ptr<TCollectiveBillStatistics> statistics = BuildCollectiveBillStatistics(*data.bills,
                                                                                                *data.patientArticles);
    lblAgreementName->setText(agreement->DisplayName());
    lblTimePeriod->setText(MomentText(collectiveBill->Get(TCollectiveBillSet::FromDate)) + QStringLiteral(" - ") +
                           MomentText(collectiveBill->Get(TCollectiveBillSet::ToDate)));
    // The total is the divisor of all the shares. One bill with status 0 gives "100 %" for that
    // status and "0 %" for the others; with no bills each share is "-".
    const int total = statistics->Get(TCollectiveBillStatistics::TotalBillsCount);
    for (int status = 0; status < int(std::size(m_cardShares)); ++status)
        m_cardShares[status]->setText(CardShareText(statistics->CardCount(status), total));
    // The amount is held in ten-thousandths of a krone: 800000 becomes 80.0 and is shown with two
    // decimals. Converting to double before dividing keeps the fraction.
    lblTotalReimbursement->setText(
        FixedText(2, double(statistics->Get(TCollectiveBillStatistics::TotalReimbursement)) / 10000.0));
    lblTotalBillsCount->setText(QString::number(total));
    // Sending is asked for by a parameter whose value is its own name, in upper or lower case. It
    // stands last so that the bill is already on screen if sending fails.
    if (command.ParamList().GetParam(kSendParam).compare(kSendParam, Qt::CaseInsensitive) == 0)
        SendCollectiveBill(economy, *agreement,
                           BuildCollectiveBillMessage(*agreement, *data.bills, *data.patientArticles, *data.categoryCounts));
}

// Hands over the id, so the print function gets its own data. Without frame data the user lookup
// answers with an empty person instead of using a null pointer. The empty last member is the
// report runner, and false means no direct print.
void TfrmEconomyDkViewCollectiveBill::Print()
{
    TZVFrameData* frameData = FrameData();
    PrintCollectiveBill({Party(),
                         m_module.GetEconomyDk(),
                         [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); },
                         {}},
                        m_collectiveBillId, false);
}

} // namespace qor::economydk
