/*
 * Shows, edits and saves one patient bill with its article lines, referral and patient card
 * status. InitializeFrame() fills the combo boxes, then ApplyCommand() views, edits or creates a
 * bill through LoadBill() or NewBill(), which set up m_billSet and m_billArticles. Edits stay in
 * the controls and m_grid until WriteBill() copies them into those sets; CheckBill() does so
 * before validating, and SaveBill() builds on it. The two tag members hold the last accepted combo
 * index, so that a refused change can be undone. m_closing tells the callers to stop when there is
 * no bill to show.
 */
#include "EconomyDk_Bill_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EDkArticleMenuStyle.h"
#include "EDkBillGridDelegate.h"
#include "EDkBillPreview.h"
#include "EDkDataSetCombo.h"
#include "PatientFinder.h"
#include "EDkPreviewImages.h"
#include "EconomyDk.h"
#include "EconomyDkSettings.h"
#include "EconomyDk_Bill_Complete.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "EconomyDk_Bill_Referrals.h"
#include "EconomyDk_Data.h"
#include "EconomyDk_PatientData.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ExchangeCarriers.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"
#include "UZVAddressCard.h"
#include "ZVApplicationEvents.h"
#include "ZVShadowPanel.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "Clock.h"
#include "uZVAdvStringGrid.h"
#include "uZVTimePicker.h"
#include "PlannerTime.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qor::economydk {

namespace {

using G = TBillArticleGrid;
using B = TBillSet;
using L = TPatientArticleSet;

constexpr int kSaveButtonTag = 7;
constexpr int kStatisticValueLength = 6;
// Fills the status menu and also decides, through IsUserSelectableStatus(), whether a card read
// may replace the current status. A status outside this list disables the card button.
constexpr int kUserSelectableStatuses[] = {0, 2, 3, 4, 5};
// Taken when the patient's card is found registered; it is not in the menu list, so a bill that
// has it no longer offers the choice.
constexpr int kRegisteredStatus = 1;
constexpr int kCardWidth = 230;
constexpr int kCardHeight = 110;
// The longest text of the number, code and text cells.
constexpr int kCellLengths[] = {7, 8, 33};

const QString kPatientParam = QStringLiteral("Patient");
const QString kReferralsModule = QStringLiteral("Referrals");

// Looks the text up under this fixed context. With another name Qt would not find the existing
// translations and would show the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmEconomyDkEditBill", text);
}

void ShowError(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
}

bool Confirmed(const QString& text, MsgDlgButtons defaultButton)
{
    return MessageDlgDefault(text, MsgDlgType::mtConfirmation, mbYesNo, defaultButton, 0) == mrYes;
}

// Reads surrounding spaces away and gives 0 for text that is no number: " 12 " gives 12, while
// "abc" and an empty text give 0, which callers take as no id.
int ToIntOr0(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Runs its step whenever a watched widget moves or is resized.
class TGeometryFollower final : public QObject {
public:
    TGeometryFollower(std::function<void()> step, QObject* parent) : QObject(parent), m_step(std::move(step)) {}

protected:
    // Move and resize events arrive with the widget's geometry already updated, so the step can
    // read the new position. The event is passed on and not consumed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_step();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};

// The width of a cell that shows the widest of the texts on one line.
int CellWidthFor(const QTableView& grid, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, grid.fontMetrics().horizontalAdvance(text));
    // The style's text margin plus one pixel, applied on both sides. With a widest text of 60, a
    // style margin of 2 and a visible grid, the width is 60 + 2 * 3 + 1 = 67.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return widest + 2 * margin + (grid.showGrid() ? 1 : 0);
}

// A short date of every month, so that the longest month name counts.
QStringList WidestShortDates()
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month)
        texts << DateToShortStr(QDate(2000, month, 28));
    return texts;
}

QStringList WidestShortTimes()
{
    QStringList texts;
    // Goes through all hours because the digits of a font need not be equally wide.
    for (int hour = 0; hour < 24; ++hour)
        texts << TimeToShortStr(QTime(hour, 58, 58));
    return texts;
}

// The card follows the mouse and reports the line clicked; only the lines that answer are drawn
// as links when the mouse is over them.
void LetLinesAnswerTheMouse(TZVAddressCard& card, std::function<bool(int)> answers)
{
    card.SetHover(true);
    // The callback is asked at each drawing, so a line stops looking like a link as soon as it no
    // longer answers, without further bookkeeping.
    card.SetOnCustomDrawItem([answers = std::move(answers)](TZVCustomAddressCard&, QPainter&, TZVDrawItem& item) {
        if (!answers(item.index))
            item.mode = TZVDrawMode::dmNormal;
    });
}

} // namespace

TfrmEconomyDkEditBill::TfrmEconomyDkEditBill(TZVEconomyDkData& module, const QString& agreementIdText, QWidget* owner)
    : TZVToolFrame(owner), m_module(module), m_defaultAgreementId(ToIntOr0(agreementIdText))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetMessageFlags(TBusFlags(0x08 | 0x10));
    SetCaption(Tr("New Bill (DK)"));
    BuildControls();
    // Set after BuildControls(), since a card read can change the status line and the card button.
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { HandleCardRead(ModuleIDToInt(sender), text); });
}

TfrmEconomyDkEditBill::~TfrmEconomyDkEditBill() = default;

TEconomyDk& TfrmEconomyDkEditBill::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

// Gives a default person when there is no party or frame data, so callers can ask for its id
// without a check.
TZVPerson TfrmEconomyDkEditBill::LoginUser() const
{
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    return frameData ? frameData->LoginUser() : TZVPerson();
}

