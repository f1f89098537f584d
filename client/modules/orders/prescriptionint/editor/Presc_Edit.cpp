#include "Presc_Edit.h"

#include "BusFlags.h"
#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DefinedMacroCommands.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormManageTemplateInt.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleMessage.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PrescEditRules.h"
#include "PrescFacade.h"
#include "PrescSearch.h"
#include "PrescSettings.h"
#include "PrescTemplateManager.h"
#include "PrescUtils.h"
#include "Presc_Data.h"
#include "PrintDialogState.h"
#include "ZVApplicationEvents.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

constexpr int kHelpContext = 16002;
constexpr int kSaveTag = 7;
constexpr int kSignTag = 4;
constexpr int kDiagnosisRows = 100;
constexpr int kMinimumWidth = 713;
constexpr int kMinimumHeight = 516;
const QString kDrugReport = QStringLiteral("Presc_Drug");
const QString kRenewParameter = QStringLiteral("Renew");
const QString kSearchPreviewKey = QStringLiteral("SearchPreview");

QPushButton* AddButton(QBoxLayout& layout, const char* name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption), name);
    layout.addWidget(button);
    return button;
}

bool Confirmed(const QString& question)
{
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

// The Del key of the line list deletes the focused line.
class TDeleteKeyFilter : public QObject {
public:
    TDeleteKeyFilter(QObject* parent, std::function<void()> onDelete) : QObject(parent), m_onDelete(std::move(onDelete)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            m_onDelete();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onDelete;
};

} // namespace

TfrmPrescEdit::TfrmPrescEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    setObjectName(QStringLiteral("frmPrescEdit"));
    SetCaption(tr("New prescription"));
    SetModuleId(TModuleID::miPresc);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    BuildControls();
    ConnectControls();
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusIgnoreNonJournalSenders |
                    kBusDeliverWhilePartyInactive);
}

TfrmPrescEdit::~TfrmPrescEdit() = default;

void TfrmPrescEdit::BuildControls()
{
    auto* buttons = new QHBoxLayout;
    m_btnSave = AddButton(*buttons, "btnSave", tr("&Save"));
    m_btnSave->setEnabled(false);
    m_btnSign = AddButton(*buttons, "btnSign", tr("Si&gn"));
    auto* btnCancel = AddButton(*buttons, "btnAvbryt", tr("Cancel"));
    connect(btnCancel, &QPushButton::clicked, this, [this] { CloseFrame(); });
    m_cbPrint = Named(new QCheckBox(tr("Print")), "cbPrint");
    m_cbSend = Named(new QCheckBox(tr("Send")), "cbSend");
    buttons->addWidget(m_cbPrint);
    buttons->addWidget(m_cbSend);
    buttons->addStretch();

    auto* lineButtons = new QHBoxLayout;
    m_btnNew = AddButton(*lineButtons, "btnNew", tr("&New"));
    m_btnSearch = AddButton(*lineButtons, "btnSearch", tr("&Register-search"));
    m_btnPrescribe = AddButton(*lineButtons, "btnPrescribe", tr("&Prescribe"));
    m_btnDelete = AddButton(*lineButtons, "btnDelete", tr("&Delete"));
    m_btnDelete->setEnabled(false);
    m_btnTemplates = AddButton(*lineButtons, "btnTemplates", tr("Drug templates..."));
    lineButtons->addStretch();

    m_pnlContainer = Named(new QWidget, "pnlContainer");
    m_pages = new QStackedLayout(m_pnlContainer);

    auto* groupBox = Named(new QGroupBox(tr("&Prescribed medicine")), "GroupBox1");
    auto* group = new QVBoxLayout(groupBox);
    m_treeListDrugArt = Named(new QTreeWidget, "TreeListDrugArt");
    m_treeListDrugArt->setHeaderHidden(true);
    m_treeListDrugArt->setColumnCount(1);
    m_treeListDrugArt->setRootIsDecorated(false);
    m_treeListDrugArt->installEventFilter(new TDeleteKeyFilter(this, [this] { DeleteFocusedLine(); }));
    group->addWidget(m_treeListDrugArt);
    m_costRow = new QWidget;
    auto* cost = new QHBoxLayout(m_costRow);
    cost->setContentsMargins(0, 0, 0, 0);
    cost->addWidget(Named(new QLabel(tr("Cost:")), "Label2"));
    m_cxCurrencyAmount = Named(new QLineEdit, "cxCurrencyAmount");
    m_cxCurrencyAmount->setReadOnly(true);
    cost->addWidget(m_cxCurrencyAmount);
    group->addWidget(m_costRow);
    group->addWidget(Named(new QLabel(tr("Pharmacy (electronic)")), "LabelAddress"));
    m_comboAddress = Named(new QComboBox, "ComboAddress");
    group->addWidget(m_comboAddress);
    m_checkRememberPrinter = Named(new QCheckBox(tr("Remember printer")), "CheckRememberPrinter");
    group->addWidget(m_checkRememberPrinter);
    auto* pnlDrugs = Named(new QWidget, "pnlDrugs");
    pnlDrugs->setFocusPolicy(Qt::StrongFocus);
    auto* drugs = new QVBoxLayout(pnlDrugs);
    drugs->setContentsMargins(0, 0, 0, 0);
    drugs->addWidget(groupBox);

    auto* sides = new QHBoxLayout;
    sides->addWidget(m_pnlContainer, 3);
    sides->addWidget(pnlDrugs, 1);
    auto* back = new QVBoxLayout(BackPanel());
    back->addLayout(buttons);
    back->addLayout(lineButtons);
    back->addLayout(sides, 1);
    BackPanel()->setMinimumSize(kMinimumWidth, kMinimumHeight);
    WorkColumn().addWidget(m_noteStrip);
    m_noteStrip->hide();
}

