/*
 * Compiles XML schemas from bytes, validates parsed and built documents against them, and checks
 * how errors are reported and how references to other schemas are loaded. References go through a
 * caller-supplied resolver; when it is absent, declines or throws, compilation has to fail with an
 * XmlError. The refusal suite places a real schema file and a listening socket within reach to
 * show that neither is used. The last test shares one compiled schema between threads.
 */
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlSchema.h"
#include "XmlTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace qor;
using qor::test::CaughtXmlError;
using qor::test::ListeningSocket;

namespace {

using qor::test::PrintTo;

// elementFormDefault="qualified" puts Name and Age in the target namespace as well, so instances
// must qualify the children and not just the root. The sequence also fixes their order.
const QByteArray kPatientSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:qor:patient"
           xmlns="urn:qor:patient" elementFormDefault="qualified">
  <xs:element name="Patient">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Name" type="xs:string"/>
        <xs:element name="Age" type="xs:int"/>
      </xs:sequence>
      <xs:attribute name="id" type="xs:int" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>)";

// The default namespace on the root covers Name and Age too, as the schema demands.
const QByteArray kValidPatient = "<Patient xmlns='urn:qor:patient' id='3'><Name>Åsa</Name><Age>41</Age></Patient>";

TEST(SchemaValidation, ValidDocumentHasNoErrors)
{
    const XmlSchema schema(kPatientSchema);
    const XmlDocument doc = XmlDocument::Parse(kValidPatient);
    EXPECT_EQ(schema.Validate(doc), QStringList());
    EXPECT_NO_THROW(schema.ValidateOrThrow(doc));
}

TEST(SchemaValidation, ErrorsComeBackAsTextWithTheirLines)
{
    const XmlSchema schema(kPatientSchema);
    const XmlDocument doc = XmlDocument::Parse("<Patient xmlns='urn:qor:patient' id='3'>\n"
                                               "  <Name>Åsa</Name>\n"
                                               "  <Age>forty</Age>\n"
                                               "  <Extra/>\n"
                                               "</Patient>");
    const QStringList errors = schema.Validate(doc);

    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(errors.size(), 2) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].startsWith("line 3: ") && errors[0].contains("'forty' is not a valid value"))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("line 4: ") && errors[1].contains("Extra")) << errors[1].toStdString();

    // The throwing variant carries the first error of the list, with its line as a number.
    const XmlError error = CaughtXmlError([&] { schema.ValidateOrThrow(doc); });
    EXPECT_EQ(error.Line(), 3);
    EXPECT_TRUE(error.Detail().contains("forty"));
}

// Nodes made through the API come from no source text, so there is no line to report. The document
// is invalid because the id attribute and the Age element are missing.
TEST(SchemaValidation, BuiltDocumentErrorsHaveNoLine)
{
    const XmlSchema schema(kPatientSchema);
    XmlDocument doc = XmlDocument::Create("Patient", "urn:qor:patient");
    doc.Root().AppendElement("Name");
    const QStringList errors = schema.Validate(doc);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_FALSE(errors.first().startsWith("line")) << errors.first().toStdString();
}

// Covers an unknown type inside a valid schema, a root that is no schema at all, and a DOCTYPE,
// which is refused in schemas just as in documents.
TEST(SchemaCompilation, BrokenSchemasThrow)
{
    EXPECT_TRUE(CaughtXmlError([] {
                    XmlSchema schema("<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>"
                                     "<xs:element name='a' type='xs:nosuchtype'/></xs:schema>");
                })
                    .Detail()
                    .contains("nosuchtype"));
    EXPECT_TRUE(CaughtXmlError([] { XmlSchema schema("<notaschema/>"); }).Detail().contains("schema"));
    EXPECT_EQ(CaughtXmlError([] { XmlSchema schema("<!DOCTYPE x><x/>"); }).Detail(), QStringLiteral("DOCTYPE is not allowed"));
}

// A schema pattern must match the whole value: J45 fits one capital letter and two digits, while
// "asthma" does not.
const QByteArray kCodesSchema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="Code"><xs:restriction base="xs:string"><xs:pattern value="[A-Z]\d{2}"/></xs:restriction></xs:simpleType>
</xs:schema>)";

// Diagnosis uses the type Code, which is defined only in the included schema, so compilation
// depends on the include being served. The location is inserted without escaping and must not
// contain quotes or ampersands.
QByteArray SchemaIncluding(const QString& location)
{
    return QStringLiteral(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="%1"/>
  <xs:element name="Diagnosis" type="Code"/>
</xs:schema>)")
        .arg(location)
        .toUtf8();
}

