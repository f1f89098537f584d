/*
 * Edits Danish prescriptions: each drug becomes a line widget tied to a node of the drug tree, and
 * the tree is the one list of lines that loading, pricing, printing and saving go through. Lines
 * come from the search page, from free text, from the module's copy list or from a stored row.
 * Saving validates the lines, prints or prepares the sending, stores, and then sends. The mode
 * given to a line when it is added decides how it is loaded and whether saving makes a
 * prescription row for it. Warnings and attention signals are fetched on first need and dropped
 * when their modules report a change.
 */
#include "PrescriptionDk_EDIT.h"

#include "AtcCodeButton.h"
#include "AtcRegister.h"
#include "BusFlags.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DkFormPrintRows.h"
#include "DrugSources.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FramePrescriptionDkDrug.h"
#include "FramePrescriptionDkFass.h"
#include "FramePrescriptionDkFree.h"
#include "FramePrescriptionDkInteraction.h"
#include "FormPrescDkPrint.h"
#include "FormPrescDkSend.h"
#include "FramePrescriptionDkSearch.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionDkSending.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionTexts.h"
#include "PrinterCatalog.h"
#include "RegItem.h"
#include "ZVReportManager.h"
#include "ZVAddressFormList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// The item data role under which a tree node holds the pointer to its line; AddLineNode writes it
// and LineOf reads it.
constexpr int kLineRole = Qt::UserRole;
constexpr int kWorkAreaMargin = 20;
constexpr int kImageSize = 12;
// The index, in the 12 pixel image list, of the icon that RecheckInteractions puts on a line with
// an interaction.
constexpr int kInteractionImage = 1;

// The fields of the rows a form or reminder prints.
void AddPrintFields(DataSet& rows)
{
    for (const char* field : {"Name", "Form", "FormCode", "Strength", "Dosage", "Indication", "IterationInterval", "ArticleNo",
                              "AmountTreatment", "PrintStatus"})
        rows.AddFieldDef({QLatin1String(field)});
    for (const char* field : {"DosageCode", "IndicationCode", "Iteration", "Substitute", "PrescriptionType"})
        rows.AddFieldDef({QLatin1String(field), FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("Benefit"), FieldType::Boolean});
    rows.AddFieldDef({QStringLiteral("StartDate"), FieldType::DateTime});
    rows.AddFieldDef({QStringLiteral("EndDate"), FieldType::DateTime});
}
const QString kNewFreeCaption = QStringLiteral("[New]");
// The parameter text that makes InitializeFrame start from the module's copy list instead of the
// search page.
const QString kNewFormCopy = QStringLiteral("NewFormCopy");

// A record of a patient's warnings or attention signals in force whose ATC code matches.
bool AnyMatchingSignal(DataSet& rows, const QString& atcCode, const QString& category)
{
    // A row with a cancelling row ID is no longer in force and is passed over. An empty category
    // lets rows of all categories through, which HasWarning uses, while HasAllergy asks for
    // category "A". A row without an ATC code matches no drug. The loop moves the cursor of the
    // shared cached set, so callers can't rely on its position.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(kCancelDataRowID).AsInteger() != 0)
            continue;
        if (!category.isEmpty() && rows.FieldByName(kCategory).AsString() != category)
            continue;
        const QString code = rows.FieldByName(kATCCode).AsString();
        if (!code.trimmed().isEmpty() && AtcCodesMatch(code, atcCode))
            return true;
    }
    return false;
}

// Unlike AnyMatchingSignal this takes no ATC code, since pregnancy and breast-feeding are told by
// the category alone.
bool AnySignalOfCategory(DataSet& rows, const QString& category)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(kCancelDataRowID).AsInteger() == 0 && rows.FieldByName(kCategory).AsString() == category)
            return true;
    return false;
}

// The interaction page's drug list as the lines use it.
class TDkInteractionPageList final : public IDkInteractionList {
public:
    // Keeps a reference to the page and owns nothing, so the page has to live as long as the lines
    // that use this list.
    explicit TDkInteractionPageList(vex::TZVPrescriptionDkInteraction& page) : m_page(page) {}

    void AddDrug(const QString& drugId, const QString& name, const QString& atcCode) override
    {
        m_page.DrugList().Add(drugId, name, atcCode);
    }
    bool CheckLineInteractions(const QString& drugId) override { return m_page.HasInteractionsAgainstList(drugId); }

private:
    vex::TZVPrescriptionDkInteraction& m_page;
};

} // namespace

// The default way to reach the drug source. InitializeFrame closes the editor when the connector
// gives back null.
vex::DrugDatabase ConnectDanishDrugSource()
{
    return vex::DanishDrugSources().GetDrugDatabase();
}

// The default form printer. It gives false when the session has no frame data or settings or the
// party has no frame data, and Save takes false as a reason to stop before anything is stored. The
// dialog holds pointers to both data sets, which therefore have to stay alive until Execute
// returns.
bool PrintFormWithDialog(DataSet& rows, DataSet& head, TZVParty& party, bool showDialog)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings() || !party.FrameData())
        return false;
    const SystemPrinterCatalog printers;
    TZVFormPrescDkPrint dialog(nullptr, printers, *frameData->Settings(),
                               {party.FrameData()->Facade(), party.CareLiable().ID(), party.FrameData()->UnitID()},
                               ReportManagerDkFormPrinter(&party));
    dialog.SetRows(&rows);
    dialog.SetHead(&head);
    dialog.SetShowDialog(showDialog);
    return dialog.Execute();
}

// Bundles the steps of sending as separate functions, so that the editor can run the check and the
// receiver choice before it stores the form and the sending itself afterwards. Each function looks
// up the session's frame data when it is called, not when the bundle is made.
TDkFormSending SessionFormSending()
{
    return {.check = [](TZVParty& party, bool) -> QString {
                TZVFrameData* frameData = FrameData();
                return frameData ? CheckPrescriberDk(*frameData, party.CareLiable().DataID(), frameData->UnitID()) : QString();
            },
            .chooseReceiver = [](TZVParty& party, const QList<TPrescDkSendLine>& drugs, const QString& comment,
                                 const std::function<bool()>& printReminder) -> std::optional<TDkSendChoice> {
                TZVFrameData* frameData = FrameData();
                if (!frameData || !frameData->Settings() || !party.FrameData())
                    return std::nullopt;
                // The lines, the comment and the reminder callback are handed over before Load and
                // exec. A cancelled dialog gives no choice, which makes PrepareSending return
                // false and so stops the save.
                TZVPrescDkSend dialog(party.FrameData()->Facade(), party.Patient().ID(), *frameData->Settings());
                dialog.SetLines(drugs);
                dialog.SetComment(comment);
                dialog.SetPrintReminder(printReminder);
                dialog.Load();
                if (dialog.exec() != QDialog::Accepted)
                    return std::nullopt;
                return TDkSendChoice{dialog.ReceiverAddressID(), dialog.Comment()};
            },
            .send = [](int formDataRowId) -> QString {
                TZVFrameData* frameData = FrameData();
                if (!frameData)
                    return QString();
                // The exception is turned into text here because the form already has its row by
                // now; if it escaped, Save would break off before it announces the saved row and
                // clears the modified mark.
                try {
                    return SendPrescriptionFormDk(*frameData, formDataRowId, false);
                } catch (const Exception& error) {
                    // The form is stored; the failed send is told, and the form can be sent again.
                    return error.Message();
                }
            },
            .printReminder =
                [](DataSet& rows, TZVParty& party) {
                    const QString report = QStringLiteral("PrescriptionDk_Reminder");
                    TZVReportManager manager;
                    manager.Party = &party;
                    manager.ReportName = report;
                    manager.AddMainDataSet(rows, report);
                    return manager.SelectAndPrint();
                }};
}

