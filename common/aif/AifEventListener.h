// Listeners get the host messages of one caller that the plug-in's dispatcher has passed on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/aif/AifNotifier.h"
#include "common/aif/AifObserver.h"
#include "platform/Messages.h"

namespace aif {

class BasePlugin;

class EventListener {
 public:
  explicit EventListener(std::string caller) : name(std::move(caller)) {}
  virtual ~EventListener() = default;
  virtual HostErr Dispatch(const std::string& selector, HostMessage*, BasePlugin*) = 0;

  // The caller whose messages it wants.
  std::string GetName() const { return name; }

 private:
  std::string name;
};

// A listener for a caller whose messages are of type `Message`.
template <class Message>
class EventListenerT : public EventListener {
 public:
  using EventListener::EventListener;

  HostErr Dispatch(const std::string& selector, HostMessage* message, BasePlugin* plugin) override {
    return OnMessage(selector, MessageAs<Message>(message), plugin);
  }
  virtual HostErr OnMessage(const std::string& selector, Message*, BasePlugin*) = 0;
};

// Several listeners of one caller. They are asked in order until one does not pass the message on.
class NestedEventListener : public EventListener {
 public:
  explicit NestedEventListener(std::unique_ptr<EventListener> listener);

  // Adds `listener` to the chain in `entry`, making a chain of what is there if it is none yet.
  static void Chain(std::unique_ptr<EventListener>& entry, std::unique_ptr<EventListener> listener);

  void Append(std::unique_ptr<EventListener> listener) { Chain(next, std::move(listener)); }
  HostErr Dispatch(const std::string& selector, HostMessage*, BasePlugin*) override;

 private:
  // In this order so that `first` is destroyed first.
  std::unique_ptr<EventListener> next;
  std::unique_ptr<EventListener> first;
};

// Listens for the notifications of one notifier.
class NotifyEventListener : public EventListenerT<AINotifierMessage> {
 public:
  explicit NotifyEventListener(const Notifier& source)
      : EventListenerT("AI Notifier"), notifier(source) {}

  HostErr OnMessage(const std::string& selector, AINotifierMessage*, BasePlugin*) override;
  virtual HostErr Notify(AINotifierMessage*, BasePlugin*) = 0;

 private:
  Notifier notifier;
};

// Hands a notification to every observer of its type.
class NotifyEventObserver : public Observer {
 public:
  // The observer is not owned, and has to stay until the plug-in shuts down.
  void AddObserver(const std::string& type, Observer* observer) {
    observers.emplace(type, observer);
  }
  void OnEvent(const std::string& type, const void* data) override;

 private:
  std::multimap<std::string, Observer*> observers;
};

class DefaultNotifyEventListener : public NotifyEventListener {
 public:
  DefaultNotifyEventListener(const Notifier& source, NotifyEventObserver& target)
      : NotifyEventListener(source), observer(target) {}

  HostErr Notify(AINotifierMessage*, BasePlugin*) override;

 private:
  NotifyEventObserver& observer;
};

}  // namespace aif
