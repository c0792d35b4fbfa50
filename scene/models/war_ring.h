// What is built at stars 7 to 9: the frame with its ejector, the covers that take the enemy's hits, and the
// structure that closes around the planet.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/tween.h"
#include "scene/models/growth.h"
#include "scene/models/rota.h"
#include "state/ids.h"

namespace engine {
class MeshRenderer;
}

namespace velmora {

class WarRing : public engine::Component {
 public:
  using NodeHandle = engine::Handle<engine::Node>;

  NodeHandle Ring_Cover;  // Each child holds a cover, and the point from which it is shot at.
  engine::Handle<Rota> StarCtrlFrameRot, StarCtrlStructRot;  // Their nodes' children are the models.
  engine::Handle<engine::MeshRenderer> FTLEjecto;
  NodeHandle CloudsRoot;
  Models Ring_CoverModel, StarCtrlFrameModel, StarCtrlStructModel, HitPoints;

  void Read(const engine::Settings& settings) override;
  // Shows at once what the counts say.
  void InitWarRingModel();
  void UpdataWarRingModel();
  // For another star, after its counts were set.
  void Reset();

  // Covers that are still growing, or already hit, are not intact.
  std::optional<int> LastIntactCover() const;
  int CoversBeingHit() const;
  // It flares and fades away over 10 seconds.
  void DestroyCover(int index, std::function<void()> on_end);

 private:
  void RefreshCovers(bool at_once);
  void RefreshFrame(bool at_once);
  void RefreshEjector(bool at_once);
  void RefreshStructure(bool at_once);
  void HideCover(int index);
  void CloseStructure(bool closed);

  Growth covers_{Facility::CoveringRing, Growth::kOfMax};
  Growth frame_{Facility::StarCtrlFrame, Growth::kOfNeed};
  Growth ejector_{Facility::FTLEjector, Growth::kOfNeed};
  Growth structure_{Facility::StarCtrlStruct, Growth::kOfNeed};
  std::vector<bool> cover_is_hit_;
  int ejector_star_ = 0;  // Whose colour it has.
  engine::Tween ejector_charge_;
};

}  // namespace velmora
