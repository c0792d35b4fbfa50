// A share from its request to its outcome, whatever the back end. The interface is hidden while the
// screen is needed for the picture, and is back once the outcome is known. A share that cannot be made
// counts as cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/picture.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace velmora {

enum class ShareType {
  IMG,             // The picture of the ending reached.
  Screenshot,      // The whole screen.
  ScreemShare,     // The postcard from the current star.
  StarChildShare,  // The picture at `img_path`.
};

class ShareFlow {
 public:
  virtual ~ShareFlow() = default;

  // Either action may be empty. They replace those of a share that is still open.
  void Do_Share(std::function<void()> suc, std::function<void()> cancel, ShareType type);
  void SetImgPath(std::string path) { img_path = std::move(path); }

  // Nothing when one of the card's pictures is missing.
  static std::optional<engine::Picture> GetScreenShare();

  // A postcard or a star child shared at New Year also brings the New-Year star child.
  void OnShareSuccess();
  void OnShareCancel();

  std::string img_path;

 protected:
  // Passes the picture on, and sees to it that one of the two outcomes follows. Throws when it cannot.
  virtual void HandOver(const engine::Picture& picture) = 0;
  virtual const engine::Object* RoutineOwner() const = 0;

 private:
  engine::Routine Run();
  // Each says whether there was a picture to hand over.
  bool DoImageShare(const std::string& path);
  bool DoTakeScreenshot();
  bool DoScreenShare();
  bool ShareChosenKind();

  std::function<void()> share_success_event_;
  std::function<void()> share_cancel_event_;
  ShareType share_type_ = ShareType::IMG;
};

// The base of a share controller T.
template <class T>
class baseShare : public SingletonMono<T>, public ShareFlow {
  const engine::Object* RoutineOwner() const override { return this; }
};

}  // namespace velmora
