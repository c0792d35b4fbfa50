// The tables of what can be bought: projects, upgrades and facilities. Names, descriptions and lines
// are language keys; ResURL is the row's template in the UI package and IconURL its picture.
#pragma once

#include "foundation/tables/models.h"

namespace velmora {

struct PlanItemData : AbstractEntity {
  static constexpr const char* kFileName = "PlanItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");
  std::string ProjectName = Text("ProjectName");
  std::string ProjectContent = Text("ProjectContent");
  std::string ProjectText = Text("ProjectText");  // The system line that a purchase posts.
  int Cost = Int("Cost");
  std::string ClipName_PurchaseSucceeded = Text("ClipName_PurchaseSucceeded");
  std::string ClipName_PurchaseFailed = Text("ClipName_PurchaseFailed");
  bool IsShow = Truth("IsShow");
  bool IsActive = Truth("IsActive");
};

struct UpgradeItemData : AbstractEntity {
  static constexpr const char* kFileName = "UpgradeItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");
  std::string ProjectName = Text("ProjectName");
  std::string ProjectContent = Text("ProjectContent");  // A format for the two inserts.
  std::string Insert_0 = Text("Insert_0");
  std::string Insert_1 = Text("Insert_1");
  std::string ProjectText = Text("ProjectText");
  int Cost = Int("Cost");
  std::string ClipName_PurchaseSucceeded = Text("ClipName_PurchaseSucceeded");
  std::string ClipName_PurchaseFailed = Text("ClipName_PurchaseFailed");
  bool IsShow = Truth("IsShow");
  bool IsActive = Truth("IsActive");
};

// A facility, or with the type "Item_Title" a heading of their list.
struct BuildItemData : AbstractEntity {
  static constexpr const char* kFileName = "BuildItemData.data";
  std::string CurType = Text("CurType");
  std::string ResURL = Text("ResURL");
  std::string IconURL = Text("IconURL");
  std::string ProjectName = Text("ProjectName");
  std::string ProjectContent = Text("ProjectContent");
  int CostType = Int("CostType");  // A FacilityKind.
  int CurCount = Int("CurCount");
  float OutPut = Float("OutPut");  // Energy per second and unit, before upgrades.
  std::string ClipName_PurchaseSucceeded = Text("ClipName_PurchaseSucceeded");
  std::string ClipName_PurchaseFailed = Text("ClipName_PurchaseFailed");
  bool IsShow = Truth("IsShow");
  bool IsActive = Truth("IsActive");
};

// The values of CostType: which column of the next two tables belongs to a facility.
struct FacilityKind {
  enum {
    SolarArray,
    ColdFusionGenerator,
    Robotcluster,
    StarRingRelayPoint,
    StarRingReactor,
    StarRingFrame,
    CtrledNuclearBerg,
    CombinedNeclearBerg,
    MagneticSkin,
    ArkReactor,
    XRayer,
    OrbitNode,
    Fortress,
    Rampart,
    AnnihilateCore,
    MiniBlock,
    LatentSwarm,
    StarCtrlFrame,
    CoveringRing,
    FTLEjector,
    StarCtrlStruct,
    kCount,
  };
  static constexpr std::array<const char*, kCount> kSuffixes{"SolarArray",
                                                             "ColdFusionGenerator",
                                                             "Robotcluster",
                                                             "StarRingRelayPoint",
                                                             "StarRingReactor",
                                                             "StarRingFrame",
                                                             "CtrledNuclearBerg",
                                                             "CombinedNeclearBerg",
                                                             "MagneticSkin",
                                                             "ArkReactor",
                                                             "XRayer",
                                                             "OrbitNode",
                                                             "Fortress",
                                                             "Rampart",
                                                             "AnnihilateCore",
                                                             "MiniBlock",
                                                             "LatentSwarm",
                                                             "StarCtrlFrame",
                                                             "CoveringRing",
                                                             "FTLEjector",
                                                             "StarCtrlStruct"};
};

// ID is a number of units owned; Cost[kind] is then the price of the next.
struct BuildItemCostData : AbstractEntity {
  static constexpr const char* kFileName = "BuildItemCostData.data";
  std::array<std::int64_t, FacilityKind::kCount> Cost =
      Each(&BuildItemCostData::Long, "Cost_", FacilityKind::kSuffixes);
};

// ID is a star. Max[kind] caps the units there; a NeedValue is the number that completes a structure.
struct BuildItemMaxNumData : AbstractEntity {
  static constexpr const char* kFileName = "BuildItemMaxNumData.data";
  std::array<int, FacilityKind::kCount> Max =
      Each(&BuildItemMaxNumData::Int, "Max_", FacilityKind::kSuffixes);
  int NeedValue_RayPoint = Int("NeedValue_RayPoint");
  int NeedValue_Reactor = Int("NeedValue_Reactor");
  int NeedValue_Frame = Int("NeedValue_Frame");
  int NeedValue_Rampart = Int("NeedValue_Rampart");
  int NeedValue_AnnihilateCore = Int("NeedValue_AnnihilateCore");
  int NeedValue_StarCtrlFrame = Int("NeedValue_StarCtrlFrame");
  int NeedValue_FTLEjector = Int("NeedValue_FTLEjector");
  int NeedValue_StarCtrlStruct = Int("NeedValue_StarCtrlStruct");
};

using PlanItemDataDBModel = DBModelOf<PlanItemData>;
using UpgradeItemDataDBModel = DBModelOf<UpgradeItemData>;
using BuildItemDataDBModel = DBModelOf<BuildItemData>;
using BuildItemCostDataDBModel = DBModelOf<BuildItemCostData>;
using BuildItemMaxNumDataDBModel = DBModelOf<BuildItemMaxNumData>;

}  // namespace velmora
