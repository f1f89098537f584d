/*
 * Shows a tree of links for one patient and handles pasting, opening, deleting and previewing
 * them. Pasting takes links from the link clipboard or from data rows on the system clipboard,
 * settles the patient in ChoosePatient and then adds only that patient's links to the tree. The
 * tree holds the links themselves; AddPatientLinks and WriteLinkRows read them back by stepping
 * through it with NextLink. Open does not open anything itself but passes a command text to the
 * owner's handler. Button states are computed only when UpdateButtons runs.
 */
#include "uframeAttatchment.h"

#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "UfrmSelectLinkedPatient.h"
#include "XmlError.h"
#include "ZVAttatchmentTree.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ZVfrmPopUp.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace qor {

namespace {

constexpr int kButtonPanelWidth = 91;
constexpr int kButtonLeft = 9;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 25;
constexpr int kLinkClipboard = 1;

// Null when there is no frame data yet or when the stored list is of another type, so callers test
// the result before using it.
const TZVDataRowLinkList* LinkClipboard()
{
    const TZVFrameData* frameData = FrameData();
    return frameData ? dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(kLinkClipboard)) : nullptr;
}

bool LinkClipboardHoldsLinks()
{
    const TZVDataRowLinkList* links = LinkClipboard();
    return links && links->Count() > 0;
}

// The exchange document on the clipboard when its root has "Datarow" children.
std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> ClipboardDataRows()
{
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = TZVFrameData::GetExchangeDataFromClipboard();
    // A document without data rows counts as no document, so callers need only one test.
    if (document && !document->HasChild(QStringLiteral("Datarow")))
        return std::nullopt;
    return document;
}

bool ClipboardOffersDataRows()
{
    // This runs whenever the buttons are updated, so unreadable XML on the clipboard just counts
    // as nothing to paste. PasteLinks does not catch the error, and there it reaches the caller.
    try {
        const std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = ClipboardDataRows();
        return document && document->Datarow().Count() > 0;
    } catch (const XmlError&) {
        return false;
    }
}

// One link per data row; caption and text stay empty.
void AddDataRowLinks(const ModuleDataExchange::TXMLQorDataRowTypeList& rows, TZVDataRowLinkList& links)
{
    for (int index = 0; index < rows.Count(); ++index) {
        ModuleDataExchange::TXMLQorDataRowType row = rows.Items(index);
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = row.RowID();
        link.PatientID = row.PatientID();
        link.ModuleID = IntToModuleID(row.ModuleID());
        link.JournalTypeID = row.JournalID();
    }
}

bool NamesSeveralPatients(const TZVDataRowLinkList& links)
{
    // Comparing neighbours is enough: if any two ids differ, some neighbouring pair differs too.
    // Patients 7, 7, 9 are found at index 2. Lists of zero or one link skip the loop.
    for (int index = 1; index < links.Count(); ++index)
        if (links.GetLink(index).PatientID != links.GetLink(index - 1).PatientID)
            return true;
    return false;
}

TZVdaModule* ModuleOfParty(const TZVFrame* frame, TModuleID moduleId)
{
    if (!frame || !frame->Party())
        return nullptr;
    for (TZVdaModule* module : frame->Party()->GetModules())
        if (module->ModuleID() == moduleId)
            return module;
    return nullptr;
}

} // namespace

TfrmAttatchments::TfrmAttatchments(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("frmAttatchments"));
    resize(322, 89);
    BuildControls();
    // Must follow BuildControls, since it uses the tree and all three buttons.
    UpdateButtons();
}

TfrmAttatchments::~TfrmAttatchments()
{
    // Frees the preview while the tree and the members that FreePreview uses still exist.
    FreePreview();
}

TZVFrame* TfrmAttatchments::OwnerFrame() const
{
    return m_ownerFrame;
}

void TfrmAttatchments::SetOwnerFrame(TZVFrame* frame)
{
    m_ownerFrame = frame;
}