void TfrmEconomyDkEditBill::BuildControls()
{
    QToolBar& bar = *ToolBar();
    btnAvbryt = AddCloseButton(bar, QStringLiteral("btnAvbryt"), Tr("Cancel"));
    btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), Tr("Edit"));
    ShowOnToolBar(btnEdit, false);
    // The buttons that act on the bill start disabled; UpdateButtons(), SetEditable() and
    // SetPatientCardStatus() enable them as the bill allows.
    btnEdit->setEnabled(false);
    btnSave = AddTextToolButton(bar, QStringLiteral("btnSave"), Tr("&Save"));
    btnSave->setProperty("tag", kSaveButtonTag);
    btnSave->setEnabled(false);
    btnComplete = AddTextToolButton(bar, QStringLiteral("btnComplete"), Tr("Complete"));
    btnComplete->setEnabled(false);
    btnReferral = AddTextToolButton(bar, QStringLiteral("btnReferral"), Tr("Referral..."));
    btnReferral->setEnabled(false);
    btnPatientData = AddTextToolButton(bar, QStringLiteral("btnPatientData"), Tr("Patientdata..."));
    bar.addSeparator();
    btnSendInvoice = AddTextToolButton(bar, QStringLiteral("btnSendInvoice"), Tr("Send invoice..."));
    btnSendInvoice->setEnabled(false);
    bar.addSeparator();
    btnPatientCard = AddTextToolButton(bar, QStringLiteral("btnPatientCard"), Tr("PatientCard"));
    btnPatientCard->setEnabled(false);
    ppmPatientCard = Named(new QMenu(this), QStringLiteral("ppmPatientCard"));
    for (const int status : kUserSelectableStatuses) {
        QAction* item = ppmPatientCard->addAction(PatientCardStatusText(status));
        item->setData(status);
        connect(item, &QAction::triggered, this, [this, status] { ChoosePatientCardStatus(status); });
    }
    btnPatientCard->setMenu(ppmPatientCard);
    btnPatientCard->setPopupMode(QToolButton::InstantPopup);

    connect(btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            // m_autoComplete is read at the click, as it may have changed with the agreement. An
            // id of 0 means the save was refused or cancelled, and the frame stays open with the
            // entries.
            if (SaveBill(m_autoComplete) > 0)
                CloseFrame();
        });
    });
    connect(btnComplete, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (SaveBill(true) > 0)
                CloseFrame();
        });
    });
    connect(btnEdit, &QToolButton::clicked, this, [this] { SwitchToEdit(); });
    connect(btnReferral, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ChooseReferral(); }); });
    connect(btnPatientData, &QToolButton::clicked, this, [this] { ReportingFailures([this] { EditPatientData(); }); });
    connect(btnSendInvoice, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SendInvoice(); }); });

    QWidget& paper = *static_cast<QWidget*>(BackPanel());
    // Must exist before BuildHeader() and BuildGrid(), which add their widgets through the
    // parent's layout.
    auto* column = new QVBoxLayout(&paper);
    auto* cards = new QHBoxLayout;
    m_patientAddressCard = Named(new TZVPatientAddressCard(&paper), QStringLiteral("PatientAddressCard"));
    InitPatientAddressCard(*m_patientAddressCard);
    m_patientDataCard = Named(new TZVAddressCard(&paper), QStringLiteral("PatientDataCard"));
    // The names before the equals sign are the keys by which SetLine() fills the lines later.
    // kStatusItem has to match the position of PatientCardStatus in this list.
    m_patientDataCard->SetItems({QStringLiteral("PatientGroup="), QStringLiteral("HI_Group="), QStringLiteral("AgreementName="),
                                 QStringLiteral("Empty1="), QStringLiteral("BillStatisticValue="), QStringLiteral("Empty2="),
                                 QStringLiteral("PatientCardStatus=")});
    // Only the status line has a picture: the status's, of the module's images.
    m_patientDataCard->SetImages(&EconomyDkImages());
    m_patientDataCard->SetImageIndex({QStringLiteral("PatientGroup=-1"), QStringLiteral("HI_Group=-1"),
                                      QStringLiteral("AgreementName=-1"), QStringLiteral("Empty1=-1"),
                                      QStringLiteral("BillStatisticValue=-1"), QStringLiteral("Empty2=-1"),
                                      QStringLiteral("PatientCardStatus=6")});
    // The same condition guards the click below, so the line looks like a link exactly when it
    // opens the menu.
    LetLinesAnswerTheMouse(*m_patientDataCard, [this](int index) { return index == kStatusItem && btnPatientCard->isEnabled(); });
    m_patientDataCard->SetItemClickProc([this](TZVCustomAddressCard&, int index) {
        if (index == kStatusItem && btnPatientCard->isEnabled())
            ppmPatientCard->popup(m_patientDataCard->mapToGlobal(m_patientDataCard->rect().bottomLeft()));
    });
    m_referralCard = Named(new TZVAddressCard(&paper), QStringLiteral("ReferralCard"));
    m_referralCard->SetItems({QStringLiteral("ReferralDateAndCareliable="), QStringLiteral("ReferralType="),
                              QStringLiteral("Empty1="), QStringLiteral("ReferralBillCount=")});
    LetLinesAnswerTheMouse(*m_referralCard, [](int index) { return index == 0; });
    m_referralCard->SetItemClickProc([this](TZVCustomAddressCard&, int index) {
        if (index == 0)
            OpenReferral();
    });
    m_referralCard->hide();
    for (QWidget* card : {static_cast<QWidget*>(m_patientAddressCard), static_cast<QWidget*>(m_patientDataCard),
                          static_cast<QWidget*>(m_referralCard)})
        card->setMinimumSize(kCardWidth, kCardHeight);
    cards->addWidget(m_patientAddressCard);
    cards->addWidget(m_patientDataCard);
    cards->addWidget(m_referralCard);
    cards->addStretch();
    column->addLayout(cards);
    BuildHeader(paper);
    BuildGrid(paper);
}

void TfrmEconomyDkEditBill::BuildHeader(QWidget& parent)
{
    auto* header = Named(new QWidget(&parent), QStringLiteral("PanelEditBill"));
    auto* row = new QHBoxLayout(header);
    // Puts a caption above a field and returns the label, which is needed for the statistic value,
    // where label and field are hidden together.
    const auto labelled = [&](const QString& caption, QWidget* field) {
        auto* box = new QVBoxLayout;
        auto* label = NewFieldLabel(caption, *field);
        box->addWidget(label);
        box->addWidget(field);
        row->addLayout(box);
        return label;
    };
    edtDate = Named(new TZVDropDownMonthCalendar(header), QStringLiteral("edtDate"));
    edtTime = Named(new TZVTimePicker(header), QStringLiteral("edtTime"));
    cbxInconvienienceCode = Named(new QComboBox(header), QStringLiteral("cbxInconvienienceCode"));
    cbxAgreement = Named(new TDataSetCombo(header), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(header), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    cbxUser = Named(new TDataSetCombo(header), QStringLiteral("cbxUser"));
    edtStatisticValue = Named(new QLineEdit(header), QStringLiteral("edtStatisticValue"));
    edtStatisticValue->setMaxLength(kStatisticValueLength);
    // The drop-downs grow with their items: agreement and user names are never cut.
    for (QComboBox* combo : std::initializer_list<QComboBox*>{cbxInconvienienceCode, cbxAgreement, cbxUser})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelled(Tr("Date"), edtDate);
    labelled(Tr("Time"), edtTime);
    labelled(Tr("InconvienienceCode"), cbxInconvienienceCode);
    labelled(Tr("Agreement"), cbxAgreement);
    labelled(Tr("Speciality"), edtSpeciality);
    labelled(Tr("User"), cbxUser);
    lblStatisticValue = labelled(Tr("Statistic value"), edtStatisticValue);
    lblStatisticValue->hide();
    edtStatisticValue->hide();
    row->addStretch();
    parent.layout()->addWidget(header);

    const auto changed = [this] { UpdateButtons(false); };
    // The date and time signals also fire when code sets the fields, as during loading;
    // ApplyCommand() therefore clears the modified mark when it is done. The combo signals and
    // textEdited respond to the user.
    connect(edtDate, &QLineEdit::textChanged, this, changed);
    connect(edtTime, &QLineEdit::textChanged, this, changed);
    connect(cbxUser, &QComboBox::activated, this, changed);
    connect(edtStatisticValue, &QLineEdit::textEdited, this, changed);
    // Not wired to the plain change handler, because a new agreement may be refused, may clear the
    // articles and replaces the list of users.
    connect(cbxAgreement, &QComboBox::activated, this, [this] { ReportingFailures([this] { AgreementChanged(); }); });
    connect(cbxInconvienienceCode, &QComboBox::activated, this, [this] { InconvenienceCodeChanged(); });
}

void TfrmEconomyDkEditBill::BuildGrid(QWidget& parent)
{
    sgArticles = Named(new QTableView(&parent), QStringLiteral("sgArticles"));
    sgArticles->setModel(&m_grid.Model());
    sgArticles->verticalHeader()->hide();
    sgArticles->setSelectionMode(QAbstractItemView::SingleSelection);
    sgArticles->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Also serves as the way from grid to frame: ConnectGrid() gives it the function that picks an
    // editor for a cell.
    m_delegate = new TBillGridDelegate(*sgArticles, *this);
    sgArticles->setItemDelegate(m_delegate);
    m_editLink = std::make_unique<TZVEditLink>(*sgArticles, *m_delegate);
    m_calendarLink = std::make_unique<TZVCalenderEditLink>(*sgArticles, *m_delegate);
    m_timeLink = std::make_unique<TZVTimeEditLink>(*sgArticles, *m_delegate);
    m_signLink = std::make_unique<TSignEditLink>();
    sgArticles->setWordWrap(false);
    // A column is never narrower than its caption needs, nor the date and time columns than
    // their texts.
    for (int column = 0; column < G::kColumnCount; ++column)
        sgArticles->setColumnWidth(column,
                                   qMax(G::kInitialWidths[column], sgArticles->horizontalHeader()->sectionSizeHint(column)));
    // Runs after the caption widths are set and takes the larger of the two, so neither caption
    // nor date is cut.
    sgArticles->setColumnWidth(G::colDate,
                               qMax(sgArticles->columnWidth(G::colDate), CellWidthFor(*sgArticles, WidestShortDates())));
    sgArticles->setColumnWidth(G::colTime,
                               qMax(sgArticles->columnWidth(G::colTime), CellWidthFor(*sgArticles, WidestShortTimes())));
    parent.layout()->addWidget(sgArticles);

    // The total lies under the quantity and money columns and follows them (AlignTotalGrid).
    m_totalRow = Named(new QWidget(&parent), QStringLiteral("pnlTotal"));
    sgTotal = Named(new QTableWidget(1, 2, m_totalRow), QStringLiteral("sgTotal"));
    sgTotal->horizontalHeader()->hide();
    sgTotal->verticalHeader()->hide();
    sgTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgTotal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTotal->setItem(0, 0, new QTableWidgetItem(Tr("Total")));
    auto* total = new QTableWidgetItem;
    total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgTotal->setItem(0, 1, total);
    // One row plus the frame at top and bottom: a row of 24 with a frame of 1 gives 26.
    sgTotal->setFixedHeight(sgTotal->rowHeight(0) + 2 * sgTotal->frameWidth());
    m_totalRow->setFixedHeight(sgTotal->height());
    parent.layout()->addWidget(m_totalRow);
    // Owned by the total row and so deleted with it. Section resizing and scrolling move none of
    // the watched widgets, which is why they are connected separately below.
    auto* follower = new TGeometryFollower([this] { AlignTotalGrid(); }, m_totalRow);
    for (QWidget* watched : {static_cast<QWidget*>(sgArticles), sgArticles->viewport(), m_totalRow})
        watched->installEventFilter(follower);
    connect(sgArticles->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { AlignTotalGrid(); });
    connect(sgArticles->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AlignTotalGrid(); });

    ppmSearchPatientArticles = Named(new QMenu(this), QStringLiteral("ppmSearchPatientArticles"));
    // The widths are read from the grid when the style asks for them, so the menu's fields line up
    // with the columns as they are then.
    auto* menuStyle = new TArticleMenuStyle([this] {
        QList<int> widths;
        for (int column = 0; column < TArticleMenuStyle::kFieldCount; ++column)
            widths << sgArticles->columnWidth(column);
        return widths;
    });
    // QWidget::setStyle() does not take ownership, so the menu is made the parent that deletes the
    // style.
    menuStyle->setParent(ppmSearchPatientArticles);
    ppmSearchPatientArticles->setStyle(menuStyle);
    ConnectGrid();
}

