// A notifier of the host's, and the framework's own notification for routed extension events.
#pragma once

#include <string>

#include "common/aif/AifObject.h"
#include "platform/HostTypes.h"

namespace aif {

inline constexpr char kAifCSXSEventNotifier[] = "kAifCSXSEventNotifier";

// The data of that notification. It lives only while the notification is delivered.
struct CSXSEventData {
  std::string type;
  const void* data;
};

class Notifier : public AIObject<NotifierHandle> {
 public:
  using AIObject::AIObject;

  // Posts a notification. Always answers 1.
  static int32_t Notify(const std::string& type, void* data);
  // Gives null while the notifier suite is not held, and throws the host's code when it refuses.
  static NotifierHandle AddCSXSEventNotifier(PluginRef plugin, const char* ownerName);
};

}  // namespace aif
