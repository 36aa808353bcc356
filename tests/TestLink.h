// How a test plug-in finds the record that its test shares with it.
#pragma once

#include "common/host/Suites.h"
#include "platform/Error.h"

// The test offers the record as a suite and keeps it alive, so no reference is held.
template <class Link>
Link* FindTestLink() {
  const void* record = nullptr;
  ThrowIfError(AcquireSuite(Link::kId, &record));
  auto* link = static_cast<Link*>(const_cast<void*>(record));
  ReleaseSuite(Link::kId, &record);
  return link;
}