void TfrmEconomyDkEditBill::ConnectGrid()
{
    auto* delegate = static_cast<TBillGridDelegate*>(m_delegate);
    delegate->SetOnGetEditLink([this](const QModelIndex& index) -> qor::TZVEditLink* {
        // Returning null means the cell gets no editor. This check also keeps the grid read-only
        // in view state, as SetEditable() does not touch the grid.
        if (ViewState() == TViewState::vsView || !m_grid.CanEditCell(index.row(), index.column()) ||
            m_grid.IsFixedCell(index.row(), index.column(), [this](int column) { return ColumnHidden(column); }))
            return nullptr;
        // Kept for later: SearchArticle() puts it back when the cell was emptied, and DeleteRow()
        // names it when the row's code is blank during editing.
        m_editedCellText = m_grid.Text(index.row(), index.column());
        switch (index.column()) {
        case G::colDate:
            return m_calendarLink.get();
        case G::colTime:
            return m_timeLink.get();
        case G::colBenefit:
            // The benefit cell has no editor; BenefitClicked() handles it.
            return nullptr;
        case G::colSign:
            // Filled anew for the row, because the line's own user comes first in the list.
            m_signLink->SetUsers(SignUsers(index.row()));
            return m_signLink.get();
        default:
            // The number, code and text columns index kCellLengths directly, so their order must
            // match it; later columns pass 0.
            m_editLink->SetMaxLength(index.column() <= G::colText ? kCellLengths[index.column()] : 0);
            return m_editLink.get();
        }
    });
    connect(sgArticles->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // A cell of an article row that cannot be clicked hands the selection to the number cell
        // of the same row. The sum row is left out.
        if (current.isValid() && current.row() < m_grid.SumRow() && !m_grid.CanClickCell(current.row(), current.column()))
            sgArticles->setCurrentIndex(m_grid.Model().index(current.row(), G::colNo));
    });
}

bool TfrmEconomyDkEditBill::IsUserSelectableStatus(int status)
{
    return std::find(std::begin(kUserSelectableStatuses), std::end(kUserSelectableStatuses), status) !=
           std::end(kUserSelectableStatuses);
}

void TfrmEconomyDkEditBill::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // Must be recorded before the loop below sets columns to width 0, because ShowColumn()
    // restores columns from these values.
    for (int column = 0; column < G::kColumnCount; ++column)
        m_savedColWidths << sgArticles->columnWidth(column);
    auto codes = GetEconomyDk().GetInconvenienceCodes();
    // The combo boxes have to be filled before ApplyCommand(), which selects the bill's code and
    // agreement in them.
    FillInconvenienceCombo(*cbxInconvienienceCode, *codes);
    FillAgreementCombo(*cbxAgreement, GetEconomyDk().GetUserAgreements(LoginUser().ID()));
    m_unitUsers = GetEconomyDk().GetUnitUsers(Party() && Party()->FrameData() ? Party()->FrameData()->UnitID() : 0);
    // Gives the order in which SignUsers() offers the users.
    m_unitUsers->SortByInitial();
    for (int column = G::kFirstHiddenColumn; column < G::kColumnCount; ++column)
        ShowColumn(column, false);
    ApplyCommand(Params());
    // The command found no bill or patient and the frame is already closing, so nothing more is
    // set up.
    if (m_closing)
        return;
    edtDate->SetAllowEmpty(false);
    edtTime->SetAllowBlank(false);
}

void TfrmEconomyDkEditBill::SetModeCaption(const QString& caption, int helpContext)
{
    SetHelpContext(this, helpContext);
    ShowCaption(caption);
}

void TfrmEconomyDkEditBill::CloseWithoutBill()
{
    // Set before closing, so that the callers further up can see it and return. The modified mark
    // is cleared so that the frame does not count as changed.
    m_closing = true;
    ClearModified();
    CloseFrame();
}

// Carries out a command text that holds the view state, the bill id and the patient. It sets the
// modes up differently, then finishes them alike: buttons, modified mark, cards and selection.
void TfrmEconomyDkEditBill::ApplyCommand(const QString& commandText)
{
    TZVModuleParamCommand command(commandText);
    SetViewState(command.ViewState());
    m_billId = command.DataRowID();
    m_patientId = ToIntOr0(command.ParamList().GetParam(kPatientParam));
    switch (ViewState()) {
    case TViewState::vsView:
        SetModeCaption(Tr("View Bill (DK)"), kViewHelpContext);
        LoadBill(m_billId);
        if (m_closing)
            return;
        // Comes after LoadBill(), which replaces the patient id of the command with the one stored
        // in the bill.
        LoadPatientData();
        SetEditable(false);
        break;
    case TViewState::vsEdit:
        SetModeCaption(Tr("Edit Bill (DK)"), kEditHelpContext);
        LoadBill(m_billId);
        if (m_closing)
            return;
        LoadPatientData();
        AddEntryRowAndSelect();
        break;
    default:
        SetModeCaption(Tr("New Bill (DK)"), kNewHelpContext);
        // The party's patient takes precedence over the one in the command. When neither gives an
        // id the user is asked, and an id that is still 0 closes the frame.
        if (PartyPatientID() > 0)
            m_patientId = PartyPatientID();
        if (m_patientId == 0)
            m_patientId = ChooseOnePatientID(true);
        if (m_patientId == 0) {
            CloseWithoutBill();
            return;
        }
        // NewBill() reads the agreement and statistic value from the patient data, so these must
        // be loaded first.
        LoadPatientData();
        NewBill();
        if (m_closing)
            return;
    }
    // With the loading flag Save and Complete stay disabled until something is edited.
    // ClearModified() then drops the marks set while the controls were being filled.
    UpdateButtons(true);
    ClearModified();
    // Asks isHidden() because isVisible() is false for any widget whose window is not yet shown.
    lblStatisticValue->setVisible(!edtStatisticValue->isHidden());
    FillPatientDataCard(false);
    FillPatientAddressCard(*m_patientAddressCard, SessionFrameData().GetPatient(m_patientId));
    // Selects the last article row, which in edit and new mode is the entry row.
    sgArticles->setCurrentIndex(m_grid.Model().index(std::max(0, m_grid.DataRowCount() - 1), G::colNo));
}

