// Something that reacts to named events.
#pragma once

#include <string>

namespace aif {

class Observer {
 public:
  virtual ~Observer() = default;
  // `data` is good only during the call.
  virtual void OnEvent(const std::string& name, const void* data) = 0;
};

}  // namespace aif
