#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qor {

class DataSet;

// The editor's rules without its widgets: the entries of one vaccine and how they go into and
// come out of a vaccination record, the dose arrows, the ATC match, the lot-number list and the
// vaccine's information link.
namespace VaccinationEntries {

enum class Contraindication { NotStated, Yes, No };

struct Entries {
    QString quantity;
    QString dose; // empty, "-" or 0 to 19
    QString administration;
    QString location;
    QString manufacturer;
    QString batch;
    QString comment;
    QString atc;
    Contraindication contraindication = Contraindication::NotStated;
    bool notTaken = false;
};

// The text without its leading white space.
QString WithoutLeadingBlanks(const QString& text);

// Empty, "-" or a number from 0 to 19.
bool IsDoseText(const QString& text);
// The dose arrows: up walks empty, "-", 1 ... 19 and stays at 19; down walks back and stays at
// empty; 0 goes up to 1 and down to "-".
QString StepDose(const QString& text, bool up);

// Writes the entries into the current record (in edit or insert state): Iteration 0 for "-",
// null for empty; BatchNr without leading blanks; CounterIndication "X", "O", or null when not
// stated.
void StoreEntries(DataSet& record, const Entries& entries);
Entries EntriesOf(const DataSet& record);

// A warning or attention signal in force (CancelDataRowID 0) whose code agrees with the vaccine's
// as far as the shorter goes; both trimmed codes non-empty.
bool AtcCodesMatch(const QString& vaccineAtc, const QString& signalAtc);
// Whether a row of the signals (ATCCode, CancelDataRowID, Category) matches; with a category only
// the signals of that category count.
bool AnySignalMatches(DataSet& signalRows, const QString& vaccineAtc, const QString& category = QString());

// The lot numbers stored as one text, each followed by ";"; empty entries dropped.
QStringList ParseLotNumbers(const QString& stored);
QString FormatLotNumbers(const QStringList& lotNumbers);

// The register's infoURL: a plain URL, or an HTML anchor whose href is the URL and whose text the
// caption (the URL when empty).
struct InfoLink {
    QString url;
    QString caption;
};
InfoLink ParseInfoLink(const QString& infoUrl);
// The link's address when it is an absolute http or https URL; nothing for any other scheme (a
// file, a program).
std::optional<QUrl> WebAddress(const QString& url);

} // namespace VaccinationEntries

} // namespace qor
