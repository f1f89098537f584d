/*
 * Builds or loads small documents through the element handles and compares the serialized text,
 * the child elements or the values read back. Cases that need their own input start from a fresh
 * or parsed document, while the two fixtures hand each test a new document with an empty patient,
 * the second one adding helpers for relatives. Comparisons with the serialized text are exact, so
 * element order and empty elements count. Because a getter may add the element it reads, the order
 * of reads and comparisons inside a test is part of what it checks.
 */
#include "PatientAttributesXML.h"

#include "QtPrinters.h"
#include "XmlError.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor::PatientAttributes {
namespace {

// The line break belongs to the expected text: the serializer puts one after the declaration and
// one after the root element, and nothing between the elements.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\"?>\n");

// Serves both as expected output and as input for loading. The content is inserted as it stands,
// so a caller must pass markup that is already escaped and, for comparisons, without blanks
// between elements.
QString Document(const QString& patientContent)
{
    return kDeclaration + QStringLiteral("<PatientAttributes><Patient>") + patientContent +
           QStringLiteral("</Patient></PatientAttributes>\n");
}

// Direct children only, in document order and with repeated names kept, so that a test can see
// both the position of an element and an unwanted second one.
QStringList ChildNames(const XmlNode& node)
{
    QStringList names;
    for (const XmlNode& child : node.ChildElements())
        names.append(child.Name());
    return names;
}

// ---- the document

TEST(PatientAttributesDocumentTest, NewDocumentIsAnEmptyRootUntilThePatientIsRead)
{
    // The handle is const and yet the document grows below, since constness covers the handle and
    // not the tree it points to.
    const TXMLPatientAttributes document = NewPatientAttributes();
    EXPECT_EQ(document.Xml(), kDeclaration + QStringLiteral("<PatientAttributes/>\n"));
    // Called for its side effect alone: reading the absent element is what turns the empty root
    // into one with a Patient child.
    document.Patient();
    EXPECT_EQ(document.Xml(), kDeclaration + QStringLiteral("<PatientAttributes><Patient/></PatientAttributes>\n"));
    // The second read has to find the element the first one added. If it added again, the list of
    // child names below would hold "Patient" twice.
    document.Patient();
    EXPECT_EQ(ChildNames(document.Node()), QStringList{QStringLiteral("Patient")});
}

TEST(PatientAttributesDocumentTest, AHandleKeepsTheDocumentAlive)
{
    // The document handle is a temporary that is gone after this statement. From here on the
    // patient handle alone keeps the tree alive.
    TXMLPatient patient = NewPatientAttributes().Patient();
    patient.SetName(QStringLiteral("Öberg, Märta Åsa"));
    EXPECT_EQ(patient.Name(), QStringLiteral("Öberg, Märta Åsa"));
    // Going up to the root shows that the whole tree survived and not just the patient's own
    // element.
    EXPECT_EQ(patient.Node().Parent().Name(), QStringLiteral("PatientAttributes"));
}

TEST(PatientAttributesDocumentTest, LoadRefusesWhatIsNotAPatientAttributesDocument)
{
    // In order: no root at all, an unclosed Patient, a wrong root, the right local name in a
    // namespace by prefix and by default declaration, and a document type declaration. The last
    // one is well-formed and has the right root, so it shows that such a declaration is refused in
    // itself.
    const char* refused[] = {
        "",
        "<PatientAttributes><Patient></PatientAttributes>",
        "<Patient><Name>x</Name></Patient>",
        "<p:PatientAttributes xmlns:p=\"urn:other\"/>",
        "<PatientAttributes xmlns=\"urn:other\"/>",
        "<!DOCTYPE PatientAttributes [<!ENTITY e \"x\">]><PatientAttributes/>",
    };
    for (const char* text : refused)
        EXPECT_THROW(LoadPatientAttributes(QString::fromUtf8(text)), XmlError) << text;
}

TEST(PatientAttributesDocumentTest, LoadIgnoresTheDeclaredEncodingOfDecodedText)
{
    // The text is already decoded, so its declared encoding no longer describes it. If a parser
    // fed with UTF-8 bytes obeyed the declaration, each of the letters Æ, ø and Å would come out
    // as two characters.
    const TXMLPatientAttributes document = LoadPatientAttributes(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PatientAttributes><Patient><Name>Ærø, Åse</Name>"
                       "</Patient></PatientAttributes>"));
    EXPECT_EQ(document.Patient().Name(), QStringLiteral("Ærø, Åse"));
}

