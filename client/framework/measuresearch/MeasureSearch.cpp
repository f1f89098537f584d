/*
 * Searches a measure list by code first and by name second, splitting the typed text at its first
 * blank.
 */
#include "MeasureSearch.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor {

FacadeDataSet SearchMeasures(const FacadeSession& session, const FindMeasuresOp& find, int measureListId, const QString& typed,
                             bool freeText, TMeasureNameText wholeText)
{
    // For " A12 knee " the code is "A12" and the words are "knee"; a text without a blank goes to
    // the search as typed.
    const QString text = typed.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const QString code = blank < 0 ? typed : text.left(blank);
    const QString words = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    FacadeDataSet found = FacadeProxy::Call(session, find, measureListId, code, QString(), freeText);
    // Tested before the filter is set: code hits whose names all miss the words give an empty
    // view, not a name search.
    if (found->IsEmpty())
        return FacadeProxy::Call(session, find, measureListId, QString(),
                                 blank >= 0 && wholeText == TMeasureNameText::Trimmed ? text : typed, freeText);
    if (!words.isEmpty()) {
        // The words are captured by value because the filter outlives this call with the returned
        // data set.
        found->SetFilter([words, freeText](const Record& record) {
            const QString name = record[QStringLiteral("Name")].AsString();
            return freeText ? name.contains(words, Qt::CaseInsensitive) : name.startsWith(words, Qt::CaseInsensitive);
        });
        found->SetFiltered(true);
    }
    return found;
}

} // namespace qor
