/*
 * Runs the form part of an attachment against a frame data server: a stored layout is loaded,
 * filled in, saved and printed. Saving gives two results, the values as XML and a stream with two
 * renderings of the report, one for the screen and one for print. The Printing field of the
 * document info decides which of the two a rendering is, so it has to be false again after each
 * save or print. The later tests go through the registry, which chooses between a form to fill in
 * and a view of the stored printout.
 */
#include "AttachmentParts.h"
#include "DataSet.h"
#include "DocumentInfo.h"
#include "FacadeProxy.h"
#include "FormAttachmentPart.h"
#include "FormTestLayouts.h"
#include "FrameDataServerFixture.h"
#include "LayoutXml.h"
#include "MultiStream.h"
#include "PageView.h"
#include "QtPrinters.h"
#include "RecordingPrinting.h"
#include "ReportArchive.h"
#include "ReportFacade.h"
#include "ScriptedDialogs.h"
#include "StoredDocForms.h"
#include "ZVParty.h"
#include "frDocViewFrm.h"
#include "frFormInput.h"
#include "frZVDocForm.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::BandOf;
using test::Box;
using test::EditField;
using test::MemoField;
using test::SubReportOf;

// A label printed only while DocumentInfo.Printing is set, and one always.
Layout ReferralLayout(bool withNewField = false)
{
    // Gives three pages of values: the main report, Consent and Signer, the last two from
    // subreports side by side in one band. The line edits of the main page are Reason 0, Empty 1
    // and, with withNewField, Added 2.
    Layout layout;
    Label printed;
    printed.name = "PrintedMark";
    printed.text = "PRINTED COPY";
    printed.visibleWhen = "DocumentInfo.Printing";
    printed.geometry = {10, 0, 200, 20};
    std::vector<Component> main{printed, EditField("Reason", 30, "Own reason"), EditField("Empty", 60), Box("Urgent", 90, false),
                                MemoField("Notes", 120, "")};
    if (withNewField)
        main.push_back(EditField("Added", 190, "new default"));
    layout.report.bands.push_back(BandOf(220, main));
    layout.report.bands.push_back(BandOf(40, {SubReportOf({BandOf(20, {Box("Consent", 0, true)})}),
                                              SubReportOf({BandOf(20, {EditField("Signer", 0, "Dr. Berg")})})}));
    return layout;
}

// Before each test an admin session is running, the party and the document info fields are set up,
// and the referral layout is stored under m_formId.
class FormInputTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("admin"));
        OpenObergsPrimaryCare(m_party);
        DefineDocumentInfoFields(m_documentInfo);
        m_formId = StoreForm(QStringLiteral("Referral"), SaveLayout(ReferralLayout()));
    }

    // With the default id 0 a new form is added and its id returned; the id of a stored form
    // replaces that form's layout.
    int StoreForm(const QString& name, const QByteArray& layout, int docFormId = 0)
    {
        return test::StoreDocForm(m_frameData.Facade(), name, layout, docFormId);
    }

    // The blob and values of the form saved as it starts.
    void SaveBlankForm(QBuffer& blob, QString& data)
    {
        // The results go out through parameters because ASSERT_TRUE can be used only in a function
        // returning void. The blob is left at its start, ready to be read.
        auto blank = NewPart(false);
        ASSERT_TRUE(blank->LoadForm(m_formId, QString()));
        blob.open(QIODevice::ReadWrite);
        blank->SaveToStreamNamed(blob, data);
        blob.seek(0);
    }

    // Party, data set and stored flag are set here, before any LoadForm, since loading fills the
    // form from them.
    std::unique_ptr<TFormInput> NewPart(bool stored)
    {
        auto part = std::make_unique<TFormInput>(&m_owner);
        part->SetParty(&m_party);
        part->SetDataSet(&m_documentInfo);
        part->SetHasStoredValues(stored);
        return part;
    }

    // What one save gives: data is the XML of the values, and archives holds the pages of each
    // rendering in stream order, the screen first and the print second.
    struct Saved {
        QString data;
        QList<PageList> archives;
    };
    // Writes the part into a memory stream, rewinds it and splits it into its parts, so that the
    // tests can look at each rendering by itself.
    static Saved Save(TFormInput& part)
    {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        Saved saved;
        part.SaveToStreamNamed(stream, saved.data);
        stream.seek(0);
        TZVMultiStream parts;
        parts.LoadFromStream(stream);
        for (int i = 0; i < parts.Count(); ++i)
            saved.archives.append(ReadArchive(parts.Parts(i)));
        return saved;
    }

    // The index counts the line edits of the tab in the order they were placed, and at() asserts
    // on one that is out of range.
    static QLineEdit* Edit(TFormInput& part, int tab, int index)
    {
        return part.Form().PageControl()->widget(tab)->findChildren<QLineEdit*>().at(index);
    }

    QWidget m_owner;
    TZVParty m_party;
    DataSet m_documentInfo;
    int m_formId = 0;
};

