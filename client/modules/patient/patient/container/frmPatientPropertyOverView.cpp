/*
 * Shows the patient attributes of the active container as one readable document and lets an
 * administrator set the order of its parts. BuildOverview settles the order, has each module write
 * its preview into the shared view and fills the sort list with the same modules, so the list
 * mirrors what is on screen. That list is also the first source GetSortOrder reads, so whether it
 * is cleared before or after decides if unsaved moves survive a rebuild. Moves change only the
 * list until ReloadClicked redraws the card or SaveSortOrder stores the order. Links and buttons
 * leave the frame as commands in text form.
 */
#include "frmPatientPropertyOverView.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MailTo.h"
#include "OpenModuleCommand.h"
#include "PatientCardView.h"
#include "RegItem.h"
#include "RichViewStyle.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPatientPropertyData.h"
#include "ZVSettings.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSlideInterval = 500;
// Both SaveSortOrder and ParseSortOrder use it; with another character, orders already stored
// would no longer split into names.
const QChar kSortDelimiter = u',';

QToolButton* NewArrowButton(QWidget* owner, const QString& name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(name);
    button->setArrowType(arrow);
    return button;
}

// Reads back the number that BuildOverview stores with each item; an item without one would give
// 0.
TModuleID ItemModuleID(const QListWidgetItem& item)
{
    return IntToModuleID(item.data(Qt::UserRole).toInt());
}

// The common order as stored; empty when none is, or without a session.
QString LoadSortOrder()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return QString();
    TZVSettings settings;
    settings.SetUserRec(frameData->GetUserRec());
    // An absent setting comes back as null and counts as an empty order; a failed load throws.
    const std::unique_ptr<TRegItem> item = settings.LoadOrThrow(QLatin1String(kViewSortingPath));
    return item ? item->GetValueText() : QString();
}

// Tolerates blanks and stray commas: "A, ,B," splits into "A", " " and "B", trimming makes the
// middle one empty, and the result is "A", "B". Blank names need the second pass because
// SkipEmptyParts sees them before they are trimmed.
QStringList ParseSortOrder(const QString& text)
{
    QStringList names = text.split(kSortDelimiter, Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    return names;
}

QStringList ModuleNames(const QList<TZVdaModule*>& modules)
{
    QStringList names;
    for (const TZVdaModule* module : modules)
        names.append(ModuleIDToStr(module->ModuleID()));
    return names;
}

// Returns null for an id that is not among the modules, as with a stored name whose module is not
// in this container.
TZVdaModule* FindModuleByID(const QList<TZVdaModule*>& modules, TModuleID moduleId)
{
    for (TZVdaModule* module : modules) {
        if (module->ModuleID() == moduleId)
            return module;
    }
    return nullptr;
}

} // namespace

TfrmPatientPropertyOverView::TfrmPatientPropertyOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    BuildControls();
    SetHelpContext(this, kHelpContext);
    SetCaption(QStringLiteral("Patient attributes"));
    SetCanPrint(true);
    SetCanRefresh(true);
    ApplyStyles();
}

