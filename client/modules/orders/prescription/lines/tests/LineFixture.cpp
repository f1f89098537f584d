#include "LineFixture.h"

#include "PrescSVFacade.h"
#include "ScriptedDialogs.h"
#include "SilWire.h"
#include "SoapClient.h"

namespace qor::test {

std::unique_ptr<DataSet> RowsWithFields(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

std::unique_ptr<DataSet> PrintRows()
{
    return RowsWithFields({{"Name"},
                           {"Form"},
                           {"FormCode"},
                           {"Strength"},
                           {"Dosage"},
                           {"ShortDosage"},
                           {"AmountTreatment"},
                           {"Iteration"},
                           {"IterationInterval"},
                           {"Substitute", FieldType::Boolean},
                           {"StartPackage", FieldType::Boolean},
                           {"Benefit", FieldType::Boolean},
                           {"ValidPeriod", FieldType::DateTime},
                           {"DispenseBefore", FieldType::DateTime},
                           {"PrescriptionType", FieldType::Integer},
                           {"StrengthText"},
                           {"QuantityText"}});
}

QStringList WarningsOfValidate(TZVPrescriptionBase& line, bool& passed)
{
    constexpr int kMostWarnings = 10;
    // Must exist before Validate runs, with its answers queued, since each warning takes one. Ten
    // is the most a test may provoke; the result lists only the messages that were really shown.
    ScriptedDialogs dialogs;
    for (int i = 0; i < kMostWarnings; ++i)
        dialogs.AnswerMessage(mrOk);
    passed = line.Validate();
    QStringList shown;
    for (const DialogCall& call : dialogs.Calls())
        shown << call.text;
    return shown;
}

TWrittenFormLine WriteAsFormLine(TZVPrescriptionBase& line)
{
    TWrittenFormLine written{RowsWithFields(PrescSVFacade::DrugRowFields()), RowsWithFields(PrescSVFacade::ArticleRowFields())};
    // The row is left open for the line to fill and finish. No article row is added here, as the
    // line appends its own.
    written.drugs->Append();
    line.WriteFormLine(*written.drugs, *written.articles);
    return written;
}

DrugServiceFixture::DrugServiceFixture(sil::SilCatalogue catalogue) : m_server(std::move(catalogue)) {}

// Each call makes a new proxy with its own client, and all of them reach the one server. The
// fixture therefore has to outlive the proxies it hands out.
std::shared_ptr<SilDB2> DrugServiceFixture::Proxy() const
{
    return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), sil::kSilNamespace));
}

} // namespace qor::test
