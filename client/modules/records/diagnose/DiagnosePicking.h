#pragma once

#include "DataSet.h"
#include "FacadeSession.h"

#include <QString>
#include <memory>
#include <optional>

namespace qor {

// The text of the single search row that stands for no hit; it is never picked.
inline const QString kNoneFound = QStringLiteral("None found");

// Searches the register for the text: a code search first, then, without hits, a name search
// with the whole text. A text with a blank searches the code before the first blank and keeps
// the hits whose name begins with (fullText: contains) the rest, case ignored and literally.
// The rows found; empty without hits.
std::unique_ptr<DataSet> SearchRegister(const FacadeSession& session, int diaListId, const QString& text, bool fullText);

// The question to ask before an item restricted to one sex is picked for the patient; none when
// the item suits the patient or either sex is not "F" or "M".
std::optional<QString> GenderQuestion(const QString& itemSex, const QString& patientSex);
// Asks the gender question when there is one; true when the item may be picked.
bool ConfirmGender(const QString& itemSex, const QString& patientSex);

} // namespace qor
