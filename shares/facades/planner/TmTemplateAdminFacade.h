#pragma once

#include "FacadeOp.h"

#include <tuple>

// The users and bookable resources of a planner unit and their schedule templates
// (docs/protocol.md, TmTemplateAdmin). Resource ids are the server's, not the planner's.
namespace qor::TmTemplateAdminFacade {

inline constexpr FacadeCoClass kCoClass{"TmTemplateAdmin"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Periods, Slots.
using TemplatePair = std::tuple<FacadeDataSet, FacadeDataSet>;

inline constexpr Op<FacadeDataSet(int unitId)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitResources{kCoClass, "GetUnitResources", Read};
inline constexpr Op<TemplatePair(int unitId, int userId)> GetUserTemplatePeriods{kCoClass, "GetUserTemplatePeriods", Read};
inline constexpr Op<TemplatePair(int unitId, int resourceId)> GetResourceTemplatePeriods{kCoClass, "GetResourceTemplatePeriods",
                                                                                         Read};
inline constexpr Op<TemplatePair(int periodId)> GetTemplatePeriod{kCoClass, "GetTemplatePeriod", Read};
inline constexpr Op<TemplatePair()> NewTemplatePeriod{kCoClass, "NewTemplatePeriod", Read};
// The changed rows of one period and its slots; the period's id.
inline constexpr Op<int(int unitId, int userId, FacadeDelta periods, FacadeDelta slots)> SaveUserTemplatePeriods{
    kCoClass, "SaveUserTemplatePeriods", Write};
inline constexpr Op<int(int unitId, int resourceId, FacadeDelta periods, FacadeDelta slots)> SaveResourceTemplatePeriods{
    kCoClass, "SaveResourceTemplatePeriods", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUnitUsers,      GetUnitResources,  GetUserTemplatePeriods,  GetResourceTemplatePeriods,
    GetTemplatePeriod, NewTemplatePeriod, SaveUserTemplatePeriods, SaveResourceTemplatePeriods,
};

} // namespace qor::TmTemplateAdminFacade
