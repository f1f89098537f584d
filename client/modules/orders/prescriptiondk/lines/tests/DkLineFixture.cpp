/*
 * Builds the data sets that the line tests save into or load from, and drives a line's Validate
 * and SaveToFormRows on their behalf. The columns of prescription, drug and package rows are taken
 * from PrescDkFacade, while the print columns are listed here by hand and have to match what
 * AppendPrintRows writes. The set builders return no rows, so a caller appends one before it sets
 * a field.
 */
#include "DkLineFixture.h"

#include "DkLineRows.h"
#include "FramePrescriptionDkBase.h"
#include "PrescDkFacade.h"
#include "ScriptedDialogs.h"

namespace qor::test {

std::unique_ptr<DataSet> DkRows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

std::unique_ptr<DataSet> DkPrescriptionRows()
{
    return DkRows(QList<FieldDef>{{PrescDkFacade::Fields::kDataRowID, FieldType::Integer}} +
                  ModuleFields(PrescDkFacade::PrescriptionDkModule()));
}

std::unique_ptr<DataSet> DkDrugRecords()
{
    return DkRows(PrescDkFacade::DrugRecordFields());
}

std::unique_ptr<DataSet> DkPackageLines()
{
    return DkRows(PrescDkFacade::PackageLineFields());
}

std::unique_ptr<DataSet> DkPrintRows()
{
    return DkRows({{"Name"},
                   {"Form"},
                   {"FormCode"},
                   {"Strength"},
                   {"DosageCode", FieldType::Integer},
                   {"Dosage"},
                   {"IndicationCode", FieldType::Integer},
                   {"Indication"},
                   {"Iteration", FieldType::Integer},
                   {"IterationInterval"},
                   {"Substitute", FieldType::Integer},
                   {"PrescriptionType", FieldType::Integer},
                   {"ArticleNo"},
                   {"AmountTreatment"},
                   {"Benefit", FieldType::Boolean},
                   {"StartDate", FieldType::DateTime},
                   {"EndDate", FieldType::DateTime}});
}

QStringList MessagesOfValidate(TZVPrescriptionDkBase& line, bool& passed)
{
    // How many messages Validate shows is known only afterwards from Calls(), so more OK answers
    // are queued beforehand than a test expects.
    constexpr int kMostMessages = 10;
    ScriptedDialogs dialogs;
    for (int i = 0; i < kMostMessages; ++i)
        dialogs.AnswerMessage(mrOk);
    passed = line.Validate();
    QStringList shown;
    for (const DialogCall& call : dialogs.Calls())
        shown << call.text;
    return shown;
}

TDkWrittenForm WriteAsFormDrug(TZVPrescriptionDkBase& line, int recordNumber)
{
    TDkWrittenForm written{DkDrugRecords(), DkPackageLines()};
    // Posted filler records put the line at the wanted position: recordNumber 2 makes one filler,
    // 1 makes none.
    for (int i = 1; i < recordNumber; ++i) {
        written.drugs->Append();
        written.drugs->FieldByName(PrescDkFacade::Fields::kName).SetAsString(QStringLiteral("Before"));
        written.drugs->Post();
    }
    // The line writes into the current record, so that record has to be appended before
    // SaveToFormRows is called.
    written.drugs->Append();
    line.SaveToFormRows(*written.drugs, *written.packages);
    return written;
}

} // namespace qor::test
