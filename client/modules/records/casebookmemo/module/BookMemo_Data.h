#pragma once

#include "CaseBookNote.h"
#include "FacadeSession.h"
#include "IDataRowBatchRenderer.h"
#include "NoteRendering.h"
#include "ReportRunner.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>

class QAction;

namespace qor {

class TfrmDataRowPreViewRich;
class TdmRichViewStyle;
class TRegItem;
class TZVBookMemoSettings;
class TZVFrameData;
class TZVModuleFrame;

// Module notification (1039) posted by the note's settings page once it stored the settings.
inline constexpr int kBookMemoSettingsSaved = -7;

// The casebook note module, miBookMemo: the actions "Casebook notes" (overview) and "Casebook
// note" (new), the menu items under mnuCreate and mnuVisa, one navigator item in the Casebook
// group, the frames by command kind (mini panel, settings page, overview, editor for new and
// edit, view, preview of a row), the journal's items of a note, and the shared styles kept in
// line with the user's note settings.
class TZVBookMemoData : public TZVdaModuleOf<TZVBookMemoData>, public IDataRowBatchRenderer {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miBookMemo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kActionImageIndex = 9;

    explicit TZVBookMemoData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction& OverviewAction() const { return *m_overview; }
    QAction& NewAction() const { return *m_new; }

    // The note facade's session of the party; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The session's term cache; tests give their own.
    const TermLookup& Terms() const { return m_terms; }
    void SetTerms(TermLookup terms) { m_terms = std::move(terms); }
    // The keyword layout of the user's settings, read when the style settings were applied.
    NoteIndents Indents() const { return m_indents; }
    // The session's autocorrection of a typed word; tests give their own.
    using AutoCorrectionLookup = std::function<bool(const QString& word, QString& substitute)>;
    bool FindAutoCorrection(const QString& word, QString& substitute) const { return m_autoCorrection(word, substitute); }
    void SetAutoCorrection(AutoCorrectionLookup lookup) { m_autoCorrection = std::move(lookup); }
    // Runs the module's printouts; unset, they are printed. Tests record them instead.
    const TReportRunner& ReportRunner() const { return m_reportRunner; }
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // Renders one version (-1 the newest) of the row into the preview and hands back the note
    // (its row current). Facade errors pass out.
    std::unique_ptr<TCaseBookNote> LoadNotePreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version = -1);

    // TZVdaModule
    TZVActionManager* GetActionManager(ContainerType kind) override;
    QMenu* GetMainMenu() override;
    // The note's title under "Casebook note", then each keyword. Facade errors pass out.
    void RenderDataRowPreview(IDataRow& target) override;
    // IDataRowBatchRenderer: the notes of every target read in one call (GetNoteBatch).
    void RenderDataRowPreviews(const QList<IDataRow*>& targets) override;

    // TZVBusClient: the stored styles go into the shared style set again after a settings save.
    void DoModuleNotify(int value) override;

private:
    void AddFrames();
    void ApplyStyleSettings();
    void RenderJournalItems(TCaseBookNote& note, IDataRow& target) const;

    TermLookup m_terms;
    AutoCorrectionLookup m_autoCorrection;
    TReportRunner m_reportRunner;
    NoteIndents m_indents;
    TdmRichViewStyle& m_styles;
    QAction* m_overview;
    QAction* m_new;
};

// The session's frame data while it holds a session; nullptr before login (and in tests).
TZVFrameData* SessionFrameDataOrNull();
// The user's note settings; qor::Exception without the process's settings tree.
TZVBookMemoSettings UserNoteSettings();
TRegItem* UserSettingsRoot();
// The initials of the user of a data id; empty without a session.
QString UserInitials(int userDataId);

// The casebook note module the frame belongs to; qor::Exception for a frame of another module.
TZVBookMemoData& BookMemoModule(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterBookMemoModule();

} // namespace qor
