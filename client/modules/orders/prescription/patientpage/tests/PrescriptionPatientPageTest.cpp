/*
 * Checks the patient page against a server: how stored settings fill it, what a save leaves behind
 * and which notifications it sends. StoreSettings prepares the row past the page, OpenPage binds
 * and activates a page on the test's own bus, and Stored reads the result back. The last tests
 * look at the language list, down to the painted pixels.
 */
#include "AddressFacadeOperations.h"
#include "CardTestSupport.h"
#include "DataSet.h"
#include "LanguageCodes.h"
#include "OpenModuleCommand.h"
#include "PrescriptionFrames.h"
#include "PrescriptionPatientPageFrames.h"
#include "PrescriptionServerFixture.h"
#include "Prescription_PatientAttributes.h"
#include "SqlQuery.h"
#include "ZVBusDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
namespace presc = PrescSVFacade;
using Page = TfrmPrescriptionPatientAttributes;

QString NameOfCode(const QString& code)
{
    return CoLanguageCodes::Create()->FindName(code);
}

class PrescriptionPatientPageTest : public PrescriptionServerCasebookTest {
protected:
    // The page shows the address of the chosen pharmacy, so the address facade has to be there
    // beside those of the base class.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionServerCasebookTest::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    // The page of Märta's card, bound to the module, activated.
    std::unique_ptr<Page> OpenPage()
    {
        // The page gets m_bus instead of the default application bus, which lets a BusRecorder on
        // m_bus hear what it posts.
        auto page = std::make_unique<Page>(nullptr, m_bus);
        page->BindToModule({.party = &m_party,
                            .kind = TModuleCommand::mcPatAttributes,
                            .module = m_module.get(),
                            .moduleId = TModuleID::miPrescription});
        page->SetPatientID(m_marta);
        // Installed before ActivatePage, so that a notification sent while the page loads would be
        // counted too.
        page->SetOnModified([this](TZVPatientPropertyFrame&) { ++m_modifiedHeard; });
        page->ActivatePage();
        return page;
    }

    // Writes the patient's row whether or not there is one already, so a test can call this
    // repeatedly.
    void StoreSettings(bool apoDos, const QString& location, int pharmacy, const QString& language)
    {
        FacadeDataSet settings = FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta);
        if (settings->IsEmpty())
            settings->Append();
        else
            settings->Edit();
        settings->FieldByName(kPatientID).SetAsInteger(m_marta);
        settings->FieldByName(kApoDos).SetAsBoolean(apoDos);
        settings->FieldByName(kDeliveryLocation).SetAsString(location);
        // With 0 the field is not touched: a new row gets no pharmacy, and an existing row keeps
        // the one it has.
        if (pharmacy)
            settings->FieldByName(kPharmacyID).SetAsInteger(pharmacy);
        settings->FieldByName(kLanguage).SetAsString(language);
        settings->Post();
        FacadeProxy::Call(Anna(), presc::SavePatientSettings, *settings);
    }

    FacadeDataSet Stored() { return FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta); }

    // Adds a new pharmacy on each call. Its address is filled in by SQL, with both address lines
    // set, so that the joined labels can be compared.
    int Pharmacy()
    {
        const int id = AddPharmacy(QStringLiteral("Apotek Linden"), QStringLiteral("7350000000053"));
        SqlQuery(Db(), "UPDATE addresses SET address1 = 'Storgatan 1', address2 = 'Plan 2', zip_code = '111 22', "
                       "city = 'Stockholm' WHERE address_id = :id")
            .Bind("id", id)
            .Exec();
        return id;
    }

    static QStringList Texts(const QList<QLabel*>& labels)
    {
        QStringList texts;
        for (const QLabel* label : labels)
            texts << label->text();
        return texts;
    }

    TZVBusDispatcher m_bus;
    int m_modifiedHeard = 0;
};

