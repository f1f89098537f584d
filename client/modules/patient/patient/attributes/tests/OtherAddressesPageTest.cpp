/*
 * Drives the patient card's page for other addresses through its widgets and checks both what it
 * shows and what is stored. A test normally stores a patient with chosen address rows, opens the
 * card, works the page, presses OK and reads the rows back through the facade. Most expectations
 * concern the active mark, which is shared between the listed addresses and the domicile address,
 * although the two are edited on different pages. The card must be open before the page helpers
 * are used, and edits are compared with the stored rows after PressOk.
 */
#include "ChildControls.h"
#include "Attrib_Patient.h"
#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "Patientattributes2_PatientAttributes.h"
#include "frmOtherAddresses.h"
#include "frmPatientPropertyTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using PatientAttributes::TXMLPatientAttributes;

constexpr int kOtherAddressesTab = 1;

// Initialised by position, so the order of the members matters: {1, "Kungsgatan 9", true} is an
// active address of type 1, neither domiciled nor given a zip code or city. Type 0 stands for a
// row without a type.
struct StoredAddress {
    int type;
    const char* address1;
    bool active = false;
    bool domiciled = false;
    const char* zipCode = "";
    const char* city = "";
};

class OtherAddressesPageTest : public PatientCardTest {
protected:
    // Saves a fresh patient, then the given rows in list order, and returns the new id. An empty
    // list leaves the patient without addresses. The combination of marks is not checked here, so
    // a test can store two active rows at once.
    int StorePatientWith(const QList<StoredAddress>& addresses)
    {
        const int patientId = StorePatient(NewCodeNumber(QDate(1960, 5, 5), false), QStringLiteral("Berg, Eva"),
                                           QDate(1960, 5, 5));
        DataSet rows;
        // Reading the new patient's addresses first gives the data set its fields, which the
        // appended rows then fill in.
        CallInto(rows, m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
        for (const StoredAddress& address : addresses) {
            rows.Append();
            rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
            rows.FieldByName(QStringLiteral("AddressType")).SetAsInteger(address.type);
            rows.FieldByName(QStringLiteral("Active")).SetAsBoolean(address.active);
            rows.FieldByName(QStringLiteral("Domiciled")).SetAsBoolean(address.domiciled);
            // The texts contain letters such as "ä", so the narrow literals are decoded explicitly
            // as UTF-8.
            rows.FieldByName(QStringLiteral("Address1")).SetAsString(QString::fromUtf8(address.address1));
            rows.FieldByName(QStringLiteral("ZipCode")).SetAsString(QString::fromUtf8(address.zipCode));
            rows.FieldByName(QStringLiteral("City")).SetAsString(QString::fromUtf8(address.city));
            rows.Post();
        }
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SaveAddresses, rows);
        return patientId;
    }

    std::unique_ptr<DataSet> StoredAddresses(int patientId) const
    {
        auto rows = std::make_unique<DataSet>();
        CallInto(*rows, m_frameData.Facade(), EditPatientFacade::GetAddresses, patientId);
        return rows;
    }