void TfrmPrescEdit::ConnectControls()
{
    const auto reporting = [this](void (TfrmPrescEdit::*action)()) {
        return [this, action] { ReportingFailures([this, action] { (this->*action)(); }); };
    };
    connect(m_btnSave, &QPushButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    connect(m_btnSign, &QPushButton::clicked, this, reporting(&TfrmPrescEdit::Sign));
    connect(m_btnNew, &QPushButton::clicked, this, [this] { ReportingFailures([this] { AddItemLine(-1); }); });
    connect(m_btnSearch, &QPushButton::clicked, this, &TfrmPrescEdit::ShowSearchPage);
    connect(m_btnPrescribe, &QPushButton::clicked, this, reporting(&TfrmPrescEdit::Prescribe));
    connect(m_btnDelete, &QPushButton::clicked, this, &TfrmPrescEdit::DeleteFocusedLine);
    connect(m_btnTemplates, &QPushButton::clicked, this, reporting(&TfrmPrescEdit::ManageTemplates));
    connect(m_treeListDrugArt, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowLine(m_treeListDrugArt->indexOfTopLevelItem(item));
    });
    connect(m_treeListDrugArt, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowLine(m_treeListDrugArt->indexOfTopLevelItem(item)); });
    connect(m_comboAddress, &QComboBox::currentIndexChanged, this, [this] {
        m_receiverId = m_comboAddress->currentData().toInt();
        UpdateSendPrint();
    });
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    m_noteStrip->SetOnVersionSelected([this](QObject*) { UpdateToolBar(); }, this);
}

TZVPrescData& TfrmPrescEdit::Module() const
{
    return RequireDataModule<TZVPrescData>(*this);
}

FacadeSession TfrmPrescEdit::Session() const
{
    return Module().Session();
}

void TfrmPrescEdit::ApplySettings()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    TZVPrescSettings settings(PrescSettingsRoot(*frameData->Settings()));
    m_useSearchFrame = settings.GetUseSearchFrame();
    m_checkRememberPrinter->setChecked(settings.GetRememberPrinter());
    m_rememberedReceiver = settings.GetLastAddressID();
    ApplyLineSettings(settings);
    if (m_search)
        m_search->ApplySettings(settings);
}

void TfrmPrescEdit::ApplyLineSettings(const TZVPrescSettings& settings)
{
    m_remindNoDiagnosis = settings.GetRemindNoDiagnosis();
    m_selTodayDiagnose = settings.GetSelTodayDiagnose();
    m_maxIterations = settings.GetMaxIterations();
    m_defaultIterations = settings.GetDefaultIterations();
    for (TZVPrescDrug* line : m_lines)
        line->SetIterationLimits(m_defaultIterations, m_maxIterations, m_selTodayDiagnose, m_remindNoDiagnosis);
}

void TfrmPrescEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    m_dataRowId = params.DataRowID();
    const FacadeSession session = Session();
    m_search = Named(new TZVPrescSearch(session, FrameData() ? FrameData()->GetUserRec().userId : 0), "frmPrescSearch");
    m_search->SetOnRegisterItemChosen([this](int prescItemId) { ReportingFailures([=, this] { AddItemLine(prescItemId); }); });
    m_search->SetOnTemplateChosen([this](int itemId) { ReportingFailures([=, this] { AddTemplateLine(itemId); }); });
    m_search->SetOnLinkFollowed([this](const QString& link, const QString& caption) {
        TZVURLMacroCommand command;
        command.SetURL(link);
        command.SetCaption(caption);
        ExecuteCommand(this, command.GetCommandText());
    });
    m_search->SetButtons(m_btnSearch, m_btnPrescribe);
    m_search->SetPreviewMinimized(m_searchPreviewMinimized);
    m_pages->addWidget(m_search);
    connect(m_pages, &QStackedLayout::currentChanged, m_search, [this] { m_search->SetShown(SearchShown()); });
    m_search->SetShown(SearchShown());
    m_search->FillRegisters();
    ApplySettings();

    m_dosageCodes = FacadeProxy::Call(session, PrescFacade::GetDosageCodes);
    m_forms = FacadeProxy::Call(session, PrescFacade::GetForms);
    RebuildDiagnoses();
    FillReceivers();
    if (params.ViewState() == TViewState::vsEdit) {
        SetCaption(tr("Edit prescription"));
        for (QWidget* hidden : {static_cast<QWidget*>(m_btnSearch), static_cast<QWidget*>(m_btnPrescribe),
                                static_cast<QWidget*>(m_btnDelete), static_cast<QWidget*>(m_btnNew), m_costRow})
            hidden->hide();
        m_noteStrip->show();
        LoadForEdit();
        UpdateToolBar();
        return;
    }
    TZVFrameData* frameData = FrameData();
    if (frameData && frameData->Settings()) {
        const TZVPrescSettings settings(PrescSettingsRoot(*frameData->Settings()));
        m_cbPrint->setChecked(settings.GetSavePrint());
        m_cbSend->setChecked(settings.GetSaveSend());
    }
    UpdateToolBar();
    bool renewed = false;
    if (params.GetParamsText() == kRenewParameter) {
        m_dataRowId = -1;
        renewed = RenewSelected() && LineCount() > 0;
    }
    if (!renewed) {
        if (m_useSearchFrame)
            ShowSearchPage();
        else
            AddItemLine(-1);
    }
}

void TfrmPrescEdit::FillReceivers()
{
    const std::unique_ptr<DataSet> receivers = FacadeProxy::Call(Session(), PrescFacade::GetReceivers,
                                                                 QString(PrescFacade::kPrescriptionMessageType));
    const QSignalBlocker blocker(m_comboAddress);
    m_comboAddress->clear();
    for (const TPrescReceiver& receiver : ReceiverEntries(*receivers))
        m_comboAddress->addItem(receiver.name, receiver.addressId);
    const int remembered = m_comboAddress->findData(m_rememberedReceiver);
    m_comboAddress->setCurrentIndex(std::max(0, remembered));
    m_receiverId = m_comboAddress->currentData().toInt();
}

void TfrmPrescEdit::RebuildDiagnoses()
{
    const FacadeSession session = Session();
    const int patientId = PartyPatientID();
    const int journalTypeId = Party()->JournalTypeID();
    auto [contact, contactCodes] = FacadeProxy::Call(session, PrescFacade::GetPatientDiagnoses, patientId, journalTypeId,
                                                     PrescFacade::kContactDiagnoses, kDiagnosisRows);
    auto [chronic, chronicCodes] = FacadeProxy::Call(session, PrescFacade::GetPatientDiagnoses, patientId, journalTypeId,
                                                     PrescFacade::kChronicDiagnoses, kDiagnosisRows);
    m_diagnoses = DiagnosisEntries(*chronic, *chronicCodes, *contact, *contactCodes);
    for (TZVPrescDrug* line : m_lines)
        line->FillDiagnoses(m_diagnoses, Party()->GetDataDate().date());
}