void TfrmEconomyDkEditBill::LoadPatientData()
{
    m_patientData = GetEconomyDk().GetPatientData(m_patientId);
    m_patientData->Rows().First();
}

void TfrmEconomyDkEditBill::LoadBill(int billId)
{
    m_billArticles.reset();
    m_billSet.reset();
    m_billSet = GetEconomyDk().GetBill(billId);
    m_billArticles = GetEconomyDk().GetPatientArticles(billId);
    if (m_billSet->Rows().IsEmpty()) {
        // The bill no longer exists or was not found; callers have to check m_closing before using
        // the sets.
        CloseWithoutBill();
        return;
    }
    m_billSet->Rows().First();
    const TZVFrameBusyScope busy(*this);
    const QDateTime billDate = m_billSet->Get(B::BillDate);
    edtDate->SetDate(billDate.date());
    // The picker takes the time as a fraction of a day: 06:00 is 21,600,000 ms, divided by
    // 86,400,000 gives 0.25.
    edtTime->SetTime(billDate.time().msecsSinceStartOfDay() / 86'400'000.0);
    SelectInconvenienceCode(*cbxInconvienienceCode, m_billSet->Get(B::InconvenienceCode));
    // Records the loaded choice as the accepted one, to which a refused change returns. A code
    // that is not in the list gives -1; the error is shown and loading goes on.
    m_inconvenienceTag = cbxInconvienienceCode->currentIndex();
    if (m_inconvenienceTag < 0)
        ShowError(Tr("No such InconvienienceCode"));
    m_speciality = m_billSet->SpecialityText();
    edtSpeciality->setText(m_speciality);
    SelectAgreement(*cbxAgreement, m_billSet->Get(B::AgreementID));
    if (cbxAgreement->currentIndex() < 0) {
        ShowError(Tr("No such Agreement"));
    } else {
        ApplyAgreementColumns();
        // The users depend on the agreement, so the list is filled before the responsible user is
        // looked for in it.
        FillAgreementUserCombo(*cbxUser, GetEconomyDk().GetAgreementUsers(SelectedAgreementID()));
        // The bill stores a user data id while the combo is searched by user id, so the user is
        // looked up in between.
        SelectAgreementUser(*cbxUser, SessionFrameData().GetUserByDataID(m_billSet->Get(B::Responsible)).ID());
        if (cbxUser->currentIndex() < 0)
            ShowError(Tr("No such User"));
        if (const auto* agreement = dynamic_cast<TUserAgreements*>(SelectedAgreement(*cbxAgreement)))
            m_autoComplete = agreement->Get(TUserAgreements::AutoComplete);
    }
    // Recorded after selection in code, which does not run AgreementChanged(); the referral and
    // articles of the loaded bill are therefore kept.
    m_agreementTag = cbxAgreement->currentIndex();
    const QString statistic = m_billSet->Get(B::StatisticValue);
    edtStatisticValue->setText(statistic);
    edtStatisticValue->setVisible(!statistic.isEmpty());
    m_patientId = m_billSet->Get(B::PatientID);
    ShowReferral();
    SetPatientCardStatus(m_billSet->PatientCardStatus());
    m_billArticles->SortBySortOrder();
    // Removes old article rows first, then adds one row for each line in sort order. The sort must
    // come before the loop, as the rows follow the set's order.
    m_grid.Model().removeRows(0, m_grid.DataRowCount());
    for (m_billArticles->Rows().First(); !m_billArticles->Rows().Eof(); m_billArticles->Rows().Next())
        FillRow(m_grid.AddEntryRow(), *m_billArticles);
    // Keeps at least one row, so that reading the code of row 0, as UpdateButtons() does, has a
    // row to look at.
    if (m_grid.DataRowCount() == 0)
        m_grid.AddEntryRow();
}

void TfrmEconomyDkEditBill::NewBill()
{
    m_billArticles.reset();
    m_billSet.reset();
    m_billSet = GetEconomyDk().NewBill();
    m_billArticles = GetEconomyDk().NewPatientArticles();
    if (!m_billSet) {
        CloseWithoutBill();
        return;
    }
    // The new bill needs a current row before its fields can be set.
    m_billSet->Rows().Append();
    const QDateTime created = Now();
    // The creation time is also the moment by which the card registration is looked up, here and
    // later in HandleCardRead() and RowsDeleted().
    m_billSet->Set(B::Created, created);
    m_billSet->Set(B::CreatedBy, LoginUser().DataID());
    edtDate->SetDate(created.date());
    edtTime->SetTime(created.time().msecsSinceStartOfDay() / 86'400'000.0);
    m_referralCard->hide();
    const QString statistic = m_patientData->Get(TPatientData::BillStatisticValue);
    edtStatisticValue->setText(statistic);
    edtStatisticValue->setVisible(!statistic.isEmpty());
    // A card already registered gives the registered status at once; otherwise the bill starts
    // with 0, which the user can change.
    SetPatientCardStatus(GetEconomyDk().IsPatientCardRegistered(m_patientId, created) ? kRegisteredStatus : 0);
    // Has to precede the choice of user, because AgreementChanged() is what fills the user list.
    SelectPatientAgreement();
    if (Party())
        SelectAgreementUser(*cbxUser, Party()->CareLiable().ID());
    // Puts the focus on the first field that still needs an entry, and on the articles when
    // agreement and user are set and no statistic value is shown.
    if (cbxAgreement->currentIndex() < 0)
        cbxAgreement->setFocus();
    else if (cbxUser->currentIndex() < 0)
        cbxUser->setFocus();
    else if (!edtStatisticValue->isHidden())
        edtStatisticValue->setFocus();
    else
        sgArticles->setFocus();
}

void TfrmEconomyDkEditBill::SelectPatientAgreement()
{
    // No agreement is accepted yet, so AgreementChanged() treats whichever one is selected as new
    // and applies its defaults.
    m_agreementTag = -1;
    const int patientAgreement = m_patientData->Get(TPatientData::AgreementID);
    SelectAgreement(*cbxAgreement, patientAgreement);
    // Falls back step by step: the patient's agreement, the default handed to the constructor, the
    // default from the settings and last the sole entry of the list. The user is told when the
    // patient's agreement exists but cannot be selected.
    if (cbxAgreement->currentIndex() < 0) {
        if (patientAgreement > 0)
            ShowMessageDlg(Tr("Could not set patients agreement"), MsgDlgType::mtInformation, mbOK);
        SelectAgreement(*cbxAgreement, m_defaultAgreementId);
        if (cbxAgreement->currentIndex() < 0 && SessionFrameData().Settings())
            SelectAgreement(*cbxAgreement, TEconomyDkSettings(*SessionFrameData().Settings()).DefaultAgreement());
    }
    if (cbxAgreement->currentIndex() < 0 && cbxAgreement->count() == 1)
        cbxAgreement->setCurrentIndex(0);
    // Selecting in code does not emit the activated signal, so the handler is called here.
    if (cbxAgreement->currentIndex() >= 0)
        AgreementChanged();
}