TfrmPrescriptionDkEdit::TfrmPrescriptionDkEdit(QWidget* owner, TDkDrugSourceConnector connect, TDkFormPrinter print,
                                               TDkFormSending sending, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_connect(std::move(connect)), m_print(std::move(print)), m_sending(std::move(sending))
{
    SetCaption(tr("New Prescription (DK)"));
    SetHelpContext(this, kHelpContext);
    // The warnings and attention signals of the patient change in their own modules.
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusIgnoreNonJournalSenders);
    BuildForm();
}

// The lines are also children of pnlContainer. A QObject that is deleted early takes itself out of
// its parent, so the container does not delete them a second time.
TfrmPrescriptionDkEdit::~TfrmPrescriptionDkEdit()
{
    // The lines hold the drug source; they go before it does.
    qDeleteAll(Lines());
}

void TfrmPrescriptionDkEdit::BuildForm()
{
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"));
    btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    btnSearch = AddTextToolButton(toolBar, QStringLiteral("btnSearch"), tr("See&k"));
    btnPrescribe = AddTextToolButton(toolBar, QStringLiteral("btnPrescribe"), tr("Prescribe"));
    btnFree = AddTextToolButton(toolBar, QStringLiteral("btnFree"), tr("Precscribe Free"));
    btnFass = AddTextToolButton(toolBar, QStringLiteral("btnFass"), tr("&FASS"));
    btnInter = AddTextToolButton(toolBar, QStringLiteral("btnInter"), tr("&Interaction"));
    btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("Delete"));
    btnVEXVersion = AddTextToolButton(toolBar, QStringLiteral("btnVEXVersion"), tr("VEX Version"));
    btnPatInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatInfo"), tr("Patient info..."));
    btnSave->setEnabled(false);
    SetNoteButtons(btnSave, btnSign);

    // The scroll area must not size the back panel itself, since FitBackPanel does that whenever
    // the viewport, watched by the event filter, is resized.
    WorkSpace()->setWidgetResizable(false);
    WorkSpace()->viewport()->installEventFilter(this);
    frmNotatInfo1 = Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"));
    WorkColumn().insertWidget(0, frmNotatInfo1);
    // The strip stays hidden for a new prescription; LoadStoredRow fills and shows it when a
    // stored row is edited.
    frmNotatInfo1->hide();
    frmNotatInfo1->SetOnChange([this](QObject*) { MarkModified(); }, this);

    GroupBox1 = Named(new QGroupBox(tr("&Prescribed medicine"), BackPanel()), QStringLiteral("GroupBox1"));
    TreeListDrugArt = Named(new QTreeWidget(GroupBox1), QStringLiteral("TreeListDrugArt"));
    TreeListDrugArt->setHeaderHidden(true);
    TreeListDrugArt->setRootIsDecorated(false);
    TreeListDrugArt->setIconSize(QSize(kImageSize, kImageSize));
    EditInfo = Named(new QLineEdit(GroupBox1), QStringLiteral("EditInfo"));
    // Keeps the text within the size of the prescriber's comment field that it is saved to.
    EditInfo->setMaxLength(dk::kPrescribersCommentSize);
    cxCurrencyAmount = Named(new QLineEdit(GroupBox1), QStringLiteral("cxCurrencyAmount"));
    cxCurrencyAmount->setReadOnly(true);
    lblPharmacy = Named(new QLabel(GroupBox1), QStringLiteral("lblPharmacy"));
    cmbOutput = Named(new QComboBox(GroupBox1), QStringLiteral("cmbOutput"));
    cbShowPSettings = Named(new QCheckBox(tr("Show printer settings"), GroupBox1), QStringLiteral("cbShowPSettings"));
    auto* groupLayout = new QFormLayout(GroupBox1);
    groupLayout->addRow(TreeListDrugArt);
    groupLayout->addRow(tr("Information:"), EditInfo);
    groupLayout->addRow(tr("Cost:"), cxCurrencyAmount);
    groupLayout->addRow(tr("Pharmacy:"), lblPharmacy);
    groupLayout->addRow(tr("Prescription form output:"), cmbOutput);
    groupLayout->addRow(cbShowPSettings);

    pnlContainer = Named(new QWidget(BackPanel()), QStringLiteral("pnlContainer"));
    auto* containerLayout = new QVBoxLayout(pnlContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_search = Named(new TZVPrescriptionDkSearch(pnlContainer), QStringLiteral("FramePrescriptionDkSearch"));
    m_search->hide();
    containerLayout->addWidget(m_search);
    m_interaction = Named(new vex::TZVPrescriptionDkInteraction(pnlContainer), QStringLiteral("FramePrescriptionDkInteraction"));
    m_interaction->hide();
    containerLayout->addWidget(m_interaction);
    // Wraps the interaction page just created. AddDrugLine hands this one object to every drug
    // line, and the frame owns it.
    m_interactionList = std::make_unique<TDkInteractionPageList>(*m_interaction);
    m_productText = Named(new TZVPrescriptionDkFass(pnlContainer), QStringLiteral("FramePrescriptionDkFass"));
    m_productText->hide();
    containerLayout->addWidget(m_productText);
    auto* layout = new QHBoxLayout(BackPanel());
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(pnlContainer, 2);
    FillOutputCombo(false);

    // The frame closes only when Save returns true. After a failed validation, a cancelled dialog
    // or a reported failure it stays open with the lines as they were.
    connect(btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    // Sign raises m_signOnSave before it saves. When an exception breaks it off, the flag has to
    // come down here, or the next plain save would sign the row as well.
    connect(btnSign, &QToolButton::clicked, this, [this] {
        if (!ReportingFailures([this] { Sign(); }))
            m_signOnSave = false;
    });
    connect(btnSearch, &QToolButton::clicked, this, [this] { ShowPanel(Panel::Search); });
    // The focused article goes along with the drug, so that the new line can start with it
    // preselected.
    connect(btnPrescribe, &QToolButton::clicked, this, [this] {
        if (!m_search->FocusedDrugID().isEmpty())
            AddChosenDrug(m_search->FocusedDrugID(), m_search->FocusedArticleNo());
    });
    connect(btnFree, &QToolButton::clicked, this, &TfrmPrescriptionDkEdit::AddFreeDrug);
    connect(btnInter, &QToolButton::clicked, this, &TfrmPrescriptionDkEdit::ShowInteractions);
    connect(btnFass, &QToolButton::clicked, this, &TfrmPrescriptionDkEdit::ShowProductText);
    connect(btnDelete, &QToolButton::clicked, this, &TfrmPrescriptionDkEdit::DeleteFocusedDrug);
    connect(btnVEXVersion, &QToolButton::clicked, this, [this] {
        if (m_drugDatabase)
            vex::ShowDrugDatabaseVersion(*m_drugDatabase);
    });
    connect(btnPatInfo, &QToolButton::clicked, this, [this] { Module().ShowPatientInfoDialog(ToolBar()); });
    connect(TreeListDrugArt, &QTreeWidget::currentItemChanged, this, [this] { ShowFocusedLine(); });
    TreeListDrugArt->installEventFilter(this);
    connect(EditInfo, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    connect(cmbOutput, &QComboBox::currentIndexChanged, this, &TfrmPrescriptionDkEdit::OutputChanged);
    m_search->SetButtons(btnSearch, btnPrescribe);
    m_search->SetOnDrugChosen([this](const QString& drugId, const QString& articleNo) { AddChosenDrug(drugId, articleNo); });
}

// The result of the cast is used without a test, so this frame has to be opened with a
// TZVPrescriptionDkData as its data module.
TZVPrescriptionDkData& TfrmPrescriptionDkEdit::Module() const
{
    return *qobject_cast<TZVPrescriptionDkData*>(DataModule());
}

void TfrmPrescriptionDkEdit::InitializeFrame()
{
    // The drug source comes first: the search, interaction and product text pages get it below,
    // LoadStoredRow looks drugs up in it and ConnectLine passes it on to each line.
    m_drugDatabase = m_connect ? m_connect() : nullptr;
    if (!m_drugDatabase) {
        CloseFrame();
        return;
    }
    m_search->SetDrugDatabase(m_drugDatabase);
    if (vex::TAtcReg(Module().Session()).HasAtcCodes())
        m_search->SetAtcChooser(AtcDialogChooser(this, Module().Session()));
    m_interaction->SetDrugDatabase(m_drugDatabase);
    m_productText->SetDrugDatabase(m_drugDatabase);
    TZVModuleParamCommand command(Params());
    m_dataRowId = command.DataRowID();
    TZVNoteEditFrame::InitializeFrame();
    frmNotatInfo1->SetParty(Party());
    m_interaction->SetCurrentPrescriptions(
        FacadeProxy::Call(Module().Session(), dk::GetCurrentDrugs, PartyPatientID(), Party()->JournalTypeID()));
    // A stored row opens with its lines loaded and with the buttons for adding and deleting drugs
    // out of use, so an edit changes the existing lines but not their number. If a drug of the row
    // is missing from the drug source, the frame closes instead of opening with part of the row.
    if (ViewState() == TViewState::vsEdit) {
        bool loaded = false;
        {
            const TZVFrameBusyScope busy(*this);
            loaded = LoadStoredRow(m_dataRowId, 0, QString());
        }
        if (!loaded) {
            CloseFrame();
            return;
        }
        SetCaption(tr("Edit Prescription (DK)"));
        for (QToolButton* button : {btnSearch, btnPrescribe, btnFree})
            ShowOnToolBar(button, false);
        btnDelete->setEnabled(false);
    } else if (command.GetParamsText().trimmed() != kNewFormCopy || !TakeCopyList()) {
        ShowPanel(Panel::Search);
    }
    TZVFrameData* frameData = FrameData();
    m_search->SetSettingsPrefix(frameData ? frameData->Settings() : nullptr,
                                QStringLiteral("IniUser\\Module\\") + ModuleIDToStr(TModuleID::miPrescriptionDk));
    // Runs after the lines are loaded. They were given the pregnancy values before these were
    // worked out, and this call passes the real ones on to them.
    ComputePregnancy();
    Module().LoadPatientInfo(false);
    if (ViewState() == TViewState::vsNew)
        ShowPatientInformation();
    UpdateNoteButtons();
}

// Two commands for a new prescription count as the same whatever else they carry. Drugs that the
// later one brings in the copy list are picked up by SetInitialFocus.
bool TfrmPrescriptionDkEdit::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    if (ViewState() == TViewState::vsNew && command.ViewState() == TViewState::vsNew)
        return true;
    return TZVNoteEditFrame::IsSameCommand(paramCommand);
}

void TfrmPrescriptionDkEdit::SetInitialFocus()
{
    // Takes up copy entries that arrive while the editor is already open for a new prescription;
    // they are added after the lines already there.
    if (IsInitialized() && ViewState() == TViewState::vsNew && Module().CopyList().Count() > 0)
        TakeCopyList();
    TZVNoteEditFrame::SetInitialFocus();
}

void TfrmPrescriptionDkEdit::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    // The pointer is kept and later handed to each line as its SettingsItem, so the settings item
    // has to outlive the frame and its lines.
    m_settingsRoot = &item;
    const TZVPrescriptionDkSettings settings(m_settingsRoot);
    // A negative stored value is looked up as 0, and a value without an entry in the combo selects
    // the first entry.
    const int index = cmbOutput->findData(std::max(0, settings.GetOutputType()));
    cmbOutput->setCurrentIndex(index >= 0 ? index : 0);
    cbShowPSettings->setChecked(settings.GetShowPrinterSettings());
    m_search->SetShowArticles(settings.GetShowArticles());
    m_interaction->LoadInteractionSettings(m_settingsRoot);
}