TEST(SchemaIncludes, AreReadThroughTheResolver)
{
    QStringList asked;
    const XmlSchema schema(SchemaIncluding("types/codes.xsd"), [&](const QString& name) -> std::optional<QByteArray> {
        asked.append(name);
        return name == "types/codes.xsd" ? std::optional(kCodesSchema) : std::nullopt;
    });

    // The resolver is asked once, with the location exactly as the include wrote it.
    EXPECT_EQ(asked, QStringList({"types/codes.xsd"}));
    EXPECT_TRUE(schema.Validate(XmlDocument::Parse("<Diagnosis>J45</Diagnosis>")).isEmpty());
    EXPECT_EQ(schema.Validate(XmlDocument::Parse("<Diagnosis>asthma</Diagnosis>")).size(), 1);
}

struct RefusedLoadCase {
    const char* name;
    const char* location; // %FILE%: an existing schema file; %URL%: a local port that never answers
    // Distinguishes having no resolver from having one that declines each name; both must end in a
    // refusal.
    bool withResolver;
};

class RefusedSchemaLoad : public ::testing::TestWithParam<RefusedLoadCase> {
protected:
    // The file holds a schema that compiles, so a loader going around the resolver would succeed
    // and the expected error would not appear.
    void SetUp() override
    {
        QFile file(m_folder.filePath("codes.xsd"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kCodesSchema);
    }

    QString Location() const
    {
        return QString::fromUtf8(GetParam().location)
            .replace("%FILE%", m_folder.filePath("codes.xsd"))
            .replace("%URL%", m_server.Url("codes.xsd"));
    }

    QTemporaryDir m_folder;
    ListeningSocket m_server;
};

TEST_P(RefusedSchemaLoad, FailsTheCompilationWithoutReadingAnything)
{
    const QString location = Location();
    // Nothing in this schema uses the imported namespace, so the refused import alone has to fail
    // the compilation instead of being passed over.
    const QString importing = QStringLiteral(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:import namespace="urn:codes" schemaLocation="%1"/>
  <xs:element name="a" type="xs:string"/>
</xs:schema>)")
                                  .arg(location);
    const XmlResolver knowsNothing = [](const QString&) { return std::nullopt; };

    const XmlError error = CaughtXmlError(
        [&] { XmlSchema schema(importing.toUtf8(), GetParam().withResolver ? knowsNothing : XmlResolver()); });
    EXPECT_TRUE(error.Detail().contains("is not allowed")) << error.Detail().toStdString();
    // The message must name the refused location, so the reader can tell which import failed.
    EXPECT_TRUE(error.Detail().contains(location)) << error.Detail().toStdString();
    EXPECT_FALSE(m_server.WasContacted());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedSchemaLoad,
                         ::testing::Values(RefusedLoadCase{"HttpImport", "%URL%", false},
                                           RefusedLoadCase{"HttpImportResolverDeclines", "%URL%", true},
                                           RefusedLoadCase{"LocalFilePath", "%FILE%", false},
                                           RefusedLoadCase{"LocalFileUrl", "file://%FILE%", false},
                                           RefusedLoadCase{"RelativeName", "codes.xsd", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An exception thrown inside the callback must come out as an XmlError that still contains its
// text.
TEST(SchemaIncludes, ResolverExceptionFailsTheCompilation)
{
    const XmlError error = CaughtXmlError([] {
        XmlSchema schema(SchemaIncluding("codes.xsd"),
                         [](const QString&) -> std::optional<QByteArray> { throw std::runtime_error("resource missing"); });
    });
    EXPECT_TRUE(error.Detail().contains("resource missing")) << error.Detail().toStdString();
}

// Each caller gets its own errors from one shared schema.
TEST(SchemaThreads, OneSchemaValidatesFromSeveralThreads)
{
    const XmlSchema schema(kPatientSchema);
    // Only the id is wrong, as 'x' is no integer, which gives exactly one error.
    const QByteArray invalid = "<Patient xmlns='urn:qor:patient' id='x'><Name>B</Name><Age>1</Age></Patient>";
    constexpr int kThreads = 4;
    constexpr int kRounds = 40;
    // One slot per thread, so the counters need no lock.
    std::vector<int> wrongResults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them through the joins below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // Neighbouring threads start on opposite documents: in round 0, thread 0 validates
                // the good one and thread 1 the bad one. An error list shared between calls would
                // show up as a wrong count.
                const bool valid = (round + t) % 2 == 0;
                const QStringList errors = schema.Validate(XmlDocument::Parse(valid ? kValidPatient : invalid));
                if (errors.size() != (valid ? 0 : 1))
                    ++wrongResults[t];
            }
        });
    }
    // Joining comes before the counters are read and before the schema goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrongResults, std::vector<int>(kThreads, 0));
}

} // namespace