TEST(PatientAttributesDocumentTest, RoundTripKeepsEveryKindOfValue)
{
    TXMLPatientAttributes built = NewPatientAttributes();
    TXMLPatient patient = built.Patient();
    // Title is touched before Name and so comes first in the document; the comparison of the texts
    // below covers this order as well.
    patient.SetTitle(QStringLiteral("Dr."));
    patient.SetName(QStringLiteral("Kjærgaard, Søren Ib"));
    patient.SetBirthDate(QDate(1972, 3, 5));
    patient.SetInterpreterNeeded(true);
    // The line break and the characters < and & must be escaped or kept on writing and come back
    // unchanged on reading.
    patient.SetComment(QStringLiteral("first line\nsecond <line> & more"));
    patient.Address().SetCity(QStringLiteral("Rīga"));
    TXMLRelative relative = patient.Relative().Add();
    relative.SetName(QStringLiteral("Kjærgaard, Ib"));
    // An explicit false is written out, which lets the loaded document tell "not deceased" from
    // "not stated".
    relative.SetDeceased(false);
    relative.Address().SetZipCode(QStringLiteral("8000"));
    relative.AddChildText(QStringLiteral("InternalRelativeID"), QStringLiteral("-1"));
    TXMLCode code = patient.Code().Add();
    code.SetName(QStringLiteral("Insurance"));
    code.SetValue(QStringLiteral("A-17"));
    patient.AddChildText(QStringLiteral("InternalFDUserID"), QStringLiteral("42"));

    const QString xml = built.Xml();
    const TXMLPatientAttributes loaded = LoadPatientAttributes(xml);
    // Compared before any property of the loaded document is read, so that no getter can have
    // added an element to it.
    EXPECT_EQ(loaded.Xml(), xml);
    const TXMLPatient read = loaded.Patient();
    EXPECT_EQ(read.Title(), QStringLiteral("Dr."));
    EXPECT_EQ(read.Name(), QStringLiteral("Kjærgaard, Søren Ib"));
    // A text with only a day reads as midnight of that day.
    EXPECT_EQ(XMLDateToDate(read.BirthDate()), QDateTime(QDate(1972, 3, 5), QTime(0, 0)));
    EXPECT_TRUE(read.InterpreterNeeded());
    EXPECT_EQ(read.Comment(), QStringLiteral("first line\nsecond <line> & more"));
    EXPECT_EQ(read.Address().City(), QStringLiteral("Rīga"));
    // An assertion that ends the test, because Items(0) would throw on an empty list.
    ASSERT_EQ(read.Relative().Count(), 1);
    const TXMLRelative readRelative = read.Relative().Items(0);
    EXPECT_EQ(readRelative.Name(), QStringLiteral("Kjærgaard, Ib"));
    // Deceased() alone would also be false for a missing or empty element; only this check proves
    // that the written "false" arrived.
    EXPECT_TRUE(readRelative.HasBoolean(QStringLiteral("Deceased")));
    EXPECT_FALSE(readRelative.Deceased());
    EXPECT_EQ(readRelative.Address().ZipCode(), QStringLiteral("8000"));
    EXPECT_EQ(readRelative.ChildText(QStringLiteral("InternalRelativeID")), QStringLiteral("-1"));
    ASSERT_EQ(read.Code().Count(), 1);
    EXPECT_EQ(read.Code().Items(0).Name(), QStringLiteral("Insurance"));
    EXPECT_EQ(read.Code().Items(0).Value(), QStringLiteral("A-17"));
    EXPECT_EQ(read.ChildText(QStringLiteral("InternalFDUserID")), QStringLiteral("42"));
}

TEST(PatientAttributesDocumentTest, BytesAreUtf8)
{
    TXMLPatientAttributes document = NewPatientAttributes();
    document.Patient().SetName(QStringLiteral("Öberg"));
    const QByteArray bytes = document.XmlBytes();
    // C3 96 is Ö in UTF-8. The literal is split because a hex escape takes in every hex digit that
    // follows, and the b and e of "berg" are such digits.
    EXPECT_TRUE(bytes.contains("\xC3\x96"
                               "berg"));
    EXPECT_EQ(QString::fromUtf8(bytes), document.Xml());
}