void TfrmPrescriptionDkEdit::FillOutputCombo(bool noEPrescription)
{
    // Signals are held back so that emptying and refilling the combo does not run OutputChanged
    // with passing selections. The old position is kept where it still exists: with three entries
    // left, index 3 becomes 2, and no selection (-1) becomes 0. The clamp needs at least one
    // entry.
    const QSignalBlocker blocker(cmbOutput);
    const int index = cmbOutput->currentIndex();
    FillOutputTypeDkCombo(*cmbOutput, noEPrescription);
    cmbOutput->setCurrentIndex(std::clamp(index, 0, cmbOutput->count() - 1));
}

// The value comes from the entry's data and not from its position, since the positions shift when
// the e-prescription entry is left out. No selection counts as dkNone.
quint8 TfrmPrescriptionDkEdit::SelectedOutput() const
{
    return quint8(cmbOutput->currentIndex() < 0 ? dkNone : cmbOutput->currentData().toInt());
}

void TfrmPrescriptionDkEdit::OutputChanged()
{
    // Lines added later get the current output type from ConnectLine, so together the two keep the
    // lines in step with the combo.
    for (TZVPrescriptionDkBase* line : Lines())
        line->SetOutputType(SelectedOutput());
    SetCanPrint(SelectedOutput() == dkPrinter);
}

bool TfrmPrescriptionDkEdit::HasFreeLine() const
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [](const TZVPrescriptionDkBase* line) { return line->Kind == dlkFree; });
}

// Built anew from the tree at each call, in display order. The caller gets its own list, which is
// why the destructor can delete the lines while going through it.
QList<TZVPrescriptionDkBase*> TfrmPrescriptionDkEdit::Lines() const
{
    QList<TZVPrescriptionDkBase*> lines;
    for (int i = 0; i < TreeListDrugArt->topLevelItemCount(); ++i)
        lines.append(LineOf(TreeListDrugArt->topLevelItem(i)));
    return lines;
}

TZVPrescriptionDkBase* TfrmPrescriptionDkEdit::LineOf(const QTreeWidgetItem* node) const
{
    // The cast is valid because AddLineNode, which fills this role, stores a TZVPrescriptionDkBase
    // as a QObject pointer. A missing node gives null, which callers use for "no focused line".
    return node ? static_cast<TZVPrescriptionDkBase*>(node->data(0, kLineRole).value<QObject*>()) : nullptr;
}

