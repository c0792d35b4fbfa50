// Real frames, drawn by OpenGL without a display.
#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "engine/render/projector.h"
#include "platform/desktop/gl/scene_renderer.h"
#include "platform/desktop/gl/ui_veiled_scene.h"
#include "platform/desktop/window.h"
#include "scene/cam_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/staging.h"

namespace platform {
namespace {

using namespace staging;
using engine::Node;
using engine::Vec3;
using Pixels = std::vector<glm::u8vec4>;

// 32400 pixels in all, so a difference of 0.01 stands for 324 of them.
constexpr glm::ivec2 kSize{135, 240};

// The share of the pixels that are plainly not the same.
double Difference(const Pixels& a, const Pixels& b) {
  // Alpha is dropped, and small colour shifts do not count: 9 in each channel is a distance of
  // 15.6 and passes as equal, 10 in each is 17.3 and differs. Both pictures must have the same
  // size, since b is read at a's indices.
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += glm::distance(Vec3(a[i]), Vec3(b[i])) > 16;
  return differing / static_cast<double>(a.size());
}

template <class T>
T& Describe(Node& node, const std::string& xml) {
  // The file and its parsed element last only for this call, while the component stays with the
  // node.
  const engine::AssetFile file{"scene", "test", xml};
  const engine::Element source(file);
  T& component = node.Add<T>();
  component.Read(engine::Settings(source, file.BundleName, nullptr));
  return component;
}

class SceneDrawingTest : public GameTest {
 protected:
  SceneDrawingTest() { Open(); }

  Pixels Draw() {
    renderer_.Draw(0, kSize);
    return Read();
  }
  Pixels DrawBehind(engine::Color veil) {
    // The list holds nothing but its size and the veil, so whatever is read back comes from the
    // scene and the veil alone.
    engine::ui::DrawList frame;
    frame.Size = kSize;
    frame.Veil = veil;
    veiled_.Draw(renderer_, frame);
    return Read();
  }
  static Pixels Read() {
    Pixels pixels(kSize.x * kSize.y);
    // Four bytes a pixel keep each row a multiple of 4, which is OpenGL's default row alignment.
    // Three bytes would make rows of 405, padded to 408, and overrun the layout of Pixels.
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return pixels;
  }

  // The star is saved first and the game opened again, so that it starts from that save.
  void OpenAt(int star) {
    SaveAtStar(star);
    Open();
    BeginPlay();
    Run(4);
  }

  // Leaves the game's scene for an empty black one, seen from 8 units before the origin.
  static void ClearTheStage() {
    for (const auto& node : engine::SceneRoot().Children()) node->SetActive(false);
    // Added after the loop, or the camera would be switched off with the rest.
    Place({0, 0, -8}).Add<engine::Camera>().Clear = engine::CameraClear::Solid;
  }
  static Node& Place(Vec3 position, float scale = 1) {
    Node& node = engine::SceneRoot().AddChild("Prop");
    node.SetLocalPosition(position);
    node.SetLocalScale(Vec3(scale));
    return node;
  }
  static engine::MaterialPtr Material(const std::string& name) {
    return engine::LoadAsset<engine::Material>("scene", name);
  }
  static engine::MeshRenderer& Show(Node& node, const std::string& mesh, const std::string& material) {
    auto& renderer = node.Add<engine::MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.SetMaterial(Material(material));
    return renderer;
  }

  const Pixels black_ = Pixels(kSize.x * kSize.y, glm::u8vec4(0));

