/*
 * Runs shares from the request to the outcome: Do_Share picks or captures a picture, the phone's
 * sheet opens with it as a PNG file, and the time spent away then decides between success and
 * cancel. The fixture counts both outcomes and reads back the last picture opened. Other tests
 * call the picture functions directly, to check which part of the screen a card holds and that
 * pictures differ where they should. The New Year child depends on a server's time, which the
 * tests supply.
 */
#include <set>

#include "engine/ui/main_stage.h"
#include "foundation/game_manager.h"
#include "services/sharing/ios_share.h"
#include "services/sharing/share_pictures.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

using engine::Picture;

class Sharing : public ServicesTest {
 protected:
  void Share(ShareType type, ShareFlow& controller = ShareCtrl::Instance()) {
    controller.Do_Share([this] { ++Successes; }, [this] { ++Cancels; }, type);
    Run(0.2);
  }
  void ShareAndReturn(ShareType type) {
    Share(type);
    StayAway(5);
    Run(0.1);
  }
  Picture Shared() { return Picture::FromPng(Disk.Read(Phone.Sharing().Opened.back())); }
  static bool InterfaceShows() { return engine::UiCamera::ShowsInterface(); }

  int Successes = 0, Cancels = 0;
};

TEST_F(Sharing, ThreeSecondsAwayMakeAShare) {
  Start();
  // Starts as true, so that the test fails if Painter is never called.
  bool captured_with_interface = true;
  Screen.Painter = [&] {
    captured_with_interface = InterfaceShows();
    return Picture{54, 96, std::vector<std::uint8_t>(54 * 96 * 4)};
  };
  // 2.9 seconds give the one cancel and 3.0 the one success, so Cancels is 1 after both rounds.
  for (const auto& [away, successes] : {std::pair{2.9, 0}, {3.0, 1}}) {
    Share(ShareType::ScreemShare);
    EXPECT_FALSE(InterfaceShows());
    StayAway(away);
    EXPECT_TRUE(InterfaceShows());
    EXPECT_EQ(Successes, successes);
    EXPECT_EQ(Cancels, 1);
  }
  // With no share open, time away must not count again.
  StayAway(10);
  EXPECT_EQ(Successes, 1);
  EXPECT_FALSE(captured_with_interface);
  EXPECT_EQ(Phone.Sharing().Opened.at(0), Device.CacheFolder + "/shared img.png");
  EXPECT_EQ(Phone.Sdk().ExitDialogs, 0);
}

TEST_F(Sharing, PressesAreHeldUntilTheSheetHasOpenedAndForTheRestOfADoubleTapAfter) {
  Start();
  const engine::ui::Stage& stage = engine::ui::TheStage();
  State().CurEndCreditIndex = 3;
  ShareCtrl::Instance().Do_Share(nullptr, nullptr, ShareType::IMG);
  while (Phone.Sharing().Opened.empty()) {
    ASSERT_TRUE(stage.HoldsPresses());
    Frame();
  }
  // The hold outlasts the opening by kRestOfDoubleTap; it is checked 0.05 seconds before that ends
  // and 0.05 after.
  Run(engine::ui::Stage::kRestOfDoubleTap - 0.05);
  EXPECT_TRUE(stage.HoldsPresses());
  Run(0.1);
  EXPECT_FALSE(stage.HoldsPresses());
}

TEST_F(Sharing, EachKindSharesItsOwnPicture) {
  Start();
  State().CurEndCreditIndex = 3;
  Share(ShareType::IMG);
  EXPECT_TRUE(InterfaceShows());
  // PNG keeps pixels exactly, so the file can be compared with its source. IMG takes the picture
  // numbered by CurEndCreditIndex.
  EXPECT_TRUE(Shared().Pixels == LoadSharePicture("Share/share_3")->Pixels);

  ShareCtrl::Instance().SetImgPath("Share/Person_7");
  Share(ShareType::StarChildShare);
  EXPECT_TRUE(Shared().Pixels == LoadSharePicture("Share/Person_7")->Pixels);

  Share(ShareType::Screenshot);
  EXPECT_EQ(Shared().Width, Screen.Pixels.x);
}

