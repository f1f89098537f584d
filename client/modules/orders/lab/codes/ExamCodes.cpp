/*
 * Builds the name/value lists of laboratory codes, a new list on each call. Two of them come from
 * pairs written out here, whose names are translated while the list is built and so follow the
 * language installed at that moment. The third copies the lines of the EDIFACT code list with
 * their texts as they are.
 */
#include "ExamCodes.h"

#include "EdifactCodes.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace qor {

namespace {

using CodePair = std::pair<const char*, const char*>; // untranslated name, code

// The names passed in must be marked for translation under the same context as the lookup below,
// "CoExamCodes"; under another one the lookup finds nothing and the English text is shown.
INameValuePtr ListOf(std::initializer_list<CodePair> pairs)
{
    INameValuePtr list = CoNameValue::Create();
    for (const auto& [name, code] : pairs)
        list->SetValue(QCoreApplication::translate("CoExamCodes", name), QString::fromLatin1(code));
    return list;
}

} // namespace

INameValuePtr CoExamCodes::GetResultStatusCodes()
{
    return ListOf({{"", " "},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Final results"), "F"},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Preliminary results"), "P"},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Unverified results"), "U"},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Additional results"), "A"},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Sample in lab - results pending"), "I"},
                   {QT_TRANSLATE_NOOP("CoExamCodes", "Correction of previously transmitted result"), "C"}});
}

INameValuePtr CoExamCodes::GetPriorityCodes()
{
    return ListOf({{QT_TRANSLATE_NOOP("CoExamCodes", "Routine"), "R"}, {QT_TRANSLATE_NOOP("CoExamCodes", "Urgent"), "S"}});
}

} // namespace qor

namespace qor {

INameValuePtr CoExamCodes::GetReplyStatusCodes()
{
    INameValuePtr list = CoNameValue::Create();
    const Referrals::NameValueList statuses = Referrals::CreateEdifactCodes();
    for (const auto& [text, code] : statuses.Lines())
        list->SetValue(text, code);
    return list;
}

} // namespace qor
