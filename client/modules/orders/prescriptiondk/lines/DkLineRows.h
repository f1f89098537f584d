#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;
class TDispenseControls;
class TOptionalDateEdit;

namespace vex {
struct Article;
}

// Fields of the print rows beyond those of the drug records.
namespace DkPrintFields {
inline const QString kPrescriptionType = QStringLiteral("PrescriptionType");
inline const QString kAmountTreatment = QStringLiteral("AmountTreatment");
} // namespace DkPrintFields

// Substitute of a form drug when the drug may not be exchanged; 0 otherwise.
constexpr int kSubstituteNotAllowed = 2;

// One package of a drug line: the quantity as typed ("" or digits) and the article.
struct TDkPackageChoice {
    QString quantity;
    QString articleNo;
};

// The quantity when it is a whole number, else 0.
int DkQuantityOf(const QString& quantity);
// The chosen quantities times the total price of the article of the same number, in
// ten-thousandths, each step rounded.
qint64 DkPackagesPrice(const QList<TDkPackageChoice>& packages, const QList<vex::Article>& articles);

// Whether any package has a whole quantity above 0.
bool AnyDkPackageChosen(const QList<TDkPackageChoice>& packages);

// StartDate and EndDate of a row: both cleared, then the start when set and, only with it, the
// end when set.
void WriteDkPeriod(DataSet& row, const TOptionalDateEdit& from, const TOptionalDateEdit& to);
// The period (as WriteDkPeriod), PrescStatus, then the start when set and, only with it, the end when
// (0 continuous, else 1) and ExternalPrescription of a prescription row.
void WriteDkTreatment(DataSet& prescription, const TOptionalDateEdit& from, const TOptionalDateEdit& to, bool continuous,
                      bool external);
// The treatment period of an edited prescription row; a null end leaves the box as it is.
void LoadDkTreatment(DataSet& prescription, TOptionalDateEdit& from, TOptionalDateEdit& to);
// Whether the current prescription row says continuous (0) or temporary (1); other values and
// no row give no answer.
enum class TDkPrescStatus { Unknown, Continuous, Temporary };
TDkPrescStatus DkPrescStatusOf(DataSet* prescriptions);

// Iteration, IterationInterval and IterationIntervalPeriod of a form drug row: one dispense
// without interval when single, else as the controls say.
void WriteDkIteration(DataSet& drugs, const TDispenseControls& dispensing, bool single);
// The interval, a blank and the unit word when there are several dispenses, else empty.
QString DkIntervalPrintText(const TDispenseControls& dispensing);

} // namespace qor
