/*
 * Sets up the casebook note module and renders stored notes for the preview frame and the journal.
 * The constructor creates actions, menu items and frames, then reads the user's note settings into
 * the shared style set; a settings notification reads them again. Rendering loads the note through
 * the facade session and works on a copy of the style sheet, so one note's layout does not reach
 * the next. SessionFrameDataOrNull(), UserSettingsRoot() and UserInitials() answer null or empty
 * when there is no frame data, which lets callers run before login.
 */
#include "BookMemo_Data.h"

#include "BookMemoSettings.h"
#include "BookMemoSettingsFrame.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "PartySession.h"
#include "ZVAutoCorrection.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "RichViewStyle.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "frmBookMemoEditRV.h"
#include "frmBookMemoMini.h"
#include "frmBookMemoOverView.h"
#include "frmBookMemoView.h"

#include <QAction>
#include <QMenu>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace qor {

namespace {

TzvTerm* SessionTerm(int termId)
{
    // Asked for at each call and not kept: a lookup stored when the module is built starts to find
    // terms once a session opens, and gives null again without one.
    TZVFrameData* frameData = SessionFrameDataOrNull();
    return frameData ? frameData->GetTerm(termId) : nullptr;
}

// The journal's data-row target as the note's renderer addresses it.
class DataRowJournalTarget final : public INoteJournalTarget {
public:
    // Keeps a reference, so the row has to outlive this object; RenderJournalItems() uses both
    // within one call.
    explicit DataRowJournalTarget(IDataRow& row) : m_row(row) {}

    void AddItem(const QString& keywordText, bool subKeyword, const QTextDocument& content) override
    {
        m_row.AddRichDocument(keywordText, subKeyword ? kDataRowSubKeywordLevel : kDataRowHeadLevel, content);
    }

private:
    IDataRow& m_row;
};

} // namespace

TZVBookMemoData::TZVBookMemoData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_terms(SessionTerm), m_autoCorrection([](const QString& word, QString& substitute) {
          return AutoCorrection().FindSubstitute(word, substitute);
      }),
      m_styles(RichViewStyle()),
      m_overview(AddModuleAction(QStringLiteral("act07CaseBookMemoOverView"), tr("Casebook notes"), kActionImageIndex,
                                 TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_new(AddModuleAction(QStringLiteral("act07CaseBookMemoNew"), tr("Casebook note"), kActionImageIndex, TActionCategory::New,
                            [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); }))
{
    m_overview->setToolTip(tr("Casebook notes overview"));
    m_new->setToolTip(tr("New casebook note"));
    // If this is still negative after the overlay call, the plain action image stands in for it,
    // so previews have an image index of 0 or more to show.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);

    QAction* newItem = MenuCreate().addAction(m_new->icon(), m_new->text());
    newItem->setObjectName(QStringLiteral("miNewCasebookNote"));
    // The menu items trigger the actions instead of running the command themselves, so a change to
    // an action's handler reaches the menus too.
    connect(newItem, &QAction::triggered, m_new, &QAction::trigger);
    QAction* overviewItem = MenuVisa().addAction(m_overview->icon(), m_overview->text());
    overviewItem->setObjectName(QStringLiteral("miCasebookNoteOverview"));
    connect(overviewItem, &QAction::triggered, m_overview, &QAction::trigger);
    // Triggering the submenu's own entry opens the overview as well.
    connect(MenuVisa().menuAction(), &QAction::triggered, m_overview, &QAction::trigger);

    SetCaption(tr("Casebook note"));
    AddFrames();
    ApplyStyleSettings();
    SetNavigatorNode({ngCasebook, {}, m_overview, 0, m_new});
}

void TZVBookMemoData::AddFrames()
{
    Frames().AddMiniPanel<TfrmBookMemoMini>(QStringLiteral("0"), tr("Casebook note"), TfrmBookMemoMini::kDefaultSize);
    Frames().AddFrame<TZVBookMemoSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmBookMemoOverView>(TModuleCommand::mcOverView);
    // One class serves both commands; the frame tells a new note from an existing one by its view
    // state.
    Frames().AddFrame<TfrmBookMemoEditRV>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmBookMemoEditRV>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmBookMemoView>(TModuleCommand::mcView);
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // Held by a unique_ptr until the note is loaded, so a facade error thrown on the way
        // deletes the half-built preview. Only then does release() hand it over.
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        LoadNotePreview(*preview, command.ParamCommand().DataRowID());
        return preview.release();
    });
}