// Takes over a newly selected agreement or puts the former one back. The speciality comes first,
// since articles are searched by it and a change can cost the entered lines; the referral, code
// and users follow once the change is accepted.
void TfrmEconomyDkEditBill::AgreementChanged()
{
    const QString text = GetEconomyDk().AgreementSpecialityText(SelectedAgreementID());
    if (text.isEmpty()) {
        ShowError(Tr("Agreement has no Speciality"));
        cbxAgreement->setCurrentIndex(m_agreementTag);
        return;
    }
    // Kept apart because m_agreementTag may be updated in the next block. Going from index 1 to 3
    // with a new speciality sets the tag to 3, and the comparison with 1 below still sees the
    // change.
    const int previous = m_agreementTag;
    if (text != edtSpeciality->text()) {
        // An empty speciality means the first choice, with no articles searched by another one, so
        // there is no question. On a refusal the combo has already been set back.
        if (!edtSpeciality->text().isEmpty() && !ConfirmArticleReset(*cbxAgreement, m_agreementTag))
            return;
        edtSpeciality->setText(text);
        m_speciality = text;
        m_agreementTag = cbxAgreement->currentIndex();
        UpdateButtons(false);
    }
    if (cbxAgreement->currentIndex() != previous) {
        m_agreementTag = cbxAgreement->currentIndex();
        m_billSet->Rows().Edit();
        // Referrals are chosen for a given agreement, so one taken under the former agreement is
        // dropped and its card hidden.
        m_billSet->ClearReferral();
        m_billSet->Rows().Post();
        ShowReferral();
        auto* agreement = static_cast<TUserAgreements*>(SelectedAgreement(*cbxAgreement));
        ShowOnToolBar(btnReferral, agreement->Get(TAgreements::ShowReferral));
        m_autoComplete = agreement->Get(TUserAgreements::AutoComplete);
        SelectInconvenienceCode(*cbxInconvienienceCode, agreement->Get(TUserAgreements::DefaultInconvienienceCode));
        m_inconvenienceTag = cbxInconvienienceCode->currentIndex();
        const TAgreementUsers* user = SelectedAgreementUser(*cbxUser);
        // Remembered before the list is refilled, so that the same user stays selected if the new
        // agreement has that user too.
        const int userId = user ? user->Get(TUserData::UserID) : -1;
        FillAgreementUserCombo(*cbxUser, GetEconomyDk().GetAgreementUsers(agreement->Get(TAgreements::AgreementID)));
        if (userId != -1)
            SelectAgreementUser(*cbxUser, userId);
        UpdateButtons(false);
    }
    ApplyAgreementColumns();
}

void TfrmEconomyDkEditBill::InconvenienceCodeChanged()
{
    // The result is not needed: on a refusal the combo is back at the tag, and on consent the tag
    // has moved to the new code.
    ConfirmArticleReset(*cbxInconvienienceCode, m_inconvenienceTag);
    UpdateButtons(false);
}

// Moves the tag to the new index and returns true, or sets the combo back to the tag and returns
// false. The user is asked when there is an article that would be lost.
bool TfrmEconomyDkEditBill::ConfirmArticleReset(QComboBox& combo, int& tag)
{
    // A single row without a code is just the entry row, so there is nothing to lose and no
    // question is needed.
    if (m_grid.DataRowCount() <= 1 && m_grid.Code(0).isEmpty()) {
        tag = combo.currentIndex();
        return true;
    }
    if (Confirmed(Tr("All articles will be deleted if you proceed with this change!") + QLatin1Char('\n') +
                      Tr("Do you want to continue?"),
                  mbNo)) {
        m_grid.ClearLines();
        TotalsChanged();
        tag = combo.currentIndex();
        return true;
    }
    // Setting the index in code does not emit activated, so this does not start the change handler
    // again.
    combo.setCurrentIndex(tag);
    return false;
}

void TfrmEconomyDkEditBill::ApplyAgreementColumns()
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    // Without an agreement the columns stay as they are.
    if (!agreement)
        return;
    ShowColumn(G::colBenefit, agreement->Get(TAgreements::ShowBenefit));
    ShowColumn(G::colDate, agreement->Get(TAgreements::ShowDate));
    // The time column follows the same setting as the date column.
    ShowColumn(G::colTime, agreement->Get(TAgreements::ShowDate));
    AlignTotalGrid();
}

// A hidden column is one of width 0. Hiding a column of width 80 stores 80 and sets 0; showing it
// again sets 80. Hiding it twice is harmless, since a width of 0 is not stored over the saved one.
void TfrmEconomyDkEditBill::ShowColumn(int column, bool show)
{
    if (show) {
        if (m_savedColWidths.value(column) >= 1)
            sgArticles->setColumnWidth(column, m_savedColWidths.at(column));
    } else if (sgArticles->columnWidth(column) >= 1) {
        if (column < m_savedColWidths.size())
            m_savedColWidths[column] = sgArticles->columnWidth(column);
        sgArticles->setColumnWidth(column, 0);
    }
}

bool TfrmEconomyDkEditBill::ColumnHidden(int column) const
{
    return sgArticles->columnWidth(column) == 0;
}

void TfrmEconomyDkEditBill::AlignTotalGrid()
{
    // The second total cell spans all columns from the reimbursement to the alternative fee: with
    // widths 70, 70, 0 and 60 it becomes 200 wide, the hidden column adding nothing.
    int amounts = 0;
    for (int column = G::colReimbursement; column <= G::colAlternativeFee; ++column)
        amounts += sgArticles->columnWidth(column);
    sgTotal->setColumnWidth(0, sgArticles->columnWidth(G::colQuantity));
    sgTotal->setColumnWidth(1, amounts);
    const int frame = sgTotal->frameWidth();
    sgTotal->setFixedWidth(sgTotal->columnWidth(0) + amounts + 2 * frame);
    // The quantity column's left edge, in the total row's coordinates (scrolling included).
    const int quantityX = sgArticles->x() + sgArticles->viewport()->x() +
                          sgArticles->horizontalHeader()->sectionViewportPosition(G::colQuantity) - m_totalRow->x();
    // Moved left by the frame, so that the cells and not the frame line up with the columns.
    sgTotal->move(quantityX - frame, 0);
}

// Derives the state of the buttons from the controls and the sum row. With loading set it leaves
// the modified mark alone; otherwise a call counts as an edit. Nothing happens in view state or
// before there is a bill.
void TfrmEconomyDkEditBill::UpdateButtons(bool loading)
{
    if (ViewState() == TViewState::vsView || !m_billSet)
        return;
    // A bill can be saved once agreement, user and code are selected and the first row has an
    // article.
    const bool ready = cbxAgreement->currentIndex() >= 0 && cbxUser->currentIndex() >= 0 &&
                       cbxInconvienienceCode->currentIndex() >= 0 && !m_grid.Code(0).isEmpty();
    btnSave->setEnabled(ready && !loading);
    // Completing needs in addition a reimbursement in the sum row. Under automatic completion the
    // button is taken off the toolbar, because saving closes the bill anyway.
    btnComplete->setEnabled(btnSave->isEnabled() && m_grid.Money(m_grid.SumRow(), G::colReimbursement).has_value());
    ShowOnToolBar(btnComplete, !m_autoComplete);
    const auto charged = [this](int column) { return m_grid.Money(m_grid.SumRow(), column).value_or(0) != 0; };
    // An invoice needs something to charge: a missing or zero patient fee and alternative fee
    // leave the button disabled.
    btnSendInvoice->setEnabled(ready && (charged(G::colPatientFee) || charged(G::colAlternativeFee)));
    btnReferral->setEnabled(cbxAgreement->currentIndex() >= 0);
    if (!loading)
        MarkModified();
}

void TfrmEconomyDkEditBill::SetPatientCardStatus(int status)
{
    // Returns before UpdateButtons(), so that setting the same status again does not mark the bill
    // as modified.
    if (status == m_cardStatus)
        return;
    m_cardStatus = status;
    m_patientDataCard->SetLineImage(QStringLiteral("PatientCardStatus"), CardStatusImageIndex(status));
    m_patientDataCard->SetLine(QStringLiteral("PatientCardStatus"), PatientCardStatusText(status));
    btnPatientCard->setEnabled(IsUserSelectableStatus(status));
    UpdateButtons(false);
}

void TfrmEconomyDkEditBill::ChoosePatientCardStatus(int status)
{
    // View state has no later save, so the status is stored at once. The null second argument
    // means that no article lines are handed over. In the other states the status waits in
    // m_cardStatus for WriteBill().
    if (ViewState() == TViewState::vsView && m_billSet) {
        m_billSet->Rows().Edit();
        m_billSet->SetPatientCardStatus(status);
        m_billSet->Rows().Post();
        GetEconomyDk().SaveBill(*m_billSet, nullptr);
        // Follows the save, so that the stored status is no longer held as a pending change.
        m_billSet->Rows().AcceptChanges();
        PostModuleNotify(kBillsChangedNotify);
    }
    SetPatientCardStatus(status);
}