// Loads one stored prescription or form as lines, both when editing and when copying. The sort
// order and status letter come from a copy list entry; an edit passes 0 and an empty letter.
// Returns false when a drug is not in the drug source, and lines added before that stay in the
// tree.
bool TfrmPrescriptionDkEdit::LoadStoredRow(int dataRowId, int sortOrder, const QString& statusLetter)
{
    const FacadeSession session = Module().Session();
    const bool isPrescription = FacadeProxy::Call(session, dk::IsPrescription, dataRowId);
    const bool editing = ViewState() == TViewState::vsEdit;
    // The mode tells the line what it was made from, and SaveNew reads it again to decide on a
    // prescription row. An edit looks only at whether the row is a prescription or a form. A copy
    // of a prescription also depends on the letter: "E" for an ended one, "A" for a current one.
    quint8 mode = dlmDefault;
    if (editing)
        mode = isPrescription ? dlmEditedPrescription : dlmEditedFormDrug;
    else if (!isPrescription)
        mode = dlmCopyOfFormDrug;
    else if (statusLetter == QLatin1String("E"))
        mode = dlmCopyOfEndedPrescription;
    else if (statusLetter == QLatin1String("A"))
        mode = dlmCopyOfCurrentPrescription;
    // Hiding a row of the group hides its caption with its control.
    auto& groupLayout = *static_cast<QFormLayout*>(GroupBox1->layout());
    // A single prescription has no form around it, so the controls of the form are hidden. An
    // edited form keeps the output it was made with, so the combo is shown but locked.
    if (editing && isPrescription) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{EditInfo, cxCurrencyAmount, lblPharmacy, cmbOutput, cbShowPSettings})
            groupLayout.setRowVisible(control, false);
    } else if (editing) {
        cmbOutput->setEnabled(false);
        groupLayout.setRowVisible(cxCurrencyAmount, false);
    }

    DataSet* prescriptions = nullptr;
    if (isPrescription) {
        // The prescription takes the place of the form's drug rows and gets an empty package set
        // with the right fields, so the loop below serves both kinds of row.
        m_formDrugs = FacadeProxy::Call(session, dk::GetPrescription, dataRowId);
        prescriptions = m_formDrugs.get();
        m_formPackages = std::make_unique<DataSet>();
        for (const FieldDef& field : dk::PackageLineFields())
            m_formPackages->AddFieldDef(field);
    } else {
        std::tie(m_formHead, m_formDrugs, m_formPackages) = FacadeProxy::Call(session, dk::GetPrescriptionForm, dataRowId);
        // A copy entry with a sort order means one drug of the form. With 2, for example, only
        // drug and package rows with sort order 2 are seen by the loop. The same filter goes on
        // both sets, so that the drug meets its own packages.
        if (sortOrder > 0) {
            const auto sameSortOrder = [sortOrder](const Record& row) { return row[kSortOrder].AsInteger() == sortOrder; };
            m_formDrugs->SetFilter(sameSortOrder);
            m_formDrugs->SetFiltered(true);
            m_formPackages->SetFilter(sameSortOrder);
            m_formPackages->SetFiltered(true);
        }
    }
    if (!m_formDrugs->IsEmpty() && editing) {
        m_isForm = !isPrescription;
        DataSet& shown = isPrescription ? *m_formDrugs : *m_formHead;
        shown.First();
        frmNotatInfo1->LoadFromRow(shown);
        frmNotatInfo1->SetEditMode(true);
        frmNotatInfo1->show();
        // The version is kept for later questions about this row: whether it has been sent, in
        // AgreeToSendEditedForm, and which version to sign, in Sign.
        m_version = frmNotatInfo1->GetVersion();
        if (m_isForm) {
            if (GetRowSentState(session, frmNotatInfo1->DataRowID(), m_version) == 2)
                ShowMessageDlg(tr("This prescriptionset has been sent."), MsgDlgType::mtWarning, mbOK);
            const int index = cmbOutput->findData(DeliveryTypeToOutputType(m_formHead->FieldByName(kDeliveryType).AsString()));
            cmbOutput->setCurrentIndex(std::max(0, index));
            EditInfo->setText(m_formHead->FieldByName(kPrescribersComment).AsString());
            // The stored receiver is remembered so that WriteReceiver can put it on the form
            // again, even when the user saves without choosing a receiver anew.
            if (SelectedOutput() == dkEPrescription) {
                m_receiverAddressId = m_formHead->FieldByName(kAddressID).AsInteger();
                m_deliveryLocation = m_formHead->FieldByName(kDeliveryLocation).AsString();
            }
        }
    }
    for (m_formDrugs->First(); !m_formDrugs->Eof(); m_formDrugs->Next()) {
        const QString drugId = m_formDrugs->FieldByName(kDrugID).AsString();
        // A row with a drug ID becomes a drug line, and one without becomes a free line. The drug
        // is looked up here first because AddDrugLine throws when it is missing, while here the
        // user is told its name and the load ends with false.
        if (!drugId.isEmpty()) {
            if (!m_drugDatabase->getDrugByDrugId(drugId)) {
                ShowMessageDlg(tr("Drug %1 not found.").arg(m_formDrugs->FieldByName(kName).AsString()), MsgDlgType::mtError,
                               mbOK);
                return false;
            }
            AddDrugLine(drugId, QString(), mode, m_formDrugs.get(), m_formPackages.get(), prescriptions);
            continue;
        }
        // A free line can't go out as an e-prescription. When copying, the user is told, the
        // e-prescription entry leaves the combo and the first remaining output is chosen; the line
        // is then added all the same.
        if (!editing && SelectedOutput() == dkEPrescription) {
            ShowMessageDlg(
                tr("Selected form output can not be used for prescription: %1").arg(m_formDrugs->FieldByName(kName).AsString()),
                MsgDlgType::mtError, mbOK);
            FillOutputCombo(true);
            cmbOutput->setCurrentIndex(0);
        }
        AddFreeLine(mode, m_formDrugs.get(), m_formPackages.get(), prescriptions);
    }
    // The filters have done their work once the loop is over, and the sets show all their rows
    // again.
    m_formDrugs->SetFiltered(false);
    m_formPackages->SetFiltered(false);
    return true;
}

bool TfrmPrescriptionDkEdit::TakeCopyList()
{
    TCopyPrescList& copies = Module().CopyList();
    bool loaded = true;
    // Stops at the first entry that fails to load. The list is emptied either way, so that a later
    // SetInitialFocus does not add the same drugs again, and lines already loaded are kept and
    // shown.
    for (int i = 0; i < copies.Count() && loaded; ++i) {
        const TPrescCopyRec& entry = copies.Items(i);
        loaded = LoadStoredRow(entry.DataRowID, entry.SortOrder, entry.Kind);
    }
    copies.Clear();
    if (TreeListDrugArt->topLevelItemCount() > 0) {
        TreeListDrugArt->setCurrentItem(TreeListDrugArt->topLevelItem(TreeListDrugArt->topLevelItemCount() - 1));
        // The mark is set before ShowPanel, which enables the save button only when the frame is
        // modified.
        MarkModified();
        ShowPanel(Panel::Line);
    }
    return loaded;
}

// Gives a line what it shares with the frame. Both kinds of line call this before they load their
// values or run Initialize. The callbacks capture the frame, so a line must not outlive it, which
// the destructor sees to.
void TfrmPrescriptionDkEdit::ConnectLine(TZVPrescriptionDkBase& line)
{
    line.DrugDatabase = m_drugDatabase;
    line.DefaultStartDate = Party() ? Party()->GetDataDate() : QDateTime();
    line.SettingsItem = m_settingsRoot;
    line.OnModified = [this] { MarkModified(); };
    line.OnPriceChanged = [this] { UpdateCost(); };
    line.SetOutputType(SelectedOutput());
}