TZVPrescDrug& TfrmPrescEdit::AddLine(TPrescLineMode mode, int sourceDataRowId, const IZVPrescTemplateInt& prescTemplate,
                                     bool isFreeLine)
{
    auto* line = new TZVPrescDrug(FrameData() ? FrameData()->AdminLevel() : 0, m_pnlContainer);
    line->setObjectName(MakeUniqueComponentName(QStringLiteral("P")));
    line->SetIterationLimits(m_defaultIterations, m_maxIterations, m_selTodayDiagnose, m_remindNoDiagnosis);
    line->FillDiagnoses(m_diagnoses, Party()->GetDataDate().date());
    line->SetLineMode(mode);
    line->SetDosagePatterns(m_dosageCodes.get());
    line->SetForms(m_forms.get());
    line->SetDefaultStartDate(Party()->GetDataDate().date());
    line->SetSourceDataRowID(sourceDataRowId);
    line->SetTemplate(prescTemplate);
    line->SetIsFreeLine(isFreeLine);
    TPrescLineEvents events;
    events.onCostChanged = [this] { UpdateCost(); };
    events.onModified = [this] { MarkModified(); };
    events.onExternalChanged = [this] { UpdateSendPrint(); };
    events.onCheckWarnings = [this](const QString& atc) { return CheckSignals(m_warnings, true, atc); };
    events.onCheckAttentions = [this](const QString& atc) { return CheckSignals(m_attentions, false, atc); };
    events.onShowWarnings = [this] { ShowModuleOverview(TModuleID::miWarning); };
    events.onShowAttentions = [this] { ShowModuleOverview(TModuleID::miAttention); };
    events.onNameChanged = [this, line](const QString& caption) {
        if (QTreeWidgetItem* item = m_treeListDrugArt->topLevelItem(LineIndexOf(line)))
            item->setText(0, caption);
    };
    events.onManageTemplate = [this, line](int itemId) { ReportingFailures([=, this] { ManageLineTemplate(*line, itemId); }); };
    line->SetEvents(std::move(events));
    m_pages->addWidget(line);
    m_pnlContainer->setMinimumHeight(std::max(m_pnlContainer->minimumHeight(), line->sizeHint().height()));
    m_lines.append(line);
    new QTreeWidgetItem(m_treeListDrugArt, {tr("[New]")});
    m_btnDelete->setEnabled(true);
    return *line;
}

void TfrmPrescEdit::AddRegisterLine(int prescItemId, TPrescLineMode mode, int sourceDataRowId,
                                    const IZVPrescTemplateInt& prescTemplate)
{
    TZVPrescDrug& line = AddLine(mode, sourceDataRowId, prescTemplate, prescItemId == -1);
    QTreeWidgetItem* node = m_treeListDrugArt->topLevelItem(LineCount() - 1);
    if (prescItemId == -1) {
        line.LoadNew(nullptr);
        node->setText(0, prescTemplate ? prescTemplate->GetDrugName() + u' ' + prescTemplate->GetStrength() : tr("[New]"));
    } else {
        const std::unique_ptr<DataSet> item = FacadeProxy::Call(Session(), PrescFacade::GetRegisterItem, prescItemId);
        line.SetItemID(prescItemId);
        line.SetRegisterID(item->FieldByName(kPrescRegID).AsInteger());
        if (mode != TPrescLineMode::New)
            line.LoadFromRow(*m_row, item.get());
        else
            line.LoadNew(item.get());
        line.AfterLoad();
        node->setText(0, line.Caption());
    }
    UpdateCost();
}

void TfrmPrescEdit::AddRowLine(TPrescLineMode mode, int sourceDataRowId)
{
    TZVPrescDrug& line = AddLine(mode, sourceDataRowId, nullptr, false);
    line.LoadFromRow(*m_row, nullptr);
    line.SetLoaded(true);
    line.AfterLoad();
    m_treeListDrugArt->topLevelItem(LineCount() - 1)->setText(0, line.Caption());
    UpdateCost();
}

