// What the story waits for at each gated chat row.
#include "state/conditions.h"
#include "state/ids.h"
#include "story/scripts.h"

namespace velmora::script {
namespace {

using F = Facility;

// Joins three conditions into one that holds only when all three facilities are complete. Nothing
// is tested here: the result is a Condition that is evaluated against the game later. Rows 329,
// 506 and 776, on stars 1, 2 and 3, share it, so a change here moves the gate on all three stars.
// The reactor and the frame also have gates of their own on some of these stars, such as rows 229
// and 316 on star 1, which ask only for Built, before the whole ring is asked for.
Condition RingComplete() {
  return Complete(F::StarRingRelayPoint) && Complete(F::StarRingReactor) && Complete(F::StarRingFrame);
}

}  // namespace

// The table is built at the first call and kept for the life of the program, so the returned
// reference stays valid. The key is the chat row, and a map keeps a single entry for each key: a
// second line for the same row would be dropped without an error. A row that waits for two things
// must therefore join them, as row 1241 does with Bought(25) && WaitOver(). The same condition may
// stand at several rows, as Bought(29) does at 1274, 1305 and 1333. When rows are renumbered,
// these keys must move with them.
const std::map<int, Condition>& Gates() {
  // clang-format off
  static const std::map<int, Condition> kGates = {
      // Star 1.
      {9, EnergyAbove(2)},
      {35, Built(F::SolarArray)},
      {40, Bought(0)},
      {123, Built(F::Robotcluster)},
      {229, Built(F::StarRingReactor)},
      {241, Bought(2)},
      {244, Bought(3)},
      {312, Bought(4)},
      {316, Built(F::StarRingFrame)},
      {329, RingComplete()},
      {331, Bought(5)},
      {337, !ModeOne()},
      {358, SequenceOver()},
      {362, Bought(9)},
      {386, SequenceOver()},
      {390, Bought(9)},

      // Star 2.
      {399, ArrivedAt(2)},
      {410, Bought(10)},
      {432, Bought(11)},
      {459, Built(F::StarRingReactor)},
      {465, Bought(12)},
      {506, RingComplete()},
      {531, SequenceOver()},
      {535, Bought(15)},
      {556, SequenceOver()},
      {560, Bought(15)},

      // Star 3.
      {569, ArrivedAt(3)},
      {609, Bought(16)},
      {645, TargetsHit(1)},
      {646, TargetsHit(3)},
      {655, Built(F::StarRingReactor)},
      {706, Built(F::StarRingFrame)},
      {776, RingComplete()},
      {856, TargetsHit(1)},
      {857, TargetsHit(3)},
      {877, Bought(17)},
      {900, SequenceOver()},
      {910, Bought(21)},
      {917, WaitOver()},
      {929, WaitOver()},
      {944, SequenceOver()},
      {948, Bought(21)},
      {952, WaitOver()},
      {975, SequenceOver()},
      {981, Bought(21)},
      {1009, PlanetsUnlocked(4)},

      // Star 4.
      {1011, ArrivedAt(4)},
      {1068, Bought(22)},
      {1106, Built(F::XRayer, 6)},
      {1115, WaitOver()},
      {1116, WaitOver()},
      {1117, WaitOver()},
      {1118, WaitOver()},
      {1132, Bought(23)},
      {1171, WaitOver()},
      {1180, Built(F::Fortress)},
      {1207, Bought(24)},
      {1218, Built(F::Rampart)},
      {1224, Complete(F::Rampart)},
      {1235, Complete(F::AnnihilateCore)},
      {1241, Bought(25) && WaitOver()},
      {1247, Bought(26)},
      {1267, SequenceOver()},
      {1274, Bought(29)},
      {1281, WaitOver()},
      {1300, SequenceOver()},
      {1305, Bought(29)},
      {1309, WaitOver()},
      {1327, SequenceOver()},
      {1333, Bought(29)},
      {1347, PlanetsUnlocked(5)},

      // Star 5.
      {1349, ArrivedAt(5)},
      {1371, TargetsHit(1)},
      {1372, TargetsHit(3)},
      {1384, Built(F::XRayer)},
      {1436, Bought(30)},
      {1438, Bought(31)},
      {1473, WaitOver()},
      {1488, Bought(32)},
      {1501, Built(F::Fortress, 4)},
      {1528, Built(F::Rampart)},
      {1586, Complete(F::Rampart)},
      {1752, Complete(F::AnnihilateCore)},
      {1753, Bought(33) && WaitOver()},
      {1774, Bought(34)},
      {1795, SequenceOver()},
      {1803, Bought(39)},
      {1810, WaitOver()},
      {1829, SequenceOver()},
      {1833, Bought(39)},
      {1837, WaitOver()},
      {1851, SequenceOver()},
      {1856, Bought(39)},
      {1870, SequenceOver()},
      {1875, Bought(39)},
      {1917, PlanetsUnlocked(6)},

      // Star 6.
      {1919, ArrivedAt(6)},
      {1938, Bought(40)},
      {1993, Built(F::OrbitNode, 4)},
      {2095, Built(F::Fortress, 5)},
      {2151, Built(F::Fortress, 10)},
      {2205, Built(F::Rampart, 2)},
      {2271, WaitOver()},
      {2272, WaitOver()},
      {2273, WaitOver()},
      {2274, WaitOver()},
      {2275, WaitOver()},
      {2283, Bought(41) && WaitOver()},
      {2333, Bought(42)},
      {2436, SequenceOver()},
      {2452, Bought(45)},
      {2458, WaitOver()},
      {2480, SequenceOver()},
      {2484, Bought(45)},
      {2489, WaitOver()},
      {2501, SequenceOver()},
      {2506, Bought(45)},
      {2520, SequenceOver()},
      {2529, Bought(45)},
      {2537, PlanetsUnlocked(7)},

      // Star 7.
      {2539, ArrivedAt(7)},
      {2574, Bought(46)},
      {2597, DeterGuideDone()},
      {2633, Built(F::LatentSwarm)},
      {2650, Built(F::StarCtrlFrame)},
      {2666, Bought(47)},
      {2676, WaitOver()},
      {2722, Bought(48)},
      {2789, Built(F::CoveringRing, 4)},
      {2978, Built(F::FTLEjector, 6)},
      {3021, Built(F::StarCtrlStruct, 4)},
      {3030, Bought(49)},
      {3080, SequenceOver()},
      {3085, Bought(53)},
      {3100, SequenceOver()},
      {3104, Bought(53)},
      {3112, PlanetsUnlocked(8)},

      // Star 8.
      {3114, ArrivedAt(8)},
      {3190, Built(F::StarCtrlFrame)},
      {3197, Bought(54)},
      {3354, Built(F::CoveringRing, 6)},
      {3389, Bought(55)},
      {3436, Built(F::FTLEjector, 9)},
      {3469, Built(F::StarCtrlStruct)},
      {3494, Built(F::StarCtrlStruct, 6)},
      {3535, Bought(56)},
      {3556, SequenceOver()},
      {3567, Bought(59)},
      {3582, SequenceOver()},
      {3591, Bought(59)},
      {3599, PlanetsUnlocked(9)},

      // Star 9.
      {3601, ArrivedAt(9)},
      {3682, Built(F::StarCtrlFrame)},
      {3694, Bought(60)},
      {3745, Built(F::CoveringRing)},
      {3800, Built(F::CoveringRing, 8)},
      {3897, Complete(F::FTLEjector)},
      {4066, Complete(F::StarCtrlStruct)},
      {4191, Bought(61)},
      {4261, SequenceOver()},
      {4270, Bought(64)},
      {4285, SequenceOver()},
      {4295, Bought(64)},
      {4296, Quiet(kGreatEnemy)},
      {4329, PlanetsUnlocked(10)},

      // Star 10.
      {4331, ArrivedAt(10)},
      {4504, EnergyGained(42)},
      {4513, EnergyGained(42)},
  };
  // clang-format on
  return kGates;
}

}  // namespace velmora::script
