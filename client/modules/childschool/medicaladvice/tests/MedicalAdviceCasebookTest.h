#pragma once

#include "CasebookModuleTest.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdviceRows.h"
#include "MedicalAdviceServer.h"
#include "MedicalAdvice_Data.h"

namespace qor::test {

// The medical advice module on the medical advice server's casebook, with recipients and means
// in their term lists and two health issues of the patient.
class MedicalAdviceCasebookTest : public CasebookModuleTest<MedicalAdviceWorld, TZVMedicalAdviceData> {
protected:
    QList<Migration> Migrations() const override { return CasebookModuleTest::Migrations() + MedicalAdviceMigrations(); }

    void SetUp() override
    {
        CasebookModuleTest::SetUp();
        if (IsSkipped())
            return;
        m_mother = AddListTerm(MedicalAdviceFacade::kGivenToTermList, QStringLiteral("Mother"));
        m_father = AddListTerm(MedicalAdviceFacade::kGivenToTermList, QStringLiteral("Father"));
        m_childTerm = AddListTerm(MedicalAdviceFacade::kGivenToTermList, QStringLiteral("Child"));
        m_visit = AddListTerm(MedicalAdviceFacade::kGivenByTermList, QStringLiteral("Visit"));
        m_leaflet = AddListTerm(MedicalAdviceFacade::kGivenByTermList, QStringLiteral("Leaflet"));
        m_asthma = AddHealthIssue(QStringLiteral("Asthma"));
        m_eczema = AddHealthIssue(QStringLiteral("Atopic eczema"));
    }

    int m_mother = 0;
    int m_father = 0;
    int m_childTerm = 0;
    int m_visit = 0;
    int m_leaflet = 0;
    int m_asthma = 0;
    int m_eczema = 0;
};

} // namespace qor::test