TEST_F(FormInputTest, ANewFormSavedWithoutInputStoresTheLayoutsValuesAndBothArchives)
{
    auto part = NewPart(false);
    ASSERT_TRUE(part->LoadForm(m_formId, QString()));
    QStringList names;
    part->SetOnNameChanged([&](const QString& name) { names << name; }); // as the editor binds it
    EXPECT_EQ(part->FormName(), "Referral");
    EXPECT_EQ(part->GetDocFormID(), m_formId);
    EXPECT_EQ(part->GetFileExtension(), "raf");
    // The listener was bound after loading, so it has not heard the name yet. The first call
    // reports it and the second must not report it again.
    part->FramePlaced();
    part->FramePlaced();
    EXPECT_EQ(names, QStringList({"Referral"})) << "the host hears the form's name once it listens";

    const Saved saved = Save(*part);
    const auto values = GetAttachmentData(saved.data);
    ASSERT_EQ(values.ReportPages().size(), 3);
    // Empty and Notes have no text and are left out, while the unticked Urgent is stored as
    // "False".
    EXPECT_EQ(values.ReportPages()[0].Data,
              (QList<TXMLAttachmentDataType::TXMLDataType>{{"Reason", "Own reason"}, {"Urgent", "False"}}));
    EXPECT_EQ(*values.ReportPages()[1].Find("Consent"), "True");
    EXPECT_EQ(*values.ReportPages()[2].Find("Signer"), "Dr. Berg") << "the second subreport's values on the third page";
    ASSERT_EQ(saved.archives.size(), 2);
    // Both archives come from the same save. The label with the visibleWhen condition tells them
    // apart, as it appears only while Printing is true.
    EXPECT_FALSE(saved.archives[0].Dump().contains("PRINTED COPY")) << "part 0 is the screen rendering";
    EXPECT_TRUE(saved.archives[1].Dump().contains("PRINTED COPY")) << "part 1 is the print rendering";
    EXPECT_TRUE(saved.archives[0].Dump().contains("Own reason"));
    // Were Printing left true, the next screen rendering would carry the mark meant for printed
    // copies.
    EXPECT_FALSE(m_documentInfo.FieldByName("Printing").AsBoolean());
    for (const auto& pipeline : part->Form().Report()->Context().Pipelines())
        EXPECT_FALSE(pipeline->Visible());
}

TEST_F(FormInputTest, AStoredFormComesBackWithItsValuesAndANewFieldWithItsDefault)
{
    auto first = NewPart(false);
    ASSERT_TRUE(first->LoadForm(m_formId, QString()));
    Edit(*first, 0, 0)->setText("Chest pain");
    const QString data = Save(*first).data;

    // Replaces the definition under the same id after the values were saved, so the saved data
    // knows nothing of the field Added.
    StoreForm(QStringLiteral("Referral"), SaveLayout(ReferralLayout(true)), m_formId);
    auto reopened = NewPart(true);
    ASSERT_TRUE(reopened->LoadForm(m_formId, data));
    EXPECT_EQ(Edit(*reopened, 0, 0)->text(), "Chest pain");
    // No stored value exists under this name, so the layout's text is shown even though the form
    // has stored values.
    EXPECT_EQ(Edit(*reopened, 0, 2)->text(), "new default");
}

TEST_F(FormInputTest, PrintingPrintsWithPrintingSetAndLogsThePrintout)
{
    test::RecordingPrinting printing;
    auto part = NewPart(false);
    ASSERT_TRUE(part->LoadForm(m_formId, QString()));
    // Loading makes server calls too; forgetting them leaves the count below to Print alone.
    Calls().Forget();
    part->Print();

    ASSERT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_TRUE(printing.printer.printed.front().Dump().contains("PRINTED COPY"));
    EXPECT_FALSE(m_documentInfo.FieldByName("Printing").AsBoolean());
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1);
}