void TfrmPatientPropertyOverView::BuildControls()
{
    m_richView = new TPatientCardView(BackPanel());
    m_richView->setObjectName(QStringLiteral("RichView1"));
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_richView);
    connect(m_richView, &TPatientCardView::Jump, this, &TfrmPatientPropertyOverView::RichView1Jump);

    QToolButton* close = NewTextToolButton(ToolBar(), QStringLiteral("btnCancel"), QStringLiteral("Close"));
    QToolButton* edit = NewTextToolButton(ToolBar(), QStringLiteral("btnEdit"), QStringLiteral("&Edit"));
    QToolButton* caseBookEntries = NewTextToolButton(ToolBar(), QStringLiteral("btnCaseBookEntries"),
                                                     QStringLiteral("Casebook entries"));
    ToolBar()->addWidget(close);
    ToolBar()->addWidget(edit);
    ToolBar()->addSeparator();
    // The action is kept because visibility of a widget in a tool bar is controlled through its
    // action, not through the widget; InitializeFrame uses it.
    m_caseBookEntriesAction = ToolBar()->addWidget(caseBookEntries);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(edit, &QToolButton::clicked, this,
            [this] { RunModuleCommand(ModuleId(), TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(caseBookEntries, &QToolButton::clicked, this,
            [this] { RunModuleCommand(TModuleID::miJournal, TModuleCommand::mcCustom1, TViewState::vsNone); });

    SlidePanel()->SetSlideInterval(kSlideInterval);
    SlidePanel()->Client()->setBackgroundRole(QPalette::Button);
    auto* slideLayout = new QVBoxLayout(SlidePanel()->Client());
    slideLayout->addWidget(BuildSortPanel());
}

QWidget* TfrmPatientPropertyOverView::BuildSortPanel()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    panel->setObjectName(QStringLiteral("pnlSortOrder"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Sort order of attributes"), panel));
    m_sortedModules = new QListWidget(panel);
    m_sortedModules->setObjectName(QStringLiteral("lstSortedModules"));
    layout->addWidget(m_sortedModules, 1);

    auto* buttons = new QHBoxLayout;
    m_btnMoveUp = NewArrowButton(panel, QStringLiteral("btnMoveUp"), Qt::UpArrow);
    m_btnMoveDown = NewArrowButton(panel, QStringLiteral("btnMoveDown"), Qt::DownArrow);
    m_btnReload = new QPushButton(QStringLiteral("Reload"), panel);
    m_btnReload->setObjectName(QStringLiteral("btnReload"));
    auto* save = new QPushButton(QStringLiteral("Save"), panel);
    save->setObjectName(QStringLiteral("btnSaveSortList"));
    buttons->addWidget(m_btnMoveUp);
    buttons->addWidget(m_btnMoveDown);
    buttons->addStretch(1);
    buttons->addWidget(m_btnReload);
    buttons->addWidget(save);
    layout->addLayout(buttons);

    // Connected only after all the buttons exist: UpdateButtons touches each of them, and filling
    // or clearing the list later can set off this signal.
    connect(m_sortedModules, &QListWidget::currentRowChanged, this, &TfrmPatientPropertyOverView::UpdateButtons);
    connect(m_btnMoveUp, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(m_btnMoveDown, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    connect(m_btnReload, &QPushButton::clicked, this, &TfrmPatientPropertyOverView::ReloadClicked);
    connect(save, &QPushButton::clicked, this, &TfrmPatientPropertyOverView::SaveSortOrder);
    return panel;
}

void TfrmPatientPropertyOverView::ApplyStyles()
{
    m_richView->ApplyStyles(RichViewStyle().RVStyle());
}

void TfrmPatientPropertyOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    const TZVFrameData* frameData = FrameData();
    // Only admin level 2 gets the sort panel. The list in it is filled for other users too, since
    // it also serves as the order of the card on screen.
    SlidePanel()->setVisible(frameData && frameData->AdminLevel() == 2);
    // The button is offered only for a party whose container is a casebook.
    m_caseBookEntriesAction->setVisible(Party() && Party()->GetContainerType() == ContainerType::ctCasebook);
    BuildOverview();
    UpdateButtons();
}

QStringList TfrmPatientPropertyOverView::ListedModuleNames() const
{
    QStringList names;
    for (int row = 0; row < m_sortedModules->count(); ++row)
        names.append(ModuleIDToStr(ItemModuleID(*m_sortedModules->item(row))));
    return names;
}

// Falls through three sources and takes the first that gives names: the list on screen, the stored
// common order, then the container's own order. On the first build the list is still empty, so the
// stored order decides.
QStringList TfrmPatientPropertyOverView::GetSortOrder() const
{
    QStringList names = ListedModuleNames();
    if (names.isEmpty())
        names = ParseSortOrder(LoadSortOrder());
    if (names.isEmpty())
        names = ModuleNames(PatientAttributeModules(ActiveContainerModules()));
    return names;
}

void TfrmPatientPropertyOverView::BuildOverview()
{
    TZVFrameBusyScope busy(*this);
    m_richView->clear();
    const QList<TZVdaModule*> modules = PatientAttributeModules(ActiveContainerModules());
    // Must be read before the list is cleared on the next line; the other way round, moves not yet
    // saved would be lost and Reload would show the stored order again.
    const QStringList order = GetSortOrder();
    m_sortedModules->clear();

    QList<TZVdaModule*> shown;
    // Names without a module here are skipped and repeats count once. With modules A, B, C and the
    // order B, A, B this gives B, A.
    for (const QString& name : order) {
        TZVdaModule* module = FindModuleByID(modules, StrToModuleID(name));
        if (module && !shown.contains(module))
            shown.append(module);
    }
    // Modules the order does not name follow at the end in container order, so a newly added
    // module still shows: in the example C is appended, giving B, A, C.
    for (TZVdaModule* module : modules) {
        if (!shown.contains(module))
            shown.append(module);
    }

    TZVOpenModuleCommand preview;
    preview.SetCommand(TModuleCommand::mcPatientPreView);
    // The previews are written one after another into the same view, so the order of this loop is
    // the order of the card.
    for (TZVdaModule* module : shown) {
        preview.SetModuleID(ModuleIDToInt(module->ModuleID()));
        QWidget* view = m_richView;
        module->CreateFrameForCommand(this, view, preview);
        auto* item = new QListWidgetItem(module->Caption(), m_sortedModules);
        item->setData(Qt::UserRole, ModuleIDToInt(module->ModuleID()));
    }
    // Goes back to the top after the modules have written, so that reading starts with the first
    // part.
    m_richView->moveCursor(QTextCursor::Start);
}

void TfrmPatientPropertyOverView::UpdateButtons()
{
    const int row = m_sortedModules->currentRow();
    m_btnReload->setEnabled(m_orderChanged);
    // With three rows, row 0 can only go down and row 2 only up; with nothing selected the row is
    // -1 and both buttons are off.
    m_btnMoveDown->setEnabled(row >= 0 && row < m_sortedModules->count() - 1);
    m_btnMoveUp->setEnabled(row > 0);
    // Disabling a button that has the focus takes the focus from it, so the frame claims it when
    // neither it nor one of its children holds it.
    if (!hasFocus() && !isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

void TfrmPatientPropertyOverView::MoveSelected(int step)
{
    const int row = m_sortedModules->currentRow();
    const int target = row + step;
    // The row is checked as well as the target: with nothing selected, a step down gives -1 + 1 =
    // 0, which looks like a valid target.
    if (row < 0 || target < 0 || target >= m_sortedModules->count())
        return;
    // takeItem hands the item over to this method and insertItem gives it back to the list. The
    // target also fits the shortened list: from A, B, C, moving A down leaves B, C, and inserting
    // at 1 gives B, A, C.
    QListWidgetItem* item = m_sortedModules->takeItem(row);
    m_sortedModules->insertItem(target, item);
    m_sortedModules->setCurrentRow(target);
    m_orderChanged = true;
    // The selection change above already updated the buttons, but before the flag was set; this
    // call is what enables Reload.
    UpdateButtons();
}

void TfrmPatientPropertyOverView::ReloadClicked()
{
    // Redraws the card in the order of the list, unsaved moves included. Nothing is stored here.
    BuildOverview();
    m_orderChanged = false;
    UpdateButtons();
}

void TfrmPatientPropertyOverView::SaveSortOrder()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    TZVSettings settings;
    settings.SetUserRec(frameData->GetUserRec());
    TRegItem root(QStringLiteral("settings"));
    // The stored branch is put under a fresh root first, so that the sort entry is looked up among
    // the existing settings and added only if it is missing.
    root.Add(settings.LoadOrThrow(QLatin1String(kPatAttribBranch)));
    bool create = true;
    TRegItem* sorting = root.FindOrAdd(QLatin1String(kViewSortingPath), create);
    QString text;
    // Each name is followed by a comma, the last one too, so two modules give "A,B,";
    // ParseSortOrder drops the empty end when reading it.
    for (const QString& name : ListedModuleNames())
        text += name + kSortDelimiter;
    sorting->SetValue(text);
    settings.SaveChanged(root);
}

void TfrmPatientPropertyOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    // Cleared before the rebuild, unlike in ReloadClicked, so GetSortOrder finds no list and goes
    // back to the stored order.
    m_sortedModules->clear();
    BuildOverview();
    UpdateButtons();
}

void TfrmPatientPropertyOverView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    // The sender and row are not looked at: a changed row from whichever module rebuilds the whole
    // card.
    RefreshData();
}

void TfrmPatientPropertyOverView::DoStyleChanged(TModuleID moduleID)
{
    ApplyStyles();
}

void TfrmPatientPropertyOverView::Print()
{
    // The cast gives null when the frame belongs to another kind of module, and then nothing is
    // printed.
    if (auto* module = qobject_cast<TZVPatientPropertyData*>(DataModule()))
        module->PrintPatientCard(false);
}

void TfrmPatientPropertyOverView::RichView1Jump(int tag, const QString& linkText)
{
    // The mail tag is tested first, so it is not taken for a patient id. Other positive tags are
    // patient ids and open that patient's journal; zero and the remaining negative tags do
    // nothing.
    if (tag == kEmailLinkTag) {
        SendMailTo(linkText, QString(), QString());
    } else if (tag > 0) {
        TZVMacroCommand command;
        command.Journal().SetJournalTypeID(-1);
        command.Journal().SetPatientID(tag);
        command.Journal().SetShowPopUps(true);
        ExecuteCommand(this, command.ToString());
    }
}

void TfrmPatientPropertyOverView::RunModuleCommand(TModuleID moduleId, TModuleCommand kind, TViewState viewState)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    ExecuteCommand(this, command.ToString());
}

} // namespace qor
