#pragma once

#include <QString>
#include <QStringList>

namespace qor::Referrals {

// The body side of a radiology examination: the codes "N", "L", "R", "B" and their captions
// "None", "Left", "Right", "Both", in this order.
QStringList LocationCaptions();
// An empty or unknown code gives "None".
QString LocationCaption(const QString& code);
// An unknown caption gives "N".
QString LocationCode(const QString& caption);
// The code's caption; an unknown or empty code gives the empty text.
QString KnownLocationCaption(const QString& code);

} // namespace qor::Referrals