FacadeSession TZVBookMemoData::Session() const
{
    return PartySession(Party());
}

void TZVBookMemoData::ApplyStyleSettings()
{
    // Without a settings tree the styles and indents stay as they are; going on would make
    // UserNoteSettings() throw and the constructor fail with it.
    if (!UserSettingsRoot())
        return;
    const TZVBookMemoSettings settings = UserNoteSettings();
    settings.LoadFontStyles(m_styles.RVStyle());
    // Comes after the fonts are loaded, so that whoever reacts to the change reads the new ones.
    m_styles.NotifyChanged();
    m_indents = {settings.KeyWordIndent(), settings.KeyWordValueIndent()};
}

void TZVBookMemoData::DoModuleNotify(int value)
{
    if (value == kBookMemoSettingsSaved)
        ApplyStyleSettings();
}

std::unique_ptr<TCaseBookNote> TZVBookMemoData::LoadNotePreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    auto note = std::make_unique<TCaseBookNote>();
    note->Load(Session(), dataRowId, version);
    // A copy of the shared set: a wide keyword widens this preview's value column only.
    RichStyleSheet sheet = m_styles.RVStyle();
    QTextDocument rendered;
    RenderNotePreview(*note, rendered, sheet, m_indents);
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Casebook note"));
    preview.LoadHeaderFromDataSet(note->Rows());
    // A note that renders to nothing gets its header but no blank table row.
    if (!rendered.isEmpty())
        preview.AddTableRow(QString(), QTextDocumentFragment(&rendered));
    preview.EndLoad();
    // Reading the rows may have moved the cursor; the caller is promised a current row.
    note->Rows().First();
    return note;
}

TZVActionManager* TZVBookMemoData::GetActionManager(ContainerType kind)
{
    // Containers other than the casebook get no actions from this module.
    return kind == ContainerType::ctCasebook ? &ModuleActions() : nullptr;
}

QMenu* TZVBookMemoData::GetMainMenu()
{
    return &MainMenu();
}

void TZVBookMemoData::RenderDataRowPreview(IDataRow& target)
{
    TCaseBookNote note;
    note.Load(Session(), target.GetDataRowID());
    RenderJournalItems(note, target);
}

void TZVBookMemoData::RenderDataRowPreviews(const QList<IDataRow*>& targets)
{
    QList<int> dataRowIds;
    for (const IDataRow* target : targets)
        dataRowIds << target->GetDataRowID();
    // The result is keyed by data row id, so its order does not matter, and targets with the same
    // id share one loaded note.
    const QHash<int, std::shared_ptr<TCaseBookNote>> notes = TCaseBookNote::LoadBatch(Session(), dataRowIds);
    for (IDataRow* target : targets) {
        // An id missing from the result gives a null pointer, and that target is left untouched
        // instead of failing the whole batch.
        if (const std::shared_ptr<TCaseBookNote> note = notes.value(target->GetDataRowID()))
            RenderJournalItems(*note, *target);
    }
}

// Each note on a copy of the shared styles, as its own preview has them.
void TZVBookMemoData::RenderJournalItems(TCaseBookNote& note, IDataRow& target) const
{
    RichStyleSheet sheet = m_styles.RVStyle();
    DataRowJournalTarget journal(target);
    RenderNoteJournalItems(note, sheet, journal);
}

TZVFrameData* SessionFrameDataOrNull()
{
    TZVFrameData* frameData = FrameData();
    // Frame data can exist while no session is open, so both are tested.
    return frameData && frameData->InSession() ? frameData : nullptr;
}

TRegItem* UserSettingsRoot()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->Settings() : nullptr;
}

TZVBookMemoSettings UserNoteSettings()
{
    return TZVBookMemoSettings(UserSettingsRoot());
}

QString UserInitials(int userDataId)
{
    TZVFrameData* frameData = SessionFrameDataOrNull();
    // An id of 0 or below stands for no user and gives an empty string without a lookup.
    return frameData && userDataId > 0 ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

TZVBookMemoData& BookMemoModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVBookMemoData>(frame);
}

bool RegisterBookMemoModule()
{
    return RegisterModule<TZVBookMemoData>();
}

} // namespace qor
