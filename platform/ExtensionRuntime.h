// The host's library that runs HTML extensions: its name, its entry points and its event record.
#pragma once

#include "platform/Suite.h"

inline constexpr char kExtensionRuntimeFile[] = "PlugPlugOwl.dll";

// Carries an event in either direction. It and its texts live only for the call.
struct CSXSEvent {
  const char* type;
  int32_t scope;
  const char* appId;
  const char* extensionId;
  // UTF-8, or null.
  const char* data;
};
RECORD_OFFSET(CSXSEvent, scope, 8);
RECORD_OFFSET(CSXSEvent, appId, 16);
RECORD_OFFSET(CSXSEvent, extensionId, 24);
RECORD_OFFSET(CSXSEvent, data, 32);

// The scope of every event that we send.
inline constexpr int32_t kEventScope = 1;

using EventCallback = void (*)(const CSXSEvent* event, void* context);

// Every entry point answers 0 for success.
using ExtensionFunction = int32_t (*)(const char* extensionId);
using ListenerFunction = int32_t (*)(const char* type, EventCallback callback, void* context);
using DispatchFunction = int32_t (*)(const CSXSEvent* event);

inline constexpr char kLoadExtensionEntry[] = "PlugPlugLoadExtension";
inline constexpr char kUnloadExtensionEntry[] = "PlugPlugUnloadExtension";
inline constexpr char kAddListenerEntry[] = "PlugPlugAddEventListener";
inline constexpr char kRemoveListenerEntry[] = "PlugPlugRemoveEventListener";
inline constexpr char kDispatchEntry[] = "PlugPlugDispatchEvent";