// For a new drug the values come from the drug source and the three data sets are null. For a
// stored one they come from the row on which the caller's cursor stands, so the sets must not be
// moved before this returns. In mode dlmDefault neither is loaded.
void TfrmPrescriptionDkEdit::AddDrugLine(const QString& drugId, const QString& articleNo, quint8 mode, DataSet* drugs,
                                         DataSet* packages, DataSet* prescriptions)
{
    const std::optional<vex::Drug> drug = m_drugDatabase->getDrugByDrugId(drugId);
    if (!drug)
        throw Exception(QStringLiteral("DrugId '") + drugId + QStringLiteral("' not found!"));
    auto* line = new TZVPrescriptionDkDrug(pnlContainer);
    line->Mode = mode;
    ConnectLine(*line);
    line->InteractionFrame = m_interactionList.get();
    line->OnHasWarning = [this](const QString& atc) { return HasWarning(atc); };
    line->OnHasAttention = [this](const QString& atc) { return HasAllergy(atc); };
    line->OnOpenWarning = [this] { ShowModuleOverview(TModuleID::miWarning); };
    line->OnOpenAttention = [this] { ShowModuleOverview(TModuleID::miAttention); };
    line->PatientPregnant = m_pregnant;
    line->PatientBreastFeeding = m_breastFeeding;
    line->SetDrugId(drugId);
    line->PreselectedArticleNo = articleNo;
    if (mode == dlmNew) {
        line->LoadFromDrug(*drug);
    } else if (mode != dlmDefault && drugs && packages) {
        line->LoadStoredDrugLine(*drug, *drugs, *packages, prescriptions);
        line->Loaded = true;
    }
    // Initialize comes after the values are loaded, and the node after that, because its caption
    // is the line's display name. RecheckInteractions comes last since it finds the lines through
    // the tree.
    line->Initialize();
    AddLineNode(line, line->DisplayName);
    RecheckInteractions();
}

void TfrmPrescriptionDkEdit::RecheckInteractions()
{
    const QIcon interaction = ImageModule2().Prescription_EditImages12().Icons().value(kInteractionImage);
    // All lines are checked again and not just the changed one, because a drug that comes or goes
    // can change the result for the others. An empty icon removes the mark from a line whose
    // interaction has gone.
    for (int index = 0; index < TreeListDrugArt->topLevelItemCount(); ++index) {
        QTreeWidgetItem* node = TreeListDrugArt->topLevelItem(index);
        TZVPrescriptionDkBase* line = LineOf(node);
        line->CheckInteractions(line->DrugId());
        node->setIcon(0, line->InteractionFound ? interaction : QIcon());
    }
}

void TfrmPrescriptionDkEdit::AddFreeLine(quint8 mode, DataSet* drugs, DataSet* packages, DataSet* prescriptions)
{
    auto* line = new TZVPrescriptionDkFree(pnlContainer);
    line->Mode = mode;
    ConnectLine(*line);
    // The node is searched for at each change because it does not exist yet while the line is
    // loaded and initialized; a change at that time finds nothing, and AddLineNode then uses the
    // name reached. The callback belongs to the line it captures, so that pointer holds while it
    // runs.
    line->OnNameChanged = [this, line] {
        for (int i = 0; i < TreeListDrugArt->topLevelItemCount(); ++i)
            if (LineOf(TreeListDrugArt->topLevelItem(i)) == line)
                TreeListDrugArt->topLevelItem(i)->setText(0, line->DisplayName);
    };
    if (mode != dlmNew && mode != dlmDefault && drugs && packages) {
        line->LoadStoredFreeLine(*drugs, prescriptions, *packages);
        line->Loaded = true;
    }
    line->Initialize();
    AddLineNode(line, mode == dlmNew ? kNewFreeCaption : line->DisplayName);
}

void TfrmPrescriptionDkEdit::AddLineNode(TZVPrescriptionDkBase* line, const QString& caption)
{
    // The line widget joins the other pages in the container, where ShowPanel decides which one is
    // seen. The node stores the plain pointer and does not own the line, so removing a drug takes
    // two deletions, as in DeleteFocusedDrug.
    pnlContainer->layout()->addWidget(line);
    auto* node = new QTreeWidgetItem(TreeListDrugArt, {caption});
    node->setData(0, kLineRole, QVariant::fromValue<QObject*>(line));
    UpdateCost();
}

void TfrmPrescriptionDkEdit::AddChosenDrug(const QString& drugId, const QString& articleNo)
{
    AddDrugLine(drugId, articleNo, dlmNew, nullptr, nullptr, nullptr);
    // Set before the panel is shown, since ShowPanel reads the modified mark to enable the save
    // button. The new line is the last in the tree, and its Loaded flag goes up only after it has
    // been selected and shown.
    MarkModified();
    TreeListDrugArt->setCurrentItem(TreeListDrugArt->topLevelItem(TreeListDrugArt->topLevelItemCount() - 1));
    ShowPanel(Panel::Line);
    Lines().last()->Loaded = true;
}

void TfrmPrescriptionDkEdit::AddFreeDrug()
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    // E-prescription output and free lines exclude each other. With drug lines already there and
    // that output chosen, the free line is refused. Otherwise the e-prescription entry is taken
    // out of the combo, and DeleteFocusedDrug brings it back when the last free line is gone.
    if (SelectedOutput() == dkEPrescription &&
        std::any_of(lines.begin(), lines.end(), [](const TZVPrescriptionDkBase* line) { return line->Kind == dlkDrug; })) {
        ShowMessageDlg(tr("Wrong type of prescription form output."), MsgDlgType::mtError, mbOK);
        return;
    }
    FillOutputCombo(true);
    AddFreeLine(dlmNew, nullptr, nullptr, nullptr);
    MarkModified();
    TreeListDrugArt->setCurrentItem(TreeListDrugArt->topLevelItem(TreeListDrugArt->topLevelItemCount() - 1));
    ShowPanel(Panel::Line);
    Lines().last()->Loaded = true;
}

void TfrmPrescriptionDkEdit::DeleteFocusedDrug()
{
    QTreeWidgetItem* node = TreeListDrugArt->currentItem();
    if (!node)
        return;
    // The position and the line are read before the node is deleted, since both are reached
    // through it. The drug also leaves the interaction page's list, or the remaining lines would
    // still be checked against it.
    const int index = TreeListDrugArt->indexOfTopLevelItem(node);
    TZVPrescriptionDkBase* line = LineOf(node);
    m_interaction->DrugList().Remove(line->DrugId());
    {
        // The node goes first, so that no focus change meets its line half gone.
        const QSignalBlocker blocker(TreeListDrugArt);
        delete node;
    }
    delete line;
    // Without lines nothing is left to save, so the search page returns and the modified mark is
    // cleared. Otherwise the line before takes the focus: deleting index 2 selects 1, and deleting
    // 0 selects the new first one. ShowPanel is called directly because the tree may have moved
    // its current item while its signals were blocked.
    if (TreeListDrugArt->topLevelItemCount() == 0) {
        ShowPanel(Panel::Search);
        ClearModified();
    } else {
        TreeListDrugArt->setCurrentItem(TreeListDrugArt->topLevelItem(std::max(0, index - 1)));
        ShowPanel(Panel::Line);
    }
    RecheckInteractions();
    if (!HasFreeLine())
        FillOutputCombo(false);
    UpdateCost();
}

// Hides all pages and lines and then shows one, so at most one is seen at a time. The buttons
// follow the page: saving and signing need a line page, saving also a modified frame, and deleting
// a new prescription.
void TfrmPrescriptionDkEdit::ShowPanel(Panel panel)
{
    for (TZVPrescriptionDkBase* line : Lines())
        line->hide();
    m_search->hide();
    m_interaction->hide();
    m_productText->hide();
    const bool line = panel == Panel::Line;
    btnDelete->setEnabled(line && ViewState() == TViewState::vsNew);
    btnSave->setEnabled(line && IsModified());
    btnSign->setEnabled(line);
    if (panel == Panel::Search)
        m_search->show();
    if (panel == Panel::Interaction)
        m_interaction->show();
    if (panel == Panel::ProductText)
        m_productText->show();
    if (!line)
        return;
    if (TZVPrescriptionDkBase* focused = LineOf(TreeListDrugArt->currentItem()))
        focused->show();
}