TEST_P(PrescriptionPatientPageTest, TheModuleMakesThePageForThePatientCard)
{
    RegisterPrescriptionPatientPageFrames();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
    command.SetCommand(TModuleCommand::mcPatAttributes);
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(nullptr, frame, command);
    // The frame was made without a parent, so the test has to own it.
    std::unique_ptr<QWidget> made(frame);
    // The registration outlives the test, so it is emptied here, before the first assertion that
    // could end the test early.
    PrescriptionFrameMakers::Set(TPrescriptionFrame::PatientAttributes, {});
    auto* page = qobject_cast<Page*>(frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Prescription (SV)"));
    EXPECT_EQ(page->PageCount(), 1);
}

TEST_P(PrescriptionPatientPageTest, TheStoredSettingsFillThePageWithoutMarkingIt)
{
    const int pharmacy = Pharmacy();
    StoreSettings(true, QStringLiteral("Ward 3"), pharmacy, QStringLiteral("SV"));
    auto page = OpenPage();
    EXPECT_TRUE(page->ApoDos().isChecked());
    EXPECT_EQ(page->DeliveryLocation().text(), QStringLiteral("Ward 3"));
    // Without this, a code table lacking "SV" would let the next comparison pass on two empty
    // texts.
    ASSERT_FALSE(NameOfCode(QStringLiteral("SV")).isEmpty());
    EXPECT_EQ(page->Language().currentText(), NameOfCode(QStringLiteral("SV")));
    EXPECT_EQ(page->PharmacyID(), pharmacy);
    EXPECT_EQ(Texts(page->PharmacyLabels()), QStringList({QStringLiteral("Apotek Linden"), QStringLiteral("Storgatan 1 Plan 2"),
                                                          QStringLiteral("111 22 Stockholm")}));
    // Filling the check box and the language emits their change signals, so these two lines hold
    // only while the page ignores signals during loading.
    EXPECT_FALSE(page->Modified());
    EXPECT_EQ(m_modifiedHeard, 0);
}

TEST_P(PrescriptionPatientPageTest, ALanguageCodeTheTableDoesNotKnowShowsTheEmptyItemAndIsDroppedOnSave)
{
    // An unknown code, a known code with spaces around it and the plain code; only the last is
    // matched.
    struct Case {
        QString stored;
        QString shown;
    } cases[] = {
        {QStringLiteral("xx"), QString()},
        {QStringLiteral(" SV "), QString()},
        {QStringLiteral("SV"), NameOfCode(QStringLiteral("SV"))},
    };
    for (const Case& c : cases) {
        StoreSettings(true, QStringLiteral("Ward 3"), 0, c.stored);
        auto page = OpenPage();
        EXPECT_EQ(page->Language().currentText(), c.shown) << c.stored.toStdString();
        page->Information().setText(QStringLiteral("Call first"));
        // setText does not emit textEdited, so the signal is sent by hand. Without it the page
        // would not count as modified and SavePage would return at once.
        emit page->Information().textEdited(page->Information().text());
        page->SavePage();
        const FacadeDataSet stored = Stored();
        ASSERT_EQ(stored->RecordCount(), 1);
        // Saving writes the code of the item shown, so "xx" and " SV " are stored as empty while
        // "SV" survives.
        EXPECT_EQ(stored->FieldByName(kLanguage).AsString(), c.shown.isEmpty() ? QString() : QStringLiteral("SV"));
        EXPECT_EQ(stored->FieldByName(kInformation).AsString(), QStringLiteral("Call first"));
    }
}

TEST_P(PrescriptionPatientPageTest, SavingEverythingEmptyLeavesNoRowAndTellsBothModules)
{
    StoreSettings(true, QStringLiteral("Ward 3"), Pharmacy(), QStringLiteral("SV"));
    auto page = OpenPage();
    // The recorder starts after the page is open, so it holds just what the edits and the save
    // post.
    BusRecorder recorder(m_bus);
    page->ApoDos().setChecked(false);
    // Clearing by code does not mark the page; the check box, the language and the button do that
    // here.
    page->DeliveryLocation().clear();
    page->Language().setCurrentIndex(0);
    page->findChild<QPushButton*>(QStringLiteral("btnClear"))->click();
    EXPECT_TRUE(page->Modified());
    // Several controls report a change of their own, so the exact count is left open.
    EXPECT_GT(m_modifiedHeard, 0);
    EXPECT_EQ(Texts(page->PharmacyLabels()), QStringList({QString(), QString(), QString()}));
    page->SavePage();

    EXPECT_TRUE(Stored()->IsEmpty());
    EXPECT_FALSE(page->Modified());
    // The page's own module is told first, then the aid provisions module, each once.
    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPrescription, 69),
                                             BusText(WM_MODULE_NOTIFY, TModuleID::miAidProvisions, 69)}));
    // Loading with no row on the server must give the empty state instead of failing.
    page->RefreshPage();
    EXPECT_FALSE(page->ApoDos().isChecked());
    EXPECT_EQ(page->Language().currentIndex(), 0);
    EXPECT_EQ(page->PharmacyID(), 0);
}

