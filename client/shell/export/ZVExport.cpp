/*
 * Shows the dialog that sends or prints casebooks for the given patients, and ends the school or
 * child care records that go with them. The user's choices flow into a few members, such as the
 * casebook type, the address and person ids and the receiver's name, and ButtonCheck turns these
 * into enabled buttons. Send and print run inside RunReportingFailure, which shows errors; success
 * closes the dialog through Finish. m_filling silences the change handlers while the code itself
 * fills the controls. The export kind must be set before the dialog is first shown.
 */
#include "ZVExport.h"

#include "AddressFacade.h"
#include "CasebookExportRecords.h"
#include "Clock.h"
#include "CommonIcons.h"
#include "DataSet.h"
#include "Error.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "IFramesetContainer.h"
#include "InstalledPrintout.h"
#include "JournalExportFacade.h"
#include "JournalModule.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"
#include "Registry.h"
#include "SessionRights.h"
#include "SignedProgramFile.h"
#include "UserRights.h"
#include "WaitCursor.h"
#include "ZVAddressFormList.h"
#include "ZVAutoCorrection.h"
#include "ZVCheckComboBox.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr QSize kClientSize(739, 435);
constexpr int kValueColumn = 1;
constexpr int kCasebookImage = 19;
// The rows from "Name" down are the address's own.
const QStringList kAddressRows = {QStringLiteral("Name"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
                                  QStringLiteral("Zipcode"), QStringLiteral("City")};
constexpr auto kCasebookMessageType = "QorCaseBook";
constexpr auto kStatement =
    "I have performed an evaluation of permits and regulations regarding the copying of these medical records "
    "and have found that performing this procedure is in accordance to these.\n"
    "This statement will be logged with the comment below.";
constexpr auto kNoPrintoutMessage = "No printout is installed.";
constexpr auto kNotSentMessage = "The casebook could not be sent.";
constexpr auto kNotPrintedMessage = "The casebook could not be printed.";
constexpr auto kNoAttendanceMessage = "The selected pupil does not have an school attendance.";
constexpr auto kPrintoutNotStartedMessage = "The casebook printout could not be started: %1";
constexpr auto kNoRunMessage = "the library has no \"Run\"";

const QString kPatientKind = QStringLiteral("P");
const QString kSchoolKind = QStringLiteral("S");
const QString kChildCareKind = QStringLiteral("C");

// The patient kind, and whatever else is neither S nor C, uses the general casebook printout.
int TypeOfPrintout(const QString& kind)
{
    if (kind == kSchoolKind)
        return ExternalPrintoutFacade::kSchoolCasebook;
    if (kind == kChildCareKind)
        return ExternalPrintoutFacade::kChildCareCasebook;
    return ExternalPrintoutFacade::kCasebookExport;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel* Label(const char* name, const char* caption, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* CasebookPicture(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("imgCB"));
    picture->setFixedSize(16, 16);
    picture->setPixmap(CommonImageIcons().value(kCasebookImage).pixmap(16, 16));
    return picture;
}

// The two ids are written only when the list was accepted; on cancel the caller's values stand.
bool PickFromAddressList(QWidget* owner, int& addressId, int& personId)
{
    TZVAddressFormList list(owner);
    if (list.exec() != QDialog::Accepted)
        return false;
    addressId = list.SelectedAddressID();
    personId = list.SelectedPersonID();
    return true;
}

// The labels stay as they are; a value is typed in only where its row may be changed.
class TAddressValueDelegate final : public QStyledItemDelegate {
public:
    TAddressValueDelegate(std::function<bool(const QString& label)> editable, QObject* parent)
        : QStyledItemDelegate(parent), m_editable(std::move(editable))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Returning no editor is what locks a cell, since FillAddrTree marks whole rows as
        // editable. The label in column 0 of the same row decides.
        if (index.column() != kValueColumn || !m_editable(index.siblingAtColumn(0).data().toString()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    std::function<bool(const QString& label)> m_editable;
};

// Gives an empty text when the data set has no row, so an address without a person clears the
// person's values instead of reading a field of no record.
QString FieldText(DataSet& rows, const char* name)
{
    return rows.IsEmpty() ? QString() : rows.FieldByName(QLatin1String(name)).AsString();
}

} // namespace

// The list ends with an empty element: 3 and 5 give three elements holding 3, 5 and nothing, and
// an empty list gives one empty element.
QString ExportModuleList(const QList<int>& moduleIds)
{
    QString text = QStringLiteral("<i>");
    for (int id : moduleIds)
        text += QString::number(id) + QStringLiteral("</i><i>");
    return text + QStringLiteral("</i>");
}

TZVExport::TZVExport(TZVFrameData& frameData, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVExport")), m_frameData(frameData), m_addressPicker(PickFromAddressList)
{
    setWindowTitle(QStringLiteral("Send / print casebook"));
    BuildControls();
    resize(kClientSize);
}

TZVExport::~TZVExport() = default;

// Throws for a kind other than P, S and C and then leaves m_kind as it was. TypeOfPrintout,
// SendRows and PrintedPatientIds branch on the kind without checking it again.
void TZVExport::SetExportKind(const QString& kind)
{
    if (kind != kPatientKind && kind != kSchoolKind && kind != kChildCareKind)
        throw Exception(QStringLiteral("Casebooks of the export kind %1 cannot be sent here").arg(kind));
    m_kind = kind;
}

// Signals are connected after the controls are complete, so no handler meets a control that does
// not exist yet. The casebooks and the address rows come later, in FormShow, and the modules once
// a casebook is chosen.
void TZVExport::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = Label("StaticTextSC",
                        "This function will let you print or send an electronic copy of the medical records in the "
                        "selected casebook.",
                        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* grid = new QGridLayout;
    m_cmbCaseBook = new TZVComboBox(this);
    m_cmbCaseBook->setObjectName(QStringLiteral("cmbCaseBook"));
    grid->addWidget(Label("lblCaseBook", "Casebook:", this), 0, 0);
    grid->addWidget(m_cmbCaseBook, 0, 1);
    grid->addWidget(CasebookPicture(this), 0, 2, Qt::AlignLeft);
    m_ckCmbModule = new TZVCheckComboBox(this);
    m_ckCmbModule->setObjectName(QStringLiteral("ckCmbModule"));
    m_ckCmbModule->setPlaceholderText(QStringLiteral("[ All modules ]"));
    grid->addWidget(Label("lblModules", "Modules:", this), 1, 0);
    grid->addWidget(m_ckCmbModule, 1, 1);
    m_cxTAddr = new QTreeWidget(this);
    m_cxTAddr->setObjectName(QStringLiteral("cxTAddr"));
    m_cxTAddr->setColumnCount(2);
    m_cxTAddr->setHeaderHidden(true);
    // With all triggers on, merely making a value cell current opens its editor, which eventFilter
    // relies on when the tree gets the focus.
    m_cxTAddr->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The delegate asks ValueEditable each time an editor is about to open, so picking or removing
    // an address takes effect without touching the rows' flags.
    m_cxTAddr->setItemDelegate(
        new TAddressValueDelegate([this](const QString& label) { return ValueEditable(label); }, m_cxTAddr));
    m_cxTAddr->installEventFilter(this);
    grid->addWidget(Label("lblAddress", "To address:", this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_cxTAddr, 2, 1);
    auto* addressButtons = new QVBoxLayout;
    QPushButton* btnAddress1 = Button("btnAddress1", "&Address...", this);
    QPushButton* btnRemAddr1 = Button("btnRemAddr1", "De&lete address", this);
    addressButtons->addWidget(btnAddress1);
    addressButtons->addWidget(btnRemAddr1);
    addressButtons->addStretch();
    grid->addLayout(addressButtons, 2, 2);
    layout->addLayout(grid);

    m_cbKickout = new QCheckBox(QStringLiteral("End child healthcare"), this);
    m_cbKickout->setObjectName(QStringLiteral("cbKickout"));
    layout->addWidget(m_cbKickout);
    auto* statement = new QHBoxLayout;
    m_cbAgreement = new QCheckBox(this);
    m_cbAgreement->setObjectName(QStringLiteral("cbAgreement"));
    m_staticTextAgreement = Label("StaticTextAgreement", kStatement, this);
    m_staticTextAgreement->setWordWrap(true);
    m_staticTextAgreement->installEventFilter(this);
    statement->addWidget(m_cbAgreement, 0, Qt::AlignTop);
    statement->addWidget(m_staticTextAgreement, 1);
    layout->addLayout(statement);
    layout->addWidget(Label("lblComment", "Comment:", this));
    m_memComment = new QPlainTextEdit(this);
    m_memComment->setObjectName(QStringLiteral("memComment"));
    layout->addWidget(m_memComment);
    AutoCorrection().Attach(m_memComment);

    auto* buttons = new QHBoxLayout;
    m_btnSend = Button("btnSend", "Send casebook", this);
    m_btnPrintJournal = Button("btnPrintJournal", "Print casebook...", this);
    m_btnCancel = Button("btnCancel", "Close", this);
    QPushButton* btnHelp = Button("btnHelp", "Help", this);
    // No casebook is chosen and the statement is not ticked yet; ButtonCheck enables the buttons
    // later.
    m_btnSend->setEnabled(false);
    m_btnPrintJournal->setEnabled(false);
    buttons->addStretch();
    for (QPushButton* button : {m_btnSend, m_btnPrintJournal, m_btnCancel, btnHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(m_cmbCaseBook, &QComboBox::currentIndexChanged, this, &TZVExport::SelectCaseBook);
    connect(btnAddress1, &QPushButton::clicked, this, &TZVExport::btnAddress1Click);
    connect(btnRemAddr1, &QPushButton::clicked, this, &TZVExport::btnRemAddr1Click);
    connect(m_cxTAddr, &QTreeWidget::itemChanged, this, &TZVExport::cxTAddrItemChanged);
    connect(m_cbAgreement, &QCheckBox::toggled, this, &TZVExport::ButtonCheck);
    connect(m_btnSend, &QPushButton::clicked, this, &TZVExport::btnSendClick);
    connect(m_btnPrintJournal, &QPushButton::clicked, this, &TZVExport::btnPrintJournalClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TZVExport::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TZVExport::ShowHelp);
}

void TZVExport::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // FormShow runs at the first show only, so hiding the dialog and showing it again keeps what
    // the user has entered.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

// Clicking the statement ticks or clears it; entering the address tree goes to its values.
bool TZVExport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cxTAddr && event->type() == QEvent::FocusIn) {
        QTreeWidgetItem* current = m_cxTAddr->currentItem();
        // Without a current row, as after the tree was filled anew, the first row is taken.
        m_cxTAddr->setCurrentItem(current ? current : m_cxTAddr->topLevelItem(0), kValueColumn);
    }
    if (watched == m_staticTextAgreement && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_cbAgreement->toggle();
        // True ends the handling of the click here, so the label does not get it as well.
        return true;
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVExport::FormShow()
{
    // FillCaseBooks leaves no casebook chosen, so choosing one below is a change and reaches
    // SelectCaseBook, which fills the module list.
    FillCaseBooks();
    FillAddrTree();
    const int active = ActiveJournalTypeID();
    // A casebook that is already open fixes the choice; otherwise a sole casebook type is chosen
    // for the user, who can then still use the box.
    if (active > 0) {
        m_cmbCaseBook->setCurrentIndex(m_cmbCaseBook->findData(active));
        m_cmbCaseBook->setEnabled(false);
    } else if (m_cmbCaseBook->count() == 1) {
        m_cmbCaseBook->setCurrentIndex(0);
    }
    m_addressId = -1;
    m_personId = -1;
    m_cbKickout->setVisible(m_kind == kChildCareKind);
    ButtonCheck();
}

// Container 0 counts as no casebook, like an index out of range: with three containers the indexes
// 1 and 2 give their party's type, while 0 and 3 give 0.
int TZVExport::ActiveJournalTypeID() const
{
    const QList<IFramesetContainer*> containers = m_frameData.GetContainers();
    const int index = m_frameData.GetActiveContainerIndex();
    return index > 0 && index < containers.size() ? containers[index]->Party().JournalTypeID() : 0;
}

void TZVExport::FillCaseBooks()
{
    WaitCursor wait;
    wait.Begin();
    const std::unique_ptr<DataSet> casebooks = FacadeProxy::Call({m_frameData.ServerName(), m_frameData.Ticket()},
                                                                 FrameSetFacade::GetJournalTypes, m_frameData.UnitID());
    // A combo box makes its first added item current by itself. The flag hides that from
    // SelectCaseBook until the choice is back at -1.
    m_filling = true;
    m_cmbCaseBook->clear();
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
        m_cmbCaseBook->addItem(casebooks->FieldByName(QStringLiteral("Name")).AsString(),
                               casebooks->FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    m_cmbCaseBook->setCurrentIndex(-1);
    m_filling = false;
}

void TZVExport::SelectCaseBook(int index)
{
    if (m_filling)
        return;
    // 0 stands for no casebook type; it empties the module list and disables both buttons. The
    // type must be set before the two calls below, which read it.
    m_journalTypeId = index < 0 ? 0 : m_cmbCaseBook->itemData(index).toInt();
    FillModuleList();
    ButtonCheck();
}

// The journal modules of "My work" that take part in casebooks and that the user may use in the
// chosen casebook type.
void TZVExport::FillModuleList()
{
    m_ckCmbModule->clear();
    const QList<IFramesetContainer*> containers = m_frameData.GetContainers();
    TZVUserRights* rights = SessionUserRights();
    // The old entries are gone before this test, so the list stays empty without containers, user
    // rights or a casebook type.
    if (containers.isEmpty() || !rights || m_journalTypeId <= 0)
        return;
    for (TZVdaModule* module : containers.first()->Modules()) {
        const TModuleID id = module->ModuleID();
        if ((module->ModuleContexts() & kContextCasebook) && id != TModuleID::miNone && IsJournalModule(id) &&
            rights->IsModuleAllowed(m_journalTypeId, id))
            m_ckCmbModule->AddItem(module->Caption(), int(id));
    }
}

// No tick means the whole list, as the box's placeholder says: with modules 3, 5 and 8 listed and
// 5 ticked the result names 5, with none ticked it names all three.
QString TZVExport::ModuleListText() const
{
    QList<int> ticked;
    QList<int> all;
    for (int index = 0; index < m_ckCmbModule->count(); ++index) {
        all.append(m_ckCmbModule->Tag(index));
        if (m_ckCmbModule->IsChecked(index))
            ticked.append(m_ckCmbModule->Tag(index));
    }
    return ExportModuleList(ticked.isEmpty() ? all : ticked);
}

// Builds two branches with empty values, Person with Title below it and Name with the rest of the
// address below it. btnRemAddr1Click uses it again to clear the tree.
void TZVExport::FillAddrTree()
{
    // Setting the flags of the first row reports a change while the Name row does not exist yet,
    // and cxTAddrItemChanged would then use a null row.
    m_filling = true;
    m_cxTAddr->clear();
    const auto row = [this](QTreeWidgetItem* parent, const QString& label) {
        auto* item = parent ? new QTreeWidgetItem(parent, QStringList{label, QString()})
                            : new QTreeWidgetItem(m_cxTAddr, QStringList{label, QString()});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        return item;
    };
    QTreeWidgetItem* person = row(nullptr, QStringLiteral("Person"));
    row(person, QStringLiteral("Title"));
    QTreeWidgetItem* name = row(nullptr, QStringLiteral("Name"));
    // Starts at 1, as entry 0, Name, is the parent itself.
    for (qsizetype index = 1; index < kAddressRows.size(); ++index)
        row(name, kAddressRows[index]);
    m_cxTAddr->expandAll();
    m_cxTAddr->resizeColumnToContents(0);
    m_filling = false;
}

// Searches the label column at every depth and takes the first match, so a label must occur once
// in the tree. The result is null when there is none.
QTreeWidgetItem* TZVExport::Row(const char* label) const
{
    const QList<QTreeWidgetItem*> found = m_cxTAddr->findItems(QLatin1String(label), Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

void TZVExport::btnAddress1Click()
{
    m_cxTAddr->closePersistentEditor(m_cxTAddr->currentItem(), kValueColumn);
    // The picker writes to locals, so a cancelled choice leaves the address in use untouched.
    int addressId = -1;
    int personId = -1;
    if (!m_addressPicker(this, addressId, personId))
        return;
    m_addressId = addressId;
    m_personId = personId;
    SetAddress(addressId, personId);
    ButtonCheck();
}

// An address that is not in the register leaves the tree and what may be sent as they are.
void TZVExport::SetAddress(int addressId, int personId)
{
    const FacadeSession session{m_frameData.ServerName(), m_frameData.Ticket()};
    const std::unique_ptr<DataSet> address = FacadeProxy::Call(session, AddressFacade::GetAddress, addressId);
    if (address->IsEmpty())
        return;
    address->First();
    const std::unique_ptr<DataSet> person = FacadeProxy::Call(session, AddressFacade::GetPerson, personId);
    person->First();
    const std::unique_ptr<DataSet> types = FacadeProxy::Call(session, AddressFacade::GetAddressMessageTypes, addressId);
    bool takesCasebooks = false;
    // One message type with the casebook's name is enough, in upper or lower case.
    for (types->First(); !types->Eof(); types->Next())
        takesCasebooks = takesCasebooks || types->FieldByName(QStringLiteral("MsgType"))
                                                   .AsString()
                                                   .compare(QLatin1String(kCasebookMessageType), Qt::CaseInsensitive) == 0;
    // Sending needs both: the address takes casebook messages, and its EID is not blank.
    m_sendAllowed = takesCasebooks && !FieldText(*address, "EID").trimmed().isEmpty();
    m_filling = true;
    Row("Person")->setText(kValueColumn, FieldText(*person, "Name"));
    Row("Title")->setText(kValueColumn, FieldText(*person, "Title"));
    // In the order of kAddressRows, as both are read with the same index; a row added to one needs
    // its field in the other.
    const char* const fields[] = {"Name", "Address1", "Address2", "ZipCode", "City"};
    for (qsizetype index = 0; index < kAddressRows.size(); ++index)
        Row(kAddressRows[index].toLatin1().constData())->setText(kValueColumn, FieldText(*address, fields[index]));
    m_filling = false;
    // Set directly, because cxTAddrItemChanged does nothing while m_filling is on.
    m_receiverName = FieldText(*address, "Name");
}

void TZVExport::btnRemAddr1Click()
{
    FillAddrTree();
    m_addressId = -1;
    m_personId = -1;
    m_sendAllowed = false;
    m_receiverName.clear();
    ButtonCheck();
    // The focus comes last: it opens an editor through eventFilter, and ValueEditable must by then
    // see that no address is picked.
    m_cxTAddr->setFocus();
}

// A picked address keeps its own rows, and its person too when one was picked.
bool TZVExport::ValueEditable(const QString& label) const
{
    // With nothing picked every value is open. Address 12 without a person leaves Person and Title
    // open, and address 12 with person 7 leaves none.
    if (m_addressId <= 0)
        return true;
    return m_personId <= 0 && !kAddressRows.contains(label);
}

// Only the values ValueEditable allows get an editor (TAddressValueDelegate), so every change
// that comes here is the user's to keep.
void TZVExport::cxTAddrItemChanged(QTreeWidgetItem* item)
{
    if (m_filling || !item)
        return;
    // Read again whichever row was changed; a typed name is enough of a receiver to allow
    // printing.
    m_receiverName = Row("Name")->text(kValueColumn);
    ButtonCheck();
}

// Both buttons need a casebook type and the ticked statement. Beyond that, printing needs just a
// receiver's name, which may be typed, while sending depends on what SetAddress found out about a
// picked address.
void TZVExport::ButtonCheck()
{
    const bool casebookAndStatement = m_journalTypeId > 0 && m_cbAgreement->isChecked();
    m_btnSend->setEnabled(casebookAndStatement && m_sendAllowed);
    m_btnPrintJournal->setEnabled(casebookAndStatement && !m_receiverName.isEmpty());
}

// Runs act under a wait cursor with the Close button disabled and passes on its result; a standard
// exception is shown to the user and counts as false. act is given the cursor so that it can lift
// it before a message of its own.
bool TZVExport::RunReportingFailure(const std::function<bool(WaitCursor&)>& act)
{
    WaitCursor wait;
    wait.Begin();
    m_btnCancel->setEnabled(false);
    bool done = false;
    try {
        done = act(wait);
    } catch (const std::exception& error) {
        // The user has to answer the message, so the wait cursor goes first.
        wait.Reset();
        ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
    }
    m_btnCancel->setEnabled(true);
    return done;
}

// Reached only after act returned true, so a refusal or an error leaves the buttons as they were
// for another try.
void TZVExport::Finish()
{
    m_btnSend->setEnabled(false);
    m_btnPrintJournal->setEnabled(false);
    accept();
}

// A refusal is told and keeps the dialog open.
void TZVExport::btnSendClick()
{
    if (RunReportingFailure([this](WaitCursor& wait) { return SendRows(wait); }))
        Finish();
}

// Every patient's casebook is handed on after the kind's records were ended; a pupil without
// attendance stops it there. A casebook that does not go gives its records back what they held.
bool TZVExport::SendRows(WaitCursor& wait)
{
    const FacadeSession session = m_frameData.Facade();
    // Read once before the loop, so the patients of one run share the same modules and comment.
    const QString modules = ModuleListText();
    const QString comment = m_memComment->toPlainText();
    for (const TExportFields& row : std::as_const(m_rows)) {
        // Tested before anything of this pupil is ended. The pupils before this one have been sent
        // by then and stay so.
        if (m_kind == kSchoolKind && row.AttendanceID <= 0) {
            wait.Reset();
            ShowMessageDlg(QString::fromLatin1(kNoAttendanceMessage), MsgDlgType::mtConfirmation, mbOK);
            return false;
        }
        // One set of changes per patient: when the third of three fails, the first two stay sent
        // and ended, and only the third's records are given back.
        TCasebookExportChanges changes(session, Today());
        const bool sent = changes.RunOrGiveBack([&] {
            // The results of the End calls are not used here: a casebook is sent even when its
            // record had ended before.
            if (m_kind == kSchoolKind)
                changes.EndSchoolAttendance(row.AttendanceID);
            else if (m_kind == kChildCareKind)
                EndChildCare(row, changes);
            // An answer of 0 counts as a refusal and makes RunOrGiveBack restore the records.
            return FacadeProxy::Call(session, JournalExportFacade::SendCaseBook, m_journalTypeId, row.PatientID, modules,
                                     m_addressId, m_personId, m_frameData.UnitID(), comment) != 0;
        });
        // RunReportingFailure shows this exception; the patients still to come are skipped.
        if (!sent)
            throw Exception(QString::fromLatin1(kNotSentMessage));
    }
    return true;
}

// Tells only whether the centre registration was ended; ending the child health care does not
// count in the result. The picked address goes along as the school, and an id of 0 or below stores
// none.
bool TZVExport::EndChildCare(const TExportFields& row, TCasebookExportChanges& changes)
{
    const bool ended = changes.EndCentreRegistration(row.ItemID);
    if (m_cbKickout->isChecked())
        changes.EndChildHealthCare(row.PatientID, m_addressId);
    return ended;
}

void TZVExport::btnPrintJournalClick()
{
    if (RunReportingFailure([this](WaitCursor& wait) { return PrintRows(wait); }))
        Finish();
}

// The one printout of the kind, loaded only when its signature verifies, runs once for the
// patients whose records this print ended ("P": every patient). When it fails, the records it
// ended get back what they held, the user is told and the dialog stays.
bool TZVExport::PrintRows(WaitCursor& wait)
{
    const FacadeSession session = m_frameData.Facade();
    // Declared before the library, so that at the end of the method the library is destroyed first
    // and this object after it.
    TSignedProgramFile file(QStringLiteral("so"));
    std::optional<SignedLibrary> library;
    QString notStarted;
    // The printout is loaded and checked for its Run before any record is ended, so one that
    // cannot start changes nothing.
    try {
        library = LoadInstalledPrintout(session, TypeOfPrintout(m_kind),
                                        ConfiguredExternalProgramKey(Registry(RegistryRoot::LocalMachine)), file);
        if (library && !PrintoutRun(*library))
            notStarted = QString::fromLatin1(kNoRunMessage);
    } catch (const PluginError& error) {
        notStarted = QString::fromUtf8(error.what());
    }
    // No library and no reason means that none is installed, which is told as information; with a
    // reason it is an error.
    if (!library || !notStarted.isEmpty()) {
        wait.Reset();
        ShowMessageDlg(notStarted.isEmpty() ? QString::fromLatin1(kNoPrintoutMessage)
                                            : QString::fromLatin1(kPrintoutNotStartedMessage).arg(notStarted),
                       notStarted.isEmpty() ? MsgDlgType::mtInformation : MsgDlgType::mtError, mbOK);
        return false;
    }
    // Unlike in SendRows, one set of changes covers all patients, since Run is called once for
    // them together: when it fails, the records of every patient are given back.
    TCasebookExportChanges changes(session, Today());
    const bool printed = changes.RunOrGiveBack([&] {
        // Ending the records belongs inside the act, so that an error halfway through the patients
        // also restores those ended before it.
        const QString patientIds = PrintedPatientIds(changes, wait);
        // A text of length 1 is the lone comma of an empty list. Run is then not called, and the
        // print still counts as done.
        return patientIds.size() <= 1 ||
               CallPrintoutRun(PrintoutRun(*library), {patientIds, m_frameData.Ticket(), m_frameData.ServerName(),
                                                       QString::number(m_journalTypeId), QString::number(m_frameData.UnitID()),
                                                       m_receiverName, ModuleListText(), m_memComment->toPlainText()}) != 0;
    });
    if (!printed) {
        // The cursor is lifted before the message, as RunReportingFailure does for exceptions;
        // returning false then keeps the dialog open.
        wait.Reset();
        ShowMessageDlg(QString::fromLatin1(kNotPrintedMessage), MsgDlgType::mtError, mbOK);
    }
    return printed;
}

// ",<patient id>,<patient id>,": for "S" the pupils whose attendance this print ended (a pupil
// without attendance is told and left out), for "C" the children whose registration it ended.
QString TZVExport::PrintedPatientIds(TCasebookExportChanges& changes, WaitCursor& wait)
{
    QString ids;
    for (const TExportFields& row : std::as_const(m_rows)) {
        if (m_kind == kSchoolKind) {
            if (row.AttendanceID <= 0) {
                // End and Begin form a pair around the message, because the loop goes on under the
                // wait cursor.
                wait.End();
                ShowMessageDlg(QString::fromLatin1(kNoAttendanceMessage), MsgDlgType::mtConfirmation, mbOK);
                wait.Begin();
                continue;
            }
            // False when the attendance had already ended by today; the pupil is then left out of
            // the print, whereas SendRows would still send the casebook.
            if (!changes.EndSchoolAttendance(row.AttendanceID))
                continue;
        } else if (m_kind == kChildCareKind && !EndChildCare(row, changes)) {
            // The condition above does the ending itself; a child whose registration had an end
            // date before is left out.
            continue;
        }
        ids += QLatin1Char(',') + QString::number(row.PatientID);
    }
    // Patients 7 and 9 give ",7,9,"; no patient gives the single comma that PrintRows tests for.
    return ids + QLatin1Char(',');
}

} // namespace qor
