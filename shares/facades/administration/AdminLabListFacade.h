#pragma once

#include "FacadeOp.h"
#include "FieldDefBuilders.h"
#include "LabFacade.h"

// The analysis registers of the laboratory module with their specimens, locations, analyses,
// additional information types and analysis groups, and the laboratories with the registers
// they offer and the units that order from them, as the console keeps them (docs/protocol.md,
// AdminLabList). Reads need administration rights, writes a system administrator.
namespace qor::AdminLabListFacade {

inline constexpr FacadeCoClass kCoClass{"AdminLabList"};
using enum FacadeAccess;

inline constexpr int kCatalogNameMissingCode = 2280;
inline constexpr int kCatalogUnknownCode = 2281;
// A specimen, location, group or additional information type without a name.
inline constexpr int kNameMissingCode = 2282;
inline constexpr int kAnalysisNameMissingCode = 2283;
// An additional information type other than K, V, B, C, D and A.
inline constexpr int kInfoTypeInvalidCode = 2284;
inline constexpr int kAddressUnknownCode = 2285;
inline constexpr int kLaboratoryUnknownCode = 2286;
inline constexpr int kUnitUnknownCode = 2287;
// A group member, or a link of an analysis, that names no analysis of the register.
inline constexpr int kAnalysisUnknownCode = 2288;
inline constexpr int kGroupUnknownCode = 2289;
// A link of an analysis to a location or additional information type of another register, or
// to no term.
inline constexpr int kLinkTargetUnknownCode = 2290;

// Registers: CatID, Name, Description, Active.
inline constexpr FacadeOp<FacadeDataSet()> NewLabCatalog{kCoClass, "NewLabCatalog", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabCatalog{kCoClass, "GetLabCatalog", Read};
// Every register, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetLabCatalogs{kCoClass, "GetLabCatalogs", Read};
// Writes the registers of the delta; the id of the last one inserted or changed, 0 when it only
// deleted.
inline constexpr FacadeOp<int(FacadeDelta catalogs)> UpdateLabCatalogs{kCoClass, "UpdateLabCatalogs", Write};
// Deletes the register with everything in it; the laboratories no longer offer it.
inline constexpr FacadeOp<void(int catId)> DeleteLabCatalog{kCoClass, "DeleteLabCatalog", Write};
// Removes every specimen, location, analysis, additional information type and group of the
// register; the register stays.
inline constexpr FacadeOp<void(int catId)> ClearLabCatalog{kCoClass, "ClearLabCatalog", Write};

// Specimens and locations: CatID, Name, Code; a register's by name.
inline constexpr FacadeOp<FacadeDataSet()> NewLabSpecimen{kCoClass, "NewLabSpecimen", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId, QString name)> GetLabSpecimen{kCoClass, "GetLabSpecimen", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabSpecimens{kCoClass, "GetLabSpecimens", Read};
// Writes the specimens of the delta; a name is given once.
inline constexpr FacadeOp<void(FacadeDelta specimens)> UpdateLabSpecimens{kCoClass, "UpdateLabSpecimens", Write};
// Deletes the specimen; the analyses that named it name none.
inline constexpr FacadeOp<void(QString name, int catId)> DeleteLabSpecimen{kCoClass, "DeleteLabSpecimen", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewLabLocation{kCoClass, "NewLabLocation", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId, QString name)> GetLabLocation{kCoClass, "GetLabLocation", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabLocations{kCoClass, "GetLabLocations", Read};
// Writes the locations of the delta; a deleted one leaves the analyses that named it.
inline constexpr FacadeOp<void(FacadeDelta locations)> UpdateLabLocations{kCoClass, "UpdateLabLocations", Write};

// Analyses: CatID, Analysis, Description, Unit, ExternalCode, Cost (currency), ResultOnly,
// InfoURL, Specimen (empty for none); a register's by name.
inline constexpr FacadeOp<FacadeDataSet()> NewLabAnalysis{kCoClass, "NewLabAnalysis", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId, QString analysis)> GetLabAnalysis{kCoClass, "GetLabAnalysis", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabAnalyses{kCoClass, "GetLabAnalyses", Read};
// Writes the analyses of the delta; a name is given once. New ones come last in the lab
// module's lists.
inline constexpr FacadeOp<void(FacadeDelta analyses)> UpdateLabAnalyses{kCoClass, "UpdateLabAnalyses", Write};
// Deletes the analysis with its links and group memberships.
inline constexpr FacadeOp<void(QString analysis, int catId)> DeleteLabAnalysis{kCoClass, "DeleteLabAnalysis", Write};

// Links of one analysis: locations (CatID, Analysis, Location), categories (CatID, Analysis,
// TermID, TermName) and additional information types (CatID, Analysis, InfoTypeID). Each
// update writes the links of its delta; a location, category term or type it names must exist.
inline constexpr FacadeOp<FacadeDataSet(int catId, QString analysis)> GetAnalysisLocations{kCoClass, "GetAnalysisLocations",
                                                                                           Read};
inline constexpr FacadeOp<void(FacadeDelta links)> UpdateAnalysisLocations{kCoClass, "UpdateAnalysisLocations", Write};
inline constexpr FacadeOp<FacadeDataSet(int catId, QString analysis)> GetAnalysisCategories{kCoClass, "GetAnalysisCategories",
                                                                                            Read};
inline constexpr FacadeOp<void(FacadeDelta links)> UpdateAnalysisCategories{kCoClass, "UpdateAnalysisCategories", Write};
inline constexpr FacadeOp<FacadeDataSet(int catId, QString analysis)> GetAnalysisAddInfoTypes{kCoClass, "GetAnalysisAddInfoTypes",
                                                                                              Read};
inline constexpr FacadeOp<void(FacadeDelta links)> UpdateAnalysisAddInfoTypes{kCoClass, "UpdateAnalysisAddInfoTypes", Write};
// TermID, TermName of the active category terms (usage 18), by name.
inline constexpr FacadeOp<FacadeDataSet()> GetLabCategories{kCoClass, "GetLabCategories", Read};

// Additional information types: InfoTypeID, CatID, Name, Code, InfoType, LimitLow, LimitHigh,
// LimitUnit, Items; a register's by name.
inline constexpr FacadeOp<FacadeDataSet()> NewLabAddInfoType{kCoClass, "NewLabAddInfoType", Read};
inline constexpr FacadeOp<FacadeDataSet(int infoTypeId)> GetLabAddInfoType{kCoClass, "GetLabAddInfoType", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabAddInfoTypes{kCoClass, "GetLabAddInfoTypes", Read};
// Writes the types of the delta, the same way as UpdateLabCatalogs; a deleted one leaves the
// analyses.
inline constexpr FacadeOp<int(FacadeDelta types)> UpdateLabAddInfoTypes{kCoClass, "UpdateLabAddInfoTypes", Write};

// Groups: GroupID, CatID, Name, Description, SortOrder, Active, OrderGroup, ResultGroup; a
// register's by sort order.
inline constexpr FacadeOp<FacadeDataSet()> NewLabGroup{kCoClass, "NewLabGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetLabGroup{kCoClass, "GetLabGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetLabGroups{kCoClass, "GetLabGroups", Read};
// Writes the groups of the delta, the same way as UpdateLabCatalogs; a deleted one takes its
// members along.
inline constexpr FacadeOp<int(FacadeDelta groups)> UpdateLabGroups{kCoClass, "UpdateLabGroups", Write};
// Members: GroupID, CatID, Analysis, SortOrder; the lists add the analysis's ResultOnly and
// Description. A group's by sort order.
inline constexpr FacadeOp<FacadeDataSet()> NewLabGroupAnalysis{kCoClass, "NewLabGroupAnalysis", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId, int catId, QString analysis)> GetLabGroupAnalysis{kCoClass,
                                                                                                       "GetLabGroupAnalysis",
                                                                                                       Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetLabGroupAnalyses{kCoClass, "GetLabGroupAnalyses", Read};
// Writes the members of the delta; a member is an analysis of the group's register.
inline constexpr FacadeOp<void(FacadeDelta members)> UpdateLabGroupAnalyses{kCoClass, "UpdateLabGroupAnalyses", Write};

// Laboratories: AddressID, Name, Address1, Active; every one, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetLaboratories{kCoClass, "GetLaboratories", Read};
// Makes the address a laboratory, or sets its active mark.
inline constexpr FacadeOp<void(int addressId, bool active)> SetLaboratory{kCoClass, "SetLaboratory", Write};
// The address is no laboratory any more, of no unit and offering no register; the address stays.
inline constexpr FacadeOp<void(int addressId)> DeleteLaboratory{kCoClass, "DeleteLaboratory", Write};
// CatID, Name, Description, Active of the registers the laboratory offers, by name.
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetLaboratoryCatalogs{kCoClass, "GetLaboratoryCatalogs", Read};
// Links the register to the laboratory; a linked one stays linked once.
inline constexpr FacadeOp<void(int addressId, int catId)> AddLaboratoryCatalog{kCoClass, "AddLaboratoryCatalog", Write};
inline constexpr FacadeOp<void(int addressId, int catId)> RemoveLaboratoryCatalog{kCoClass, "RemoveLaboratoryCatalog", Write};
// UnitID, AddressID, Name, Address1, Active of the laboratories of the unit, by name.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitLaboratories{kCoClass, "GetUnitLaboratories", Read};
// Makes the laboratory one the unit orders from; a linked one stays linked once.
inline constexpr FacadeOp<void(int unitId, int addressId)> AddUnitLaboratory{kCoClass, "AddUnitLaboratory", Write};
inline constexpr FacadeOp<void(int unitId, int addressId)> RemoveUnitLaboratory{kCoClass, "RemoveUnitLaboratory", Write};

// The rows of a register file's lab catalogue as ImportLabCatalog takes them; references are by
// name as the file has them.
namespace ImportLayout {
// Specimens and locations.
inline QList<FieldDef> NamedCodes()
{
    return {FieldDefBuilders::Text(QStringLiteral("Name"), 50), FieldDefBuilders::Text(QStringLiteral("Code"), 25)};
}
inline QList<FieldDef> InfoTypes()
{
    using namespace FieldDefBuilders;
    return {Text(QStringLiteral("Name"), LabFacade::kInfoTypeNameSize),
            Text(QStringLiteral("Code"), 25),
            Text(QStringLiteral("InfoType"), 1),
            Text(QStringLiteral("LimitLow"), 25),
            Text(QStringLiteral("LimitHigh"), 25),
            Text(QStringLiteral("LimitUnit"), 25),
            Memo(QStringLiteral("Items"))};
}
inline QList<FieldDef> Analyses()
{
    using namespace FieldDefBuilders;
    return {Text(QStringLiteral("Analysis"), 50),
            Memo(QStringLiteral("Description")),
            Text(QStringLiteral("Unit"), 25),
            Text(QStringLiteral("ExternalCode"), 25),
            {QStringLiteral("Cost"), FieldType::Currency},
            Text(QStringLiteral("Specimen"), 50),
            Flag(QStringLiteral("ResultOnly")),
            Text(QStringLiteral("InfoURL"), 255)};
}
// Kind "L": the location Name; "T": the category TermID; "I": the additional info type Name
// (case ignored; a name of no type of the file links nothing).
inline QList<FieldDef> AnalysisLinks()
{
    using namespace FieldDefBuilders;
    return {Text(QStringLiteral("Analysis"), 50), Text(QStringLiteral("Kind"), 1), Text(QStringLiteral("Name"), 50),
            Integer(QStringLiteral("TermID"))};
}
// OrderGroup and ResultGroup null: true.
inline QList<FieldDef> Groups()
{
    using namespace FieldDefBuilders;
    return {Text(QStringLiteral("Name"), 50), Memo(QStringLiteral("Description")), Flag(QStringLiteral("OrderGroup")),
            Flag(QStringLiteral("ResultGroup"))};
}
// GroupNo: the group's place among the groups, from 1.
inline QList<FieldDef> Members()
{
    using namespace FieldDefBuilders;
    return {Integer(QStringLiteral("GroupNo")), Text(QStringLiteral("Analysis"), 50)};
}
} // namespace ImportLayout

// Replaces the contents of the register of that name (the first by id), or makes an active one,
// with the rows given, in one transaction; the description is set, empty clearing it. Analyses
// and the groups and their members are numbered in the order given. The register's id.
inline constexpr FacadeOp<int(QString name, QString description, FacadeRows specimens, FacadeRows locations, FacadeRows infoTypes,
                              FacadeRows analyses, FacadeRows links, FacadeRows groups, FacadeRows members)>
    ImportLabCatalog{kCoClass, "ImportLabCatalog", Write};

inline constexpr FacadeOperationInfo kOperations[] = {NewLabCatalog,
                                                      GetLabCatalog,
                                                      GetLabCatalogs,
                                                      UpdateLabCatalogs,
                                                      DeleteLabCatalog,
                                                      ClearLabCatalog,
                                                      NewLabSpecimen,
                                                      GetLabSpecimen,
                                                      GetLabSpecimens,
                                                      UpdateLabSpecimens,
                                                      DeleteLabSpecimen,
                                                      NewLabLocation,
                                                      GetLabLocation,
                                                      GetLabLocations,
                                                      UpdateLabLocations,
                                                      NewLabAnalysis,
                                                      GetLabAnalysis,
                                                      GetLabAnalyses,
                                                      UpdateLabAnalyses,
                                                      DeleteLabAnalysis,
                                                      GetAnalysisLocations,
                                                      UpdateAnalysisLocations,
                                                      GetAnalysisCategories,
                                                      UpdateAnalysisCategories,
                                                      GetAnalysisAddInfoTypes,
                                                      UpdateAnalysisAddInfoTypes,
                                                      GetLabCategories,
                                                      NewLabAddInfoType,
                                                      GetLabAddInfoType,
                                                      GetLabAddInfoTypes,
                                                      UpdateLabAddInfoTypes,
                                                      NewLabGroup,
                                                      GetLabGroup,
                                                      GetLabGroups,
                                                      UpdateLabGroups,
                                                      NewLabGroupAnalysis,
                                                      GetLabGroupAnalysis,
                                                      GetLabGroupAnalyses,
                                                      UpdateLabGroupAnalyses,
                                                      GetLaboratories,
                                                      SetLaboratory,
                                                      DeleteLaboratory,
                                                      GetLaboratoryCatalogs,
                                                      AddLaboratoryCatalog,
                                                      RemoveLaboratoryCatalog,
                                                      GetUnitLaboratories,
                                                      AddUnitLaboratory,
                                                      RemoveUnitLaboratory,
                                                      ImportLabCatalog};

} // namespace qor::AdminLabListFacade