TEST_F(Sharing, AShareThatCannotBeMadeIsCancelled) {
  Start();
  ShareCtrl::Instance().SetImgPath("Share/Person_99");
  Share(ShareType::StarChildShare);

  // Cards exist for stars 1 to 10, so 11 has none. The cancel callback puts 1 back, so that the
  // next failure comes from the disk and not from the star.
  State().CurStarIndex = 11;
  ShareCtrl::Instance().Do_Share(
      nullptr, [this] { ++Cancels, State().CurStarIndex = 1; }, ShareType::ScreemShare);
  Run(0.2);
  EXPECT_TRUE(InterfaceShows());

  const ExpectedError error("shared img.png");
  Disk.Fails = [](auto /*operation*/, const std::string& path) { return path.ends_with(".png"); };
  Share(ShareType::ScreemShare);
  EXPECT_TRUE(InterfaceShows());

  StayAway(10);
  EXPECT_TRUE(Phone.Sharing().Opened.empty());
  // One for the missing picture, one for the missing card, one for the file that could not be
  // written.
  EXPECT_EQ(Cancels, 3);
  EXPECT_EQ(Successes, 0);
}

TEST_F(Sharing, TheNewYearChildComesWithACardSharedInsideTheWindow) {
  WriteSettings(R"({"time_server": "time.test"})");
  Start();
  // This time is just past the window; the next one served, a second less, is still inside. The
  // IMG share made then collects nothing, as that kind does not bring the child.
  ServeTime(1613664000);
  ShareAndReturn(ShareType::ScreemShare);
  ServeTime(1613663999);
  State().CurEndCreditIndex = 0;
  ShareAndReturn(ShareType::IMG);
  EXPECT_FALSE(Record().IsNewYearChildCollected);

  ShareAndReturn(ShareType::ScreemShare);
  EXPECT_TRUE(Record().IsNewYearChildCollected);
  EXPECT_TRUE(State().AllCollectItemInfo.at(9).IsActive);
  ShareAndReturn(ShareType::ScreemShare);
  // The first and third shares ask the server. The IMG share does not, nor does the last, as the
  // child is already collected.
  EXPECT_EQ(Phone.Web().Requests.size(), 2u);
}

TEST_F(Sharing, TheDebugSwitchBringsTheChildWithoutAServer) {
  Start();
  ShareAndReturn(ShareType::ScreemShare);
  EXPECT_FALSE(Record().IsNewYearChildCollected);
  GameManager::Instance().IsGM = true;
  ShareAndReturn(ShareType::ScreemShare);
  EXPECT_TRUE(Record().IsNewYearChildCollected);
}

TEST_F(Sharing, TheNativeBackEndTakesItsOutcomeFromTheBridge) {
  struct NativeShare : IOSShare<NativeShare> {};
  Start();
  Share(ShareType::Screenshot, NativeShare::Instance());
  // Ten seconds away would be a success for ShareCtrl; here the outcome waits for the bridge.
  StayAway(10);
  EXPECT_EQ(Successes + Cancels, 0);
  IOSShareBridge::Instance().OnShareSucceeded("");
  EXPECT_EQ(Successes, 1);
  EXPECT_TRUE(InterfaceShows());
}

// Each pixel holds its own column and its row from the bottom.
Picture NumberedScreen(int width, int height) {
  Picture screen{width, height};
  for (int row = height - 1; row >= 0; --row) {
    for (int column = 0; column < width; ++column) {
      // Red and green hold the low bytes, blue the high parts: column 1472 and row 1079 give 192,
      // 55 and 5 * 16 + 4 = 84. This works for columns and rows below 4096. Alpha is 0, so the
      // card has to set 255 itself.
      for (const int byte : {column % 256, row % 256, column / 256 * 16 + row / 256, 0}) {
        screen.Pixels.push_back(static_cast<std::uint8_t>(byte));
      }
    }
  }
  return screen;
}

