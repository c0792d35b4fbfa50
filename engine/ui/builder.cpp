/*
 * Builds a tree of widgets from the elements of a package. Each widget is described by layers,
 * from its furthest base to the element placed in the parent; Make picks its class from the first
 * layer, and Fill lays all of them into one set of attributes, configures the widget and descends
 * into its children. Transitions and the Finish calls are gathered on the way and carried out by
 * Build once the tree is complete. The two lists are not emptied afterwards, so each Build needs a
 * Builder of its own.
 */
#include "engine/ui/builder.h"

#include <algorithm>

#include "engine/ui/attributes.h"
#include "engine/ui/widgets.h"

namespace engine::ui {
namespace {

// Gives every widget class a function of the same signature, so that the table of kinds can point
// to it.
template <class T>
std::unique_ptr<Widget> MakeWidget(Stage& stage) {
  return std::make_unique<T>(stage);
}

struct Kind {
  std::string_view Tag;
  std::unique_ptr<Widget> (*Make)(Stage&);
};

// A component and a group share a class; Make tells them apart afterwards by setting group_.
constexpr Kind kKinds[] = {
    {"shape", MakeWidget<Shape>},         {"image", MakeWidget<Image>},
    {"text", MakeWidget<Text>},           {"input", MakeWidget<TextInput>},
    {"component", MakeWidget<Container>}, {"group", MakeWidget<Container>},
    {"button", MakeWidget<Button>},       {"bar", MakeWidget<ProgressBar>},
    {"slider", MakeWidget<Slider>},       {"list", MakeWidget<List>},
    {"scroll", MakeWidget<ScrollPane>},   {"pager", MakeWidget<Pager>},
    {"spotlight", MakeWidget<Spotlight>},
};

// Visibility is missing here because it is written as a yes or no, which AddStep reads separately.
constexpr std::pair<std::string_view, Transition::Property> kProperties[] = {
    {"alpha", Transition::Property::Alpha},     {"dx", Transition::Property::OffsetX},
    {"dy", Transition::Property::OffsetY},      {"scale", Transition::Property::Scale},
    {"degrees", Transition::Property::Degrees},
};

std::string UrlIn(const Element& element, std::string_view attribute) {
  return "ui://" + element.Require<std::string>(attribute);
}

// Controllers and transitions written in a group belong to the component around it.
Container& ComponentOf(Container& container) {
  // A group without an owner keeps them itself.
  return container.IsGroup() && container.Owner() ? *container.Owner() : container;
}

// One Change is reused for every target and property, so its What, From and To are set anew each
// time. The timing is shared by the whole step.
void AddStep(Transition& transition, Container& component, const Element& step) {
  Attributes attributes(component.GetStage().GetPackage());
  attributes.Overlay(step, nullptr);
  Transition::Change change;
  attributes.Read("at", change.At);
  attributes.Read("for", change.Seconds);
  attributes.Read("ease", change.Curve);
  for (const std::string_view name : attributes.Words("target")) {
    change.Target = component.FindChild(name);
    if (!change.Target) step.Fail("there is no " + std::string(name) + " to animate");
    if (bool visible = false; attributes.Read("visible", visible)) {
      // Visibility does not take the step's duration or curve.
      transition.AddChange(
          {change.Target, Transition::Property::Visible, change.At, 0, {}, visible ? 1.f : 0.f});
    }
    for (const auto& [word, property] : kProperties) {
      const std::vector<float> values = attributes.Numbers(word);
      if (values.empty()) continue;
      change.What = property;
      // "0 1" runs from 0 to 1, while a lone "1" leaves the start open.
      change.From = values.size() > 1 ? std::optional(values.front()) : std::nullopt;
      change.To = values.back();
      transition.AddChange(change);
    }
  }
  // The properties are read inside the loop over targets, so a step that has some but names no
  // target is refused here.
  attributes.RequireAllRead();
}

}  // namespace

Builder::Builder(Stage& stage) : stage_(stage), package_(stage.GetPackage()) {}

// The order matters: transitions look up their targets by name, so they follow Fill, and Finish
// comes last. As checks that the outermost widget is a container, which the cast at the end relies
// on.
std::unique_ptr<Container> Builder::Build(std::string_view url) {
  const Layers layers = LayersOf(url);
  if (layers.empty()) throw LayoutError("the package has no component " + std::string(url));
  std::unique_ptr<Widget> widget = Make(layers);
  Container& root = widget->As<Container>();
  root.name_ = url.substr(url.find("//") + 2);
  Fill(root, layers, nullptr, nullptr);
  for (const auto& [component, element] : transitions_) AddTransition(*component, *element);
  // Fill lists a widget after its children, so children finish before their parents.
  for (Widget* made : unfinished_) made->Finish();
  return std::unique_ptr<Container>(static_cast<Container*>(widget.release()));
}

// Follows the bases recursively and appends the definition last: if c is based on b and b on a,
// the result is a, b, c. An empty result means that there is no such component, and the caller
// reports it.
Builder::Layers Builder::LayersOf(std::string_view url) const {
  const Element* definition = package_.FindComponent(url);
  if (!definition) return {};
  Layers layers;
  if (definition->Find("base")) {
    layers = LayersOf(UrlIn(*definition, "base"));
    if (layers.empty()) definition->Fail("its base is no component");
  }
  layers.push_back(definition);
  return layers;
}

std::unique_ptr<Widget> Builder::Make(const Layers& layers) const {
  const Element& first = *layers.front();
  // The most general layer decides the class; a "kind" further up the layers is not looked at
  // here.
  const std::string tag = first.Get("kind", first.Tag);
  const Kind* kind = std::ranges::find(kKinds, tag, &Kind::Tag);
  if (kind == std::end(kKinds)) first.Fail("there is no kind of widget called " + tag);
  std::unique_ptr<Widget> widget = kind->Make(stage_);
  if (auto* container = dynamic_cast<Container*>(widget.get())) {
    container->group_ = tag == "group" || tag == "spotlight";
    for (const Element* layer : layers) {
      // Later layers overwrite earlier ones, so a component built on a base keeps its own id
      // rather than the base's.
      if (layer->Find("id")) container->url_ = package_.Resolve(UrlIn(*layer, "id"));
    }
  }
  return widget;
}

void Builder::BuildChild(const Element& element, Container& parent, Attributes& arguments) {
  Layers layers;
  if (element.Tag == "use") {
    layers = LayersOf(UrlIn(element, "id"));
    if (layers.empty()) element.Fail("there is no component " + UrlIn(element, "id"));
  }
  layers.push_back(&element);
  // The child joins its parent before it is filled, because ObeyController climbs through the
  // parents to find its controller.
  Fill(parent.Add(Make(layers)), layers, &element, &arguments);
}

void Builder::Fill(Widget& widget, const Layers& layers, const Element* placed, Attributes* arguments) {
  Attributes attributes(package_);
  // The placed element takes its arguments from the component around it, and the other layers from
  // the attributes being merged here. The root has no placed element, so its null `arguments` is
  // never dereferenced.
  for (const Element* layer : layers) attributes.Overlay(*layer, layer == placed ? arguments : &attributes);
  widget.Configure(attributes);
  ObeyController(widget, attributes);

  if (auto* container = dynamic_cast<Container*>(&widget)) {
    for (const Element* layer : layers) {
      // Children written in a definition see the merged attributes, so a child's "$label" finds
      // the label given where the component is used.
      FillContainer(*container, *layer, layer == placed ? *arguments : attributes);
    }
    // The title and icon are set on children, which have to exist by now.
    if (std::string title; attributes.Read("title", title)) container->SetTitle(title);
    if (std::string icon; attributes.Read("icon", icon)) container->SetIcon(icon);
  } else if (!layers.back()->Children.empty()) {
    attributes.Fail("this kind of widget has no children");
  }
  // Comes after the children, since they take their arguments from these attributes too.
  attributes.RequireAllRead();
  unfinished_.push_back(&widget);
}

void Builder::FillContainer(Container& container, const Element& layer, Attributes& arguments) {
  Container& component = ComponentOf(container);
  for (const Element& child : layer.Children) {
    if (child.Tag == "controller") {
      const auto pages = SplitList(child.Require<std::string>("pages"), ' ').size();
      // Created at once rather than put off like transitions, so a controller must be written
      // before the widgets that obey it.
      component.controllers_.push_back(
          std::make_unique<Controller>(child.Require<std::string>("name"), static_cast<int>(pages)));
    } else if (child.Tag == "transition") {
      transitions_.emplace_back(&component, &child);
    } else {
      BuildChild(child, container, arguments);
    }
  }
}

void Builder::ObeyController(Widget& widget, Attributes& attributes) {
  std::string rule;
  if (!attributes.Read("when", rule)) return;
  const auto halves = SplitList(rule, ':');
  if (halves.size() != 2) attributes.Fail("when needs a controller, a colon and pages");

  // The search starts at the parent, and the nearest controller of that name wins, even if an
  // outer one has the page asked for.
  for (Container* around = widget.Parent(); around; around = around->Parent()) {
    for (const auto& controller : around->controllers_) {
      if (controller->Name() != halves[0]) continue;
      std::uint32_t pages = 0;
      for (const std::string_view word : SplitList(halves[1], ' ')) {
        int page = -1;
        if (!ParseValue(word, page) || page < 0 || page >= controller->PageCount()) {
          attributes.Fail(controller->Name() + " has no page " + std::string(word));
        }
        // Pages are given by number from 0, one bit each: "tab:0 2" gives 1 + 4 = 5.
        pages |= 1u << page;
      }
      controller->Govern(widget, pages);
      return;
    }
  }
  attributes.Fail("no controller " + std::string(halves[0]) + " has been declared above this");
}

// Runs when the whole tree stands, so a step may name a widget written after the transition.
void Builder::AddTransition(Container& component, const Element& element) {
  auto transition = std::make_unique<Transition>(component, element.Require<std::string>("name"),
                                                 element.Get("loop", false));
  for (const Element& child : element.Children) {
    if (child.Tag == "step") {
      AddStep(*transition, component, child);
    } else if (child.Tag == "mark") {
      transition->AddMark(child.Require<std::string>("name"), child.Require<float>("at"));
    } else {
      child.Fail("a transition holds only steps and marks");
    }
  }
  component.transitions_.push_back(std::move(transition));
}

}  // namespace engine::ui
