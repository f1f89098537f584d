#pragma once

#include "CaseBookNote.h"
#include "NoteEditorAdapter.h"
#include "NoteEditorConversion.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace qor {

class TAvailableKeyWords;
class TKeywordEditor;
class TCBTemplateTerm;
class TZVBookMemoSettings;
class TdsTerm;
class TSpellChecker;
class TTermPopupControl;

// A failed check of a note before it is saved: the message, the caret already at the paragraph.
struct NoteValidationFailure {
    QString message;
};

// What a new note takes from the party it is written for.
struct NewNoteParty {
    int patientId = 0;
    int unitId = 0;
    int ownerDataId = 0; // the care-liable user
    QDateTime dataDate;
    bool useTime = false;
    bool isPrivate = false;
};

// A save of the note in the panel: into which journal type, whether it is signed, and for a new
// note its party.
struct NoteSaveRequest {
    int journalTypeId = 0;
    bool sign = false;
    // Asks for the signature; the server signs as the session's user, whoever is named here.
    int signerDataId = 0;
    std::optional<NewNoteParty> newNote;
};

// The template a new note starts from: its name and rows.
struct ChosenTemplate {
    QString name;
    std::unique_ptr<TCBTemplateTerm> rows;
};
// Chooses the template of a new note, in the template dialog when showDialog, else the one chosen
// last; nullopt for none.
using TemplateChooser = std::function<std::optional<ChosenTemplate>(bool showDialog)>;

// Where a casebook note is written: a one-line title over the keyword editor, and the draft
// mark. Values are picked at the caret (Ctrl+Space) in the term pop-up; values are judged by
// their terms. The note goes in and out through the note model.
class TBookMemoEditPanel : public QWidget {
    Q_OBJECT
public:
    TBookMemoEditPanel(TermLookup terms, QWidget* parent = nullptr);
    ~TBookMemoEditPanel() override;

    QLineEdit& TitleEdit() const { return *m_title; }
    QCheckBox& DraftBox() const { return *m_draft; }
    TKeywordEditor& Editor() const { return *m_editor; }
    TTermPopupControl& TermPopup() const { return *m_popup; }
    INoteEditorDocument& Document() { return m_adapter; }

    // The note's title, draft mark and keywords, checked against today's terms.
    void LoadNote(TCaseBookNote& note, const NoteTerms& terms, QStringList& messages);
    // Title, draft mark, the signature asked for, a new note's party and the paragraphs into the
    // note's rows; the caller saves the note.
    void StoreInto(TCaseBookNote& note, const NoteSaveRequest& request = {});
    // Empty paragraphs go (unless a draft), then a note must have a first paragraph with text;
    // only then is askOnlyPredefined asked, and every keyword below the first level must have a
    // parent and, when it answers true, every paragraph be a keyword of the catalogue.
    std::optional<NoteValidationFailure> Validate(const std::function<bool()>& askOnlyPredefined);

    // A new note by the user's settings: a template when they ask for one (through the dialog
    // only when they say so), then the title: none, the template's name (the default title
    // without a template) or the default title.
    void StartNewNote(const TZVBookMemoSettings& settings, const TemplateChooser& chooseTemplate);

    // Validates (the journal type's rule on predefined keywords asked of the server), then
    // stores the panel into the note and saves it through the facade; the failure when the note
    // is refused before saving. Facade errors pass to the caller.
    std::optional<NoteValidationFailure> SaveNote(const FacadeSession& session, TCaseBookNote& note,
                                                  const NoteSaveRequest& request);

    // The keyword catalogues the keyword chooser offers (the caller's; the journal type's may be
    // null); without them Ctrl+Space picks values only. A keyword typed by name takes its term
    // from the available keywords.
    void SetKeywordCatalogues(TAvailableKeyWords* availableKeywords, TdsTerm* journalTypeKeywords);

    // The checker of live spelling and of CheckSpelling (the caller's); null for none.
    void SetSpellChecker(TSpellChecker* checker);
    // The modal spelling check of the note, the editor read-only meanwhile; false, showing
    // nothing, without a checker or a dictionary.
    bool CheckSpelling();

    // The value pop-up of the caret's keyword, at the value column below the caret; false when
    // its term takes no value.
    bool ShowValueInput();
    // The keyword chooser for the caret's paragraph, searching for what was typed before the
    // caret (its leading tabs left out); false without catalogues or with a selection. It opens
    // below the caret at the indent where the keyword starts: the lower of the keyword's level
    // and the caret offset on a keyword, else the level the tabs before the caret give. The
    // keyword chosen replaces the paragraph's, its first line gone for a plain paragraph.
    bool ShowKeywordChooser();
    // The input control of the caret's zone (Ctrl+Space): the keyword chooser on a keyword, a
    // plain first line or outside the paragraphs' text, the value input on a value; none in
    // a keyword's or plain paragraph's free text. Whether one opened.
    bool ShowInputControl();

signals:
    void Modified();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<NoteValidationFailure> Fail(QString message);
    // The caret rectangle in screen coordinates, its left at x of the text area plus the frame
    // edge and lifted by up pixels: where a pop-up opens below.
    QRect PopupAnchor(int x, int up) const;

    TermLookup m_terms;
    QLineEdit* m_title;
    QCheckBox* m_draft;
    TKeywordEditor* m_editor;
    NoteEditorAdapter m_adapter;
    std::unique_ptr<TTermPopupControl> m_popup;
    int m_valuePara = -1;
    int m_keywordPara = -1;
    int m_keywordCaretOffset = 1;
    TSpellChecker* m_spellChecker = nullptr;
    TAvailableKeyWords* m_availableKeywords = nullptr;
    TdsTerm* m_journalTypeKeywords = nullptr;
};

} // namespace qor