void TfrmAttatchments::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pnlTree = new QFrame(this);
    pnlTree->setObjectName(QStringLiteral("pnlTree"));
    auto* treeLayout = new QVBoxLayout(pnlTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new TZVAttatchmentTree(pnlTree);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setFocusPolicy(Qt::StrongFocus);
    m_tree->SetStateImages(&ImageModule2().Common_Images16());
    m_tree->SetCaseBookImageIndex(kCaseBookImage);
    m_tree->SetRowImageIndex(kRowImage);
    treeLayout->addWidget(m_tree);
    layout->addWidget(pnlTree, 1);

    auto* pnlButton = new QFrame(this);
    // AddButton finds the panel by this name, so the name must be set before the first button is
    // added.
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->setFixedWidth(kButtonPanelWidth);
    layout->addWidget(pnlButton);
    // Buttons are placed by hand, not by a layout. With a height of 25, tops 2, 33 and 61 end at
    // 27, 58 and 86, inside the initial frame height of 89.
    m_btnOpen = AddButton(QStringLiteral("btnOpen"), QStringLiteral("Open"), 2);
    m_btnPaste = AddButton(QStringLiteral("btnPaste"), QStringLiteral("Paste"), 33);
    m_btnPaste->setToolTip(QStringLiteral("Paste link"));
    m_btnDelete = AddButton(QStringLiteral("btnDelete"), QStringLiteral("Delete"), 61);

    connect(m_btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    connect(m_btnPaste, &QPushButton::clicked, this, [this] { btnPasteClick(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(m_tree, &TZVAttatchmentTree::OnPreview, this, [this](int index) { ShowPreview(index); });
    connect(m_tree, &TZVAttatchmentTree::OnPreviewClosed, this, [this] { FreePreview(); });
    // One click can arrive through both this signal and itemClicked. TreeClick only sets states
    // from current values, so running it twice changes nothing.
    connect(m_tree, &TZVAttatchmentTree::OnMouseDown, this, [this] { TreeClick(); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { TreeClick(); });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
}

QPushButton* TfrmAttatchments::AddButton(const QString& name, const QString& caption, int top)
{
    auto* panel = findChild<QFrame*>(QStringLiteral("pnlButton"));
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(kButtonLeft, top, kButtonWidth, kButtonHeight);
    return button;
}

void TfrmAttatchments::PasteLinks()
{
    if (m_readOnly || m_viewState == TViewState::vsView)
        return;
    // The link clipboard wins; the system clipboard is read only when it holds no links.
    if (LinkClipboardHoldsLinks())
        return AddLinks(*LinkClipboard());
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = ClipboardDataRows();
    if (!document)
        return;
    TZVDataRowLinkList links;
    AddDataRowLinks(document->Datarow(), links);
    AddLinks(links);
}

void TfrmAttatchments::PasteLinksWithText(QLineEdit& subject, int subjectSize, QPlainTextEdit& text)
{
    PasteLinks();
    if (const TZVDataRowLinkList* copied = LinkClipboard()) {
        // Text the user has already typed is kept. A copied subject "Result of test" with a
        // subjectSize of 6 becomes "Result".
        if (subject.text().isEmpty())
            subject.setText(copied->Subject.left(subjectSize));
        if (text.toPlainText().isEmpty())
            text.setPlainText(copied->Text);
    }
}

void TfrmAttatchments::AddCasebookLink(int journalTypeId, int patientId)
{
    TZVDataRowLink casebook;
    casebook.JournalTypeID = journalTypeId;
    casebook.PatientID = patientId;
    // Goes straight to the tree: the frame's own patient stays as it was and m_onChange is not
    // called.
    m_tree->AddLink(casebook);
}

// A tree with one casebook of two rows and one casebook without rows yields four links: the
// patient's own, two row links and one casebook link.
void TfrmAttatchments::AddPatientLinks(TZVDataRowLinkList& links, int patientId) const
{
    TZVDataRowLink& patient = links.AddLink();
    patient.JournalTypeID = 0;
    patient.PatientID = patientId;
    TZVFrameData& frameData = SessionFrameData();
    for (int index = -1; NextLink(index);) {
        const TZVAttInfo info = m_tree->GetNodeInfo(index);
        TZVDataRowLink& link = links.AddLink();
        link.JournalTypeID = info.JournalTypeID;
        link.PatientID = patientId;
        // A node without a data row stands for a whole casebook, so its link gets no row, module
        // or caption.
        if (info.DataRowID > 0) {
            link.DataRowID = info.DataRowID;
            link.ModuleID = info.ModuleID;
            link.Caption = frameData.GetModuleName(ModuleIDToInt(info.ModuleID));
        }
    }
}

void TfrmAttatchments::WriteLinkRows(DataSet& rows, const std::function<void(DataSet& row)>& fillRow) const
{
    DeleteAllRecords(rows);
    for (int index = -1; NextLink(index);) {
        const TZVAttInfo info = m_tree->GetNodeInfo(index);
        rows.Append();
        rows.FieldByName(QStringLiteral("JournalTypeID")).SetValue(info.JournalTypeID);
        if (info.DataRowID > 0)
            rows.FieldByName(QStringLiteral("DataRowID")).SetValue(info.DataRowID);
        // Called between Append and Post, so fillRow may set further fields but must not post or
        // move to another record.
        if (fillRow)
            fillRow(rows);
        rows.Post();
    }
}

// Pastes the links of one patient. With the frame on patient 12 and links of 12 and 15, only those
// of 12 are added, and the full list goes to ReportLinkPasteProblem. A result of -1 from
// ChoosePatient, such as a cancelled picker, leaves patient and tree untouched.
void TfrmAttatchments::AddLinks(const TZVDataRowLinkList& links)
{
    const int oldPatientId = m_patientId;
    const int patientId = ChoosePatient(links);
    if (patientId == -1)
        return;
    m_patientId = patientId;
    m_tree->SetPatientFilter(patientId);
    {
        // The inner block ends the tree update before the report and the change handler run, so
        // neither runs in the middle of an update.
        const TAttatchmentsUpdate update(*this);
        for (int index = 0; index < links.Count(); ++index)
            if (links.GetLink(index).PatientID == m_patientId)
                m_tree->AddLink(links.GetLink(index));
    }
    // Skipped when the frame had no patient before, because the patient was then taken from these
    // very links.
    if (oldPatientId >= 0)
        ReportLinkPasteProblem(m_patientId, links);
    if (m_onChange)
        m_onChange(*this);
}

// A patient already set always wins over the links. Without one, an empty list gives -1, a single
// patient is taken directly, and the user is asked only when several are named.
int TfrmAttatchments::ChoosePatient(const TZVDataRowLinkList& links) const
{
    if (m_patientId != -1)
        return m_patientId;
    if (links.Count() == 0)
        return -1;
    if (NamesSeveralPatients(links))
        return PickLinkedPatient(links);
    return links.GetLink(0).PatientID;
}

void TfrmAttatchments::btnOpenClick()
{
    if (!m_tree->SelectedHasAccess())
        return;
    const TZVAttInfo node = m_tree->GetNodeInfo(m_tree->GetSelectedIndex());
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(node.JournalTypeID);
    // The patient comes from the frame and not from the node, so the owner must have set it if the
    // links were not pasted.
    command.Journal().SetPatientID(m_patientId);
    command.Journal().SetShowPopUps(node.NodeKind == TZVAttNodeKind::nkCaseBook);
    command.Module().SetModuleID(ModuleIDToInt(node.ModuleID));
    command.Module().SetCommand(TModuleCommand::mcView);
    command.Module().ParamCommand().SetViewState(TViewState::vsView);
    command.Module().ParamCommand().SetDataRowID(node.DataRowID);
    if (m_onExecuteCommand)
        m_onExecuteCommand(m_ownerFrame, command.ToString());
}

void TfrmAttatchments::btnDeleteClick()
{
    if (!CanDelete())
        return;
    // The index is read before deletion, since the selected node is then gone. Deleting index 4 of
    // five leaf nodes leaves four, and min(4, 3) selects 3; deleting index 1 selects the node that
    // moved up to 1.
    const int index = m_tree->GetSelectedIndex();
    m_tree->DeleteSelected();
    const int count = m_tree->NodeCount();
    if (count > 0)
        m_tree->SelectIndex(std::min(index, count - 1));
    if (m_onDelete)
        m_onDelete(*this);
}

bool TfrmAttatchments::CanPaste() const
{
    // The cheap tests come first, so the system clipboard is parsed only when pasting is allowed
    // and the link clipboard is empty.
    return m_viewState != TViewState::vsView && !m_readOnly && (LinkClipboardHoldsLinks() || ClipboardOffersDataRows());
}

bool TfrmAttatchments::CanDelete() const
{
    return m_viewState != TViewState::vsView && m_tree->GetSelectedIndex() >= 0;
}

// SetViewState and SetReadOnly only store their value, so call this after them to bring the
// buttons into line.
void TfrmAttatchments::UpdateButtons()
{
    m_btnPaste->setEnabled(CanPaste());
    m_btnDelete->setEnabled(CanDelete());
    m_btnOpen->setEnabled(m_tree->SelectedHasAccess());
}

void TfrmAttatchments::TreeClick()
{
    if (m_ownerFrame)
        m_ownerFrame->SetCanPasteLink(!m_readOnly);
    UpdateButtons();
}

void TfrmAttatchments::Clear()
{
    // With -1 the next paste takes its patient from the links again, and AddLinks then sets the
    // tree's filter anew.
    m_patientId = -1;
    m_tree->Clear();
}

void TfrmAttatchments::BeginUpdate()
{
    m_tree->BeginUpdate();
}

void TfrmAttatchments::EndUpdate()
{
    m_tree->EndUpdate();
}

// Indexes run over all nodes in one sequence. With casebook 0, its rows 1 and 2, and an empty
// casebook 3, starting at -1 gives 1, 2, 3 and then false. Casebook 0 is skipped because its rows
// stand for it.
bool TfrmAttatchments::NextLink(int& index) const
{
    for (++index; index < m_tree->NodeCount(); ++index)
        if (m_tree->NodeLevel(index) == 1 || !m_tree->NodeHasChildren(index))
            return true;
    return false;
}

void TfrmAttatchments::ShowPreview(int index)
{
    FreePreview();
    const TZVAttInfo node = m_tree->GetNodeInfo(index);
    // Only modules of the owner's party can draw a preview; with no owner, party or matching
    // module the old preview is simply gone.
    TZVdaModule* module = ModuleOfParty(m_ownerFrame, node.ModuleID);
    if (!module)
        return;
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(node.ModuleID));
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(node.DataRowID);
    QWidget* preview = nullptr;
    module->CreateFrameForCommand(nullptr, preview, command);
    if (!preview)
        return;
    // Stored before the pop-up receives it, so a close during SetContent already finds the preview
    // to free.
    m_preview = preview;
    m_tree->PopUp().SetContent(preview);
}

void TfrmAttatchments::FreePreview()
{
    // Deleting the focused preview closes the pop-up, which frees the preview again.
    QWidget* preview = m_preview;
    // Cleared before the delete, so the nested call finds nullptr, and deleting nullptr does
    // nothing.
    m_preview = nullptr;
    delete preview;
}

} // namespace qor
