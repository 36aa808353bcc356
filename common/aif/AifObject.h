// The base of a class that stands for one host handle. It does not release the handle.
#pragma once

namespace aif {

template <class Handle>
class AIObject {
 public:
  explicit AIObject(Handle hostHandle = nullptr) : handle(hostHandle) {}
  AIObject(const AIObject&) = default;
  AIObject& operator=(const AIObject&) = default;
  virtual ~AIObject() = default;

  Handle GetHandle() const { return handle; }

 protected:
  Handle handle;
};

}  // namespace aif