void TfrmPrescEdit::FinishAddedLine()
{
    m_treeListDrugArt->setCurrentItem(m_treeListDrugArt->topLevelItem(LineCount() - 1));
    ShowLine(LineCount() - 1);
    m_lines.last()->SetLoaded(true);
    UpdateSendPrint();
}

void TfrmPrescEdit::AddItemLine(int prescItemId)
{
    AddRegisterLine(prescItemId, TPrescLineMode::New, 0, nullptr);
    if (std::any_of(m_lines.begin(), m_lines.end(),
                    [](const TZVPrescDrug* line) { return !line->Caption().trimmed().isEmpty(); }))
        MarkModified();
    FinishAddedLine();
}

void TfrmPrescEdit::AddTemplateLine(int itemId)
{
    const FacadeSession session = Session();
    const std::unique_ptr<DataSet> record = FacadeProxy::Call(session, PrescFacade::GetTemplateItem, itemId);
    if (record->RecordCount() != 1)
        return;
    record->First();
    const IZVPrescTemplateInt prescTemplate = PrescTemplateOfRecord(*record);
    const std::unique_ptr<DataSet> found = FacadeProxy::Call(session, PrescFacade::FindTemplateRegisterItem,
                                                             prescTemplate->GetDrugName(), prescTemplate->GetStrength(),
                                                             prescTemplate->GetShortForm(), prescTemplate->GetPrescRegID());
    const int prescItemId = found->RecordCount() == 1 ? found->FieldByName(kPrescItemID).AsInteger() : -1;
    if (prescItemId == -1 && !Confirmed(tr("Template not found in register. Continue as free ordination?")))
        return;
    AddRegisterLine(prescItemId, TPrescLineMode::New, 0, prescTemplate);
    MarkModified();
    FinishAddedLine();
}

void TfrmPrescEdit::Prescribe()
{
    if (m_search->RegisterPageShown()) {
        const int prescItemId = m_search->FocusedRegisterItem();
        if (prescItemId > 0)
            AddItemLine(prescItemId);
        return;
    }
    const QList<int> templates = m_search->SelectedTemplates();
    TZVFrameData* frameData = FrameData();
    if (frameData)
        frameData->BeginWait();
    const auto endWait = qScopeGuard([frameData] {
        if (frameData)
            frameData->EndWait();
    });
    for (int itemId : templates)
        AddTemplateLine(itemId);
}

bool TfrmPrescEdit::RenewSelected()
{
    bool renewed = true;
    {
        const TZVFrameBusyScope busy(*this);
        for (int dataRowId : Module().RenewList())
            renewed = LoadRowAsLine(dataRowId, TPrescLineMode::Renew) && renewed;
        Module().RenewList().clear();
    }
    if (LineCount() > 0) {
        m_treeListDrugArt->setCurrentItem(m_treeListDrugArt->topLevelItem(LineCount() - 1));
        ShowLine(LineCount() - 1);
        MarkModified();
    }
    UpdateSendPrint();
    return renewed;
}

bool TfrmPrescEdit::LoadRowAsLine(int dataRowId, TPrescLineMode mode)
{
    const FacadeSession session = Session();
    m_row = FacadeProxy::Call(session, PrescFacade::GetPrescription, dataRowId);
    m_row->First();
    if (mode == TPrescLineMode::Edit || m_row->FieldByName(kPrescRegID).IsNull()) {
        AddRowLine(mode, dataRowId);
        return true;
    }
    const int prescItemId = FindRegisterItemID(session, m_row->FieldByName(kName).AsString(),
                                               m_row->FieldByName(kStrength).AsString(), m_row->FieldByName(kPackage).AsString(),
                                               m_row->FieldByName(kPrescRegID).AsInteger());
    if (prescItemId == -1) {
        if (!Confirmed(tr("Drug with same strength and package not found in the systems register of drugs. "
                          "Drug-information will be copied from previous prescription. Do you want to go on and "
                          "make a new copy?")))
            return false;
        AddRowLine(TPrescLineMode::Renew, dataRowId);
        return true;
    }
    AddRegisterLine(prescItemId, TPrescLineMode::Renew, dataRowId, nullptr);
    return true;
}

