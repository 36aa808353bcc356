// The plug-ins that the stand-in has loaded, the messages it sends them, and their notifiers.
#pragma once

#include <deque>
#include <list>

#include "platform/SharedLibrary.h"
#include "standin/Core.h"
#include "standin/Strings.h"
#include "standin/System.h"

namespace standin {

class LoadedPlugin {
 public:
  // A library on disk, or with an entry point a plug-in that is linked into this program.
  LoadedPlugin(Core& owner, PluginRef reference, std::string libraryPath, PluginEntry linkedEntry);

  // Fills the header of a message and sends it.
  HostErr Send(const char* caller, const char* selector, HostMessage& header);
  HostErr Send(const char* caller, const char* selector);

  HostErr Startup() { return Send("SP Interface", "Startup"); }
  HostErr Shutdown() { return Send("SP Interface", "Shutdown"); }
  HostErr Unload() { return Send("SP Access", "Unload"); }
  HostErr Reload() { return Send("SP Access", "Reload"); }

  // Unmaps the library and maps it at another address. Throws if it is locked or stays mapped.
  void MoveLibrary();

  const PluginRef ref;
  const std::string path;
  PluginEntry entry;
  void* globals = nullptr;
  std::string name;
  int locks = 0;
  // How many messages it is handling right now.
  int messages = 0;

 private:
  void Map();

  Core& core;
  SharedLibrary library;
  std::list<BlockedPage> formerPlaces;
};

class Plugins {
 public:
  struct Notifier {
    PluginRef plugin;
    std::string owner;
    std::string type;
  };

  Plugins(Core& owner, Strings& strings);

  // Loads a library by its name without suffix from the program's folder. It is not started yet.
  LoadedPlugin& Load(const std::string& libraryName);
  LoadedPlugin& Attach(PluginEntry entry);
  LoadedPlugin& operator[](PluginRef ref) { return ElementOf(loaded, ref); }

  // Tells everyone who asked for the type, and gives the first answer that is not 0.
  HostErr Notify(const std::string& type, void* data = nullptr);
  // The two notifications that end the editor's own start-up.
  HostErr AnnounceStarted();
  // Announces the editor's shutdown and shuts every plug-in down.
  HostErr ShutDownAll();

  // True inside a message, and inside a context that a plug-in has entered itself.
  bool IsInContext() const;

  std::vector<Notifier> notifiers;
  // Gives every context that is entered the null handle.
  bool nullContexts = false;

 private:
  Core& core;
  std::deque<LoadedPlugin> loaded;
  Pool<AccessRef, PluginRef> accesses;
  Pool<ContextHandle, PluginRef> contexts;
};

}  // namespace standin
