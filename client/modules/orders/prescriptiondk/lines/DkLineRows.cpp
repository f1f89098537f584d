/*
 * Turns the controls' values into row fields and back, and works out quantities and prices from
 * the package list, without keeping any state. All quantity rules go through one parser, so
 * choosing, pricing and saving packages agree on what counts as a number. The functions that write
 * expect a row already open for editing and do not post it.
 */
#include "DkLineRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescDkFacade.h"
#include "DispenseControls.h"
#include "DrugDbDenmark.h"
#include "LineRows.h"
#include "OptionalDateEdit.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace qor {

namespace Fields = PrescDkFacade::Fields;

// Blanks around the number are ignored: " 3 " gives 3, while "", "2.5" and a number too large for
// an int give 0. A minus sign is accepted, so callers that need a chosen package test for above 0.
int DkQuantityOf(const QString& quantity)
{
    bool ok = false;
    const int value = quantity.trimmed().toInt(&ok);
    return ok ? value : 0;
}

qint64 DkPackagesPrice(const QList<TDkPackageChoice>& packages, const QList<vex::Article>& articles)
{
    // Each price is rounded to ten-thousandths before it is multiplied, so the sum is done in
    // whole numbers: a price of 12.35 becomes 123500, and three of them add 370500. A package
    // without a matching article adds nothing.
    qint64 total = 0;
    for (const TDkPackageChoice& package : packages) {
        const int quantity = DkQuantityOf(package.quantity);
        if (quantity == 0)
            continue;
        for (const vex::Article& article : articles)
            if (QString::number(article.ArticleNo) == package.articleNo)
                total += std::llround(double(article.PriceTotal) * 10000.0) * quantity;
    }
    return total;
}

bool AnyDkPackageChosen(const QList<TDkPackageChoice>& packages)
{
    return std::any_of(packages.cbegin(), packages.cend(),
                       [](const TDkPackageChoice& package) { return DkQuantityOf(package.quantity) > 0; });
}

void WriteDkPeriod(DataSet& row, const TOptionalDateEdit& from, const TOptionalDateEdit& to)
{
    // Clearing first removes the old dates of a row that is being edited, in case the period is
    // now empty.
    row.FieldByName(Fields::kStartDate).Clear();
    row.FieldByName(Fields::kEndDate).Clear();
    if (from.Date().isValid()) {
        SetDateField(row.FieldByName(Fields::kStartDate), from.Date());
        SetDateField(row.FieldByName(Fields::kEndDate), to.Date());
    }
}

void WriteDkTreatment(DataSet& prescription, const TOptionalDateEdit& from, const TOptionalDateEdit& to, bool continuous,
                      bool external)
{
    WriteDkPeriod(prescription, from, to);
    prescription.FieldByName(Fields::kPrescStatus).SetAsInteger(continuous ? 0 : 1);
    prescription.FieldByName(Fields::kExternalPrescription).SetAsBoolean(external);
}

void LoadDkTreatment(DataSet& prescription, TOptionalDateEdit& from, TOptionalDateEdit& to)
{
    from.SetDate(DateOf(prescription.FieldByName(Fields::kStartDate)));
    // Setting a null end would overwrite what the box shows, so it is skipped.
    if (!prescription.FieldByName(Fields::kEndDate).IsNull())
        to.SetDate(DateOf(prescription.FieldByName(Fields::kEndDate)));
}

TDkPrescStatus DkPrescStatusOf(DataSet* prescriptions)
{
    if (!prescriptions || prescriptions->Eof())
        return TDkPrescStatus::Unknown;
    const Field& status = prescriptions->FieldByName(Fields::kPrescStatus);
    if (status.IsNull())
        return TDkPrescStatus::Unknown;
    switch (status.AsInteger()) {
    case 0:
        return TDkPrescStatus::Continuous;
    case 1:
        return TDkPrescStatus::Temporary;
    default:
        return TDkPrescStatus::Unknown;
    }
}

void WriteDkIteration(DataSet& drugs, const TDispenseControls& dispensing, bool single)
{
    // The interval fields are cleared, not skipped, so that a row saved earlier with several
    // dispenses keeps no old interval.
    if (single) {
        drugs.FieldByName(Fields::kIteration).SetAsInteger(1);
        drugs.FieldByName(Fields::kIterationInterval).Clear();
        drugs.FieldByName(Fields::kIterationIntervalPeriod).Clear();
        return;
    }
    dispensing.WriteTo(drugs);
}

QString DkIntervalPrintText(const TDispenseControls& dispensing)
{
    // For two dispenses with an interval of 14, the text is 14, a blank and the unit shown in the
    // box.
    if (dispensing.Dispenses() <= 1)
        return QString();
    return QString::number(dispensing.Interval()) + QLatin1Char(' ') + dispensing.cmbInterval->currentText();
}

} // namespace qor