TEST_F(Sharing, TheCardHoldsTheMiddleBandOfTheScreen) {
  using Place = std::pair<int, int>;
  const struct {
    Place Screen, BottomLeft, TopRight;
  } cases[] = {{{1080, 1920}, {0, 546}, {1078, 1564}},
               {{720, 1280}, {0, 364}, {719, 1043}},
               {{1920, 1080}, {445, 109}, {1472, 1079}}};
  Start();
  // The card is 720 wide and its band covers rows 358 to 1037. On 1080 columns a card pixel spans
  // 1.5 screen pixels: 719 * 1.5 = 1078.5 gives 1078, and 546 + 679 * 1.5 = 1564.5 gives 1564. The
  // wide screen loses its sides instead, about 445 columns on each.
  for (const auto& [size, bottom_left, top_right] : cases) {
    const Picture card = MakeShareCard(1, NumberedScreen(size.first, size.second)).value();
    const auto source_of = [&](int column, int row) {
      // Rows are stored from the top, while row counts from the bottom.
      const std::uint8_t* pixel = &card.Pixels.at(((card.Height - 1 - row) * card.Width + column) * 4);
      EXPECT_EQ(pixel[3], 255);
      return Place{pixel[2] / 16 * 256 + pixel[0], pixel[2] % 16 * 256 + pixel[1]};
    };
    EXPECT_EQ(source_of(0, 358), bottom_left);
    EXPECT_EQ(source_of(719, 358 + 679), top_right);
  }
}

TEST_F(Sharing, EveryStarEndingAndChildHasAPictureOfItsOwn) {
  Start();
  std::set<std::vector<std::uint8_t>> different;
  for (int star = 1; star <= 10; ++star)
    different.insert(MakeShareCard(star, NumberedScreen(9, 16)).value().Pixels);
  for (int ending = 0; ending < 5; ++ending) {
    different.insert(LoadSharePicture("Share/share_" + std::to_string(ending)).value().Pixels);
  }
  for (const auto& child : State().AllCollectItemInfo) {
    different.insert(LoadSharePicture("Share/Person_" + std::to_string(child.ID)).value().Pixels);
  }
  // Ten cards, five endings and ten children; two equal pictures would merge in the set.
  EXPECT_EQ(different.size(), 25u);
}

// Every picture bears its words in English and in Chinese; the Chinese is in the player's own script.
TEST_F(Sharing, EachPictureIsInThePlayersScript) {
  Start();
  const auto every_picture = [&] {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int star = 1; star <= 10; ++star) {
      pictures.push_back(MakeShareCard(star, NumberedScreen(9, 16)).value().Pixels);
    }
    for (int ending = 0; ending < 5; ++ending) {
      State().CurEndCreditIndex = ending;
      // Goes through a whole share, so that the picture chosen there is checked for its language
      // too.
      Share(ShareType::IMG);
      pictures.push_back(Shared().Pixels);
    }
    for (const auto& child : State().AllCollectItemInfo) {
      pictures.push_back(LoadSharePicture("Share/Person_" + std::to_string(child.ID)).value().Pixels);
    }
    return pictures;
  };
  std::vector<std::vector<std::vector<std::uint8_t>>> by_language;
  for (const int language : {0, 1, 2}) {
    State().ChangeLanguage(language, false);
    by_language.push_back(every_picture());
  }
  // Languages 0 and 2 use the same pictures; 1 has its own.
  EXPECT_TRUE(by_language[2] == by_language[0]);
  for (std::size_t picture = 0; picture < by_language[0].size(); ++picture) {
    // In the number printed, 0 to 9 are stars, 10 to 14 endings and the rest children.
    EXPECT_FALSE(by_language[1][picture] == by_language[0][picture]) << "picture " << picture;
  }
}

}  // namespace
}  // namespace velmora