// Reacts to the card reader while a bill is open. The card must belong to this bill's patient and
// the status must be one the user may choose; the registered status and those derived from
// articles are left as they are.
void TfrmEconomyDkEditBill::HandleCardRead(int senderModuleId, const QString& text)
{
    if (senderModuleId != kCardReaderModule || !m_billSet)
        return;
    if (ModuleDataExchange::CardReadPatientOf(text, senderModuleId) != m_patientId || !IsUserSelectableStatus(m_cardStatus))
        return;
    // The status changes once the registration is found for the bill's creation time, and not by
    // the message alone.
    if (GetEconomyDk().IsPatientCardRegistered(m_patientId, m_billSet->Get(B::Created)))
        SetPatientCardStatus(kRegisteredStatus);
}

// Writes the patient's groups, agreement and statistic text to the card. With reload the patient
// data are fetched again first, as after editing them.
void TfrmEconomyDkEditBill::FillPatientDataCard(bool reload)
{
    if (reload)
        LoadPatientData();
    const TPatientData& data = *m_patientData;
    m_patientDataCard->BeginUpdate();
    m_patientDataCard->SetLine(QStringLiteral("PatientGroup"), data.Get(TPatientData::PatientGroupDescription));
    m_patientDataCard->SetLine(QStringLiteral("HI_Group"), data.Get(TPatientData::HealthInsuranceGroupDescription));
    m_patientDataCard->SetLine(QStringLiteral("AgreementName"), data.AgreementDisplayName());
    const QString statistic = data.Get(TPatientData::BillStatisticValue);
    m_patientDataCard->SetLine(QStringLiteral("BillStatisticValue"),
                               statistic.isEmpty() ? QString() : Tr("Statistic : ") + statistic);
    m_patientDataCard->EndUpdate();
    // After the patient data were edited, the new statistic value replaces the one in the header.
    // On the first fill this is skipped, so that a loaded bill keeps its own value.
    if (reload && ViewState() != TViewState::vsView) {
        edtStatisticValue->setText(statistic);
        edtStatisticValue->setVisible(!statistic.isEmpty());
        lblStatisticValue->setVisible(!statistic.isEmpty());
    }
}

void TfrmEconomyDkEditBill::EditPatientData()
{
    TfrmEconomyDkPatientData dialog(m_module, m_patientId, this);
    if (dialog.exec() == QDialog::Accepted)
        FillPatientDataCard(true);
}

void TfrmEconomyDkEditBill::ShowReferral()
{
    m_referralCard->setVisible(m_billSet->HasReferral());
    if (!m_billSet->HasReferral())
        return;
    const int referralId = m_billSet->Get(B::ReferralID);
    // Keeps the id on the card, where OpenReferral() reads it when the first line is clicked.
    m_referralCard->setProperty("Tag", referralId);
    const auto referral = GetEconomyDk().GetReferral(referralId);
    m_referralCard->BeginUpdate();
    if (!referral->Rows().IsEmpty()) {
        referral->Rows().First();
        QString dateLine = ShortDateText(referral->Get(TReferrals::ReferralDate));
        if (const QString careliable = referral->Get(TReferrals::Careliable); !careliable.isEmpty())
            dateLine += QStringLiteral("  ") + careliable;
        m_referralCard->SetLine(QStringLiteral("ReferralDateAndCareliable"), dateLine);
        m_referralCard->SetLine(QStringLiteral("ReferralType"), QString::number(referral->Get(TReferrals::ReferralType)) +
                                                                    QStringLiteral(", ") +
                                                                    referral->Get(TReferrals::ReferralTypeDescription));
        m_referralCard->SetLine(QStringLiteral("ReferralBillCount"),
                                Tr("ReferralBillCount : ") + QString::number(referral->Get(TReferrals::ReferralBillCount)));
    }
    m_referralCard->EndUpdate();
}

// Opens the referral in another frame by a command text; ApplyCommand() reads the same kind of
// command, with view state, row id and parameters.
void TfrmEconomyDkEditBill::OpenReferral()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    command.SetCommand(TModuleCommand::mcView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().SetDataRowID(m_referralCard->property("Tag").toInt());
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), kReferralsModule);
    SessionFrameData().ExecuteCommand(command.ToString());
}

void TfrmEconomyDkEditBill::ChooseReferral()
{
    TfrmEconomyDkBillReferrals dialog(GetEconomyDk(), SelectedAgreementID(), m_patientId, this);
    // Opens the dialog on the referral the bill already has.
    dialog.PreselectReferral(m_billSet->Get(B::ReferralID));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // OK without a chosen referral leaves the bill unchanged.
    if (const TReferralList* referral = dialog.GetChosenReferral()) {
        TakeReferral(*m_billSet, *referral);
        ShowReferral();
        UpdateButtons(false);
    }
}

// Joins the date and time fields. The picker's value is a day fraction whose whole days are
// dropped: 0.25 and 1.25 both give 21,600,000 ms, which is 06:00. Rounding keeps a fraction just
// below a millisecond from losing it.
QDateTime TfrmEconomyDkEditBill::HeaderMoment() const
{
    return QDateTime(edtDate->GetDate(),
                     QTime::fromMSecsSinceStartOfDay(qRound64(std::fmod(edtTime->Time(), 1.0) * 86'400'000.0)));
}

// Gives 0 when no user is selected.
int TfrmEconomyDkEditBill::SelectedUserDataID()
{
    const TAgreementUsers* user = SelectedAgreementUser(*cbxUser);
    return user ? user->Get(TUserData::UserDataID) : 0;
}

int TfrmEconomyDkEditBill::SelectedAgreementID()
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    return agreement ? agreement->Get(TAgreements::AgreementID) : 0;
}

// Copies the header and grid into the data sets. Nothing is stored in the database here;
// SaveBill() does that with the same sets.
void TfrmEconomyDkEditBill::WriteBill()
{
    m_billSet->Rows().Edit();
    m_billSet->Set(B::BillDate, HeaderMoment());
    m_billSet->Set(B::InconvenienceCode, SelectedInconvenienceCode(*cbxInconvienienceCode));
    m_billSet->SetSpecialityText(m_speciality);
    m_billSet->Set(B::PatientID, m_patientId);
    m_billSet->Set(B::AgreementID, SelectedAgreementID());
    m_billSet->Set(B::Responsible, SelectedUserDataID());
    m_billSet->Set(B::StatisticValue, edtStatisticValue->text());
    m_billSet->SetPatientCardStatus(m_cardStatus);
    m_billSet->Rows().Post();
    m_grid.WriteLines(*m_billArticles);
}

// Runs the checks on the controls first and then writes the entries, because ValidateBill() looks
// at the data sets and not at the controls. The sets therefore hold the entries even when
// validation fails.
bool TfrmEconomyDkEditBill::CheckBill()
{
    if (HeaderMoment() > Now()) {
        ShowError(Tr("Date and time in the future is not allowed"));
        edtDate->setFocus();
        return false;
    }
    const int statisticLength = int(edtStatisticValue->text().size());
    // The length must be 0 or 6: "12345" is refused and "123456" passes.
    if (statisticLength != 0 && statisticLength != kStatisticValueLength) {
        ShowError(Tr("Statistic value must be empty or 6 characters"));
        edtStatisticValue->setFocus();
        return false;
    }
    WriteBill();
    return GetEconomyDk().ValidateBill(*m_billSet, *m_billArticles);
}

// Records the closing date and the logged-in user. SaveBill() passes a null date when the
// completion date was left empty.
void TfrmEconomyDkEditBill::SetBillClosed(const QDateTime& date)
{
    m_billSet->Rows().Edit();
    m_billSet->Set(B::Closed, date);
    m_billSet->Set(B::ClosedBy, LoginUser().DataID());
    m_billSet->Rows().Post();
}

void TfrmEconomyDkEditBill::SendInvoice()
{
    if (!CheckBill())
        return;
    auto invoiceBills = GetEconomyDk().NewInvoiceBills();
    TfrmEconomyDk_Send_Invoice dialog(GetEconomyDk(), Party(), *invoiceBills, SelectedAgreementID(), m_patientId, this);
    // The bill is saved from within the dialog, when it calls this step, because the invoice needs
    // the bill's id. Cancelling before that leaves the bill unsaved.
    dialog.SetBeforeSave([this](TInvoiceBills& bills) { SaveAndLinkBill(bills); });
    if (dialog.exec() == QDialog::Accepted)
        CloseFrame();
}