// Finds the drug that the user is looking at. A visible search page comes first, then the page
// named by the caller, then the focused line. With the interaction page open, for example, the
// product text opens for the drug being checked there and not for the line selected in the tree.
QString TfrmPrescriptionDkEdit::PanelDrugId(Panel otherPage) const
{
    if (m_search->isVisible())
        return m_search->FocusedDrugID();
    if (otherPage == Panel::Interaction && m_interaction->isVisible())
        return m_interaction->CheckDrug();
    if (otherPage == Panel::ProductText && m_productText->isVisible())
        return m_productText->DrugIdToShow();
    const TZVPrescriptionDkBase* focused = LineOf(TreeListDrugArt->currentItem());
    return focused ? focused->DrugId() : QString();
}

void TfrmPrescriptionDkEdit::ShowProductText()
{
    const QString drugId = PanelDrugId(Panel::Interaction);
    if (drugId.isEmpty())
        return;
    m_productText->SetDrugId(drugId);
    ShowPanel(Panel::ProductText);
}

void TfrmPrescriptionDkEdit::ShowInteractions()
{
    const QString drugId = PanelDrugId(Panel::ProductText);
    // The old drug is cleared before the mode changes, so the page does not keep the former drug
    // when there is none to show. Without a drug the present page stays.
    m_interaction->SetCheckDrug(QString());
    m_interaction->SetCheckMode(vex::TZVDkInteractionCheck::AgainstAll);
    if (drugId.isEmpty())
        return;
    m_interaction->SetCheckDrug(drugId);
    ShowPanel(Panel::Interaction);
}

void TfrmPrescriptionDkEdit::ShowFocusedLine()
{
    TZVPrescriptionDkBase* focused = LineOf(TreeListDrugArt->currentItem());
    // A line that is already visible is left alone, which spares hiding and showing the same page
    // when the tree selection changes in code.
    if (focused && !focused->isVisible())
        ShowPanel(Panel::Line);
}

qint64 TfrmPrescriptionDkEdit::TotalPrice() const
{
    qint64 total = 0;
    for (TZVPrescriptionDkBase* line : Lines())
        total += line->GetTotalPrice();
    return total;
}

void TfrmPrescriptionDkEdit::UpdateCost()
{
    // Prices are whole numbers in ten-thousandths, so sums stay exact and are divided only for
    // display: 1234500 is shown as 123.45.
    cxCurrencyAmount->setText(QString::number(double(TotalPrice()) / 10000.0, 'f', 2));
}

bool TfrmPrescriptionDkEdit::HasWarning(const QString& atcCode)
{
    // The warnings are fetched at the first question and shared by all lines, which spares a call
    // for each drug. SignalsChanged drops them so that the next question fetches them again.
    if (!m_warnings)
        m_warnings = FacadeProxy::Call(Module().Session(), dk::GetWarnings, PartyPatientID(), Party()->JournalTypeID());
    return AnyMatchingSignal(*m_warnings, atcCode, QString());
}

bool TfrmPrescriptionDkEdit::HasAllergy(const QString& atcCode)
{
    if (!m_attentionSignals)
        m_attentionSignals = FacadeProxy::Call(Module().Session(), dk::GetAttentionSignals, PartyPatientID(),
                                               Party()->JournalTypeID());
    // Category "A" is asked for because the same set also holds the "P" and "L" signals that
    // ComputePregnancy reads.
    return AnyMatchingSignal(*m_attentionSignals, atcCode, QStringLiteral("A"));
}

void TfrmPrescriptionDkEdit::ShowModuleOverview(TModuleID moduleId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescriptionDkEdit::ComputePregnancy()
{
    // Both values are cleared first, so they stay false when the patient's sex or age rules them
    // out.
    m_pregnant = false;
    m_breastFeeding = false;
    const TZVPatient& patient = Party()->Patient();
    if (!IsWomanOfFertileAge(patient.Sex(), patient.BirthDate().date()))
        return;
    // Called for its side effect: it makes sure that m_attentionSignals is fetched before it is
    // read below. The answer itself is not used.
    HasAllergy(QString());
    m_pregnant = AnySignalOfCategory(*m_attentionSignals, QStringLiteral("P"));
    m_breastFeeding = AnySignalOfCategory(*m_attentionSignals, QStringLiteral("L"));
    for (TZVPrescriptionDkBase* line : Lines()) {
        line->PatientPregnant = m_pregnant;
        line->PatientBreastFeeding = m_breastFeeding;
        line->ShowPregnancy();
        line->ShowBreastFeeding();
    }
}

void TfrmPrescriptionDkEdit::ShowPatientInformation()
{
    DataSet* info = Module().GetPatientInfo();
    if (!info || info->IsEmpty())
        return;
    info->First();
    EditInfo->setText(info->FieldByName(kInformation).AsString());
    const Field& pharmacy = info->FieldByName(kAddressID);
    // A patient without a pharmacy gets an empty label, which also removes the name shown before.
    const QString name = pharmacy.IsNull() ? QString()
                                           : TZVAddressFormList().GetAddressField(pharmacy.AsInteger(), QStringLiteral("Name"));
    lblPharmacy->setText(name);
    lblPharmacy->setToolTip(name);
}

void TfrmPrescriptionDkEdit::DoModuleNotify(int value)
{
    TZVNoteEditFrame::DoModuleNotify(value);
    if (value == TZVPrescriptionDkData::kPatientInfoSaved)
        ShowPatientInformation();
}

void TfrmPrescriptionDkEdit::SignalsChanged(TModuleID senderModuleID)
{
    if (senderModuleID == TModuleID::miWarning) {
        // The cached set goes before the lines are asked to show their warnings, or they would be
        // answered from the old rows.
        m_warnings.reset();
        for (TZVPrescriptionDkBase* line : Lines())
            line->ShowWarning();
    } else if (senderModuleID == TModuleID::miAttention) {
        m_attentionSignals.reset();
        // Comes before the lines show their attention signals because pregnancy and breast-feeding
        // are read from the same rows. For a woman of fertile age this call also fetches the fresh
        // set that the lines then use.
        ComputePregnancy();
        for (TZVPrescriptionDkBase* line : Lines())
            line->ShowAttention();
    }
}

void TfrmPrescriptionDkEdit::DoDataRowChanged(TModuleID senderModuleID, int)
{
    SignalsChanged(senderModuleID);
}

void TfrmPrescriptionDkEdit::DoDataRowAdded(TModuleID senderModuleID, int)
{
    SignalsChanged(senderModuleID);
}

void TfrmPrescriptionDkEdit::DoDataRowDeleted(TModuleID senderModuleID, int)
{
    SignalsChanged(senderModuleID);
}

bool TfrmPrescriptionDkEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WorkSpace()->viewport() && event->type() == QEvent::Resize)
        FitBackPanel();
    // The Delete key follows the state of the button, so it works only on a line page of a new
    // prescription. Returning true keeps the key from the tree.
    if (watched == TreeListDrugArt && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && btnDelete->isEnabled()) {
        DeleteFocusedDrug();
        return true;
    }
    return TZVNoteEditFrame::eventFilter(watched, event);
}