void TfrmPrescEdit::LoadForEdit()
{
    const TZVFrameBusyScope busy(*this);
    LoadRowAsLine(m_dataRowId, TPrescLineMode::Edit);
    m_noteStrip->LoadFromRow(*m_row);
    m_version = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    const int receiver = m_comboAddress->findData(m_row->FieldByName(kAddressID).AsInteger());
    if (receiver > 0)
        m_comboAddress->setCurrentIndex(receiver);
    m_sentState = GetSentState(m_dataRowId, m_noteStrip->GetVersion());
    if (m_sentState == 2)
        ShowMessageDlg(tr("This prescription has been sent."), MsgDlgType::mtWarning, mbOK);
    m_treeListDrugArt->setCurrentItem(m_treeListDrugArt->topLevelItem(LineCount() - 1));
    ShowLine(LineCount() - 1);
    UpdateSendPrint();
}

int TfrmPrescEdit::GetSentState(int dataRowId, int version) const
{
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(Session(), PrescFacade::GetRowMessages, dataRowId);
    if (sent->IsEmpty())
        return 0;
    for (sent->First(); !sent->Eof(); sent->Next())
        if (sent->FieldByName(QStringLiteral("Version")).AsInteger() == version)
            return 2;
    return 1;
}

bool TfrmPrescEdit::SearchShown() const
{
    return m_pages->currentWidget() == m_search;
}

void TfrmPrescEdit::ShowSearchPage()
{
    if (!m_search)
        return;
    m_pages->setCurrentWidget(m_search);
}

void TfrmPrescEdit::ShowLine(int index)
{
    if (index < 0 || index >= LineCount())
        return;
    m_pages->setCurrentWidget(m_lines.at(index));
}

int TfrmPrescEdit::LineIndexOf(const TZVPrescDrug* line) const
{
    return static_cast<int>(m_lines.indexOf(const_cast<TZVPrescDrug*>(line)));
}

void TfrmPrescEdit::DeleteFocusedLine()
{
    QTreeWidgetItem* node = m_treeListDrugArt->currentItem();
    if (!node)
        return;
    const int index = m_treeListDrugArt->indexOfTopLevelItem(node);
    TZVPrescDrug* line = m_lines.takeAt(index);
    m_pages->removeWidget(line);
    line->deleteLater();
    {
        const QSignalBlocker blocker(m_treeListDrugArt);
        delete node;
    }
    if (m_lines.isEmpty()) {
        ClearModified();
        ShowSearchPage();
        m_btnDelete->setEnabled(false);
    } else {
        const int shown = std::max(0, index - 1);
        m_treeListDrugArt->setCurrentItem(m_treeListDrugArt->topLevelItem(shown));
        ShowLine(shown);
    }
    UpdateCost();
    UpdateSendPrint();
}

double TfrmPrescEdit::TotalCost() const
{
    double total = 0;
    for (const TZVPrescDrug* line : m_lines)
        total += line->GetCost();
    return total;
}

void TfrmPrescEdit::UpdateCost()
{
    m_cxCurrencyAmount->setText(QLocale().toCurrencyString(TotalCost()));
}

void TfrmPrescEdit::UpdateSendPrint()
{
    QList<bool> external;
    for (const TZVPrescDrug* line : m_lines)
        external.append(line->IsExternal());
    m_cbSend->setEnabled(CanSendLines(m_receiverId, external));
    m_cbPrint->setEnabled(CanPrintLines(external));
}

bool TfrmPrescEdit::CheckSignals(std::unique_ptr<DataSet>& signalRows, bool warnings, const QString& atc)
{
    if (!signalRows) {
        const auto& load = warnings ? PrescFacade::GetWarnings : PrescFacade::GetAttentionSignals;
        signalRows = FacadeProxy::Call(Session(), load, PartyPatientID(), Party()->JournalTypeID());
    }
    return AtcSignalsMatch(*signalRows, atc, !warnings);
}