// ---- the accessor rule

class PatientAccessTest : public ::testing::Test {
protected:
    // Must stay declared before the patient: members are initialized in the order of declaration,
    // and the patient is read from this document.
    TXMLPatientAttributes m_document = NewPatientAttributes();
    // This read already adds the element, so each test starts from a root with one empty Patient.
    // GoogleTest makes a new fixture object for each test, hence nothing carries over.
    TXMLPatient m_patient = m_document.Patient();
};

TEST_F(PatientAccessTest, ReadingAnAbsentElementAddsItEmptyAtTheEnd)
{
    m_patient.SetName(QStringLiteral("Berg"));
    EXPECT_EQ(m_patient.Title(), QString());
    // Reading false does not write "false": the added element stays empty, so the Boolean still
    // counts as not given.
    EXPECT_EQ(m_patient.Deceased(), false);
    m_patient.Address();
    // The order after Name is the order of the three reads above, and each new element went to the
    // end.
    EXPECT_EQ(m_document.Xml(), Document(QStringLiteral("<Name>Berg</Name><Title/><Deceased/><Address/>")));
}

TEST_F(PatientAccessTest, WritingReplacesTheTextOfTheOneElement)
{
    m_patient.SetTitle(QStringLiteral("Dr."));
    m_patient.SetName(QStringLiteral("Berg, Anna"));
    // The second write must change the text where the element stands. Title therefore stays ahead
    // of Name, although Name was written in between.
    m_patient.SetTitle(QStringLiteral("Prof."));
    m_patient.SetDeceased(true);
    // Setting false replaces the text and does not take the element away.
    m_patient.SetDeceased(false);
    EXPECT_EQ(m_document.Xml(),
              Document(QStringLiteral("<Title>Prof.</Title><Name>Berg, Anna</Name><Deceased>false</Deceased>")));
}

TEST_F(PatientAccessTest, PresenceTestsAndGenericReadsAddNothing)
{
    // Taken before the calls below, so that even an empty element added by one of them would make
    // the final comparison fail.
    const QString before = m_document.Xml();
    EXPECT_FALSE(m_patient.Has(QStringLiteral("Title")));
    EXPECT_FALSE(m_patient.HasBoolean(QStringLiteral("Deceased")));
    EXPECT_EQ(m_patient.ChildText(QStringLiteral("InternalFDUnitID")), QString());
    EXPECT_EQ(m_document.Xml(), before);
}

TEST_F(PatientAccessTest, AReaderThatTestsPresenceLeavesFieldAndDocumentUnchanged)
{
    const TXMLPatientAttributes loaded = LoadPatientAttributes(Document(QStringLiteral("<Name>Berg</Name>")));
    const QString before = loaded.Xml();
    QString title = QStringLiteral("kept");
    // Without this test Title() would return an empty text, overwrite "kept" and leave an empty
    // Title in the document.
    if (loaded.Patient().Has(QStringLiteral("Title")))
        title = loaded.Patient().Title();
    EXPECT_EQ(title, QStringLiteral("kept"));
    EXPECT_EQ(loaded.Xml(), before);
}

TEST_F(PatientAccessTest, ElementsAreFoundByNameWhateverTheirOrder)
{
    // Code comes before the patient's own fields, Value before Name inside it, and the patient has
    // two Name elements, so a reader relying on position would go wrong.
    const TXMLPatientAttributes loaded = LoadPatientAttributes(
        Document(QStringLiteral("<Code><Value>7</Value><Name>N</Name></Code><Sex>F</Sex><Name>Berg</Name><Name>second</Name>")));
    const TXMLPatient patient = loaded.Patient();
    // The Name inside Code stands earlier in the text but is no child of the patient, so it is
    // passed over; of the patient's two, the first counts.
    EXPECT_EQ(patient.Name(), QStringLiteral("Berg"));
    EXPECT_EQ(patient.Sex(), QStringLiteral("F"));
    EXPECT_EQ(patient.Code().Items(0).Name(), QStringLiteral("N"));
}