void TfrmEconomyDkEditBill::SaveAndLinkBill(TInvoiceBills& invoiceBills)
{
    const int id = SaveBill(true);
    // An id of 0 means that saving was refused or cancelled, so nothing is linked. The lookup
    // prevents a second link when the step runs again for the same bill.
    if (id <= 0 || invoiceBills.LocateByBillId(id))
        return;
    invoiceBills.Rows().Append();
    invoiceBills.Set(TInvoiceBills::EDkBillID, id);
    invoiceBills.Rows().Post();
}

// Checks, closes if wanted and stores the bill, and returns its id, or 0 when a check fails or the
// completion dialog is cancelled. Callers close the frame or link an invoice on a positive id.
int TfrmEconomyDkEditBill::SaveBill(bool complete)
{
    if (!CheckBill())
        return 0;
    // Under automatic completion the bill is closed on its own date without a dialog, whatever the
    // caller asked for.
    if (m_autoComplete) {
        SetBillClosed(m_billSet->Get(B::BillDate));
    } else if (complete) {
        WriteBill();
        // The latest article date becomes the earliest completion date: lines of 3 and 7 May give
        // 7 May.
        QDateTime latest;
        for (m_billArticles->Rows().First(); !m_billArticles->Rows().Eof(); m_billArticles->Rows().Next())
            latest = std::max(latest, m_billArticles->Get(L::DataDate));
        const QDate earliest = latest.isValid() ? latest.date() : QDate();
        const QDate closed = m_billSet->Get(B::Closed).date();
        TfrmEconomyDk_Bill_Complete dialog(this);
        dialog.SetMinDate(earliest);
        // Proposes the date the bill already has if it is later than the earliest allowed,
        // otherwise the earliest. With 7 May as the earliest, a closing date of 9 May is kept and
        // one of 5 May becomes 7 May.
        dialog.SetCompletionDate(closed.isValid() && (!earliest.isValid() || closed > earliest) ? closed : earliest);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        const QDate date = dialog.GetCompletionDate();
        SetBillClosed(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime());
    }
    const int id = GetEconomyDk().SaveBill(*m_billSet, m_billArticles.get());
    if (id > 0) {
        // Tells other parts of the program that the bills have changed, so that they can refresh.
        if (ViewState() == TViewState::vsEdit || ViewState() == TViewState::vsNew)
            PostModuleNotify(kBillsChangedNotify);
        ClearModified();
    }
    return id;
}

bool TfrmEconomyDkEditBill::Save()
{
    // The outcome reported is that of SaveBill(); it is called without a request to complete, so
    // the completion dialog does not appear.
    TZVToolFrame::Save();
    return SaveBill(false) > 0;
}

// Switches the header fields and the Edit button, which is there while the fields are locked. The
// grid is missing here because its editors depend on the view state.
void TfrmEconomyDkEditBill::SetEditable(bool editable)
{
    ShowOnToolBar(btnEdit, !editable);
    btnEdit->setEnabled(!editable);
    for (QWidget* control :
         std::initializer_list<QWidget*>{edtDate, edtTime, cbxInconvienienceCode, cbxAgreement, cbxUser, edtStatisticValue})
        control->setEnabled(editable);
}

void TfrmEconomyDkEditBill::SwitchToEdit()
{
    // Must come first: in view state UpdateButtons() returns at once and the grid gives no
    // editors.
    SetViewState(TViewState::vsEdit);
    SetEditable(true);
    UpdateButtons(true);
    SetModeCaption(Tr("Edit Bill (DK)"), kEditHelpContext);
    AddEntryRowAndSelect();
}

int TfrmEconomyDkEditBill::AddEntryRowAndSelect()
{
    // The row returned is the one that takes the next article; it is selected and focused so that
    // typing can start there.
    const int row = m_grid.AddEntryRow();
    sgArticles->setCurrentIndex(m_grid.Model().index(row, G::colNo));
    sgArticles->setFocus();
    return row;
}

QString TfrmEconomyDkEditBill::InitialOf(int userDataId) const
{
    return SessionFrameData().GetUserByDataID(userDataId).Initial();
}

void TfrmEconomyDkEditBill::FillRow(int row, const TPatientArticleSet& lines)
{
    // While this is set, SearchArticle() accepts the cell texts without searching again.
    m_fillingRow = true;
    struct Reset {
        bool& flag;
        // Clears the flag on leaving the function, also by an exception; if it stayed set, article
        // searches would stop working.
        ~Reset() { flag = false; }
    } reset{m_fillingRow};
    m_grid.FillArticleRow(row, lines, [this](int userDataId) { return InitialOf(userDataId); });
    TotalsChanged();
}

void TfrmEconomyDkEditBill::TotalsChanged()
{
    // Recalculated first, because both the total shown and the buttons read the sum row.
    m_grid.CalcTotals();
    sgTotal->item(0, 1)->setText(CurrencyText(m_grid.BillTotal()));
    UpdateButtons(false);
}

// Finds articles for the text typed in the number, code or text cell. A true result accepts the
// cell; false means a message was shown or a menu was opened, from which the row is filled later.
bool TfrmEconomyDkEditBill::SearchArticle(int kind, int row, QString& value)
{
    if (m_fillingRow)
        return true;
    // An emptied cell gets its former text back, so clearing it does not remove the article.
    if (value.trimmed().isEmpty()) {
        value = m_editedCellText;
        return true;
    }
    const auto fail = [this](const QString& text) {
        ShowError(text);
        return false;
    };
    const QString code = SelectedInconvenienceCode(*cbxInconvienienceCode);
    // The search needs the code, and the line found needs a responsible user, so both are required
    // before searching.
    if (code.isEmpty())
        return fail(Tr("InconvienienceCode is missing"));
    if (cbxUser->currentIndex() < 0)
        return fail(Tr("User is missing."));
    try {
        m_foundArticles.reset();
        QString text = value;
        switch (kind) {
        case 0:
            m_foundArticles = GetEconomyDk().FindPatientArticlesByNr(text, code, m_speciality);
            break;
        case 1:
            m_foundArticles = GetEconomyDk().FindPatientArticlesByCode(text, code, m_speciality);
            break;
        default:
            // A text search without a wildcard becomes a search by beginning: "skin" is sought as
            // "skin%".
            if (!HasWildcard(text))
                text += QLatin1Char('%');
            m_foundArticles = GetEconomyDk().FindPatientArticlesByText(text, code, m_speciality);
        }
        // Remembered because the article may be chosen from the menu after this function has
        // returned.
        m_searchRow = row;
        const int count = m_foundArticles->Rows().RecordCount();
        if (count == 0) {
            ShowMessageDlg(Tr("No such ArticleCode or ArticleNr"), MsgDlgType::mtInformation, mbOK);
            m_foundArticles.reset();
            return false;
        }
        // More than one hit, or a search with wildcards, lets the user choose from the menu, even
        // if the wildcard search found a single article. The articles found stay loaded until that
        // choice.
        if (count > 1 || HasWildcard(text)) {
            ShowArticleMenu(row);
            return false;
        }
        m_foundArticles->Rows().First();
        // A single exact hit goes straight into the row.
        AddFoundArticle();
        m_foundArticles.reset();
        UpdateButtons(false);
        return true;
    } catch (const std::exception& error) {
        m_foundArticles.reset();
        return fail(QString::fromUtf8(error.what()));
    }
}