TEST_F(FormInputTest, AMissingDefinitionGivesNoForm)
{
    auto part = NewPart(false);
    // An id far above the one just stored, so that no form is found.
    EXPECT_FALSE(part->LoadForm(m_formId + 1000, QString()));
    // Here the form exists but its layout is empty, which must fail in the same way.
    EXPECT_FALSE(part->LoadForm(StoreForm(QStringLiteral("Empty"), QByteArray()), QString()));
}

// Creates parts through the registry as stored attachments are, with the dialogs scripted so that
// an error message does not wait for a user.
class FormKindTest : public FormInputTest {
protected:
    // The creator is looked up by the stored type "F" without an extension. The source alone tells
    // whether a blank form or a stored one is wanted.
    TAttachmentPart Make(const TAttachmentSource& source, TViewState state = TViewState::vsEdit)
    {
        TAttachmentPartContext context;
        context.owner = &m_owner;
        context.party = &m_party;
        context.documentInfo = &m_documentInfo;
        context.viewState = state;
        return m_registry.ForStored(QStringLiteral("F"), QString())->create(context, source);
    }
    void SetUp() override
    {
        FormInputTest::SetUp();
        RegisterFormAttachmentPart(m_registry);
    }
    TAttachmentPartRegistry m_registry;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(FormKindTest, ABlankFormOfAMissingDefinitionIsRefusedWithTheFormError)
{
    m_dialogs.AnswerMessage(mrOk);
    // Without a stream or data this asks for a blank form, as picking one from a list would.
    TAttachmentSource source;
    source.pickerKind = pkForm;
    source.docFormId = m_formId + 1000;
    EXPECT_EQ(Make(source).frame, nullptr);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Error when creating form");
    // Picking a form and opening a stored one must lead to the same registry entry, with or
    // without the extension.
    EXPECT_EQ(m_registry.ForPickerKind(pkForm), m_registry.ForStored("F", "raf"));
}

TEST_F(FormKindTest, StoredFormsAreFilledInTheEditorAndShownFromTheirPrintoutElsewhere)
{
    QBuffer blob;
    QString data;
    SaveBlankForm(blob, data);

    // A form can be filled in only with both a definition and the edit state. Without a definition
    // the node kind changes as well; in the view the printout is shown but the node stays a Form.
    const struct {
        const char* name;
        int docFormId;
        TViewState state;
        bool filled;
        TAttachmentNodeKind node;
    } cases[] = {
        {"edited", m_formId, TViewState::vsEdit, true, TAttachmentNodeKind::Form},
        {"without definition", 0, TViewState::vsEdit, false, TAttachmentNodeKind::StoredForm},
        {"in the view", m_formId, TViewState::vsView, false, TAttachmentNodeKind::Form},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have read the stream to its end.
        blob.seek(0);
        TAttachmentSource source;
        source.stream = &blob;
        source.name = "My referral";
        source.data = data;
        source.docFormId = c.docFormId;
        const TAttachmentPart part = Make(source, c.state);
        ASSERT_NE(part.frame, nullptr);
        EXPECT_EQ(part.nodeKind, c.node);
        EXPECT_EQ(qobject_cast<TFormInput*>(part.frame) != nullptr, c.filled);
        if (auto* view = qobject_cast<TDocViewFrm*>(part.frame)) {
            // The blob holds two renderings of a one-page form, so a count of 1 shows that just
            // one of them is displayed.
            EXPECT_EQ(view->Viewer().PageCount(), 1);
            EXPECT_EQ(view->NameEdit()->text(), "My referral");
        }
        // Nothing else in the loop frees the frame before the next case makes another.
        delete part.frame;
    }
}

TEST_F(FormKindTest, StoredValuesThatCannotBeReadFallBackToThePrintout)
{
    m_dialogs.AnswerMessage(mrOk);
    QBuffer blob;
    QString data;
    SaveBlankForm(blob, data);
    TAttachmentSource source;
    source.stream = &blob;
    // The blob is still good and just the values are unreadable, so there is a printout to fall
    // back to.
    source.data = "not xml";
    source.docFormId = m_formId;
    const TAttachmentPart part = Make(source);
    ASSERT_NE(qobject_cast<TDocViewFrm*>(part.frame), nullptr);
    EXPECT_EQ(part.nodeKind, TAttachmentNodeKind::StoredForm) << "never written back";
    // The user is told once that the form could not be filled, and still gets to see it.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    delete part.frame;
}

} // namespace
} // namespace qor
