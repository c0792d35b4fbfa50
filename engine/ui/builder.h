// Makes widgets from a package's layouts.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/ui/container.h"

namespace engine::ui {

class Package;

class Builder {
 public:
  explicit Builder(Stage& stage);

  std::unique_ptr<Container> Build(std::string_view url);

 private:
  // The elements that describe one widget, from the most general to the most particular.
  using Layers = std::vector<const Element*>;

  Layers LayersOf(std::string_view url) const;
  std::unique_ptr<Widget> Make(const Layers& layers) const;
  void BuildChild(const Element& element, Container& parent, Attributes& arguments);
  // `placed` is the element written in the parent, if any. It and its children see the parent's arguments.
  void Fill(Widget& widget, const Layers& layers, const Element* placed, Attributes* arguments);
  void FillContainer(Container& container, const Element& layer, Attributes& arguments);
  static void ObeyController(Widget& widget, Attributes& attributes);
  static void AddTransition(Container& component, const Element& element);

  Stage& stage_;
  const Package& package_;
  // Both wait until the whole tree stands, because they look up names in it.
  std::vector<std::pair<Container*, const Element*>> transitions_;
  std::vector<Widget*> unfinished_;
};

}  // namespace engine::ui
