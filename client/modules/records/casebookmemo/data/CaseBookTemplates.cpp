/*
 * Gives typed access to the templates of a journal type, the rows of a template and two keyword
 * catalogues. The template classes start without rows and are filled by Load, which can be
 * repeated for another id, while the catalogues can fetch their rows on construction. FindTerm
 * searches by filtering the catalogue itself, so it must not be called during a walk over the same
 * rows.
 */
#include "CaseBookTemplates.h"

#include "CaseBookMemoFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"

namespace qor {

namespace {

namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;

// Defines the columns without any rows, so the accessors find their fields by name even before
// Load.
std::unique_ptr<DataSet> EmptyRows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

} // namespace

TCBMTemplate::TCBMTemplate() : TTypedADODataSet(EmptyRows(facade::TemplateFields())) {}

int TCBMTemplate::TemplateID() const
{
    return Rows().FieldByName(kTemplateID).AsInteger();
}

QString TCBMTemplate::TemplateName() const
{
    return Rows().FieldByName(kTemplateName).AsString();
}

void TCBMTemplate::Load(const FacadeSession& session, int journalTypeId)
{
    Attach(FacadeProxy::Call(session, facade::GetTemplates, journalTypeId));
}

TCBTemplateTerm::TCBTemplateTerm() : TTypedADODataSet(EmptyRows(facade::TemplateTermFields())) {}

int TCBTemplateTerm::TTermID() const
{
    return Rows().FieldByName(kTTermID).AsInteger();
}

int TCBTemplateTerm::ParentTTermID() const
{
    // Check HasParent first, since a null parent is not told apart here.
    return Rows().FieldByName(kParentTTermID).AsInteger();
}

bool TCBTemplateTerm::HasParent() const
{
    return !Rows().FieldByName(kParentTTermID).IsNull();
}

int TCBTemplateTerm::TermID() const
{
    return Rows().FieldByName(kTermID).AsInteger();
}

QString TCBTemplateTerm::TermValue() const
{
    return Rows().FieldByName(kTermValue).AsString();
}

QString TCBTemplateTerm::Text() const
{
    return Rows().FieldByName(kText).AsString();
}

void TCBTemplateTerm::Load(const FacadeSession& session, int templateId)
{
    Attach(FacadeProxy::Call(session, facade::GetTemplateTerms, templateId));
}

TAvailableKeyWords::TAvailableKeyWords(const FacadeSession& session)
    : TdsTerm(FacadeProxy::Call(session, facade::GetAvailableKeywords))
{
}

TzvTerm* TAvailableKeyWords::FindTerm(int termId, const QString& termName, const TermLookup& terms)
{
    // A keyword whose id no longer goes with its name falls through to the name search. For id 40
    // and "Pulse", a catalogue with only 55 "Pulse" gives the cache's term 55.
    if (termId > 0) {
        FilterByIdAndName(termId, termName);
        if (Rows().RecordCount() == 1)
            return terms(termId);
    }
    FilterByName(termName);
    if (Rows().IsEmpty())
        return nullptr;
    // TermID() reads the current row, so the cursor has to stand on a match.
    Rows().First();
    return terms(TermID());
}

TJournalTypeKeyWords::TJournalTypeKeyWords(const FacadeSession& session, int journalTypeId)
    : TdsTerm(FacadeProxy::Call(session, facade::GetJournalTypeKeywords, journalTypeId))
{
}

} // namespace qor
