// The records that the host passes to `PluginMain`.
#pragma once

#include "platform/Suite.h"

// The table through which every other suite is acquired.
struct BasicSuite {
  HostErr (*Acquire)(const char* name, int32_t version, const void** suite);
  HostErr (*Release)(const char* name, int32_t version);
};
SUITE_POSITION(BasicSuite, Acquire, 0);
SUITE_POSITION(BasicSuite, Release, 1);

// The start of every message.
struct HostMessage {
  uint64_t unread;
  PluginRef plugin;
  // Ours to fill at start-up. The host hands it back in every later message.
  void* globals;
  const BasicSuite* basic;
};
RECORD_OFFSET(HostMessage, plugin, 8);
RECORD_OFFSET(HostMessage, globals, 16);
RECORD_OFFSET(HostMessage, basic, 24);

struct AINotifierMessage {
  HostMessage header;
  NotifierHandle notifier;
  const char* type;
  void* data;
};
RECORD_OFFSET(AINotifierMessage, notifier, 32);
RECORD_OFFSET(AINotifierMessage, type, 40);
RECORD_OFFSET(AINotifierMessage, data, 48);

struct ActionMessage {
  HostMessage header;
  // What the action was registered with.
  const void* clientData;
  int32_t hostValue;
  void* hostPointer;
};
RECORD_OFFSET(ActionMessage, clientData, 32);
RECORD_OFFSET(ActionMessage, hostValue, 40);
RECORD_OFFSET(ActionMessage, hostPointer, 48);

struct MenuMessage {
  HostMessage header;
  MenuItemHandle item;
};
RECORD_OFFSET(MenuMessage, item, 32);

struct ToolMessage {
  HostMessage header;
  uint64_t unread1;
  Point cursor;
  uint64_t unread2;
  const HostEvent* event;
};
RECORD_OFFSET(ToolMessage, cursor, 40);
RECORD_OFFSET(ToolMessage, event, 64);

struct TimerMessage {
  HostMessage header;
  TimerHandle timer;
};
RECORD_OFFSET(TimerMessage, timer, 32);

// The whole record behind a header. The message's caller tells which record that is.
template <class Message>
Message* MessageAs(HostMessage* header) {
  return reinterpret_cast<Message*>(header);
}

using PluginEntry = HostErr (*)(const char* caller, const char* selector, HostMessage* message);