// True also means that there was nothing to print, so that Save can go on with lines that are not
// on a form. False comes from the printer function and makes Save stop. The head has one row with
// the comment as it stands in the edit field, since nothing is stored yet.
bool TfrmPrescriptionDkEdit::PrintForm()
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    if (std::none_of(lines.begin(), lines.end(), [](const TZVPrescriptionDkBase* line) { return line->OnPrescriptionForm; }))
        return true;
    DataSet head;
    head.AddFieldDef({kPrescribersComment, FieldType::Memo});
    head.Append();
    head.FieldByName(kPrescribersComment).SetAsString(EditInfo->text());
    head.Post();
    DataSet rows;
    AddPrintFields(rows);
    AppendFormPrintRows(lines, rows);
    return m_print(rows, head, *Party(), cbShowPSettings->isChecked());
}

bool TfrmPrescriptionDkEdit::PrintReminder()
{
    if (!m_sending.printReminder)
        return false;
    DataSet rows;
    AddPrintFields(rows);
    // The reminder takes the lines in tree order, without the grouping and empty rows that
    // AppendFormPrintRows adds for the printed form.
    for (TZVPrescriptionDkBase* line : Lines())
        if (line->OnPrescriptionForm)
            line->AppendPrintRows(rows);
    return m_sending.printReminder(rows, *Party());
}

void TfrmPrescriptionDkEdit::Print()
{
    if (SelectedOutput() != dkPrinter)
        return;
    // All lines have to pass before anything is printed. Printing from here stores nothing, and
    // its result is not needed.
    for (TZVPrescriptionDkBase* line : Lines())
        if (!line->Validate())
            return;
    PrintForm();
}

// Fills the journal fields shared by a new prescription and a new form; the row must already be
// appended and not yet posted. With sign, the care-liable person becomes signer as well as owner.
// Otherwise the signer is cleared, which leaves the row unsigned.
void FillDkJournalFields(DataSet& row, const TZVParty& party, bool sign)
{
    row.FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
    row.FieldByName(kJournalTypeID).SetAsInteger(party.JournalTypeID());
    if (party.FrameData())
        row.FieldByName(kUnitID).SetAsInteger(party.FrameData()->UnitID());
    row.FieldByName(kOwnedBy).SetAsInteger(party.CareLiable().DataID());
    row.FieldByName(kDataDate).SetAsDateTime(party.GetDataDate());
    row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
    row.FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    if (sign)
        row.FieldByName(kSignedBy).SetAsInteger(party.CareLiable().DataID());
    else
        row.FieldByName(kSignedBy).Clear();
}

// Returns false, with nothing stored, when there are no lines, a line fails its validation, or the
// user gives up printing or sending. Failures while storing come as exceptions.
bool TfrmPrescriptionDkEdit::Save()
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    if (lines.isEmpty())
        return false;
    // Goes through the nodes instead of Lines() so that the node of the failing line is at hand;
    // it is selected and its page shown, and the user sees what to correct.
    for (QTreeWidgetItem* node : TreeListDrugArt->findItems(QString(), Qt::MatchContains))
        if (!LineOf(node)->Validate()) {
            TreeListDrugArt->setCurrentItem(node);
            ShowPanel(Panel::Line);
            return false;
        }
    // An earlier attempt may have prepared the sending and then failed while storing. Without this
    // reset its choice would still count, and the form could be sent without a new one.
    m_sendPrepared = false;
    const bool onForm = std::any_of(lines.begin(), lines.end(),
                                    [](const TZVPrescriptionDkBase* line) { return line->OnPrescriptionForm; });
    const bool isNew = ViewState() == TViewState::vsNew;
    // Printing comes before storing, so a cancelled print leaves no stored row behind. For an
    // edited form the user is asked first; answering no saves without printing.
    if (SelectedOutput() == dkPrinter) {
        if (isNew && onForm && !PrintForm())
            return false;
        if (!isNew && m_isForm &&
            ShowMessageDlg(tr("Would you like to print modified prescriptions ?"), MsgDlgType::mtConfirmation, mbYesNo) ==
                mrYes &&
            !PrintForm())
            return false;
    } else if (SelectedOutput() == dkEPrescription && ((isNew && onForm) || (!isNew && m_isForm))) {
        // Declining to resend an edited form skips PrepareSending but not the save: the new
        // version is stored and m_sendPrepared stays false. Giving up inside PrepareSending stops
        // the save.
        if ((isNew || AgreeToSendEditedForm()) && !PrepareSending())
            return false;
    }
    TZVNoteEditFrame::Save();
    int formDataRowId = 0;
    if (isNew) {
        formDataRowId = SaveNew();
    } else if (m_isForm) {
        SaveEditedForm();
        formDataRowId = m_dataRowId;
    } else {
        SaveEditedPrescription();
    }
    // Sending needs the row ID of the stored form, so it can't come earlier. SaveNew gives 0 when
    // no line is on a form.
    if (m_sendPrepared && formDataRowId > 0)
        SendForm(formDataRowId);
    PostRowSaved(m_dataRowId);
    ClearModified();
    return true;
}

bool TfrmPrescriptionDkEdit::AgreeToSendEditedForm()
{
    // State 1 means that an earlier version was sent and state 2 that the loaded one was; both
    // need the user's consent. In any other state the form goes on to the sending without a
    // question.
    switch (GetRowSentState(Module().Session(), m_dataRowId, m_version)) {
    case 1:
        return ShowMessageDlg(tr("Previous version has been sent.") + QStringLiteral("\r\n") +
                                  tr("Do you wish to resend this version ?"),
                              MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
    case 2:
        return ShowMessageDlg(tr("Would you like to send modified prescriptions ?"), MsgDlgType::mtConfirmation, mbYesNo) ==
               mrYes;
    default:
        return true;
    }
}

bool TfrmPrescriptionDkEdit::PrepareSending()
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    const bool narcotic = std::any_of(lines.begin(), lines.end(), [](const TZVPrescriptionDkBase* line) {
        return line->OnPrescriptionForm && line->Narcotic;
    });
    const QString problems = m_sending.check ? m_sending.check(*Party(), narcotic) : QString();
    if (!problems.isEmpty()) {
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
        return false;
    }
    QList<TPrescDkSendLine> drugs;
    for (const TZVPrescriptionDkBase* line : lines)
        if (line->OnPrescriptionForm)
            drugs.append({line->DisplayName, line->IsDoseDispensed()});
    // The reminder is passed as a callback, so that it can be printed from the dialog before the
    // form is stored. Without a chooser there is no choice, and the save stops.
    const std::optional<TDkSendChoice> choice = m_sending.chooseReceiver
                                                    ? m_sending.chooseReceiver(*Party(), drugs, EditInfo->text(),
                                                                               [this] { return PrintReminder(); })
                                                    : std::nullopt;
    if (!choice)
        return false;
    // The receiver and the edited comment are put where saving reads them: WriteReceiver takes the
    // address, and the head's comment is taken from EditInfo.
    m_receiverAddressId = choice->receiverAddressId;
    EditInfo->setText(choice->comment);
    m_sendPrepared = true;
    return true;
}

void TfrmPrescriptionDkEdit::SendForm(int formDataRowId)
{
    const QList<TZVPrescriptionDkBase*> lines = Lines();
    const bool narcotic = std::any_of(lines.begin(), lines.end(), [](const TZVPrescriptionDkBase* line) {
        return line->OnPrescriptionForm && line->Narcotic;
    });
    if (const QString problems = m_sending.check ? m_sending.check(*Party(), narcotic) : QString(); !problems.isEmpty())
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
    // A returned text is shown and not thrown. The form is stored by then, so Save goes on to
    // announce the row.
    if (const QString problems = m_sending.send ? m_sending.send(formDataRowId) : QString(); !problems.isEmpty())
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
}

