/*
 * Fills a database with demo document headings, templates, template groups, a form, and documents
 * with their attachments. The constant tables hold names instead of ids, and DocumentDemo resolves
 * them while it writes. Its steps build on each other: templates and documents look up the heading
 * terms, shared templates look up templates already stored, and filled-in forms need the id that
 * AddForms keeps. Catalogue rows are ensured one by one through DemoWriter, while documents are
 * inserted directly and only for patients who had none before the run.
 */
#include "DocumentDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoWriter.h"
#include "DemoFiles.h"
#include "DocumentAttachments.h"
#include "DocumentFacade.h"
#include "DocumentReceivers.h"
#include "Documents.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentFacade;

// Has to contain each heading that the templates and documents below name: TermId only looks terms
// up, so one that is missing would be stored as a null heading. The place in the list becomes the
// sort order, from 1.
const char* const kHeadings[] = {"Referral", "Letter", "Discharge summary", "Certificate", "Test result"};

struct DemoTemplate {
    // A casebook name, which CasebookIdsServedBy may resolve to several casebook types or to none.
    const char* journalType;
    const char* group;
    const char* name;
    const char* description;
    const char* docName;
    const char* type; // "" for an ordinary document
    const char* direction;
    // "" leaves the template without a heading.
    const char* heading;
    bool toBeAddressed;
    // Also gives the template a done_before of 14; without it that cell stays null.
    bool watch;
};

// The name together with the casebook type is the key by which a template is found again, so
// renaming a row here adds a second template to a database that was filled before. Changes to the
// other cells do not reach templates already stored.
const DemoTemplate kTemplates[] = {
    {"Primary care", "Letters", "Letter to patient", "A letter to the patient, outgoing.", "Letter", "", "O", "Letter", false,
     false},
    {"Primary care", "Letters", "Referral letter", "A referral letter to another clinic; needs a receiver.", "Referral", "", "O",
     "Referral", true, true},
    {"Primary care", "Received", "Received letter", "A letter received on paper.", "Received letter", "", "I", "Letter", false,
     true},
    {"Primary care", "Received", "Confirmation", "Confirms that a referral was received.", "Confirmation", "C", "O", "", false,
     false},
    {"Primary care", "Received", "Referral answer", "The final answer to a received referral.", "Referral answer", "F", "O",
     "Letter", true, false},
    {"Child health", "Certificates", "Certificate for school", "A certificate for the child's school.", "Certificate", "", "O",
     "Certificate", false, false},
};

// A group of another casebook type holding a template too, so that both casebooks offer it.
struct DemoSharedTemplate {
    const char* groupJournalType;
    const char* group;
    const char* templateJournalType;
    const char* templateName;
};

// The template has to be named exactly as in kTemplates, else the row is passed over. The table
// above names no "Letters" group for this casebook, so EnsureGroup creates one where it is
// lacking.
const DemoSharedTemplate kSharedTemplates[] = {{"Child health", "Letters", "Primary care", "Letter to patient"}};

// A new kind needs its own case in StoredForm, or it would be stored as plain text. Apart from
// Text and Pdf, the kinds bring their own content and ignore the text of the attachment.
enum class DemoKind { Text, Pdf, EcgPicture, RadiologyOrder, RadiologyResult, Referral, ReferralAnswer, Form };

struct DemoAttachment {
    const char* name;
    // For an electronic document this is the sub-kind, such as "~R1", and has to fit the DemoKind
    // beside it. Demo rows skip the checks of a save, but a later save of the document applies
    // them to kept attachments too, so only values accepted there belong here.
    const char* extension;
    const char* text; // plain ASCII: the same bytes in any code page; a PDF's lines
    DemoKind kind = DemoKind::Text;
};

// `values` is null for every kind but a form, and AddDocument relies on that to decide whether the
// row gets a form id.
struct StoredAttachment {
    QString kind;
    QByteArray bytes;
    QVariant values; // a filled-in form's AttachmentData
};

