// Notifications: asking for a type, posting one, and the types that the host itself posts.
#pragma once

#include "platform/Suite.h"

struct AINotifierSuite {
  static constexpr SuiteId kId{"AI Notifier Suite", 4};

  // `notifier` may be null.
  HostErr (*Add)(PluginRef, const char* owner, const char* type, NotifierHandle* notifier);
  Unused<7> unused1;
  HostErr (*Post)(const char* type, void* data);
};
SUITE_POSITION(AINotifierSuite, Add, 0);
SUITE_POSITION(AINotifierSuite, Post, 8);
inline SuitePointer<AINotifierSuite> gNotifierSuite;

inline constexpr char kApplicationStartedNotifier[] = "AI Application Started Notifier";
inline constexpr char kApplicationShutdownNotifier[] = "AI Application Shutdown Notifier";
inline constexpr char kPlugPlugSetupNotifier[] = "AI CSXS PlugPlug Setup Complete";
inline constexpr char kBrightnessNotifier[] = "AI UI Brightness Changed Notifier";

// Assumed: these two arrive only after the message or event that caused them has returned.
inline constexpr char kSelectionChangedNotifier[] = "AI Art Selection Changed Notifier";
inline constexpr char kDocumentChangedNotifier[] = "AI Document Changed Notifier";

inline constexpr char kBeforeSaveNotifier[] = "AI Command Notifier: Before Save";
inline constexpr char kBeforeSaveAsNotifier[] = "AI Command Notifier: Before Save As";
inline constexpr char kAfterSaveNotifier[] = "AI Command Notifier: After Save";
inline constexpr char kAfterSaveAsNotifier[] = "AI Command Notifier: After Save As";
