#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FormPrescDkPatInfo.h"
#include "PrescriptionDkServerFixture.h"
#include "SqlQuery.h"
#include "ZVBusDispatcher.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

class PatientInfoDialogTest : public PrescriptionDkServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_loeve = AddPharmacy(QStringLiteral("Løve Apotek"));
        m_aarhus = AddPharmacy(QStringLiteral("Aarhus Apotek"));
    }

    static QStringList Items(const QComboBox& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }

    FacadeDataSet Stored() { return FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_soren); }

    int m_loeve = 0;
    int m_aarhus = 0;
};

TEST_P(PatientInfoDialogTest, ShowsTheReceiversByNameAndStoresTheChoice)
{
    TZVPrescDkPatientInfo dialog(Anna(), m_soren);
    dialog.Load();
    auto* receivers = dialog.findChild<QComboBox*>(QStringLiteral("cmbReciver"));
    auto* info = dialog.findChild<QLineEdit*>(QStringLiteral("edtInfo"));
    ASSERT_TRUE(receivers && info);
    EXPECT_EQ(Items(*receivers), (QStringList{"", "Aarhus Apotek", "Løve Apotek"}));
    EXPECT_EQ(receivers->currentIndex(), 0);
    EXPECT_EQ(info->maxLength(), 50);

    info->setText(QStringLiteral("Ring før levering"));
    receivers->setCurrentIndex(2);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(kInformation).AsString(), QStringLiteral("Ring før levering"));
    EXPECT_EQ(stored->FieldByName(kAddressID).AsInteger(), m_loeve);

    TZVPrescDkPatientInfo again(Anna(), m_soren);
    again.Load();
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("edtInfo"))->text(), QStringLiteral("Ring før levering"));
    auto* shown = again.findChild<QComboBox*>(QStringLiteral("cmbReciver"));
    EXPECT_EQ(shown->currentText(), QStringLiteral("Løve Apotek"));
    shown->setCurrentIndex(0);
    again.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    FacadeDataSet cleared = Stored();
    ASSERT_EQ(cleared->RecordCount(), 1);
    EXPECT_TRUE(cleared->FieldByName(kAddressID).IsNull()) << "the empty first receiver stores none";
}

TEST_P(PatientInfoDialogTest, TheModuleReloadsTheRecordAndNotifiesAfterOKOnly)
{
    m_module->LoadPatientInfo(false);
    QList<std::pair<uint, qintptr>> notified;
    QObject listener;
    QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &listener,
                     [&](uint message, quintptr wParam, qintptr lParam) {
                         if (message == WM_MODULE_NOTIFY && TModuleID(wParam) == TModuleID::miPrescriptionDk)
                             notified.append({message, lParam});
                     });
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TZVPrescDkPatientInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtInfo"))->setText(QStringLiteral("Dosisdispensering"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    m_module->ShowPatientInfoDialog(nullptr);
    ASSERT_EQ(m_module->GetPatientInfo()->RecordCount(), 1);
    m_module->GetPatientInfo()->First();
    EXPECT_EQ(m_module->GetPatientInfo()->FieldByName(kInformation).AsString(), QStringLiteral("Dosisdispensering"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notified, (QList<std::pair<uint, qintptr>>{{WM_MODULE_NOTIFY, TZVPrescriptionDkData::kPatientInfoSaved}}));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TZVPrescDkPatientInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtInfo"))->setText(QStringLiteral("cancelled"));
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    m_module->ShowPatientInfoDialog(nullptr);
    m_module->GetPatientInfo()->First();
    EXPECT_EQ(m_module->GetPatientInfo()->FieldByName(kInformation).AsString(), QStringLiteral("Dosisdispensering"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notified.size(), 1) << "cancel notifies nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientInfoDialogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