 private:
  // Declared before the renderers, so the window is made first and destroyed last; their OpenGL
  // objects need its context. The base constructor runs earlier still, and Open after all the
  // members.
  Window window_{kSize, Window::Kind::Offscreen};
  SceneRenderer renderer_;
  VeiledScene veiled_;
};

TEST_F(SceneDrawingTest, TheShipTheJumpAndTheTenPlacesAllLookDifferent) {
  // Starting with the black picture makes the first look also prove that something was drawn. Each
  // picture is compared with all before it: 13 pictures, 91 comparisons.
  std::vector<Pixels> seen{black_};
  const auto look = [&] {
    const Pixels picture = Draw();
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_GT(Difference(picture, seen[i]), 0.04) << "pictures " << i << " and " << seen.size();
    }
    seen.push_back(picture);
  };
  for (const double energy : {0, 800, 840}) {
    Record().AllPower = energy;
    Run(5);
    look();
  }
  for (int star = 1; star <= 10; ++star) {
    OpenAt(star);
    look();
  }
}

TEST_F(SceneDrawingTest, EachPictureQualityChangesABattleWithoutLosingIt) {
  OpenAt(5);
  // A shield this strong should outlast the 25 seconds of battle, so the pictures show the fight
  // and not its loss.
  RaiseShield(1e6f);
  BuildAllDefences();
  SendWaves(kFullWaves);
  Run(25);
  Pixels previous;
  for (int level = 0; level <= 3; ++level) {
    Record().PostLevel = level;
    velmora::CamManager::Instance().SwitchPost();
    const Pixels picture = Draw();
    EXPECT_GT(Difference(picture, black_), 0.1) << level;
    if (level > 0) {
      // Compares exact bytes, as a quality level may alter colours by less than Difference counts.
      // The upper bound below then makes sure that it is still recognisably the same battle.
      EXPECT_TRUE(picture != previous) << level;
      EXPECT_LT(Difference(picture, previous), 0.8) << level;
    }
    previous = picture;
  }
}

TEST_F(SceneDrawingTest, TheKeptSkyIsTheSkyThatWouldBeDrawn) {
  OpenAt(1);
  const Pixels fresh = Draw();
  EXPECT_EQ(Difference(Draw(), fresh), 0);
  engine::Sky::Newest()->Ground = {0, 0.5f, 0, 1};
  // A sky kept from before the change would match the first picture. Three frames are drawn so
  // that the new ground must show at once and also stay.
  for (int frame = 0; frame < 3; ++frame) EXPECT_GT(Difference(Draw(), fresh), 0.5);
}

TEST_F(SceneDrawingTest, BehindAThickVeilTheSceneShowsFaintlyAndBehindAnOpaqueOneNotAtAll) {
  OpenAt(1);
  const Pixels scene = Draw();
  // The veil's colour in bytes: 0.2, 0.4 and 0.6 of 255.
  const glm::u8vec4 veil(51, 102, 153, 255);
  EXPECT_EQ(DrawBehind({0.2f, 0.4f, 0.6f, 1}), Pixels(scene.size(), veil));

  const Pixels veiled = DrawBehind({0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_GT(Difference(veiled, Pixels(scene.size(), veil)), 0.1);
  // The scene behind is drawn at half the size: near each edge in it, a pixel may be off.
  double off = 0;
  // Sums each pixel's distance from the expected blend, four fifths veil and one fifth scene. A
  // scene value of 200 under the veil's 51 should give 40.8 + 40 = 80.8. Only the average is
  // limited, which leaves room for the blurred edges.
  for (std::size_t at = 0; at < veiled.size(); ++at)
    off += glm::distance(Vec3(veiled[at]), Vec3(veil) * 0.8f + Vec3(scene[at]) * 0.2f);
  EXPECT_LT(off / static_cast<double>(veiled.size()), 6);
}

TEST_F(SceneDrawingTest, EveryPropertyThatTheGameSetsShowsOnThatRendererOnly) {
  ClearTheStage();
  auto& gun = Show(Place({0, 0, 0}, 3), "war_ring/ejector", "war/ejector");
  gun.Owner().SetLocalEuler({0, 90, 0});
  const Pixels before = Draw();
  const std::pair<const char*, float> changes[] = {{"_EmissionColor", 1},        {"_EmissiveColor", 2},
                                                   {"_PBREmissiveIntensity", 8}, {"_intensity", 15},
                                                   {"_Stealth", 0.5f},           {"_ShapeEnd", 0.5f}};
  for (const auto& [property, value] : changes) {
    gun.OwnMaterial()->SetFloat(property, value);
    EXPECT_GT(Difference(Draw(), before), 0.01) << property;
    // Putting the shared material back must restore the first picture, which fails if OwnMaterial
    // handed out the shared one and the value was written there.
    gun.SetMaterial(Material("war/ejector"));
    EXPECT_EQ(Difference(Draw(), before), 0) << property;
  }
  // A misspelt property has to throw; otherwise a typing error would just look like an effect that
  // does not show.
  EXPECT_THROW(gun.OwnMaterial()->SetFloat("_Stelth", 1), engine::AssetError);
}

TEST_F(SceneDrawingTest, AGlobeHidesWhatIsBehindOrInsideItAndWearsTheAuraThatReachesIt) {
  ClearTheStage();
  Show(Place({0, 0, 0}, 2), "", "places/lowtide");
  const Pixels bare = Draw();
  Node& ball = Show(Place({0, 0, 4}, 0.5f), "common/ball", "common/plain").Owner();
  EXPECT_EQ(Difference(Draw(), bare), 0);
  // The camera looks from z -8 towards the globe at the origin. The ball was behind it at z 4, is
  // inside it at -1, and at -2.5 stands in front, where it must be seen.
  ball.SetLocalPosition({0, 0, -1});
  EXPECT_EQ(Difference(Draw(), bare), 0);
  ball.SetLocalPosition({0, 0, -2.5f});
  EXPECT_GT(Difference(Draw(), bare), 0.02);
  ball.Destroy();

  auto& aura = Place({0, 0, -4}).Add<engine::Projector>();
  aura.SetMaterial(Material("fates/aura"));
  aura.SharedMaterial()->SetColor("_AuraSourcePosition", {0, 0, -2, 0});
  EXPECT_EQ(Difference(Draw(), bare), 0);
  // From z -4 a reach of 3 ends at z -1, short of the globe's centre but past its near side. With
  // the default far clip the picture was still the bare one.
  aura.FarClip = 3;
  const Pixels patch = Draw();
  EXPECT_GT(Difference(patch, bare), 0.05);
  aura.SharedMaterial()->SetFloat("_MaskDistance", 0.2f);
  EXPECT_LT(Difference(Draw(), bare), Difference(patch, bare));
}

TEST_F(SceneDrawingTest, TrailsLinesAndBurstsShowAndThenPass) {
  ClearTheStage();
  Node& node = Place({0, -2, 0});
  const auto& trail =
      Describe<engine::TrailRenderer>(node, R"(<a Time="1" WidthMultiplier="0.5" material="common/trail"/>)");
  // 40 steps of 0.1 carry the node from y -2 to 2, leaving a trail behind it.
  for (int frame = 0; frame < 40; ++frame) {
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, 0.1f, 0));
    Frame();
  }
  EXPECT_GT(Difference(Draw(), black_), 0.005);
  Describe<engine::Particles>(node, R"(<a Delay="5" Count="9" Life="1" Speed="2" Size="2"/>)");
  // After 4 seconds the trail, which lasts one, has faded, and the burst, delayed by 5, has not
  // begun, so the picture is black. At 5.3 s the burst shows; at 6.3 s its particles, which live
  // one second, are gone.
  Run(4);
  EXPECT_EQ(Difference(Draw(), black_), 0);
  EXPECT_LT(trail.Marks().size(), 12u);
  Run(1.3);
  EXPECT_GT(Difference(Draw(), black_), 0.005);
  Run(1);
  EXPECT_EQ(Difference(Draw(), black_), 0);

  auto& line =
      Describe<engine::LineRenderer>(node, R"(<a Points="0 0 0, 0 -5 0" Width="1" material="common/beam"/>)");
  const Pixels beam = Draw();
  EXPECT_GT(Difference(beam, black_), 0.02);
  line.OwnMaterial()->SetTextureOffset("_MainTex", {0.3f, 0});
  EXPECT_GT(Difference(Draw(), beam), 0);
}

TEST_F(SceneDrawingTest, AMissingMeshIsReportedOnceAndTheRestIsDrawn) {
  ClearTheStage();
  Show(Place({0, 0, 0}), "common/nothing", "common/plain");
  Show(Place({0, 0, 0}), "common/ball", "common/plain");
  const ExpectedError missing("there is no mesh common/nothing");
  // The ball comes after the missing mesh, so it shows only if drawing goes on past the failure.
  // Two frames are needed to tell one report from one per frame.
  for (int frame = 0; frame < 2; ++frame) EXPECT_GT(Difference(Draw(), black_), 0.04);
  EXPECT_EQ(missing.Count(), 1);
}

// Names in the scene are only looked up when drawn, so this looks them all up.
TEST_F(SceneDrawingTest, EveryMeshPictureAndShaderThatTheSceneNamesExists) {
  SceneArt art;
  int meshes = 0;
  // A std::function and not auto, because the lambda calls itself for the child elements.
  const std::function<void(const engine::Element&)> check = [&](const engine::Element& element) {
    // Traces stack up through the recursion, so a failure lists the element and each one around
    // it.
    SCOPED_TRACE(*element.File + ":" + std::to_string(element.Line));
    if (const std::string* picture = element.Find("Texture")) art.BindPicture(*picture);
    for (const std::string& name : element.Get("material", std::vector<std::string>())) {
      const auto material = Material(name);
      if (material->Shader != "ribbon") art.UseShader(material->Shader).Set(*material);
      if (material->Pass != engine::RenderPass::Solid) art.BindPicture(material->Texture);
      // The globe pass is left out because such a renderer needs no mesh: the drawing test above
      // gives its globe an empty name.
      if (element.Tag == "MeshRenderer" && material->Pass != engine::RenderPass::Globe &&
          element.Find("mesh")) {
        art.Mesh(*element.Find("mesh"));
        ++meshes;
      }
    }
    for (const engine::Element& child : element.Children) check(child);
  };
  const engine::Bundle& bundle = engine::Current().Use<engine::Assets>().Open("scene");
  for (const std::string& name : bundle.AssetNames()) {
    if (name.ends_with(".xml")) check(engine::Element(bundle.Read(name)));
  }
  // Guards against a walk that finds nothing and so passes without checking anything.
  EXPECT_GT(meshes, 50);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace platform
