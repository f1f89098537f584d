#pragma once

#include "QorData.h"
#include "RegExport.h"

namespace qor {

// Writes terms and keywords of the dialog's server into the document, each read anew.
class TTermWriter {
public:
    explicit TTermWriter(const TFormRegExport& form) : m_form(form) {}

    // The term's name, description and type; the element stays empty for a term that is gone or
    // inactive.
    void WriteTerm(TXMLTerm term, int termId) const;
    // The keyword's term, input definition and values.
    void WriteKeyword(TXMLKeyword keyword, int termId) const;

private:
    const TFormRegExport& m_form;
};

// The keywords a casebook type offers as one "RegKeyword" element.
class TJournalTypeKeywordsExport : public TRegisterExport {
public:
    explicit TJournalTypeKeywordsExport(int journalTypeId) : m_journalTypeId(journalTypeId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_journalTypeId;
};

// A status-check template as one "RegStatusCheckTemplate" element: its section term and its
// items with their default and remark values.
class TStatusCheckTemplateExport : public TRegisterExport {
public:
    explicit TStatusCheckTemplateExport(int templateId) : m_templateId(templateId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_templateId;
};

} // namespace qor
