// Names for the table rows and list positions that rules depend on.
#pragma once

#include <array>

namespace velmora {

inline constexpr int kLastStar = 10;
inline constexpr int kFirstWarStar = 7;  // From here on there are civilisations.

// What is built around the planet depends on the star.
inline constexpr int kFirstSiegeStar = 4;
constexpr bool IsRingStar(int star) { return star >= 1 && star < kFirstSiegeStar; }
constexpr bool IsSiegeStar(int star) { return star >= kFirstSiegeStar && star < kFirstWarStar; }
constexpr bool IsWarStar(int star) { return star >= kFirstWarStar && star < kLastStar; }

inline constexpr int kFirstProject = 0;
inline constexpr int kRadiationShieldProject = 1;
// Pays energy for a watched advert: half the price of the costly project it is offered beside.
inline constexpr int kAdvertProject = 67;
inline constexpr std::array kCostlyProjects = {17, 25, 34, 42, 49, 56, 61};
inline constexpr std::array kReapingProjects = {7, 13, 19, 27, 36, 43, 51, 57, 62};

inline constexpr int kNewYearChild = 9;
inline constexpr int kGreatEnemy = 7;  // A civilisation.
inline constexpr int kMostCulturesShown = 5;
inline constexpr int kMostTags = 8;  // Of one civilisation.
inline constexpr int kNoEvent = -1;

// Rows of the facility list. The others are headings.
struct Facility {
  enum : int {
    CtrledNuclearBerg = 1,
    CombinedNeclearBerg = 2,
    SolarArray = 4,
    ColdFusionGenerator = 5,
    Robotcluster = 6,
    StarRingRelayPoint = 7,
    StarRingReactor = 8,
    StarRingFrame = 9,
    MagneticSkin = 11,
    ArkReactor = 12,
    XRayer = 14,
    OrbitNode = 15,
    Fortress = 16,
    Rampart = 17,
    AnnihilateCore = 18,
    MiniBlock = 20,
    LatentSwarm = 21,
    StarCtrlFrame = 22,
    CoveringRing = 23,
    FTLEjector = 24,
    StarCtrlStruct = 25,
  };
};

// The achievements that the rules grant.
struct Achieve {
  enum : int {
    Reverted = 7,
    KnockersSpared = 8,
    GreatEnemyDestroyed = 13,
    GreatEnemysHeir = 14,
    MostlyReaped = 16,
    HardlyReaped = 17,
    SixStarChildren = 23,
    RevertedTwice = 25,
    MissilesAtLimit = 29,
    ThousandTaps = 34,
    TenRingFrames = 36,
    HalfOfAll = 37,
    AllOthers = 38,
  };
};

// Positions in PlayerData::ListNews.
struct Badge {
  enum : int { Chat, Facilities, Projects, StarChildren, Log, Upgrades, StarMap, Count };
};

// Positions in the saved flags of a project or an upgrade; a star child and a log entry have the first two.
struct ItemFlag {
  enum : int { IsShow, IsActive, IsOwn, IsCannotBuy };
};

// Positions in the saved flags of a facility.
struct BuildFlag {
  enum : int { IsShow, IsActive, IsCannotBuy, IsMax };
};

// Values of PlayerData::DeterMenuState: the notice on the civilisation menu's button.
struct DeterNotice {
  enum : int { None = -1, NewCulture, NewTag, AttackWarning };
};

}  // namespace velmora