TEST_F(PatientAccessTest, AddChildTextAddsAnElementEachTimeAndReadersSeeTheFirst)
{
    m_patient.AddChildText(QStringLiteral("InternalFDUserID"), QStringLiteral("17"));
    m_patient.AddChildText(QStringLiteral("InternalFDUserID"), QStringLiteral("18"));
    EXPECT_TRUE(m_patient.Has(QStringLiteral("InternalFDUserID")));
    EXPECT_EQ(m_patient.ChildText(QStringLiteral("InternalFDUserID")), QStringLiteral("17"));
    // Both elements remain, unlike with the property setters, which reuse the existing one. Adding
    // again therefore does not change what readers get.
    EXPECT_EQ(m_patient.Node().ChildElements(QStringLiteral("InternalFDUserID")).size(), 2);
}

// Every property works on the element named like it.
template <class Node>
struct TextProperty {
    // Plain ASCII name, used to find the element and also to name the property when a check fails.
    const char* element;
    // Type-erased, so that the accessors of all properties of one node class fit into a single
    // list.
    std::function<void(Node&, const QString&)> set;
    std::function<QString(const Node&)> get;
};

// The node must have no children on entry, because the final count is compared with the number of
// properties. It is passed by value, but the copy is a handle on the same element, so the caller's
// document is what gets written.
template <class Node>
void ExpectPropertiesUseTheirElements(Node node, const QList<TextProperty<Node>>& properties)
{
    for (const TextProperty<Node>& property : properties) {
        const QString element = QString::fromLatin1(property.element);
        // Contains the element's name, for instance "City ÆØÅ", so two properties sharing one
        // element would not go unnoticed; the letters outside ASCII test the text handling too.
        const QString value = element + QStringLiteral(" ÆØÅ");
        property.set(node, value);
        // Reads the raw element first. A setter and getter that agreed on the same wrong name
        // would pass the getter check below but fail here.
        EXPECT_EQ(node.Node().FirstChildElement(element).Text(), value) << property.element;
        EXPECT_EQ(property.get(node), value) << property.element;
    }
    // Exactly one element per property: the 11 address properties must leave 11 children. A getter
    // that added an element of another name would raise the number.
    EXPECT_EQ(node.Node().ChildElements().size(), properties.size());
}

// Makes the element name, the setter and the getter from one token, so it fits only properties
// where all three share the name. The setter gets a QString, which selects the text overload where
// a QDate one exists, so a value such as "BirthDate ÆØÅ" is stored without being a date.
#define QOR_TEXT_PROPERTY(Node, Name) \
    TextProperty<Node> \
    { \
#Name, [](Node & n, const QString& v) { n.Set##Name(v); }, [](const Node& n) { return n.Name(); } \
    }

TEST_F(PatientAccessTest, PatientTextPropertiesUseTheirElements)
{
    // Lists text properties only. Deceased and InterpreterNeeded take a bool, and Address,
    // Relative and Code yield handles, so they do not fit the text accessors and have tests of
    // their own.
    ExpectPropertiesUseTheirElements<TXMLPatient>(m_patient, {QOR_TEXT_PROPERTY(TXMLPatient, Name),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Title),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, CodeNumber),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, BirthDate),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, NameMark),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Sex),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, PhoneNumber),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, MobilePhone),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Email),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, WorkPhone),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Nationality),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Language),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorCodeSystem),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorCode),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorUnitCodeSystem),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorUnitCode),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorChanged),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, FamilyDoctorStatus),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, MartialStatus),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Comment),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, DeceasedDate),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, Photo),
                                                              QOR_TEXT_PROPERTY(TXMLPatient, BirthPlace)});
}

TEST_F(PatientAccessTest, AddressTextPropertiesUseTheirElements)
{
    // The patient has no Address yet, so this read adds an empty one, which meets the helper's
    // need for a node without children.
    ExpectPropertiesUseTheirElements<TXMLAddressType>(
        m_patient.Address(), {QOR_TEXT_PROPERTY(TXMLAddressType, CareOf), QOR_TEXT_PROPERTY(TXMLAddressType, Address1),
                              QOR_TEXT_PROPERTY(TXMLAddressType, Address2), QOR_TEXT_PROPERTY(TXMLAddressType, ZipCode),
                              QOR_TEXT_PROPERTY(TXMLAddressType, City), QOR_TEXT_PROPERTY(TXMLAddressType, Country),
                              QOR_TEXT_PROPERTY(TXMLAddressType, State), QOR_TEXT_PROPERTY(TXMLAddressType, CityCode),
                              QOR_TEXT_PROPERTY(TXMLAddressType, DistrictCode), QOR_TEXT_PROPERTY(TXMLAddressType, StateCode),
                              QOR_TEXT_PROPERTY(TXMLAddressType, District)});
}

