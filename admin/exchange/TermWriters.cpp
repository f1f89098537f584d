/*
 * Copies terms, keywords and status-check templates from the server's facades into the XML
 * document. The TFormRegExport methods at the end pick a register writer and hand it to Export. A
 * writer's Write adds one register element, fetches a record set and fills one child element per
 * record, testing for Cancel before each. TTermWriter does the shared work: WriteKeyword builds on
 * WriteTerm, and the status-check template uses both. Only the plain term export skips it and
 * copies the fields straight from its record set.
 */
#include "TermWriters.h"

#include "AdminFacades.h"
#include "AdminRoutines.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminStatusCheckFacade.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

#include <QApplication>

namespace qor {

namespace {

// TKeywordTypeExport::Write has a caption for these two usages alone; the usages given as plain
// numbers further down run without progress text.
constexpr int kKeywordUsage = 4;
constexpr int kMeasurementUsage = 15;

// False both for a column the record set does not have and for a null one, so callers leave the
// optional element out instead of writing an empty text or a 0. An empty text that is not null
// counts as present.
bool Present(const DataSet& rows, const char* field)
{
    const Field* column = rows.FindField(QLatin1String(field));
    return column && !column->IsNull();
}

// The caption with the record number and count, then pending events for Cancel; true when the
// export goes on.
bool ShowCount(TFormRegExport& form, const QString& caption, int number, int count)
{
    // The arguments go into the literal and not into the caption: "Keyword:" with 3 and 12 shows
    // "Keyword: 3 (12)".
    form.ShowProgress(caption + QStringLiteral(" %1 (%2)").arg(number).arg(count));
    // This runs whatever handlers are waiting, not just the one for Cancel, so other code of the
    // application can run in the middle of an export. It has to come before the test below for a
    // click to count at once.
    QApplication::processEvents();
    return !form.Cancelled();
}

} // namespace

void TTermWriter::WriteTerm(TXMLTerm term, int termId) const
{
    const FacadeDataSet rows =
        CoAdminTerm::CreateRemote(m_form.ServerName()).Call(m_form.SessionTicket(), AdminTermFacade::GetTerm, termId);
    // Anything but exactly one record for the id counts as no term.
    if (rows->RecordCount() != 1)
        return;
    rows->First();
    // Tested before the first setter, so an inactive term never leaves a half-filled element.
    if (!rows->FieldByName(QStringLiteral("Active")).AsBoolean())
        return;
    term.SetTermName(FieldText(*rows, "TermName"));
    if (Present(*rows, "Description"))
        term.SetDescription(FieldText(*rows, "Description"));
    if (Present(*rows, "TermType"))
        term.SetTermType(rows->FieldByName(QStringLiteral("TermType")).AsInteger());
}

// WriteTerm returns nothing, so the definition and the values are written whether or not the term
// itself was. A keyword with 5 values takes 8 remote calls: term, definition, value list, and one
// for each value.
void TTermWriter::WriteKeyword(TXMLKeyword keyword, int termId) const
{
    WriteTerm(keyword.Term(), termId);
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_form.ServerName());
    const FacadeDataSet definition = remote.Call(m_form.SessionTicket(), AdminTermFacade::GetTermKeyValid, termId);
    // Without exactly one definition record the input type, expression and unit all stay unset.
    if (definition->RecordCount() == 1) {
        definition->First();
        keyword.SetInputType(FieldText(*definition, "InputType"));
        if (Present(*definition, "RegExp"))
            keyword.SetRegExp(FieldText(*definition, "RegExp"));
        if (Present(*definition, "Unit"))
            keyword.SetUnit(FieldText(*definition, "Unit"));
    }
    const FacadeDataSet values = remote.Call(m_form.SessionTicket(), AdminTermFacade::GetTermKeyValues, termId);
    TXMLKeywordValue list = keyword.KeywordValue();
    // A ValueID is itself a term id, so a value is written like any other term. The list entry is
    // added before the term is read, so an inactive value still leaves an empty entry.
    for (values->First(); !values->Eof(); values->Next())
        WriteTerm(list.Add(), values->FieldByName(QStringLiteral("ValueID")).AsInteger());
}

void TJournalTypeKeywordsExport::Write(TFormRegExport& form, TXMLData data) const
{
    const QString caption = QStringLiteral("Keyword:");
    form.ShowProgress(caption);
    // Added before the keywords are read, so a casebook type without keywords still yields an
    // empty register element.
    TXMLRegKeywordType element = data.RegKeyword().Add();
    const FacadeDataSet keywords = CoAdminJournalTypeKeyword::CreateRemote(form.ServerName())
                                       .Call(form.SessionTicket(), AdminJournalTypeKeywordFacade::GetJournalTypeKeywords,
                                             m_journalTypeId);
    const TTermWriter writer(form);
    int number = 0;
    for (keywords->First(); !keywords->Eof(); keywords->Next()) {
        // Cancel takes effect between keywords: those already written stay in the element,
        // complete.
        if (!ShowCount(form, caption, ++number, keywords->RecordCount()))
            break;
        writer.WriteKeyword(element.Add(), keywords->FieldByName(QStringLiteral("TermID")).AsInteger());
    }
}