// The stored kind letter and bytes of a demo attachment written on that day.
StoredAttachment StoredForm(const DemoAttachment& attachment, const QDate& written)
{
    switch (attachment.kind) {
    case DemoKind::Form: {
        // Generated for the day the document is dated, so that the assessment inside the form
        // agrees with the row that holds it.
        const DemoForm form = DemoBloodPressureForm(written);
        return {QStringLiteral("F"), form.printout, form.values};
    }
    case DemoKind::Pdf:
        // Each line break starts a new PDF line, and a blank line is kept as an empty one: the
        // discharge summary becomes five lines, the second of them empty.
        return {QStringLiteral("O"), DemoPdf(QString::fromUtf8(attachment.text).split(QStringLiteral("\r\n")))};
    case DemoKind::EcgPicture:
        return {QStringLiteral("I"), DemoEcgBitmap()};
    // The electronic kinds share the letter "E"; which one it is shows only in the extension,
    // which comes from the attachment's own table row.
    case DemoKind::RadiologyOrder:
        return {QStringLiteral("E"), DemoRadiologyOrder()};
    case DemoKind::RadiologyResult:
        return {QStringLiteral("E"), DemoRadiologyResult()};
    case DemoKind::Referral:
        return {QStringLiteral("E"), DemoReferral()};
    case DemoKind::ReferralAnswer:
        return {QStringLiteral("E"), DemoReferralAnswer()};
    // Named instead of left to a default, which lets a compiler warn when a new kind has no case.
    case DemoKind::Text:
        break;
    }
    return {QStringLiteral("T"), QByteArray(attachment.text)};
}

// A follow-up of a demo document: tracked from and due, in days from today, by the owner or by nobody.
struct DemoFollowUp {
    int fromDays;
    int dueDays;
    // When false the follow-up is stored with a null user.
    bool byOwner;
    const char* comment;
};

// Tracking began ten days ago and was due two days ago, so this one is already overdue on the day
// the data is written.
const DemoFollowUp kCardiologyFollowUp{-10, -2, true, "Check that cardiology has booked the visit."};
// Tracking begins in a week and is due in three, so this one has not started yet and belongs to no
// user.
const DemoFollowUp kPhysiotherapyFollowUp{7, 21, false, "Ask the patient how the training goes."};

// Patient, unit, casebook type and owner must all be found, or the document is left out. A heading
// or receiver that is not found only leaves its cell null.
struct DemoDocument {
    const char* patientCodeNumber;
    const char* unit;
    const char* journalType;
    const char* ownerLogin;
    // Counted back from the moment of writing, so the demo looks recent whenever it is added. The
    // same moment serves as data date, creation date and, if signed, signing date.
    int daysAgo;
    bool isSigned;
    const char* name;
    const char* direction; // "I", "O" or "N" (neither)
    const char* heading;
    const char* receiver; // an address of the register, or nullptr
    QList<DemoAttachment> attachments;
    // On its owner's "To send" list, as the send routine leaves a row only its owner may send.
    bool waitsForOwner = false;
    // Points to a constant of this file, which lives as long as the table does. The rows are
    // filled by position, so one that needs a later member must spell out those before it: the
    // incoming referral to be answered gives false and nullptr first.
    const DemoFollowUp* followUp = nullptr;
    bool toBeAnswered = false;
};