TEST_F(PatientAccessTest, RelativeAndCodeTextPropertiesUseTheirElements)
{
    // A newly added item has no children, as the helper needs.
    ExpectPropertiesUseTheirElements<TXMLRelative>(
        m_patient.Relative().Add(), {QOR_TEXT_PROPERTY(TXMLRelative, Name), QOR_TEXT_PROPERTY(TXMLRelative, BirthDate),
                                     QOR_TEXT_PROPERTY(TXMLRelative, CodeNumber), QOR_TEXT_PROPERTY(TXMLRelative, Profession),
                                     QOR_TEXT_PROPERTY(TXMLRelative, RelativeType), QOR_TEXT_PROPERTY(TXMLRelative, PhoneNumber),
                                     QOR_TEXT_PROPERTY(TXMLRelative, MobilePhone), QOR_TEXT_PROPERTY(TXMLRelative, Email),
                                     QOR_TEXT_PROPERTY(TXMLRelative, WorkPhone), QOR_TEXT_PROPERTY(TXMLRelative, Language),
                                     QOR_TEXT_PROPERTY(TXMLRelative, DeceasedDate), QOR_TEXT_PROPERTY(TXMLRelative, BirthPlace)});
    // The relative added above does not disturb the count here, since only children of the new
    // Code are counted.
    ExpectPropertiesUseTheirElements<TXMLCode>(m_patient.Code().Add(),
                                               {QOR_TEXT_PROPERTY(TXMLCode, Name), QOR_TEXT_PROPERTY(TXMLCode, Value)});
}

#undef QOR_TEXT_PROPERTY

TEST_F(PatientAccessTest, ElementPropertiesAreTheChildrenOfTheirName)
{
    EXPECT_EQ(m_patient.Address().Node().Name(), QStringLiteral("Address"));
    const TXMLRelative relative = m_patient.Relative().Add();
    // The patient has an Address too by now; the relative's must hang under the relative and not
    // be mixed up with it.
    EXPECT_EQ(relative.Address().Node().Parent(), relative.Node());
    // The element was added by the first read in this test, and later reads must lead back to that
    // one.
    EXPECT_EQ(m_patient.Address().Node(), m_patient.Address().Node());
}

// ---- Booleans

TEST_F(PatientAccessTest, BooleansAreWrittenInLowerCase)
{
    m_patient.SetDeceased(true);
    m_patient.SetInterpreterNeeded(false);
    TXMLRelative relative = m_patient.Relative().Add();
    relative.SetDeceased(true);
    // Looks at the stored text, because Deceased() would accept "True" or "1" just as well and
    // hide a wrong spelling.
    EXPECT_EQ(m_patient.ChildText(QStringLiteral("Deceased")), QStringLiteral("true"));
    EXPECT_EQ(m_patient.ChildText(QStringLiteral("InterpreterNeeded")), QStringLiteral("false"));
    EXPECT_EQ(relative.ChildText(QStringLiteral("Deceased")), QStringLiteral("true"));
}