    // The stored rows as "address1:active", in the server's order; the domicile address as "domicile:active".
    QStringList StoredMarks(int patientId) const
    {
        const auto rows = StoredAddresses(patientId);
        QStringList marks;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // The domicile row's own text is replaced by a fixed word, so a changed Address1 there
            // would go unnoticed. A row {0, "Storgatan 1", true, true} yields "domicile:active",
            // while {1, "Kungsgatan 9"} yields "Kungsgatan 9".
            const bool domicile = rows->FieldByName(QStringLiteral("Domiciled")).AsBoolean();
            marks.append((domicile ? QStringLiteral("domicile") : rows->FieldByName(QStringLiteral("Address1")).AsString()) +
                         (rows->FieldByName(QStringLiteral("Active")).AsBoolean() ? QStringLiteral(":active") : QString()));
        }
        return marks;
    }

    // Throws when the first tab holds another kind of frame, because qobject_cast then gives null
    // and there would be no page to return a reference to. An ASSERT macro can't be used here, as
    // it needs a function returning void.
    TAttrib_OtherAddresses& Addresses() const
    {
        auto* frame = qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
        if (!frame)
            throw Exception(QStringLiteral("The card does not show the patient attributes first"));
        return frame->OtherAddressesPage();
    }

    // A control of the other addresses page.
    template <typename T>
    T& On(const char* name) const
    {
        return *test::Control<T>(Addresses(), name);
    }

    void ShowAddresses() { card->PropertyTab().ShowPage(kOtherAddressesTab); }
    QTreeWidget& List() const { return On<QTreeWidget>("ListView1"); }

    // The list's rows in display order as "type:active". The mark is read from the icon: an item
    // without one counts as not active.
    QStringList Listed() const
    {
        QStringList items;
        for (int index = 0; index < List().topLevelItemCount(); ++index) {
            const QTreeWidgetItem* item = List().topLevelItem(index);
            items.append(item->text(0) + (item->icon(0).isNull() ? QString() : QStringLiteral(":active")));
        }
        return items;
    }

    // The name must match an entry exactly. For an unknown name findText gives -1, which clears
    // the choice instead of picking a type.
    void Add(const QString& typeName)
    {
        auto& types = On<QComboBox>("cmbAddressType");
        types.setCurrentIndex(types.findText(typeName));
        QTest::mouseClick(&On<QPushButton>("btnDoAddNewAddress"), Qt::LeftButton);
    }

    // Counts listed rows, not stored ones: with a domicile row stored first, index 1 is the third
    // stored row.
    void Select(int index) { List().setCurrentItem(List().topLevelItem(index)); }
};

TEST_F(OtherAddressesPageTest, TheTypeListHoldsTheSixTypesOnceWhateverTheRefreshes)
{
    OpenCard(StorePatientWith({}));
    ShowAddresses();
    // Repeated refreshes would show up as duplicate entries if the list were filled again without
    // being emptied.
    for (int refresh = 0; refresh < 3; ++refresh)
        Addresses().RefreshPage();
    auto& types = On<QComboBox>("cmbAddressType");
    QStringList names;
    for (int index = 0; index < types.count(); ++index) {
        // The stored type is the position plus one, so "Work" is 1 and "Unspecified" is 6. This
        // leaves 0 free for rows without a type.
        EXPECT_EQ(types.itemData(index).toInt(), index + 1);
        names.append(types.itemText(index));
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Work"), QStringLiteral("Summer address"), QStringLiteral("Temporary"),
                                  QStringLiteral("Previous address"), QStringLiteral("Other"), QStringLiteral("Unspecified")}));
    // Nothing is chosen yet, so there is no type to add an address with.
    EXPECT_FALSE(On<QPushButton>("btnDoAddNewAddress").isEnabled());
    types.setCurrentIndex(0);
    EXPECT_TRUE(On<QPushButton>("btnDoAddNewAddress").isEnabled());
    EXPECT_EQ(Addresses().Caption(), QStringLiteral("Other addresses"));
}

TEST_F(OtherAddressesPageTest, AnAddedAddressIsStoredAndAnnounced)
{
    const int patientId = StorePatientWith({});
    OpenCard(patientId);
    ShowAddresses();
    EXPECT_FALSE(On<QLineEdit>("edtCareOf").isEnabled());
    EXPECT_FALSE(On<QPushButton>("btnDelete").isEnabled());
    Add(QStringLiteral("Work"));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Work")});
    EXPECT_TRUE(On<QLineEdit>("edtCareOf").hasFocus());
    EXPECT_TRUE(On<QPushButton>("btnDelete").isEnabled());
    On<QLineEdit>("edtAddress1").setText(QStringLiteral("Kungsgatan 9"));
    On<QLineEdit>("edtCity").setText(QStringLiteral("Solna"));
    auto& careOf = On<QLineEdit>("edtCareOf");
    // Text typed and then removed must end as null in the row, not as an empty string.
    careOf.setText(QStringLiteral("Lund"));
    careOf.clear();
    EXPECT_TRUE(Addresses().AddressRows().FieldByName(QStringLiteral("CareOf")).IsNull());
    // Emptied just before OK, so that the check at the end concerns what saving sends.
    recorder.Drain();
    ASSERT_TRUE(PressOk());

    const auto rows = StoredAddresses(patientId);
    // Moves to the added "Work" row, which the field checks below read from; without a match they
    // would describe the wrong row.
    ASSERT_TRUE(rows->Locate(QStringLiteral("AddressType"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Address1")).AsString(), QStringLiteral("Kungsgatan 9"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("City")).AsString(), QStringLiteral("Solna"));
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("Active")).AsBoolean());
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("Domiciled")).AsBoolean());
    EXPECT_EQ(ModuleNotifications(), QStringList{BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 6)});
}

