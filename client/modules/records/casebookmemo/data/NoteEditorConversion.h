#pragma once

#include "CaseBookNote.h"
#include "NoteEditorDocument.h"

#include <QStringList>

namespace qor {

class TAvailableKeyWords;
class TCBTemplateTerm;

// The most paragraphs a note stores: CBMKeyID, their position, is 16 bits.
inline constexpr int kMaxNoteParagraphs = 32768;

// The terms a conversion compares a note with: the session's term cache and the keyword catalogue.
struct NoteTerms {
    TermLookup terms;
    TAvailableKeyWords& availableKeywords;
};

// Checks a paragraph of a note being opened against today's terms, appending one message per
// finding to messages: a keyword whose term was renamed takes the new name, keyword values
// whose value terms were renamed take the new names, a value the term no longer takes is
// reported and kept, a term the cache no longer knows is reported; a keyword without term that
// the catalogue now has gets its term.
void CheckKeywordAgainstTerms(NoteParagraph& paragraph, const NoteTerms& terms, TCaseBookNote& note, QStringList& messages);

// Replaces the editor's content by the note's keyword rows, checked against the terms.
void LoadNoteIntoEditor(TCaseBookNote& note, INoteEditorDocument& editor, const NoteTerms& terms, QStringList& messages);

// Replaces the note's keywords and key values by the editor's paragraphs; paragraphs without
// keyword and text are left out, a value the editor does not hold valid stays in the free text,
// and the key values of a choice term are its value terms the value names, each once. The
// caller saves the note. qor::Exception for more than kMaxNoteParagraphs paragraphs.
void SaveEditorIntoNote(INoteEditorDocument& editor, TCaseBookNote& note, const TermLookup& terms);

// Inserts the template's rows at the caret and puts the caret at the first one's text.
void InsertTemplateIntoEditor(TCBTemplateTerm& templateTerms, INoteEditorDocument& editor, const TermLookup& terms);

} // namespace qor
