// The notices that the mail service delivers. They are not saved. Mail that cannot be read is logged
// and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct Bonuses {
  std::string id;
  int count = 0;
};

// A notice as it is delivered; the fields' names are its JSON keys.
struct BulletinData {
  int id = 0;
  std::string title;
  std::string content;
  std::vector<Bonuses> bonuses;
  // The first and the last second of its window, since 1970 UTC.
  std::uint64_t start_time = 0;
  std::uint64_t end_time = 0;
  bool is_ack = false;
  bool is_forever = false;
};

struct BulletinPackage {
  std::vector<BulletinData> package;
};

// A notice as it is shown.
struct BulletinInfo {
  int ID = 0;
  std::string Title;
  std::string Content;
  std::uint64_t StartTime = 0;
  std::uint64_t EndTime = 0;
  bool IsReaded = false;
};

// Where notices come from.
class MailLink {
 public:
  // Gets a JSON array of notices.
  using Delivery = std::function<void(const std::string& mails_json)>;
  using Failure = std::function<void(int code, const std::string& message)>;

  virtual ~MailLink() = default;
  virtual void FetchMail(Delivery suc, Failure fail) = 0;
};

}  // namespace velmora
