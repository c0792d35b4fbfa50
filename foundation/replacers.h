// Components that keep a scene's text or picture in the player's language. Each fills the SceneText or
// SceneImage of its own node, and does so again after every change of language while it runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/scene_widget.h"
#include "foundation/language.h"

namespace velmora {

// What both families share: the target, and following the language.
template <class T>
class ReplacerCore : public engine::Component {
 public:
  engine::Handle<T> m_target;

  void Refesh() {
    if (m_target) {
      doRefesh();
    } else {
      engine::LogWarning("该物体上无目标组件");
    }
  }

 protected:
  virtual void doRefesh() = 0;

  void TakeTarget() {
    if (!m_target) m_target = Owner().template Get<T>();
  }
  void Follow() {
    MultiLanguageCtrl::Instance().Subscribe(this, [this] { Refesh(); });
  }
  void WhenDisabled() override { MultiLanguageCtrl::Instance().Unsubscribe(this); }
};

// The key is the node's name.
template <class T>
class ReplaceBase : public ReplacerCore<T> {
 protected:
  void WhenEnabled() override {
    this->TakeTarget();
    this->Refesh();
    this->Follow();
  }
};

// The key is given by the code, so there is nothing to show before doSet.
template <class T>
class CodeReplaceBase : public ReplacerCore<T> {
 public:
  void doSet(std::string key, std::vector<std::string> arr = {}) {
    cur_keyName = std::move(key);
    arr_Params = std::move(arr);
    this->Refesh();
  }

 protected:
  void WhenEnabled() override {
    this->TakeTarget();
    this->Follow();
  }

  std::string cur_keyName;
  std::vector<std::string> arr_Params;  // For the text's numbered places.
};

class TextReplace : public ReplaceBase<engine::ui::SceneText> {
  void doRefesh() override;
};

class ImgReplace : public ReplaceBase<engine::ui::SceneImage> {
  void doRefesh() override;
};

class CodeTextReplace : public CodeReplaceBase<engine::ui::SceneText> {
  void doRefesh() override;
};

class CodeImgReplace : public CodeReplaceBase<engine::ui::SceneImage> {
  void doRefesh() override;
};

}  // namespace velmora
