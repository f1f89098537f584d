#include "DataSet.h"
#include "DocumentDataTestSupport.h"
#include "DocumentFacade.h"
#include "DocumentInfo.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Rows;

QList<FieldDef> DocumentFields()
{
    QList<FieldDef> fields;
    for (const char* name : {"DocName", "Direction", "Comment", "Validated", "VPrio", "VComm"})
        fields << FieldDef{QString::fromLatin1(name), FieldType::String, 0};
    for (const char* name : {"Confirmed", "Answered", "TBValidated", "TBConfirmed", "TBAnswered"})
        fields << FieldDef{QString::fromLatin1(name), FieldType::Boolean, 0};
    return fields;
}

TEST(DocumentInfoTest, TheRecordNamesTheReceiverByDirectionAndTheEvaluationOnlyWhenThereIsOne)
{
    struct Case {
        const char* direction;
        const char* validated;
        const char* dir;
        const char* evaluated;
        const char* priority;
    };
    const Case cases[] = {
        {"I", "A", "From:", "Accepted", "High"},
        {"O", "N", "To:", "Not accepted", ""},
        {"N", "U", "Address:", "", ""},
    };
    for (const Case& c : cases) {
        const auto document = Rows(DocumentFields(), {{"DocName", "Letter"},
                                                      {"Direction", c.direction},
                                                      {"Comment", "  "},
                                                      {"Validated", c.validated},
                                                      {"VPrio", "H"},
                                                      {"TBConfirmed", true}});
        const auto address = Rows(DocumentFacade::AddressFields(), {{"AddressId", 7}, {"Name", "Clinic"}, {"City", "Umeå"}});
        const auto person = Rows(DocumentFacade::PersonFields(), {{"Name", " Dr Lind "}, {"Title", "MD"}});
        DataSet info;
        DefineDocumentInfoFields(info);
        FillDocumentInfo(info, *document, *address, *person, QStringLiteral("Anna, 2026-01-02"));
        const auto text = [&info](const char* field) { return info.FieldByName(QString::fromLatin1(field)).AsString(); };
        EXPECT_EQ(text("Dir"), QString::fromLatin1(c.dir)) << c.direction;
        EXPECT_EQ(text("Evaluated"), QString::fromLatin1(c.evaluated)) << c.validated;
        EXPECT_EQ(text("EvalPrio"), QString::fromLatin1(c.priority)) << c.validated;
        EXPECT_EQ(text("PName"), QStringLiteral("Dr Lind"));
        EXPECT_EQ(text("AddrName"), QStringLiteral("Clinic"));
        EXPECT_EQ(text("City"), QStringLiteral("Umeå"));
        EXPECT_EQ(info.FieldByName(QStringLiteral("AddressId")).AsInteger(), 7);
        EXPECT_TRUE(info.FieldByName(QStringLiteral("comm")).IsNull()) << "a blank comment is left out";
        EXPECT_EQ(text("DocWatch"), QStringLiteral("Anna, 2026-01-02"));
        EXPECT_TRUE(info.FieldByName(QStringLiteral("ToBeConfirmed")).AsBoolean());
        EXPECT_FALSE(info.FieldByName(QStringLiteral("Answered")).AsBoolean());
    }
}

TEST(DocumentInfoTest, ADocumentWithoutReceiverRowsHasNoAddress)
{
    const auto document = Rows(DocumentFields(), {{"DocName", "Note"}, {"Validated", "U"}});
    const auto address = Rows(DocumentFacade::AddressFields(), {});
    const auto person = Rows(DocumentFacade::PersonFields(), {});
    DataSet info;
    DefineDocumentInfoFields(info);
    FillDocumentInfo(info, *document, *address, *person, QString());
    EXPECT_EQ(info.FieldByName(QStringLiteral("AddressId")).AsInteger(), 0);
    EXPECT_TRUE(info.FieldByName(QStringLiteral("AddrName")).AsString().isEmpty());
    EXPECT_EQ(info.FieldByName(QStringLiteral("DocName")).AsString(), QStringLiteral("Note"));
}

TEST(DocumentInfoTest, TheDocumentInfoRecordHasTheJournalFieldsThenTheDocumentsWithOneEmptyRecord)
{
    DataSet info;
    DefineDocumentInfoFields(info);
    EXPECT_EQ(info.RecordCount(), 1);
    const QList<FieldDef>& defs = info.FieldDefs();
    ASSERT_GE(defs.size(), 22);
    EXPECT_EQ(defs[defs.size() - 22].name, QStringLiteral("DocName"));
    EXPECT_EQ(defs.last().name, QStringLiteral("ToBeConfirmed"));
    EXPECT_NE(info.FindField(QStringLiteral("DataRowId")), nullptr) << "the journal-row fields come first";
    EXPECT_TRUE(info.FieldByName(QStringLiteral("DocName")).IsNull());
}

} // namespace
} // namespace qor