void TfrmPrescEdit::ShowModuleOverview(TModuleID moduleId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescEdit::ManageTemplates()
{
    TZVFormManageTemplateInt dialog(this, TemplateUserOf(*FrameData()));
    dialog.exec();
    if (dialog.Changed())
        m_search->ReloadTemplateLists();
}

void TfrmPrescEdit::ManageLineTemplate(TZVPrescDrug& line, int itemId)
{
    const IZVPrescTemplateInt prescTemplate = line.FillTemplate();
    TZVFormManageTemplateInt dialog(this, TemplateUserOf(*FrameData()));
    dialog.SetTemplate(prescTemplate);
    if (itemId < 1) {
        dialog.exec();
    } else {
        if (!Confirmed(tr("Would you like to update template:") + u'\n' + prescTemplate->GetName()))
            return;
        dialog.SaveTemplate(itemId);
        m_search->RefreshTemplate(itemId);
    }
    if (dialog.Changed())
        m_search->ReloadTemplateLists();
}

void TfrmPrescEdit::StampRow(DataSet& row) const
{
    const int careLiable = Party()->CareLiable().DataID();
    if (m_signing)
        row.FieldByName(QStringLiteral("SignedBy")).SetAsInteger(careLiable);
    else
        row.FieldByName(QStringLiteral("SignedBy")).Clear();
    if (m_receiverId > 0)
        row.FieldByName(kAddressID).SetAsInteger(m_receiverId);
}

QList<int> TfrmPrescEdit::SaveNewRows()
{
    ModuleMessage::TXMLQorModuleMessage document = Party()->NewMessageDocument();
    document.Header().SetSigned(m_signing);
    ModuleMessage::TXMLPrescriptionList items = document.Module().Prescription();
    const FacadeSession session = Session();
    QList<int> toSend;
    for (const TZVPrescDrug* line : m_lines) {
        m_row = FacadeProxy::Call(session, PrescFacade::GetNewPrescription);
        m_row->Append();
        m_row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(PartyPatientID());
        m_row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(Party()->JournalTypeID());
        m_row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(session.unitId);
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(Party()->CareLiable().DataID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(Party()->GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(Party()->UseTime());
        m_row->FieldByName(QStringLiteral("Private")).SetAsBoolean(Party()->NewRowsPrivate());
        StampRow(*m_row);
        m_row->Post();
        line->SaveToRow(*m_row, &items);
        const int dataRowId = FacadeProxy::Call(session, PrescFacade::SavePrescription, *m_row);
        if (!line->IsExternal())
            toSend.append(dataRowId);
    }
    Events().PostNewWithData(document.OwnerDocument().ToString());
    return toSend;
}

QList<int> TfrmPrescEdit::SaveEditedRow()
{
    m_row->First();
    m_row->Edit();
    StampRow(*m_row);
    if (m_noteStrip->IsChanged()) {
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_noteStrip->GetCareLiableID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_noteStrip->GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_noteStrip->UseTime());
    }
    m_row->Post();
    m_lines.first()->SaveToRow(*m_row);
    FacadeProxy::Call(Session(), PrescFacade::SavePrescription, *m_row);
    return m_lines.first()->IsExternal() ? QList<int>{} : QList<int>{m_dataRowId};
}

bool TfrmPrescEdit::AskSending() const
{
    if (ViewState() != TViewState::vsEdit || m_sentState == 0)
        return true;
    return Confirmed(m_sentState == 1 ? tr("Previous version has been sent.") + u'\n' + tr("Do you wish to resend this version?")
                                      : tr("Would you like to send modified prescription?"));
}

bool TfrmPrescEdit::Save()
{
    if (m_lines.isEmpty())
        return false;
    for (int index = 0; index < LineCount(); ++index) {
        if (!m_lines.at(index)->Validate()) {
            m_treeListDrugArt->setCurrentItem(m_treeListDrugArt->topLevelItem(index));
            ShowLine(index);
            return false;
        }
    }
    TZVToolFrame::Save();
    const bool editing = ViewState() == TViewState::vsEdit;
    const QList<int> toSend = editing ? SaveEditedRow() : SaveNewRows();
    if (m_cbSend->isEnabled() && m_cbSend->isChecked() && AskSending())
        for (int dataRowId : toSend)
            Module().SendDataRow(dataRowId);
    if (m_cbPrint->isEnabled() && m_cbPrint->isChecked())
        Print();
    if (editing) {
        PostDataRowChanged(m_dataRowId);
        const int canceled = m_row->FieldByName(kCancelDataRowID).AsInteger();
        if (canceled > 0)
            PostDataRowChanged(canceled);
    }
    ClearModified();
    return true;
}

void TfrmPrescEdit::Sign()
{
    m_signing = true;
    if (!IsModified()) {
        FacadeProxy::Call(Session(), PrescFacade::SignPrescription, m_dataRowId, m_version);
        CloseFrame();
        return;
    }
    if (Save())
        CloseFrame();
}

void TfrmPrescEdit::Print()
{
    const std::unique_ptr<DataSet> data = NewDrugPrintData();
    for (const TZVPrescDrug* line : m_lines)
        if (!line->IsExternal())
            line->AddToPrintData(*data);
    data->First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kDrugReport;
    report.SetDirectPrint(false);
    report.AddMainDataSet(*data, QStringLiteral("Prescription"));
    TZVFrameData* frameData = FrameData();
    const bool remember = m_checkRememberPrinter->isChecked() && frameData && frameData->Settings();
    if (!remember) {
        report.SelectAndPrint();
        return;
    }
    TZVPrescSettings settings(PrescSettingsRoot(*frameData->Settings()));
    PrintDialogState& state = ProcessPrintDialogState();
    const QString before = state.lastPrinterName;
    report.SetPrinterName(settings.GetLastPrinter());
    report.SelectAndPrint();
    settings.SetLastPrinter(state.lastPrinterName);
    state.lastPrinterName = before;
}

bool TfrmPrescEdit::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    UpdateToolBar();
    return marked;
}

void TfrmPrescEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

void TfrmPrescEdit::UpdateToolBar()
{
    if (!Party())
        return;
    UpdatePrescNoteToolBar(*Party(), *m_noteStrip, IsModified(), ViewState(), {{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}});
}

void TfrmPrescEdit::SaveUserSettings(TRegItem& item)
{
    TZVToolFrame::SaveUserSettings(item);
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    TZVPrescSettings settings(PrescSettingsRoot(*frameData->Settings()));
    settings.SetRememberPrinter(m_checkRememberPrinter->isChecked());
    settings.SetLastAddressID(m_receiverId);
    settings.SetSaveSend(m_cbSend->isChecked());
    if (m_search)
        m_search->StoreSettings(settings);
}

void TfrmPrescEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    const QString value = TZVCustomSettings(&item).ReadString(kSearchPreviewKey, QString());
    if (value.isEmpty())
        return;
    m_searchPreviewMinimized = value != u"0";
    if (m_search)
        m_search->SetPreviewMinimized(m_searchPreviewMinimized);
}

