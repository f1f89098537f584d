#include "DemoLayoutFixture.h"
#include "SickListFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The certificate list and card bind the journal-row fields and the certificate's print fields of
// the dataset "SickLeave (SV)", which the report object names "SickLeave__SV_" (every sign but
// letters and digits turned into "_").
TEST_P(DemoLayoutTest, SwedishSickLeaveLayoutsBindTheCertificatesUnderTheirPipelineName)
{
    QSet<QString> fields = test::JournalRowPrintFields();
    for (const FieldDef& field : SickListFacade::CertificatePrintFields())
        fields << field.name;
    const test::PrintedFields certificates = test::WithCasebookPipes("SickLeave__SV_", fields);
    const DemoLayoutCase cases[] = {
        {"SickList_List1", true, "SickLeave__SV_", certificates},
        {"SickList_Card1", true, "SickLeave__SV_", certificates},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
