#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"

#include <QString>

namespace qor {

// A co-class's search of a measure list: list id, code text, name text, free text.
using FindMeasuresOp = FacadeOp<FacadeDataSet(int measureListId, QString code, QString name, bool freeText)>;

// The text the name search takes when a code with words finds nothing.
enum class TMeasureNameText { AsTyped, Trimmed };

// The procedures of the list for a search field's text: a text without a blank is tried as a
// code, then as a name; "code words" keeps, as the filtered view of the answer, the code's hits
// whose name starts with the words (holds them, with freeText), and without code hits searches
// names for the whole text.
FacadeDataSet SearchMeasures(const FacadeSession& session, const FindMeasuresOp& find, int measureListId, const QString& typed,
                             bool freeText, TMeasureNameText wholeText);

} // namespace qor