void TStatusCheckTemplateExport::Write(TFormRegExport& form, TXMLData data) const
{
    const QString caption = QStringLiteral("Status-check template:");
    form.ShowProgress(caption);
    TXMLStatusSection section = data.RegStatusCheckTemplate().Add().StatusSection();
    const TTermWriter writer(form);
    // The template has no id of its own here: the same number is the term id of its section and
    // the key for its items.
    writer.WriteTerm(section.Term(), m_templateId);
    const TRemoteFacade remote = CoAdminStatusCheck::CreateRemote(form.ServerName());
    const FacadeDataSet items = remote.Call(form.SessionTicket(), AdminStatusCheckFacade::GetTemplateItems, m_templateId);
    int number = 0;
    for (items->First(); !items->Eof(); items->Next()) {
        if (!ShowCount(form, caption, ++number, items->RecordCount()))
            break;
        const int itemId = items->FieldByName(QStringLiteral("TermID")).AsInteger();
        TXMLStatusItem item = section.StatusItem().Add();
        writer.WriteKeyword(item.Keyword(), itemId);
        // Default and remark belong to the pair of template and item, so the same item can have
        // other values in another template.
        const FacadeDataSet setting = remote.Call(form.SessionTicket(), AdminStatusCheckFacade::GetTemplateItemSetting,
                                                  m_templateId, itemId);
        // An item without a single setting record keeps its keyword and simply gets no default or
        // remark.
        if (setting->RecordCount() != 1)
            continue;
        setting->First();
        // The field holds the id of a term, not the value's text, hence the further read through
        // WriteTerm.
        if (Present(*setting, "DefaultValue"))
            writer.WriteTerm(item.DefaultValue().Term(), setting->FieldByName(QStringLiteral("DefaultValue")).AsInteger());
        if (Present(*setting, "RemarkValue"))
            writer.WriteTerm(item.RemarkValue().Term(), setting->FieldByName(QStringLiteral("RemarkValue")).AsInteger());
    }
}

void TTermsExport::Write(TFormRegExport& form, TXMLData data) const
{
    const QString name = TermUsageName(m_termUsageId);
    const QString caption = name + QLatin1Char(':');
    form.ShowProgress(caption);
    TXMLRegTerm element = data.RegTerm().Add();
    TXMLTermUsage usage = element.TermUsage();
    usage.SetId(m_termUsageId);
    usage.SetName(name);
    const FacadeDataSet terms =
        CoAdminTerm::CreateRemote(form.ServerName()).Call(form.SessionTicket(), AdminTermFacade::GetTerms, m_termUsageId);
    int number = 0;
    for (terms->First(); !terms->Eof(); terms->Next()) {
        if (!ShowCount(form, caption, ++number, terms->RecordCount()))
            break;
        TXMLTerm term = element.Term().Add();
        // Name, description and type come with the list itself, which saves the call per term that
        // WriteTerm would make. There is no Active test here, so the choice of terms rests on
        // GetTerms.
        term.SetTermName(FieldText(*terms, "TermName"));
        if (Present(*terms, "Description"))
            term.SetDescription(FieldText(*terms, "Description"));
        if (Present(*terms, "TermType"))
            term.SetTermType(terms->FieldByName(QStringLiteral("TermType")).AsInteger());
    }
}

void TKeywordTypeExport::Write(TFormRegExport& form, TXMLData data) const
{
    // An empty caption is the mark for "show no progress" and is tested again in the loop.
    const QString caption = m_termUsageId == kKeywordUsage       ? QStringLiteral("Keyword:")
                            : m_termUsageId == kMeasurementUsage ? QStringLiteral("Measurement:")
                                                                 : QString();
    if (!caption.isEmpty())
        form.ShowProgress(caption);
    // The member pointer selects the register: with &TXMLData::RegMeasurement this adds a
    // RegMeasurement element. The brackets are needed, as the call would otherwise bind before the
    // .* operator.
    TXMLRegKeywordType element = (data.*m_register)().Add();
    const FacadeDataSet terms =
        CoAdminTerm::CreateRemote(form.ServerName()).Call(form.SessionTicket(), AdminTermFacade::GetTerms, m_termUsageId);
    const TTermWriter writer(form);
    int number = 0;
    for (terms->First(); !terms->Eof(); terms->Next()) {
        ++number;
        // ShowCount already includes the test for Cancel; without a caption that test is made
        // directly and no count is shown.
        if (caption.isEmpty() ? form.Cancelled() : !ShowCount(form, caption, number, terms->RecordCount()))
            break;
        writer.WriteKeyword(element.Add(), terms->FieldByName(QStringLiteral("TermID")).AsInteger());
    }
}

void TFormRegExport::ExportTerms(int termUsageId)
{
    // The writer is a temporary that is gone after this statement, here and in the methods below,
    // so Export must not keep a reference to it.
    Export(TTermsExport(termUsageId));
}

void TFormRegExport::ExportKeywords()
{
    // Usage and register must be chosen together, as nothing checks that they match.
    Export(TKeywordTypeExport(kKeywordUsage, &TXMLData::RegKeyword));
}

void TFormRegExport::ExportPatientCodeSystems()
{
    Export(TKeywordTypeExport(6, &TXMLData::RegPatientCodeSys));
}

void TFormRegExport::ExportUserCodeSystems()
{
    Export(TKeywordTypeExport(11, &TXMLData::RegUserCodeSys));
}

void TFormRegExport::ExportMeasurements()
{
    Export(TKeywordTypeExport(kMeasurementUsage, &TXMLData::RegMeasurement));
}

void TFormRegExport::ExportAddressCodeSystems()
{
    Export(TKeywordTypeExport(23, &TXMLData::RegAddressCodeSys));
}

void TFormRegExport::ExportUnitCodeSystems()
{
    Export(TKeywordTypeExport(39, &TXMLData::RegUnitCodeSys));
}

void TFormRegExport::ExportJournalTypeKeywords(int journalTypeId)
{
    Export(TJournalTypeKeywordsExport(journalTypeId));
}

void TFormRegExport::ExportStatusCheckTemplate(int templateId)
{
    Export(TStatusCheckTemplateExport(templateId));
}

} // namespace qor
