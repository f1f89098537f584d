#pragma once

#include "CaseBookTemplates.h"
#include "KeywordEditor.h"
#include "ZVSlideFrame.h"
#include "ZVSlidePanel.h"

#include <QPointer>

#include "NoteSearchDialog.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QTextBrowser;
class QToolBar;
class QToolButton;

namespace qor {

class TBookMemoEditPanel;
class TCaseBookNote;
struct ChosenTemplate;
class TNoteSearchDialog;
class TSpellChecker;
class TfrmNotatInfo;

// Where a casebook note is written, new (vsNew) or the newest version of a row (vsEdit): the
// edit panel (title, keyword editor) under the note information strip of an existing note, a
// tool bar (Cancel, Save, Sign, Settings..., Draft), the editing tool bar and popup menu of the
// frame's actions, and on the slide panel the information on the caret's keyword. Saving
// validates, stores and announces the row (1042 new, 1038 changed); signing an unchanged note
// signs its shown version (1041).
class TfrmBookMemoEditRV : public TZVSlideFrame {
    Q_OBJECT

public:
    // Input-kind images of the information panel and the input button; 6 for keyword zones.
    static constexpr int kKeywordInputImage = 6;
    // Where the search dialogs open: left of and above the editor's centre.
    static constexpr QPoint kSearchDialogOffset{150, 70};

    explicit TfrmBookMemoEditRV(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmBookMemoEditRV() override;

    TBookMemoEditPanel& Panel() const { return *m_panel; }
    TfrmNotatInfo& NoteInfo() const { return *m_noteInfo; }
    QTextBrowser& KeywordInfo() const { return *m_keywordInfo; }
    TCaseBookNote& Note() const { return *m_note; }
    bool Loaded() const { return m_loaded; }
    int Version() const { return m_version; }
    QAction* FindAction(const QString& name) const;
    TNoteSearchDialog* SearchDialog() const { return m_searchDialog; }

    // Stores the note; false when it was refused (the reason shown), when the user did not
    // confirm the working date of a new note, or when nothing is loaded.
    // Facade errors pass out, the frame keeping its content.
    bool SaveNote(bool sign);
    // The Sign button: an unchanged note's shown version is signed, a changed one saved signed;
    // the frame closes on success.
    void SignClicked();
    void SaveClicked();
    // The word before the caret replaced by its autocorrection; false when it has none.
    bool AutoCorrect();
    // Opens the find (false) or replace (true) dialog centred on the editor.
    void ShowSearchDialog(bool replace);
    // Inserts the template chosen in the template dialog at the caret; false when none.
    bool AddTemplate(bool showDialog = true);
    // The information on the caret's keyword, or the general help.
    void ShowKeywordInfo(bool force);

    // TZVFrame
    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    QString GetSettingsPrefix() const override;
    bool CanCopy(bool& decided) override;
    bool CanCut(bool& decided) override;
    bool CanPaste(bool& decided) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    QMenu* GetModuleMenu(QMenu* popup) override;
    bool ModuleMenuChanged() override;
    void FrameEntered() override;
    void FrameExited() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ActionDef;

    void BuildControls();
    void BuildActions();
    QAction* AddAction(const ActionDef& def, std::function<void()> effect);
    void ApplySettings();
    void OpenNote();
    void LoadCatalogues();
    // The template picked in the template dialog (shown when showDialog) with its rows.
    std::optional<ChosenTemplate> ChooseTemplate(bool showDialog);
    void UpdateToolBar();
    void UpdateActions();
    void OnCaretMoved();
    void UpdateInputButton();
    bool HandleEditorKey(QKeyEvent* event);
    // Before a pop-up opens: the slide panel's state is kept, the input button hidden.
    void BeforePopup(bool fromInputButton);
    bool HandlePopupKey(QKeyEvent* key);
    void ToggleAttribute(bool (TKeywordEditor::*apply)(), bool TTextAttributes::*current);
    void Find();
    void ReplaceOne();
    void ReplaceAll();
    void DeleteAllKeywords();
    void MoveKeyword(int step);
    void ShowTerm(int termId, bool withInputKind);
    void ShowGeneralHelp();
    int InputImage() const;

    std::unique_ptr<TCaseBookNote> m_note;
    std::unique_ptr<TAvailableKeyWords> m_availableKeywords;
    std::unique_ptr<TJournalTypeKeyWords> m_journalTypeKeywords;
    std::unique_ptr<TSpellChecker> m_spellChecker;
    TBookMemoEditPanel* m_panel = nullptr;
    TfrmNotatInfo* m_noteInfo = nullptr;
    QTextBrowser* m_keywordInfo = nullptr;
    QToolBar* m_tbEdit = nullptr;
    QMenu* m_popupMenu = nullptr;
    QList<QAction*> m_actions;
    QToolButton* m_btnClose = nullptr;
    QToolButton* m_btnSave = nullptr;
    QToolButton* m_btnSign = nullptr;
    QToolButton* m_btnSettings = nullptr;
    QPointer<TNoteSearchDialog> m_searchDialog;
    int m_dataRowId = 0;
    int m_version = 0;
    int m_lastInfoTerm = 0;
    TPanelState m_savedSlideState = TPanelState::spSlide;
    bool m_inputButtonHidden = false;
    bool m_loaded = false;
    bool m_autoCorrection = false;
    bool m_showKeywordButton = true;
    bool m_showValueButton = true;
};

} // namespace qor
