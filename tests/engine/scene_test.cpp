/*
 * Checks the scene tree: the order of a component's steps, what happens when a step fails, how
 * transforms combine, and how templates are built. Small components record their steps, run a
 * given function or hold values read from a template. The tests change the tree, run frames and
 * compare what was recorded, including what remains after a destroyed node or a template that
 * cannot be built.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes down each step by name. The list is held by reference, so it must outlive the component,
// whose last entry is made as it is destroyed.
struct Diary : Component {
  explicit Diary(std::vector<std::string>& steps) : Steps(steps) {}
  void WhenCreated() override { Steps.push_back("create"); }
  void WhenEnabled() override { Steps.push_back("enable"); }
  void WhenStarted() override { Steps.push_back("start"); }
  void EachFrame() override { Steps.push_back("frame"); }
  void WhenPaused(bool paused) override { Steps.push_back(paused ? "pause" : "resume"); }
  void WhenFocused(bool focused) override { Steps.push_back(focused ? "focus" : "blur"); }
  void WhenDisabled() override { Steps.push_back("disable"); }
  void WhenDestroyed() override { Steps.push_back("destroy"); }
  std::vector<std::string>& Steps;
};

struct Script : Component {
  explicit Script(std::function<void()> step) : Step(std::move(step)) {}
  void EachFrame() override { Step(); }
  std::function<void()> Step;
};

// Reads a number, a colour and a link to another node, which lets one type stand for several
// components in the template tests.
struct Lamp : Component {
  void Read(const Settings& settings) override {
    settings.Read("Power", Power);
    settings.Read("Tint", Tint);
    settings.Read("Aim", Aim);
  }
  int Power = 0;
  Color Tint{};
  Handle<Node> Aim;
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

using SceneTree = EngineTest;

TEST_F(SceneTree, AComponentLivesThroughItsStepsInOrder) {
  std::vector<std::string> steps;
  Node& parent = SceneRoot().AddChild("parent", false);
  const Handle<Diary> diary = &parent.AddChild("child").Add<Diary>(steps);
  Frame();
  // Under an inactive parent not even the create step is run.
  EXPECT_THAT(steps, ElementsAre());

  parent.SetActive(true);
  Frame();
  Current().SetFocused(false);
  // The frame that passes while paused adds no entry, and neither does the one while the component
  // is disabled. Focus is not given back, so "focus" never appears.
  Current().SetPaused(true);
  Frame();
  Current().SetPaused(false);
  diary->SetEnabled(false);
  Frame();
  diary->SetEnabled(true);
  Frame();
  parent.Destroy();
  // Enabling it again repeats neither create nor start. Destroying the parent disables the
  // component first and takes effect at once, with no further frame.
  EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "frame", "blur", "pause", "resume", "disable",
                                 "enable", "frame", "disable", "destroy"));
  EXPECT_FALSE(diary);
  // The handle notices that its component is gone and throws instead of reaching into it.
  EXPECT_THROW(diary->Owner(), NullHandleError);
}

TEST_F(SceneTree, AStepMayThrowOrDestroyWithoutStoppingTheFrame) {
  int victim_frames = 0, bystander_frames = 0;
  Node& doomed = SceneRoot().AddChild("doomed");
  SceneRoot().AddChild("thrower").Add<Script>([] { throw std::runtime_error("boom"); });
  doomed.Add<Script>([&] { doomed.Destroy(); });
  // Sits behind the script that destroys their common node, so it must not run even in that same
  // frame.
  doomed.Add<Script>([&] { ++victim_frames; });
  SceneRoot().AddChild("bystander").Add<Script>([&] { ++bystander_frames; });

  const ExpectedError boom("boom");
  Frame();
  Frame();
  // Throwing does not remove the thrower: it runs, and fails, in both frames.
  EXPECT_EQ(boom.Count(), 2);
  EXPECT_EQ(victim_frames, 0);
  EXPECT_EQ(bystander_frames, 2);
}

TEST_F(SceneTree, TransformsComposeAndSurviveANewParent) {
  Node& arm = SceneRoot().AddChild("arm");
  Node& hand = arm.AddChild("hand");
  hand.SetLocalPosition({0, 0, 1});
  ExpectNear(hand.Position(), {0, 0, 1});

  arm.SetLocalPosition({5, 0, 0});
  arm.SetLocalEuler({0, 90, 0});
  arm.SetLocalScale(Vec3(2));
  // The turn by 90 degrees takes the hand's z axis to x, and the scale doubles its distance: 5 + 2
  // * 1 = 7.
  ExpectNear(hand.Position(), {7, 0, 0});
  ExpectNear(hand.Forward(), kRight);

  // The target is (0, 3, 4) away, a length of 5, which gives the direction (0, 0.6, 0.8) below.
  hand.LookAt({7, 3, 4});
  hand.SetParent(SceneRoot());
  // The world pose is kept, so under the root the local values become the former world values,
  // including the arm's scale of 2.
  ExpectNear(hand.LocalPosition(), {7, 0, 0});
  ExpectNear(hand.LocalScale(), Vec3(2));
  ExpectNear(hand.Forward(), {0, 0.6f, 0.8f});
  ExpectNear(ToEuler(FromEuler({16, 200, 6})), {16, 200, 6});
}

TEST_F(SceneTree, ATemplateIncludesOverridesAndLinksItsParts) {
  // All these names are bound to Lamp, so the templates can be built here without the real
  // components.
  RegisterComponent<Lamp>("Lamp");
  RegisterComponent<Lamp>("AudioSource");
  RegisterComponent<Lamp>("UiCamera");
  RegisterComponent<Lamp>("GameManager");
  RegisterComponent<Lamp>("Sequences");
  // The first Lamp links to a node that comes later in the text, so links can be resolved only
  // once the nodes exist. The inner GameManager element sets values on the component that the
  // included template brings along.
  Node& made = Build(R"(<node name="top">
      <Lamp Aim="#late/Audio/Music" Tint="#FF000080"/>
      <node template="start_up.xml" name="renamed" id="late" scale="3" active="false">
        <GameManager Power="7" Aim=".." enabled="false"/>
      </node>
    </node>)");

  Node& included = *made.Find("renamed");
  EXPECT_EQ(made.Require<Lamp>().Aim, included.Find("Audio/Music"));
  // The last two hex digits are the opacity: 80 is 128 of 255.
  EXPECT_EQ(made.Require<Lamp>().Tint, Color(1, 0, 0, 128 / 255.f));
  EXPECT_FALSE(included.IsActive());
  EXPECT_EQ(included.LocalScale(), Vec3(3));
  const Lamp& overridden = included.Require<Lamp>();
  EXPECT_EQ(overridden.Power, 7);
  // The link ".." starts from the node that holds the component, so it leads to the including
  // node.
  EXPECT_EQ(overridden.Aim, &made);
  EXPECT_FALSE(overridden.IsEnabled());
}

TEST_F(SceneTree, AWrongTemplateSaysWhereAndLeavesNothingBehind) {
  RegisterComponent<Lamp>("Lamp");
  const std::pair<const char*, const char*> cases[] = {
      {"<node>\n<Lantern/></node>", "test.xml:2: there is no component Lantern"},
      {"<node>\n\n<Lamp Power='much'/></node>", "test.xml:3: Power cannot be"},
      {"<node><Lamp Aim='#nowhere'/></node>", "there is no node #nowhere"},
      {"<node position='1 2'/>", "position cannot be"},
      {"<node>\n<node></node", "test.xml:2"},
  };
  for (const auto& [xml, complaint] : cases) {
    // The build is wrapped in a function, because the matcher has to call it to catch what it
    // throws.
    const auto build = [&xml = xml] { Build(xml); };
    EXPECT_THAT(build, ThrowsMessage<AssetError>(HasSubstr(complaint)));
  }
  // Several cases fail after their outer node has begun, so what was already built must be taken
  // out of the scene again.
  EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