TEST(PatientBooleanTest, EmptyOrInvalidTextIsNotGivenAndReadsFalse)
{
    // Value and presence are listed apart because they differ: "false" and the empty text both
    // read as false, but only the first is given. "truex" and "2" show that the whole text must
    // match, not just its start.
    const struct {
        const char* text;
        bool value;
        bool given;
    } cases[] = {
        {"true", true, true},  {"false", false, true}, {" True ", true, true},  {"FALSE", false, true},
        {"1", true, true},     {"0", false, true},     {"", false, false},      {"   ", false, false},
        {"yes", false, false}, {"2", false, false},    {"truex", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // One arg() call fills both places, as QString::arg replaces every occurrence of the same
        // marker.
        const TXMLPatient patient = LoadPatientAttributes(Document(QStringLiteral("<Deceased>%1</Deceased>"
                                                                                  "<InterpreterNeeded>%1</InterpreterNeeded>")
                                                                       .arg(text)))
                                        .Patient();
        EXPECT_EQ(patient.HasBoolean(QStringLiteral("Deceased")), c.given) << c.text;
        EXPECT_EQ(patient.Deceased(), c.value) << c.text;
        EXPECT_EQ(patient.InterpreterNeeded(), c.value) << c.text;
        // Relatives have their own Deceased accessor, so the same texts go through it as well. The
        // item handle outlives the temporary document, patient and list it came from.
        const TXMLRelative relative = LoadPatientAttributes(
                                          Document(QStringLiteral("<Relative><Deceased>%1</Deceased></Relative>").arg(text)))
                                          .Patient()
                                          .Relative()
                                          .Items(0);
        EXPECT_EQ(relative.Deceased(), c.value) << c.text;
    }
}

// ---- dates

TEST(PatientDateTest, DateTextsReadAsDateAndClockTime)
{
    // Both zoned texts with 13:45:10 expect that same clock time; a conversion to UTC would give
    // 11:45:10 for +02:00 and 18:45:10 for -05:00. Missing seconds count as zero, and the fraction
    // .1234 is cut to 123 milliseconds.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"1972-03-05", QDateTime(QDate(1972, 3, 5), QTime(0, 0))},
        {" 1972-03-05 ", QDateTime(QDate(1972, 3, 5), QTime(0, 0))},
        {"1972-03-05T13:45:10+02:00", QDateTime(QDate(1972, 3, 5), QTime(13, 45, 10))},
        {"1972-03-05T13:45:10-05:00", QDateTime(QDate(1972, 3, 5), QTime(13, 45, 10))},
        {"1972-03-05T23:59Z", QDateTime(QDate(1972, 3, 5), QTime(23, 59))},
        {"1972-03-05T08:00:00.1234", QDateTime(QDate(1972, 3, 5), QTime(8, 0, 0, 123))},
        {"", QDateTime()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLDateToDate(QString::fromLatin1(c.text)), c.expected) << c.text;
        // The empty text is the one case with an invalid expected value: it reads without an
        // exception and still does not count as a date.
        EXPECT_EQ(IsXMLDate(QString::fromLatin1(c.text)), c.expected.isValid()) << c.text;
    }
}

TEST(PatientDateTest, TextThatIsNoDateThrows)
{
    // Covers other notations, missing leading zeros, a plain word, and two texts of the right
    // shape with impossible values: 30 February and hour 25.
    for (const char* text : {"05.03.1972", "1972-02-30", "1972/03/05", "1972-3-5", "yesterday", "1972-03-05T25:00"}) {
        EXPECT_THROW(XMLDateToDate(QString::fromLatin1(text)), XmlError) << text;
        // The same texts must give false here without an exception, so this function can be used
        // to test a text before converting it.
        EXPECT_FALSE(IsXMLDate(QString::fromLatin1(text))) << text;
    }
}

TEST_F(PatientAccessTest, DatesAreWrittenAsDaysAndTheEmptyDateAsEmptyText)
{
    // The null date and 0100-01-01 both stand for "no date" and must give empty text, never
    // "0100-01-01".
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(1972, 3, 5), "1972-03-05"}, {QDate(2000, 2, 29), "2000-02-29"}, {QDate(), ""}, {QDate(100, 1, 1), ""}};
    for (const auto& c : cases) {
        const QString expected = QString::fromLatin1(c.text);
        // The patient is reused in every pass, so in the third one the empty text has to replace
        // the "2000-02-29" of the second.
        m_patient.SetBirthDate(c.date);
        m_patient.SetDeceasedDate(c.date);
        m_patient.SetFamilyDoctorChanged(c.date);
        // A new relative in each pass, so its setters also have to write into elements that do not
        // exist yet.
        TXMLRelative relative = m_patient.Relative().Add();
        relative.SetBirthDate(c.date);
        relative.SetDeceasedDate(c.date);
        EXPECT_EQ(m_patient.BirthDate(), expected);
        EXPECT_EQ(m_patient.DeceasedDate(), expected);
        EXPECT_EQ(m_patient.FamilyDoctorChanged(), expected);
        EXPECT_EQ(relative.BirthDate(), expected);
        EXPECT_EQ(relative.DeceasedDate(), expected);
    }
}

