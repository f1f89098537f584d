#pragma once

#include <QDateTime>

class QComboBox;

namespace qor {

struct FacadeSession;

// The centres a list offers: those of the session's unit, or every centre when the unit has
// none; the active ones, and an inactive one only while children are registered there on the
// date. Each entry carries its address id; the first one is chosen.
void FillCentreChoice(QComboBox& list, const FacadeSession& session, const QDateTime& date);

} // namespace qor