void TfrmEconomyDkEditBill::ShowArticleMenu(int row)
{
    ppmSearchPatientArticles->clear();
    int index = 0;
    DataSet& rows = m_foundArticles->Rows();
    for (rows.First(); !rows.Eof(); rows.Next(), ++index) {
        const TPatientArticleSet& line = *m_foundArticles;
        // An amount the article lacks is shown blank and not as zero.
        const auto money = [&line](auto field) { return line.Has(field) ? CurrencyText(line.Get(field)) : QString(); };
        // One field for each grid column up to the patient fee, joined by tabs. The four empty
        // ones hold the place of columns a found article has no value for, so that the amounts
        // stand under the right columns.
        const QStringList fields{QString::number(line.Get(L::ArticleNr)),
                                 line.Get(L::ArticleCode),
                                 line.Get(L::ArticleText),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 money(L::Reimbursement),
                                 money(L::PatientFee)};
        QAction* item = ppmSearchPatientArticles->addAction(fields.join(QLatin1Char('\t')));
        item->setData(index);
        connect(item, &QAction::triggered, this, [this, index] { ChooseFoundArticle(index); });
        rows.Edit();
        // Overwrites the sort order with the menu position, which serves ChooseFoundArticle() as
        // the key to find the line again.
        m_foundArticles->Set(L::SortOrder, index);
        rows.Post();
    }
    const QRect cell = sgArticles->visualRect(m_grid.Model().index(row, G::colNo));
    // Shows the menu and returns at once; the choice arrives later through the triggered signal.
    ppmSearchPatientArticles->popup(sgArticles->viewport()->mapToGlobal(cell.bottomLeft()));
}

void TfrmEconomyDkEditBill::ChooseFoundArticle(int index)
{
    // The result set can have been dropped by another search in the meantime, so its presence is
    // checked before the lookup.
    if (m_foundArticles && m_foundArticles->LocateBySortOrder(index)) {
        AddFoundArticle();
        UpdateButtons(false);
    }
    m_foundArticles.reset();
}

// Completes the found article with the values of a new line, such as a quantity of 1, the present
// moment and the selected user, and puts it into the row the search came from. The current row of
// m_foundArticles must already be the chosen one.
void TfrmEconomyDkEditBill::AddFoundArticle()
{
    sgArticles->setFocus();
    TPatientArticleSet& line = *m_foundArticles;
    const QDateTime now = Now();
    line.Rows().Edit();
    line.Set(L::DataDate, now);
    line.Set(L::Quantity, 1.0);
    line.Set(L::Responsible, SelectedUserDataID());
    // The benefit starts as the patient fee. Whether there is a fee at all is carried over
    // separately, since a missing fee and a fee of zero differ.
    line.Set(L::BenefitValue, line.Get(L::PatientFee));
    line.SetHasBenefitValue(line.Has(L::PatientFee));
    line.Set(L::Created, now);
    line.Set(L::CreatedBy, LoginUser().DataID());
    line.Rows().Post();
    // Falls back to the last article row when the remembered row lies outside the article rows.
    const int row = m_searchRow >= 0 && m_searchRow < m_grid.SumRow() ? m_searchRow : m_grid.DataRowCount() - 1;
    FillRow(row, line);
    // Once the last row holds an article, a new entry row follows. With the rows A, B and an empty
    // third, filling the third adds a fourth.
    if (m_grid.LastRowHasCode())
        AddEntryRowAndSelect();
    // Articles may prescribe a card status; 0 means that none does, and the status chosen so far
    // stays.
    if (const int status = m_grid.FindArticleCardStatus(); status != 0)
        SetPatientCardStatus(status);
}

// Checks a new cell text and carries it into the grid, recalculating totals where amounts change.
// False refuses the text; value may be rewritten to the form in which the grid shows it.
bool TfrmEconomyDkEditBill::CellValidate(int row, int column, QString& value)
{
    switch (column) {
    case G::colNo:
    case G::colCode:
    case G::colText:
        return SearchArticle(column, row, value);
    case G::colDate:
    case G::colTime: {
        if (value.trimmed().isEmpty())
            return false;
        // Starts from the line's full moment and replaces one part: with 3 May 14:30, a new date
        // of 5 May gives 5 May 14:30.
        QDateTime moment = m_grid.DataDate(row);
        if (column == G::colDate) {
            const QDate date = StrToDateFlexible(value);
            if (!date.isValid())
                return false;
            moment.setDate(date);
        } else {
            const std::optional<double> time = TextToTimeOfDay(value);
            if (!time)
                return false;
            moment.setTime(QTime::fromMSecsSinceStartOfDay(qRound64(*time * 86'400'000.0)));
        }
        // Date and time are judged together, so a time later than now is refused for today but
        // accepted for yesterday.
        if (moment > Now()) {
            ShowError(Tr("Date and time in the future is not allowed"));
            return false;
        }
        m_grid.SetDataDate(row, moment);
        // Reads the text back, so the cell shows the stored moment in the usual form and not as
        // typed.
        value = m_grid.Text(row, column);
        UpdateButtons(false);
        return true;
    }
    case G::colQuantity: {
        bool ok = false;
        // Read by the user's locale: with a decimal comma "1,5" is one and a half. Zero, negative
        // and unreadable quantities are refused.
        const double quantity = QLocale().toDouble(value.trimmed(), &ok);
        if (!ok || quantity <= 0)
            return false;
        m_grid.SetText(row, column, value.trimmed());
        TotalsChanged();
        return true;
    }
    case G::colAlternativeFee:
        if (!m_grid.SetAlternativeFee(row, value))
            return false;
        value = m_grid.Text(row, column);
        TotalsChanged();
        return true;
    case G::colSign: {
        // The choice is taken from the picker and not from the text, as initials need not be
        // unique. An id of 0 means nothing was picked.
        const int userDataId = m_signLink->PickedUserDataID();
        if (userDataId == 0 || !m_unitUsers->LocateUserData(userDataId))
            return false;
        // The hidden id and the visible initial are written together, so that the line is saved
        // for the user it shows.
        m_grid.SetText(row, G::colUserDataId, QString::number(userDataId));
        value = m_unitUsers->Get(TUserData::Initial);
        m_grid.SetText(row, G::colSign, value);
        UpdateButtons(false);
        return true;
    }
    default:
        return true;
    }
}

QList<TSignEditLink::User> TfrmEconomyDkEditBill::SignUsers(int row)
{
    const int own = m_grid.Text(row, G::colUserDataId).toInt();
    // The line's own user leads the list even when not in the unit, and is skipped below so as not
    // to appear twice.
    QList<TSignEditLink::User> users{{m_grid.Text(row, G::colSign), own}};
    for (m_unitUsers->Rows().First(); !m_unitUsers->Rows().Eof(); m_unitUsers->Rows().Next())
        if (const int id = m_unitUsers->Get(TUserData::UserDataID); id != own)
            users.append({m_unitUsers->Get(TUserData::Initial), id});
    return users;
}

bool TfrmEconomyDkEditBill::DeleteRow(int row)
{
    // The last article row is the entry row and cannot be deleted: with four rows, rows 0 to 2
    // can.
    if (ViewState() == TViewState::vsView || row < 0 || row >= m_grid.DataRowCount() - 1)
        return false;
    // The code is blank while its cell is being retyped; the text from before editing then names
    // the row in the question.
    QString code = m_grid.Code(row);
    if (code.isEmpty())
        code = m_editedCellText;
    if (!Confirmed(Tr("Delete row with code %1?").arg(code), mbYes))
        return false;
    m_grid.RemoveRow(row);
    // Selects the row that moved up, or the last one if the deleted row was at the end.
    sgArticles->setCurrentIndex(m_grid.Model().index(std::min(row, m_grid.DataRowCount() - 1), G::colNo));
    RowsDeleted();
    return true;
}

void TfrmEconomyDkEditBill::RowsDeleted()
{
    TotalsChanged();
    // Statuses 6 and 7 are the ones worked out again from the remaining articles; any other status
    // is independent of the deleted row and stays.
    if (m_cardStatus != 6 && m_cardStatus != 7)
        return;
    SetPatientCardStatus(m_grid.FindArticleCardStatus());
    // With no article deciding the status any longer, a registered card takes effect again.
    if (IsUserSelectableStatus(m_cardStatus) && GetEconomyDk().IsPatientCardRegistered(m_patientId, m_billSet->Get(B::Created)))
        SetPatientCardStatus(kRegisteredStatus);
}

void TfrmEconomyDkEditBill::BenefitClicked(int row, bool checked)
{
    if (ViewState() == TViewState::vsView)
        return;
    m_grid.ApplyBenefit(row, checked);
    // Follows the change in the row, because the benefit alters the amounts in the sum row.
    TotalsChanged();
}

} // namespace qor::economydk
