// The services that a phone puts around a game. Each lives as long as the platform does, and so
// outlives any one opening of the game.
#pragma once

namespace engine {

class CrashReporter;
class EventTracker;
class Notifier;
class SdkLayer;
class ShareSheet;
class WebClient;

class Phone {
 public:
  virtual ~Phone() = default;

  virtual SdkLayer& Sdk() = 0;
  virtual EventTracker& Tracker() = 0;
  virtual CrashReporter& Crashes() = 0;
  virtual ShareSheet& Sharing() = 0;
  virtual Notifier& Notifications() = 0;
  virtual WebClient& Web() = 0;
};

}  // namespace engine