TEST_P(PrescriptionPatientPageTest, ClearingThePharmacyStoresNone)
{
    StoreSettings(true, QStringLiteral("Ward 3"), Pharmacy(), QString());
    auto page = OpenPage();
    page->ChoosePharmacy(0);
    page->SavePage();
    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    // The other settings keep the row alive, so the pharmacy must be null within it.
    EXPECT_TRUE(stored->FieldByName(kPharmacyID).IsNull());
    EXPECT_TRUE(stored->FieldByName(kApoDos).AsBoolean());
}

TEST_P(PrescriptionPatientPageTest, AnUnchangedPageSavesNothing)
{
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    page->SavePage();
    // No row existed beforehand, so an empty result shows that SavePage did not append one.
    EXPECT_TRUE(Stored()->IsEmpty());
    EXPECT_TRUE(recorder.Drain().isEmpty());
}

TEST_P(PrescriptionPatientPageTest, TheLabelLanguagesAreMarkedInTheList)
{
    auto page = OpenPage();
    const QComboBox& languages = page->Language();
    ASSERT_GT(languages.count(), 1);
    EXPECT_TRUE(languages.itemText(0).isEmpty());
    int marked = 0;
    // Starts at 1, because item 0 is the empty choice and has no name to test.
    for (int index = 1; index < languages.count(); ++index) {
        const bool label = IsLabelLanguage(languages.itemText(index));
        EXPECT_EQ(!languages.itemIcon(index).isNull(), label) << languages.itemText(index).toStdString();
        marked += label ? 1 : 0;
    }
    // The loop would also pass if no language counted as a label language; the fixed total rules
    // that out.
    EXPECT_EQ(marked, 23);
}

TEST_P(PrescriptionPatientPageTest, TheLanguageListDrawsTheMarkAHundredPixelsInAndShowsSixteenItems)
{
    auto page = OpenPage();
    QComboBox& languages = page->Language();
    // Whether any pixel of the columns from..to of the painted item differs from its background.
    const auto inked = [&languages](const QString& name, int from, int to) {
        const int row = languages.findText(name);
        // Row 0 is the empty item and -1 means not found, so either would make the pixel check
        // meaningless.
        EXPECT_GT(row, 0) << name.toStdString();
        QStyleOptionViewItem option;
        option.initFrom(languages.view());
        option.rect = QRect(0, 0, 300, 16);
        // Replaces the state taken from the view, so neither selection nor focus is drawn. The
        // delegate needs option.widget for the focus frame, and it is not set here.
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        languages.view()->itemDelegate()->paint(&painter, option, languages.model()->index(row, 0));
        painter.end();
        // The bottom right corner lies far from both text and mark, so it gives the plain
        // background.
        const QRgb background = image.pixel(299, 15);
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    };
    // The pixel checks need one marked and one unmarked language, so this is settled first.
    ASSERT_TRUE(IsLabelLanguage(QStringLiteral("engelska")));
    ASSERT_FALSE(IsLabelLanguage(QStringLiteral("danska")));
    EXPECT_TRUE(inked(QStringLiteral("engelska"), 100, 115)) << "the mark";
    // The mark is 16 pixels wide and starts at 100, so it covers columns 100 to 115. This also
    // needs the unmarked name to end before column 100.
    EXPECT_FALSE(inked(QStringLiteral("danska"), 100, 115)) << "no mark";
    EXPECT_TRUE(inked(QStringLiteral("danska"), 2, 6)) << "the text starts at the left";

    QStyleOptionComboBox box;
    box.initFrom(&languages);
    EXPECT_EQ(languages.style()->styleHint(QStyle::SH_ComboBox_Popup, &box, &languages), 0)
        << "a popup list honours the number of visible items";
    EXPECT_EQ(languages.maxVisibleItems(), 16);
}

// Runs each test above once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionPatientPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
