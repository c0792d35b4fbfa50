// The hosts, ids and keys of the outside services. All are empty unless set, and without a host no
// request is made.
//
// They are read from the build's "services.json" (data/config), and then from a file of the same name
// in the data folder, whose values win. A file that cannot be read is logged and changes nothing.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace velmora {

struct ServiceSettings : Singleton<ServiceSettings> {
  ServiceSettings();

  // The address of a path on one of the two servers, or empty when that server is not set.
  std::string ConfigUrl(const std::string& path) const;
  std::string TimeUrl(const std::string& path) const;

  // A host, with a port if need be. HTTP serves the first and HTTPS the second, unless a scheme is given.
  std::string ConfigServer;
  std::string TimeServer;

  // The fields of the form that asks for the time.
  std::string TimeGameName;
  std::string TimeDeviceId;
  std::string TimeAppId;
  std::string TimeSign;

  std::string NtpServer;

  // What an advert player uses until it has read the channel table.
  std::string SdkAppKey;
  std::string AdvertSlot;

  // The community group. On the desktop its key is its link.
  std::string GroupKey;
  std::string iOSUid;
  std::string iOSKey;
};

}  // namespace velmora
