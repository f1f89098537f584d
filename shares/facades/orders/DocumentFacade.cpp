/*
 * Builds the field definitions of the document recordsets and the description of the document row
 * module. Each function returns a newly built value and keeps no state, so they can be called in
 * any order. The field names come from the Fields namespace in the header, while the sizes that
 * only these lists need stay in the unnamed namespace. One name can serve several recordsets with
 * another type or size, so a definition holds only for its own list.
 */
#include "DocumentFacade.h"

#include "FieldDefBuilders.h"

namespace qor::DocumentFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

// Width of the one-letter codes, such as "I", "O" or "N" in Direction; a two-letter code would
// exceed the declared size.
constexpr int kCodeSize = 1;
constexpr int kReferenceSize = 60;
constexpr int kReferenceVersionSize = 20;
constexpr int kExtensionSize = 10;
// Besides the address lines, this also sizes the names of persons, users, templates, groups and
// headings, so changing it changes all those lists.
constexpr int kAddressTextSize = 200;
constexpr int kZipCodeSize = 20;
constexpr int kCitySize = 100;
constexpr int kEidSize = 40;
constexpr int kTitleSize = 100;
constexpr int kMsgTypeSize = 60;
constexpr int kFormNameSize = 100;

} // namespace

DataRowModule DocumentModule()
{
    // Only the document's own fields are listed here, without the common data row fields. The
    // designated initializers must follow the member order of DataRowModule, or the code does not
    // compile.
    return {.coClass = kCoClass,
            .table = QStringLiteral("document_rows"),
            .fields = {Text(kDocName, kDocNameSize),
                       Text(kDirection, kCodeSize),
                       Text(kType, kCodeSize),
                       Integer(kDocTypeId),
                       Integer(kHeadingId),
                       Integer(kParentDataRowId),
                       Memo(kComment),
                       Text(kValidated, kCodeSize),
                       Text(kVPrio, kCodeSize),
                       Memo(kVComm),
                       Flag(kConfirmed),
                       Flag(kAnswered),
                       Flag(kTBValidated),
                       Flag(kTBConfirmed),
                       Flag(kTBAnswered),
                       Text(kMsgOurRef, kReferenceSize),
                       Text(kMsgOurRefVer, kReferenceVersionSize),
                       Moment(kMsgCreatedDate),
                       Integer(kAddressId),
                       Integer(kPersonId)},
            .moduleId = kDocumentModuleID};
}

QList<FieldDef> AttachmentFields()
{
    // AttSize travels beside the content because some reads return attachments without it; the
    // size then still tells how large the stored content is.
    return {Integer(kDocAttachmentId),
            Text(kAttachmentName, kAttachmentNameSize),
            Text(kAttachmentType, kCodeSize),
            Bytes(kAttachment),
            Text(kExtension, kExtensionSize),
            Memo(kAttachmentData),
            Integer(kDocFormId),
            Integer(kSortOrder),
            Integer(kAttSize)};
}

QList<FieldDef> AddressFields()
{
    return {Integer(kAddressId),
            Text(kName, kAddressTextSize),
            Text(kAddress1, kAddressTextSize),
            Text(kAddress2, kAddressTextSize),
            Text(kZipCode, kZipCodeSize),
            Text(kCity, kCitySize),
            Text(kEID, kEidSize)};
}

QList<FieldDef> PersonFields()
{
    return {Integer(kPersonId), Text(kName, kAddressTextSize), Text(kTitle, kTitleSize)};
}

QList<FieldDef> WatchFields()
{
    // DoneBefore is a point in time here, unlike the day count of the same name in DocTypeFields.
    return {Integer(kDataRowId), Integer(kUserId), Moment(kWatchFrom), Moment(kDoneBefore), Memo(kComment)};
}

QList<FieldDef> WatchUserFields()
{
    return {Integer(kUserId), Text(kName, kAddressTextSize), Flag(kActive)};
}

QList<FieldDef> TemplateGroupFields()
{
    return {Text(kName, kAddressTextSize), Integer(kDocGroupId)};
}

QList<FieldDef> GroupTemplateFields()
{
    return {Text(kType, kCodeSize), Text(kName, kAddressTextSize), Integer(kDocTypeId), Memo(kDescription)};
}

QList<FieldDef> DocumentTypeFields()
{
    return {Text(kName, kAddressTextSize), Text(kType, kCodeSize), Integer(kDocTypeId)};
}

QList<FieldDef> DocTypeFields()
{
    // DoneBefore is a number of days here: 14 on a template and a document dated 1 March give 15
    // March.
    return {Integer(kDocFormId),    Text(kDocName, kDocNameSize), Text(kName, kAddressTextSize),
            Integer(kDocTypeId),    Text(kDirection, kCodeSize),  Integer(kHeadingId),
            Text(kType, kCodeSize), Flag(kTBValidated),           Flag(kTBConfirmed),
            Flag(kTBAnswered),      Flag(kTBAddressed),           Flag(kDocWatch),
            Integer(kDoneBefore),   Integer(kInputType),          Flag(kShowAddressDlg)};
}

QList<FieldDef> HeadingFields()
{
    return {Integer(kTermId), Text(kTermName, kAddressTextSize), Flag(kActive)};
}

QList<FieldDef> FormStateFields()
{
    return {Integer(kDocFormId), Text(kFormName, kFormNameSize), Flag(kActive)};
}

QList<FieldDef> LinkedDocumentFields()
{
    return {Integer(kDataRowId)};
}

QList<FieldDef> AttachmentListFields()
{
    return {Text(kAttachmentName, kAttachmentNameSize), Text(kAttachmentType, kCodeSize), Integer(kDataRowId)};
}

QList<FieldDef> MessageTypeFields()
{
    return {Text(kMsgType, kMsgTypeSize), Flag(kActive)};
}

QList<FieldDef> SentMessageFields()
{
    return {Integer(kVersion), Moment(kMsgCreated)};
}

QList<FieldDef> ToSendEntryFields()
{
    // Title is declared with 200 here against 100 in PersonFields, so the wider size stays local
    // to this list.
    constexpr int kEntryTitleSize = 200;
    return {Integer(kDataRowId), Text(kTitle, kEntryTitleSize)};
}

} // namespace qor::DocumentFacade