TEST_F(OtherAddressesPageTest, UntypedRowsAndTheDomicileAddressAreKeptButNotListed)
{
    const int patientId = StorePatientWith({{0, "Storgatan 1", false, true}, {0, "Untyped"}, {2, "Sommarvägen 3"}});
    OpenCard(patientId);
    ShowAddresses();
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Summer address")});
    // The editor follows the first listed row, which is the third record here. Binding it to the
    // first record would put the domicile address in the fields and let the edit below overwrite
    // it.
    EXPECT_EQ(On<QLineEdit>("edtAddress1").text(), QStringLiteral("Sommarvägen 3"));
    EXPECT_EQ(Addresses().AddressRows().RecordCount(), 3);

    On<QLineEdit>("edtAddress1").setText(QStringLiteral("Sommarvägen 5"));
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredMarks(patientId),
              (QStringList{QStringLiteral("domicile"), QStringLiteral("Untyped"), QStringLiteral("Sommarvägen 5")}));
}

TEST_F(OtherAddressesPageTest, ActivatingAnAddressTakesTheMarkFromEveryOtherAddress)
{
    // Two rows start out active, the domicile address and "Work", so a single activation has to
    // clear marks in both places.
    const int patientId = StorePatientWith({{0, "Storgatan 1", true, true}, {1, "Kungsgatan 9", true}, {5, "Ängsvägen 2"}});
    OpenCard(patientId);
    // Both pages have a check box of this name. This one belongs to the domicile address; On
    // searches the other addresses page.
    auto& domicileActive = Control<QCheckBox>("chkActiveAddress");
    ShowAddresses();
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Work:active"), QStringLiteral("Other")}));
    // The box is disabled for an address that is already active: the mark is moved by activating
    // another address, not by unchecking this one.
    EXPECT_FALSE(On<QCheckBox>("chkActiveAddress").isEnabled());

    Select(1);
    auto& active = On<QCheckBox>("chkActiveAddress");
    ASSERT_TRUE(active.isEnabled());
    active.click();
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Work"), QStringLiteral("Other:active")}));
    EXPECT_FALSE(active.isEnabled());
    EXPECT_FALSE(domicileActive.isChecked());
    EXPECT_TRUE(Addresses().HasOtherActiveAddress());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredMarks(patientId),
              (QStringList{QStringLiteral("domicile"), QStringLiteral("Kungsgatan 9"), QStringLiteral("Ängsvägen 2:active")}));
}

TEST_F(OtherAddressesPageTest, MarkingTheDomicileAddressActiveClearsTheOtherAddressesBeforeTheyAreShown)
{
    const int patientId = StorePatientWith({{0, "Storgatan 1", false, true}, {1, "Kungsgatan 9", true}});
    OpenCard(patientId);
    // The addresses page is never shown in this test. Its rows must still be loaded and changed by
    // this click, or "Kungsgatan 9" would keep its mark in the store beside the domicile address.
    Control<QCheckBox>("chkActiveAddress").click();
    EXPECT_TRUE(Addresses().Loaded());
    EXPECT_FALSE(Addresses().HasOtherActiveAddress());
    EXPECT_TRUE(Addresses().Modified());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredMarks(patientId), (QStringList{QStringLiteral("domicile:active"), QStringLiteral("Kungsgatan 9")}));
}

