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

// The active terms of a usage as one "RegTerm" element, under the usage's id and display name.
class TTermsExport : public TRegisterExport {
public:
    explicit TTermsExport(int termUsageId) : m_termUsageId(termUsageId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_termUsageId;
};

// The active keywords of a usage, each with its definition and values, as one element of a
// keyword-type register.
class TKeywordTypeExport : public TRegisterExport {
public:
    using TRegisterList = TXMLRegKeywordTypeList (TXMLData::*)() const;
    TKeywordTypeExport(int termUsageId, TRegisterList registerList) : m_termUsageId(termUsageId), m_register(registerList) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_termUsageId;
    TRegisterList m_register;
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