// ---- names and name marks

TEST(PatientNameTest, NameSplitsAtTheFirstCommaAfterTheFirstCharacter)
{
    // Only the first comma splits: "Berg,  Anna , Lisa " gives "Berg" and "Anna , Lisa", trimmed
    // at the ends with the second comma kept. In ", Anna" the comma is the first character, so
    // nothing is split and the comma stays in the family name.
    const struct {
        const char* name;
        const char* family;
        const char* given;
    } cases[] = {
        {"Öberg, Märta Åsa", "Öberg", "Märta Åsa"},
        {"Öberg,Märta", "Öberg", "Märta"},
        {"Berg,  Anna , Lisa ", "Berg", "Anna , Lisa"},
        {"Berg", "Berg", ""},
        {", Anna", ", Anna", ""},
        {"Berg,", "Berg", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Decoded as UTF-8, since the names hold letters outside ASCII; read as Latin-1, the Ö
        // would become two characters.
        EXPECT_EQ(FamilyNameOf(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
        EXPECT_EQ(GivenNamesOf(QString::fromUtf8(c.name)), QString::fromUtf8(c.given)) << c.name;
    }
}

TEST(PatientNameTest, NameMarkReadsPositionAndCount)
{
    // " 13 " means first 1, count 3, and "2" means first 2, count 0. "2x" and "123" are rejected
    // as a whole, not read up to the point where they go wrong. The last text is an Arabic-Indic
    // three, a digit to Unicode-aware tests such as QChar::isDigit, so only 0 to 9 may be
    // accepted.
    const struct {
        const char* text;
        TNameMark mark;
    } cases[] = {
        {"2", {2, 0}}, {"21", {2, 1}}, {" 13 ", {1, 3}}, {"00", {0, 0}}, {"", {0, 0}},
        {"x", {0, 0}}, {"2x", {0, 0}}, {"123", {0, 0}},  {"-1", {0, 0}}, {"٣", {0, 0}},
    };
    for (const auto& c : cases) {
        const TNameMark mark = NameMarkOf(QString::fromUtf8(c.text));
        // Position and count are compared apart, so a failure shows which of the two digits was
        // misread.
        EXPECT_EQ(mark.first, c.mark.first) << c.text;
        EXPECT_EQ(mark.count, c.mark.count) << c.text;
    }
}

// ---- lists

class PatientListTest : public PatientAccessTest {
protected:
    // Uses ChildText instead of Name(), so that looking at the list does not add an empty Name to
    // a relative without one.
    QStringList RelativeNames() const
    {
        QStringList names;
        const TXMLRelativeList relatives = m_patient.Relative();
        for (int index = 0; index < relatives.Count(); ++index)
            names.append(relatives.Items(index).ChildText(QStringLiteral("Name")));
        return names;
    }

    // The returned handle points at the stored element, so callers can write to it further or keep
    // it for Remove; the temporary list is no longer needed.
    TXMLRelative AddRelative(const QString& name)
    {
        TXMLRelative relative = m_patient.Relative().Add();
        relative.SetName(name);
        return relative;
    }
};

TEST_F(PatientListTest, AddAppendsAfterThePatientsLastChild)
{
    // Asking for the list adds no element, unlike reading a text property or Address; an empty
    // Relative would otherwise show up in the child names below.
    EXPECT_EQ(m_patient.Relative().Count(), 0);
    AddRelative(QStringLiteral("A"));
    m_patient.SetComment(QStringLiteral("c"));
    // Goes behind Comment and not next to A, so relatives need not stand side by side; the list
    // still counts B as index 1.
    AddRelative(QStringLiteral("B"));
    EXPECT_EQ(m_patient.Relative().Count(), 2);
    EXPECT_EQ(m_patient.Relative().Items(1).Name(), QStringLiteral("B"));
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(ChildNames(m_patient.Node()),
              (QStringList{QStringLiteral("Relative"), QStringLiteral("Comment"), QStringLiteral("Relative")}));
}

TEST_F(PatientListTest, InsertGoesBeforeTheItemAtTheIndex)
{
    // Placed ahead of the relatives so that Insert(0) can be told apart from inserting before the
    // patient's first child.
    m_patient.SetName(QStringLiteral("n"));
    AddRelative(QStringLiteral("A"));
    AddRelative(QStringLiteral("C"));
    TXMLRelativeList relatives = m_patient.Relative();
    // One list handle serves all the inserts, as it looks up the items on each call: A, C becomes
    // A, B, C, then first, A, B, C.
    relatives.Insert(1).SetName(QStringLiteral("B"));
    relatives.Insert(0).SetName(QStringLiteral("first"));
    // Count() is 4 at this point, one past the last index, which is allowed for Insert and
    // appends.
    relatives.Insert(relatives.Count()).SetName(QStringLiteral("last"));
    EXPECT_EQ(RelativeNames(), (QStringList{"first", "A", "B", "C", "last"}));
    EXPECT_EQ(ChildNames(m_patient.Node()).first(), QStringLiteral("Name"));
}

TEST_F(PatientListTest, DeleteRemoveAndClearTakeOnlyItems)
{
    const TXMLRelative a = AddRelative(QStringLiteral("A"));
    AddRelative(QStringLiteral("B"));
    // Stands between B and C, so the indexes below hold only if other elements are skipped, and it
    // must survive every removal.
    m_patient.SetSex(QStringLiteral("M"));
    const TXMLRelative c = AddRelative(QStringLiteral("C"));
    AddRelative(QStringLiteral("D"));
    TXMLRelativeList relatives = m_patient.Relative();
    // Index 1 is B. The handles on A and C stay usable, since only B's element goes.
    relatives.Delete(1);
    EXPECT_EQ(RelativeNames(), (QStringList{"A", "C", "D"}));
    // C was added as the third relative but is at index 1 once B is gone; the result is the
    // position at the time of the call. The handle c must not be used after this.
    EXPECT_EQ(relatives.Remove(c), 1);
    EXPECT_EQ(RelativeNames(), (QStringList{"A", "D"}));
    // Has the right element name but belongs to another document, so the list must not find it,
    // and nothing is removed.
    const TXMLRelative stranger = NewPatientAttributes().Patient().Relative().Add();
    EXPECT_EQ(relatives.Remove(stranger), -1);
    EXPECT_EQ(relatives.Remove(a), 0);
    relatives.Clear();
    EXPECT_EQ(relatives.Count(), 0);
    // Clear took the remaining D and left Sex alone, because it removes the list's items and not
    // all of the patient's children.
    EXPECT_EQ(ChildNames(m_patient.Node()), QStringList{QStringLiteral("Sex")});
}

TEST_F(PatientListTest, IndexesOutsideTheItemsThrow)
{
    // With a single item, 0 is the one index Items and Delete accept, while Insert also takes 1.
    AddRelative(QStringLiteral("A"));
    TXMLRelativeList relatives = m_patient.Relative();
    EXPECT_THROW(relatives.Items(1), XmlError);
    EXPECT_THROW(relatives.Items(-1), XmlError);
    EXPECT_THROW(relatives.Delete(1), XmlError);
    EXPECT_THROW(relatives.Insert(2), XmlError);
    // The refused calls must leave the list as it was; an Insert that added its element before
    // checking the index would show here as a count of 2.
    EXPECT_EQ(relatives.Count(), 1);
}

TEST_F(PatientListTest, CodeListKeepsItsOwnItems)
{
    // The relative stands before the codes, so an index that counted all the patient's children
    // would pick the wrong element below.
    AddRelative(QStringLiteral("A"));
    TXMLCodeList codes = m_patient.Code();
    codes.Add().SetValue(QStringLiteral("2"));
    // Goes before the code with value "2" and so becomes index 0 of the codes, whatever else the
    // patient holds.
    codes.Insert(0).SetValue(QStringLiteral("1"));
    ASSERT_EQ(codes.Count(), 2);
    EXPECT_EQ(codes.Items(0).Value(), QStringLiteral("1"));
    EXPECT_EQ(codes.Items(1).Value(), QStringLiteral("2"));
    codes.Clear();
    // Both lists work on children of the same patient; clearing one must not touch the items of
    // the other.
    EXPECT_EQ(m_patient.Relative().Count(), 1);
}

} // namespace
} // namespace qor::PatientAttributes