void TfrmPrescriptionDkEdit::WriteReceiver(DataSet& head) const
{
    // The address is written only for an e-prescription with a known receiver. With no delivery
    // location the field is left untouched, not cleared.
    if (SelectedOutput() == dkEPrescription && m_receiverAddressId > 0)
        head.FieldByName(kAddressID).SetAsInteger(m_receiverAddressId);
    if (!m_deliveryLocation.isEmpty())
        head.FieldByName(kDeliveryLocation).SetAsString(m_deliveryLocation);
}

// Stores the lines one by one as prescriptions and gathers those on the form into a single form
// stored at the end. Three new lines with two on the form give three prescription calls and one
// form call. Returns the form's row ID, or 0 when there is no form.
int TfrmPrescriptionDkEdit::SaveNew()
{
    const FacadeSession session = Module().Session();
    bool formStarted = false;
    for (TZVPrescriptionDkBase* line : Lines()) {
        int madeRow = 0;
        // A copy of a current prescription is not in this list, so it gets no second prescription
        // row; its madeRow stays 0 and it can still go on the form.
        if (line->Mode == dlmNew || line->Mode == dlmCopyOfFormDrug || line->Mode == dlmCopyOfEndedPrescription) {
            m_prescription = FacadeProxy::Call(session, dk::GetNewPrescription);
            m_prescription->Append();
            FillDkJournalFields(*m_prescription, *Party(), m_signOnSave);
            m_prescription->Post();
            line->SaveToPrescriptionRow(*m_prescription);
            madeRow = FacadeProxy::Call(session, dk::SavePrescription, *m_prescription);
        }
        if (!line->OnPrescriptionForm)
            continue;
        // The form is begun at the first line that needs it, so a save without form lines creates
        // none. Later lines add to the same three data sets.
        if (!formStarted) {
            std::tie(m_formHead, m_formDrugs, m_formPackages) = FacadeProxy::Call(session, dk::GetNewPrescriptionForm);
            m_formHead->Append();
            FillDkJournalFields(*m_formHead, *Party(), m_signOnSave);
            m_formHead->FieldByName(kDeliveryType).SetAsString(OutputTypeToDeliveryType(SelectedOutput()));
            if (!EditInfo->text().isEmpty())
                m_formHead->FieldByName(kPrescribersComment).SetAsString(EditInfo->text());
            WriteReceiver(*m_formHead);
            m_formHead->Post();
            formStarted = true;
        }
        // The prescription has to be saved before this point, because the ID it was given is set
        // on the line before the line writes its form rows.
        line->PrescDataRowID = madeRow;
        m_formDrugs->Append();
        line->SaveToFormRows(*m_formDrugs, *m_formPackages);
    }
    if (!formStarted)
        return 0;
    return FacadeProxy::Call(session, dk::SavePrescriptionForm, *m_formHead, *m_formDrugs, *m_formPackages);
}

void TfrmPrescriptionDkEdit::SaveEditedPrescription()
{
    const FacadeSession session = Module().Session();
    // The row is read again instead of using the loaded set. The strip and signer fields are
    // posted first, and then the line writes its own values to the same row.
    m_prescription = FacadeProxy::Call(session, dk::GetPrescription, m_dataRowId);
    m_prescription->First();
    m_prescription->Edit();
    WriteStripFields(*m_prescription);
    // A save without signing clears the signer, so an edited prescription that was signed before
    // becomes unsigned.
    if (m_signOnSave)
        m_prescription->FieldByName(kSignedBy).SetAsInteger(Party()->CareLiable().DataID());
    else
        m_prescription->FieldByName(kSignedBy).Clear();
    m_prescription->Post();
    m_prescription->MarkModified();
    for (TZVPrescriptionDkBase* line : Lines()) {
        line->SaveToPrescriptionRow(*m_prescription);
        FacadeProxy::Call(session, dk::SavePrescription, *m_prescription);
    }
}

void TfrmPrescriptionDkEdit::SaveEditedForm()
{
    const FacadeSession session = Module().Session();
    std::tie(m_formHead, m_formDrugs, m_formPackages) = FacadeProxy::Call(session, dk::GetPrescriptionForm, m_dataRowId);
    m_formHead->First();
    m_formHead->Edit();
    WriteStripFields(*m_formHead);
    if (m_signOnSave)
        m_formHead->FieldByName(kSignedBy).SetAsInteger(Party()->CareLiable().DataID());
    else
        m_formHead->FieldByName(kSignedBy).Clear();
    if (EditInfo->text().isEmpty())
        m_formHead->FieldByName(kPrescribersComment).Clear();
    else
        m_formHead->FieldByName(kPrescribersComment).SetAsString(EditInfo->text());
    WriteReceiver(*m_formHead);
    m_formHead->Post();
    // A new version is made even when only the drugs changed.
    m_formHead->MarkModified();
    // The old drug and package rows are all removed and written anew from the lines, which avoids
    // matching each line to its former row. Going from the last row backwards ends when the set is
    // empty.
    while (!m_formDrugs->IsEmpty()) {
        m_formDrugs->Last();
        m_formDrugs->Delete();
    }
    while (!m_formPackages->IsEmpty()) {
        m_formPackages->Last();
        m_formPackages->Delete();
    }
    for (TZVPrescriptionDkBase* line : Lines()) {
        m_formDrugs->Append();
        line->SaveToFormRows(*m_formDrugs, *m_formPackages);
    }
    FacadeProxy::Call(session, dk::SavePrescriptionForm, *m_formHead, *m_formDrugs, *m_formPackages);
}

void TfrmPrescriptionDkEdit::WriteStripFields(DataSet& row) const
{
    // An untouched strip leaves owner and date as they were read from the store. The row has to be
    // in edit mode, which both callers see to.
    if (!frmNotatInfo1->IsChanged())
        return;
    row.FieldByName(kOwnedBy).SetAsInteger(frmNotatInfo1->GetCareLiableID());
    row.FieldByName(kDataDate).SetAsDateTime(frmNotatInfo1->GetDataDate());
    row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(frmNotatInfo1->UseTime());
}

void TfrmPrescriptionDkEdit::FitBackPanel()
{
    // The strip sits above the work space, whose viewport is already short of its height.
    const QSize area = WorkSpace()->viewport()->size();
    const QSize minimum = BackPanel()->minimumSize().expandedTo(BackPanel()->minimumSizeHint());
    // The panel follows the viewport less the margin but does not shrink below its minimum: a
    // width of 1000 gives 980, or 1100 if that is the minimum, and the scroll area then scrolls.
    BackPanel()->resize(std::max(minimum.width(), area.width() - kWorkAreaMargin),
                        std::max(minimum.height(), area.height() - kWorkAreaMargin));
}

void TfrmPrescriptionDkEdit::Sign()
{
    // The flag makes Save write the signer together with the changes, so a modified prescription
    // is stored and signed in one step. If Save gives up, the flag comes down again and a later
    // plain save stays unsigned.
    m_signOnSave = true;
    if (IsModified()) {
        if (Save())
            CloseFrame();
        else
            m_signOnSave = false;
        return;
    }
    // An unmodified stored row is signed in place, for the version that was loaded, without making
    // a new one. With no stored row there is nothing to sign, and the frame just closes.
    if (m_dataRowId > 0) {
        FacadeProxy::Call(Module().Session(), dk::SignDataRow, m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    }
    CloseFrame();
}

} // namespace qor