TEST_F(OtherAddressesPageTest, ADocumentsDomicileAddressTakesTheMarkFromTheStoredOtherAddresses)
{
    const int patientId = StorePatientWith({{1, "Kungsgatan 9", true}});
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    // The patient has no stored domicile row, so the document supplies one. It is saved as active,
    // and the mark on "Kungsgatan 9" is already gone when the card has opened.
    document.Patient().Address().SetAddress1(QStringLiteral("Storgatan 1"));
    OpenCard(patientId, document);
    EXPECT_FALSE(Addresses().HasOtherActiveAddress());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredMarks(patientId), (QStringList{QStringLiteral("domicile:active"), QStringLiteral("Kungsgatan 9")}));
}

TEST_F(OtherAddressesPageTest, DeletingTheActiveAddressLeavesNoAddressActive)
{
    const int patientId = StorePatientWith({{0, "Storgatan 1", false, true}, {1, "Kungsgatan 9", true}, {3, "Tillfälligt 1"}});
    OpenCard(patientId);
    ShowAddresses();
    // The first listed address, the active one, is selected on opening and is therefore the one
    // deleted. Selection passes to the next row, but the mark does not: neither that row nor the
    // domicile address becomes active.
    QTest::mouseClick(&On<QPushButton>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Temporary")});
    EXPECT_EQ(On<QLineEdit>("edtAddress1").text(), QStringLiteral("Tillfälligt 1"));
    EXPECT_FALSE(Addresses().HasOtherActiveAddress());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredMarks(patientId), (QStringList{QStringLiteral("domicile"), QStringLiteral("Tillfälligt 1")}));
}

TEST_F(OtherAddressesPageTest, EnterAsksTheZipLookupButLeavingAnUnchangedZipDoesNot)
{
    // The stored town deliberately disagrees with the zip code, so a lookup shows itself by
    // replacing "Wrong town".
    OpenCard(StorePatientWith({{1, "Kungsgatan 9", false, false, "8200", "Wrong town"}}));
    ShowAddresses();
    auto& zip = On<QLineEdit>("edtZipCode");
    auto& city = On<QLineEdit>("edtCity");
    zip.setFocus();
    // Taking the focus away makes the zip field lose it without a change, which must neither ask
    // the lookup nor mark the page as modified.
    On<QLineEdit>("edtAddress2").setFocus();
    EXPECT_EQ(city.text(), QStringLiteral("Wrong town"));
    EXPECT_FALSE(Addresses().Modified());

    zip.setFocus();
    QTest::keyClick(&zip, Qt::Key_Return);
    EXPECT_EQ(city.text(), QStringLiteral("Aarhus N"));
    EXPECT_EQ(On<QLineEdit>("edtDistrictCode").text(), QStringLiteral("751"));
    EXPECT_TRUE(city.hasFocus());
    EXPECT_TRUE(Addresses().Modified());
    // Enter is used up by the zip field; it must not also close the card as if a dialog button had
    // been pressed.
    EXPECT_TRUE(card->isVisible());
}

TEST_F(OtherAddressesPageTest, ANewPatientsAddressesAreStoredWithTheNewIdWithoutNotification)
{
    OpenCardForNewPatient();
    ShowAddresses();
    EXPECT_TRUE(Listed().isEmpty());
    Add(QStringLiteral("Temporary"));
    On<QLineEdit>("edtAddress1").setText(QStringLiteral("Hotellet"));
    // The row carries patient id 0 until OK, when the patient gets an id and the address has to be
    // stored under it.
    EXPECT_EQ(Addresses().AddressRows().FieldByName(QStringLiteral("PatientID")).AsInteger(), 0);
    recorder.Drain();
    ASSERT_TRUE(PressOk());

    const int patientId = card->GetPatientID();
    ASSERT_GT(patientId, 0);
    EXPECT_EQ(StoredMarks(patientId), QStringList{QStringLiteral("Hotellet")});
    // Unlike an address added to an existing patient, this save sends no module notification.
    EXPECT_TRUE(ModuleNotifications().isEmpty());
}

} // namespace
} // namespace qor::test