void TfrmPrescEdit::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    if (m_search)
        TZVCustomSettings(&item).WriteString(kSearchPreviewKey,
                                             m_search->SearchPreviewMinimized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TfrmPrescEdit::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    // Only what the lines follow; the user's choices in the open frame stay.
    if (TZVFrameData* frameData = FrameData(); frameData && frameData->Settings())
        ApplyLineSettings(TZVPrescSettings(PrescSettingsRoot(*frameData->Settings())));
}

bool TfrmPrescEdit::RenewsOnCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand params(paramCommand);
    return params.ViewState() == TViewState::vsNew && ViewState() == TViewState::vsNew;
}

bool TfrmPrescEdit::IsSameCommand(const QString& paramCommand) const
{
    return RenewsOnCommand(paramCommand) || TZVToolFrame::IsSameCommand(paramCommand);
}

bool TfrmPrescEdit::TakeSameCommand(const QString& paramCommand)
{
    if (!RenewsOnCommand(paramCommand))
        return IsSameCommand(paramCommand);
    ReportingFailures([this] { RenewSelected(); });
    return true;
}

void TfrmPrescEdit::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVToolFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber != 1038 && msgNumber != 1042 && msgNumber != 1043)
        return;
    if (senderModuleID == TModuleID::miDiagnose) {
        ReportingFailures([this] { RebuildDiagnoses(); });
    } else if (senderModuleID == TModuleID::miWarning) {
        m_warnings.reset();
        for (TZVPrescDrug* line : m_lines)
            line->RefreshWarnings();
    } else if (senderModuleID == TModuleID::miAttention) {
        m_attentions.reset();
        for (TZVPrescDrug* line : m_lines)
            line->RefreshAttentions();
    }
}

bool RegisterPrescEditFrames()
{
    PrescFrameMakers::Set(TPrescFrame::Edit, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescEdit(owner);
    });
    return true;
}

} // namespace qor