// Ages have to keep related documents in order: the X-ray order is 6 days old and its result 4,
// the physiotherapy referral 28 and its answer 18. The order of the rows decides only the order of
// insertion.
const DemoDocument kDocuments[] = {
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     30,
     true,
     "Referral to cardiology",
     "O",
     "Referral",
     "Medicinkliniken, Centralsjukhuset",
     {{"Referral", "txt",
       "Dear colleague,\r\n\r\nPlease assess this 78-year-old woman with raised blood pressure despite treatment "
       "and an irregular pulse at the last visit.\r\n\r\nKind regards\r\nAnna Lindqvist"}},
     true,
     &kCardiologyFollowUp},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     12,
     true,
     "Reply from cardiology",
     "I",
     "Letter",
     "Medicinkliniken, Centralsjukhuset",
     {{"Letter", "txt", "Thank you for the referral. ECG shows atrial fibrillation; anticoagulation started."},
      {"Medication list", "mon", "Drug            Dose     Times\r\nApixaban        5 mg     2\r\nMetoprolol      50 mg    1"}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     2,
     false,
     "Letter to patient",
     "O",
     "Letter",
     nullptr,
     {{"Letter", "txt", "Your blood tests from last week were normal. Welcome back in three months."}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     20,
     true,
     "Discharge summary",
     "I",
     "Letter",
     "Medicinkliniken, Centralsjukhuset",
     {{"Discharge summary", "pdf",
       "Discharge summary, Medicinkliniken\r\n\r\nAdmitted for palpitations; atrial fibrillation confirmed.\r\n"
       "Treatment: apixaban 5 mg twice daily, metoprolol 50 mg once daily.\r\nFollow-up at the health centre "
       "in four weeks.",
       DemoKind::Pdf}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     8,
     true,
     "ECG",
     "N",
     "Letter",
     nullptr,
     {{"ECG strip", "bmp", "", DemoKind::EcgPicture}, {"Comment", "txt", "Irregular rhythm, rate about 80."}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     6,
     true,
     "Chest X-ray order",
     "O",
     "Referral",
     "Röntgen, Centralsjukhuset",
     {{"Radiology order", "~R1", "", DemoKind::RadiologyOrder}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     4,
     true,
     "Chest X-ray result",
     "I",
     "Test result",
     "Röntgen, Centralsjukhuset",
     {{"Radiology result", "~R2", "", DemoKind::RadiologyResult}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     28,
     true,
     "Referral to physiotherapy",
     "O",
     "Referral",
     nullptr,
     {{"Referral", "~G1", "", DemoKind::Referral}},
     false,
     &kPhysiotherapyFollowUp},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     18,
     true,
     "Answer from physiotherapy",
     "I",
     "Letter",
     nullptr,
     {{"Referral answer", "~G2", "", DemoKind::ReferralAnswer}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     3,
     true,
     "Referral from Söderby",
     "I",
     "Referral",
     "Vårdcentralen Söderby",
     {{"Referral", "~G1", "", DemoKind::Referral}},
     false,
     nullptr,
     true},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     1,
     false,
     "Blood pressure follow-up",
     "N",
     "Test result",
     nullptr,
     {{"Blood pressure follow-up", "", "", DemoKind::Form}}},
    {"201509014419",
     "Vårdcentralen Norrby",
     "Child health",
     "anna",
     15,
     true,
     "Certificate for school",
     "O",
     "Certificate",
     nullptr,
     {{"Certificate", "txt", "The child has been examined and may take part in physical education."}}},
    {"0503721961",
     "Lægehuset Østerby",
     kDanishGeneralCasebook,
     "mads",
     25,
     true,
     "Henvisning til kardiologisk ambulatorium",
     "O",
     "Referral",
     nullptr,
     {{"Henvisning", "txt",
       "Kære kollega\r\n\r\nVenligst vurdering af 54-årig mand med forhøjet blodtryk trods behandling og "
       "ekstrasystoler ved EKG.\r\n\r\nMed venlig hilsen\r\nMads Kjærgaard"}}},
    {"0503721961",
     "Lægehuset Østerby",
     kDanishGeneralCasebook,
     "mads",
     9,
     true,
     "Svar fra kardiologisk ambulatorium",
     "I",
     "Letter",
     nullptr,
     {{"Brev", "txt",
       "Tak for henvisningen. Ekkokardiografi og Holter-monitorering er normale; fortsæt den nuværende "
       "behandling."}}},
    {"11089012757",
     "Rīgas ģimenes ārstu prakse",
     kLatvianGeneralCasebook,
     "anna",
     14,
     true,
     "Nosūtījums pie neirologa",
     "O",
     "Referral",
     nullptr,
     {{"Nosūtījums", "txt",
       "Cienījamais kolēģi!\r\n\r\nLūdzu konsultēt 36 gadus vecu sievieti ar migrēnu ar auru; lēkmes pēdējos trīs "
       "mēnešos kļuvušas biežākas.\r\n\r\nAr cieņu\r\nAnna Lindqvist"}}},
    {"11089012757",
     "Rīgas ģimenes ārstu prakse",
     kLatvianGeneralCasebook,
     "anna",
     3,
     false,
     "Vēstule pacientei",
     "O",
     "Letter",
     nullptr,
     {{"Vēstule", "txt", "Jūsu asins analīzes ir normas robežās. Gaidām Jūs kontrolē pēc trim mēnešiem."}}},
};

// Holds the state of one run: the writer for ensured rows, the count of rows inserted directly,
// and the id of the demo form. It keeps a reference to the database, which must outlive it.
class DocumentDemo {
public:
    explicit DocumentDemo(Database& database) : m_database(database), m_rows(database) {}

    // Adds two counts: the rows written through m_rows, and the documents, attachments and
    // follow-ups that are inserted by other statements.
    int Added() const { return m_rows.Added() + m_added; }

    void AddHeadings()
    {
        int position = 0;
        for (const char* heading : kHeadings) {
            const QVariant termId = m_rows.EnsureTerm(QString::fromUtf8(heading));
            // The position advances for each heading, stored already or not, so "Letter" gets 2
            // even where "Referral" was there before. A heading already stored keeps the sort
            // order it has.
            m_rows.Ensure(QStringLiteral("SELECT term_id FROM document_headings WHERE term_id = :term"),
                          QStringLiteral("INSERT INTO document_headings (term_id, sort_order) VALUES (:term, :position)"),
                          {{QStringLiteral("term"), termId}, {QStringLiteral("position"), ++position}});
        }
    }

    // Each template once, of the first casebook type it serves, in the group of its name of
    // every type it serves.
    void AddTemplates()
    {
        for (const DemoTemplate& demo : kTemplates) {
            // Empty when the database has no casebook for this name; the template is then left out
            // without an error.
            const QList<QVariant> served = CasebookIdsServedBy(m_database, demo.journalType);
            if (served.isEmpty())
                continue;
            // If the name is served by types 1 and 4, the template is stored once under type 1,
            // and the group is ensured in both 1 and 4 with that same template in each. The order
            // of the served ids thus decides which type owns it.
            const QVariant templateId = AddTemplate(demo, served.first());
            for (const QVariant& typeId : served)
                AddToGroup(EnsureGroup(typeId, demo.group), templateId);
        }
    }

    QVariant AddTemplate(const DemoTemplate& demo, const QVariant& typeId)
    {
        // One list of values feeds both statements, though the select names only :type and :name.
        // The heading is looked up here, which is why AddHeadings has to run before.
        return m_rows.Ensure(
            QStringLiteral("SELECT doc_type_id FROM document_types WHERE journal_type_id = :type AND name = :name"),
            QStringLiteral("INSERT INTO document_types (journal_type_id, name, description, doc_name, "
                           "type, direction, heading_id, tb_addressed, doc_watch, done_before) VALUES (:type, "
                           ":name, :description, :docName, :kind, :direction, :heading, :addressed, :watch, :due)"),
            {{QStringLiteral("type"), typeId},
             {QStringLiteral("name"), QString::fromUtf8(demo.name)},
             {QStringLiteral("description"), QString::fromUtf8(demo.description)},
             {QStringLiteral("docName"), QString::fromUtf8(demo.docName)},
             {QStringLiteral("kind"), QString::fromUtf8(demo.type)},
             {QStringLiteral("direction"), QString::fromUtf8(demo.direction)},
             {QStringLiteral("heading"), *demo.heading ? TermId(demo.heading) : QVariant()},
             {QStringLiteral("addressed"), demo.toBeAddressed},
             {QStringLiteral("watch"), demo.watch},
             {QStringLiteral("due"), demo.watch ? QVariant(14) : QVariant()}});
    }

    // Templates of one casebook type that a group of another holds too.
    void AddSharedTemplates()
    {
        for (const DemoSharedTemplate& shared : kSharedTemplates) {
            // Looked up by exact name, unlike in AddTemplates, so one type is meant on each side.
            const QVariant groupTypeId = JournalTypeId(shared.groupJournalType);
            const QVariant templateTypeId = JournalTypeId(shared.templateJournalType);
            if (groupTypeId.isNull() || templateTypeId.isNull())
                continue;
            // Only looked up, never created: AddTemplates must have stored the template under this
            // very casebook type. If it is not there, the group is not created either.
            const QVariant templateId = m_rows.Find(
                QStringLiteral("SELECT doc_type_id FROM document_types WHERE journal_type_id = :type AND name = :name"),
                {{QStringLiteral("type"), templateTypeId}, {QStringLiteral("name"), QString::fromUtf8(shared.templateName)}});
            if (!templateId.isNull())
                AddToGroup(EnsureGroup(groupTypeId, shared.group), templateId);
        }
    }

    QVariant EnsureGroup(const QVariant& typeId, const char* name)
    {
        // Keyed by casebook type and name: the three "Received" templates meet in one group per
        // casebook, while groups of the same name in two casebooks are separate rows.
        return m_rows.Ensure(QStringLiteral(
                                 "SELECT doc_group_id FROM document_groups WHERE journal_type_id = :type AND name = :group"),
                             QStringLiteral("INSERT INTO document_groups (journal_type_id, name) VALUES (:type, :group)"),
                             {{QStringLiteral("type"), typeId}, {QStringLiteral("group"), QString::fromUtf8(name)}});
    }

    void AddToGroup(const QVariant& groupId, const QVariant& templateId)
    {
        // The pair of ids is its own key, so adding a template to the same group again leaves a
        // single row.
        m_rows.Ensure(QStringLiteral("SELECT doc_type_id FROM document_group_types WHERE doc_group_id = :group "
                                     "AND doc_type_id = :template"),
                      QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) "
                                     "VALUES (:group, :template)"),
                      {{QStringLiteral("group"), groupId}, {QStringLiteral("template"), templateId}});
    }

    // The document forms that filled-in demo forms are of.
    void AddForms()
    {
        // Only the name and the empty layout are used here, and neither the values nor the
        // printout, so a null date will do.
        const DemoForm form = DemoBloodPressureForm(QDate());
        // Kept for AddDocuments, which has to run later: until this is set, a filled-in form would
        // be stored with a null form id.
        m_formId = m_rows.Ensure(QStringLiteral("SELECT DocFormId FROM doc_forms WHERE FormName = :name"),
                                 QStringLiteral("INSERT INTO doc_forms (FormName, Active, Modified, Form) "
                                                "VALUES (:name, :active, :modified, :form)"),
                                 {{QStringLiteral("name"), form.name},
                                  {QStringLiteral("active"), true},
                                  {QStringLiteral("modified"), Now()},
                                  {QStringLiteral("form"), form.layout}});
    }

    void AddDocuments()
    {
        // Remembers for each patient whether documents existed before this run, asked once at the
        // patient's first row. Asking again for each row would find the document just added and
        // stop there, leaving the first patient with one document instead of eleven.
        QHash<int, bool> hadDocuments;
        for (const DemoDocument& document : kDocuments) {
            const QVariant patientId = Find("SELECT patient_id FROM patients WHERE code_number = :v",
                                            QString::fromUtf8(document.patientCodeNumber));
            // A patient missing from the database is no error; the documents of the others are
            // still added.
            if (patientId.isNull())
                continue;
            if (!hadDocuments.contains(patientId.toInt()))
                hadDocuments.insert(patientId.toInt(),
                                    !Find("SELECT data_row_id FROM document_rows WHERE patient_id = :v", patientId).isNull());
            // A single earlier document, whoever wrote it, keeps all demo documents from this
            // patient. That is also what makes a second run add none.
            if (!hadDocuments.value(patientId.toInt()))
                AddDocument(patientId.toInt(), document);
        }
    }

private:
    // The select must name its one parameter :v and return the wanted id as its first column.
    // Callers test the result with isNull to learn that nothing was found.
    QVariant Find(const char* select, const QVariant& value)
    {
        return m_rows.Find(QString::fromUtf8(select), {{QStringLiteral("v"), value}});
    }

    QVariant TermId(const char* name) { return Find("SELECT term_id FROM terms WHERE term_name = :v", QString::fromUtf8(name)); }

    QVariant JournalTypeId(const char* name)
    {
        return Find("SELECT journal_type_id FROM journal_types WHERE name = :v", QString::fromUtf8(name));
    }

    // The register address as a receiver row (AddressId, Name, Address1, Address2, ZipCode, City).
    QList<QVariant> RegisterAddress(const QString& name)
    {
        // AddDocument takes the id from index 0 and the name from index 1, so the column order
        // must stay.
        SqlQuery query(m_database, QStringLiteral("SELECT address_id, name, address1, address2, zip_code, city "
                                                  "FROM addresses WHERE name = :name"));
        query.Bind(QStringLiteral("name"), name).Exec();
        // Stays empty for a name not in the register, which AddDocument treats as having no
        // receiver.
        QList<QVariant> row;
        if (query.Next())
            for (int i = 0; i < 6; ++i)
                row << query.Value(i);
        return row;
    }

    void AddDocument(int patientId, const DemoDocument& document)
    {
        const QVariant unitId = Find("SELECT unit_id FROM units WHERE name = :v", QString::fromUtf8(document.unit));
        const QVariant typeId = JournalTypeId(document.journalType);
        // An aggregate returns a row even when no user matches, and that row then holds null,
        // which the test below catches. With several user data rows for the login, the highest id
        // is taken.
        const QVariant owner = Find("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                    "WHERE u.login_name = :v",
                                    QString::fromUtf8(document.ownerLogin));
        // Has to come before AddRow, so that a document that is passed over leaves no data row
        // without a version behind.
        if (unitId.isNull() || typeId.isNull() || owner.isNull())
            return;
        const DataRowTable& table = DocumentTable();
        const int dataRowId = table.AddRow(m_database);
        const qint64 written = WallClockMs(Now().addDays(-document.daysAgo));
        // One cell for each field of the table, null until it is set.
        DataRowValues values(table.FieldDefs().size());
        // Finds the cell by field name, so the code does not depend on the order of the table's
        // fields. A name the table lacks changes nothing and raises no error, so a misspelt one
        // goes unnoticed.
        const auto set = [&values, &table](const QString& field, const QVariant& value) {
            for (int i = 0; i < int(table.FieldDefs().size()); ++i)
                if (table.FieldDefs()[i].name == field)
                    values[i] = value;
        };
        set(QStringLiteral("DataRowID"), dataRowId);
        set(QStringLiteral("Version"), 1);
        set(QStringLiteral("PatientID"), patientId);
        set(QStringLiteral("JournalTypeID"), typeId.toInt());
        set(QStringLiteral("UnitID"), unitId.toInt());
        set(QStringLiteral("OwnedBy"), owner.toInt());
        set(QStringLiteral("DataDate"), written);
        set(QStringLiteral("UseTime"), true);
        // Given an explicit false, as the cells would otherwise stay null. "TBAnswered" gets its
        // real value further down, so this loop has to run before that.
        for (const char* flag :
             {"Private", "Draft", "Deleted", "Confirmed", "Answered", "TBValidated", "TBConfirmed", "TBAnswered"})
            set(QString::fromLatin1(flag), false);
        set(QStringLiteral("Created"), written);
        set(QStringLiteral("CreatedBy"), owner.toInt());
        // The owner signs on the day of writing, in version 1. For an unsigned document these
        // three cells stay null.
        if (document.isSigned) {
            set(QStringLiteral("SignedBy"), owner.toInt());
            set(QStringLiteral("SignedDate"), written);
            set(QStringLiteral("FirstSignedVersion"), 1);
        }
        set(Fields::kDocName, QString::fromUtf8(document.name));
        set(Fields::kDirection, QString::fromUtf8(document.direction));
        set(Fields::kType, QString());
        set(Fields::kHeadingId, TermId(document.heading));
        set(Fields::kValidated, QStringLiteral("U"));
        set(QStringLiteral("TBAnswered"), document.toBeAnswered);
        // Resolved before the version is inserted, because the address id is one of its cells.
        // Without a receiver it stays empty, and Store is still called with it.
        DocumentReceivers::Receiver receiver;
        if (document.receiver)
            receiver.address = RegisterAddress(QString::fromUtf8(document.receiver));
        set(Fields::kAddressId, receiver.address.isEmpty() ? QVariant() : receiver.address[0]);
        // Everything below refers to this version or reads it back, so it is inserted first.
        table.InsertVersion(m_database, values);
        DocumentReceivers::Store(m_database, dataRowId, 1, receiver);
        QList<LayoutValues> attachments;
        for (const DemoAttachment& attachment : document.attachments) {
            // The date is taken from the same number of days back as the document's own.
            const StoredAttachment stored = StoredForm(attachment, Now().addDays(-document.daysAgo).date());
            // Only a filled-in form has values, so other attachments are not tied to a form.
            const QVariant formId = stored.values.isNull() ? QVariant() : m_formId;
            // The cells follow the order of the Column enum in DocumentAttachments.cpp. Ids count
            // from 1 and positions from 0: a second attachment gets id 2 and position 1. The last
            // cell is the size, which Insert does not write, so it can stay null.
            attachments << LayoutValues{int(attachments.size()) + 1,
                                        QString::fromUtf8(attachment.name),
                                        stored.kind,
                                        stored.bytes,
                                        QString::fromLatin1(attachment.extension),
                                        stored.values,
                                        formId,
                                        int(attachments.size()),
                                        QVariant()};
        }
        DocumentAttachments::Insert(m_database, dataRowId, 1, attachments);
        // One for the document and one for each attachment: the reply with its medication list
        // counts 3.
        m_added += 1 + int(attachments.size());
        // The title needs the receiver's name, so a document whose address is not in the register
        // is not queued.
        if (document.waitsForOwner && !receiver.address.isEmpty())
            QueueForOwner(dataRowId, unitId, QStringLiteral("Document to ") + receiver.address[1].toString());
        if (document.followUp)
            AddFollowUp(dataRowId, *document.followUp, owner);
    }

    void QueueForOwner(int dataRowId, const QVariant& unitId, const QString& title)
    {
        // The document is owned by a user data id, while the list wants a user id, hence the way
        // through user_data. The row is read back, so the version must have been inserted already.
        const QVariant ownerUser = Find("SELECT user_id FROM document_rows d JOIN user_data u ON u.user_data_id = d.owned_by "
                                        "WHERE d.data_row_id = :v",
                                        dataRowId);
        // :owner fills both the owner and the one who added the entry, which is dated 1800
        // seconds, half an hour, back.
        SqlQuery(m_database, QStringLiteral("INSERT INTO to_send_list (co_class, data_row_id, title, owner_id, unit_id, "
                                            "added_by, added) VALUES (:coClass, :row, :title, :owner, :unit, :owner, :added)"))
            .Bind(QStringLiteral("coClass"), QString::fromLatin1(DocumentModule().coClass.name))
            .Bind(QStringLiteral("row"), dataRowId)
            .Bind(QStringLiteral("title"), title)
            .Bind(QStringLiteral("owner"), ownerUser)
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("added"), WallClockMs(Now().addSecs(-1800)))
            .Exec();
    }

    void AddFollowUp(int dataRowId, const DemoFollowUp& followUp, const QVariant& owner)
    {
        // Here the user data id is stored as it is, unlike the user id in QueueForOwner. Both
        // dates are counted from today and not from the date of the document.
        SqlQuery(m_database, QStringLiteral("INSERT INTO document_watch (data_row_id, user_data_id, watch_from, "
                                            "done_before, comment) VALUES (?, ?, ?, ?, ?)"))
            .Bind(0, dataRowId)
            .Bind(1, followUp.byOwner ? owner : QVariant())
            .Bind(2, WallClockMs(Now().addDays(followUp.fromDays)))
            .Bind(3, WallClockMs(Now().addDays(followUp.dueDays)))
            .Bind(4, QString::fromUtf8(followUp.comment))
            .Exec();
        ++m_added;
    }

    Database& m_database;
    DemoWriter m_rows;
    // Only rows inserted past m_rows are counted here, as the writer keeps its own count.
    int m_added = 0;
    // Null until AddForms has run.
    QVariant m_formId;
};

} // namespace

int AddDocumentDemoData(Database& database)
{
    // One object carries the whole run, because the form id and the counts have to last from step
    // to step.
    DocumentDemo demo(database);
    demo.AddHeadings();
    demo.AddTemplates();
    demo.AddSharedTemplates();
    demo.AddForms();
    demo.AddDocuments();
    return demo.Added();
}

} // namespace qor
